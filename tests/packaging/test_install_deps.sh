#!/bin/bash
# scripts/install-deps as a player meets it: as a user without root and without sudo, on a
# machine that has everything or lacks something, with and without dpkg-query; and as root,
# where it installs quietly. Fake dpkg-query, pkg-config and apt-get stand in where a case
# needs them; every other program is the real one. Usage: test_install_deps.sh SOURCE_DIR
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
# A copy the other user can read wherever the checkout lies (under /root, say).
script="$work/install-deps"
cp "$1/scripts/install-deps" "$script"
chmod 755 "$script"
failures=0

# A folder of programs for PATH: the real ones named, plus the fakes given as NAME=script.
programs() {
  local bin="$work/bin-$RANDOM$RANDOM" p
  mkdir "$bin"
  for p in bash c++ make cmake pkg-config dpkg-query mktemp rm cat env; do
    case " $* " in *" -$p "*) continue ;; esac
    local real
    real=$(command -v "$p") && ln -s "$real" "$bin/$p"
  done
  for p in "$@"; do
    case $p in *=*) rm -f "$bin/${p%%=*}"; printf '#!/bin/sh\n%s\n' "${p#*=}" > "$bin/${p%%=*}"; chmod 755 "$bin/${p%%=*}" ;; esac
  done
  chmod 755 "$bin"
  echo "$bin"
}

# Runs install-deps with only `bin` on PATH, as a user who is not root; sets status, out and err.
as_user() {
  local bin=$1; shift
  local run=()
  [ "$EUID" -eq 0 ] && run=(runuser -u nobody --)
  "${run[@]}" env -i PATH="$bin" HOME="$work" "$bin/bash" "$script" "$@" > "$work/out" 2> "$work/err"
  status=$?
  out=$(cat "$work/out") err=$(cat "$work/err")
}

check() {
  local name=$1 condition=$2
  if ! eval "$condition"; then
    echo "FAILED: $name: $condition (status $status)"
    echo "  stdout: $out"
    echo "  stderr: $err"
    failures=$((failures + 1))
  fi
}

# The apt-get and sudo fakes write down that they ran; no case without root may run them.
ran="$work/ran"
fake_apt='echo "apt-get $*" >> '"$ran"
not_ttf='[ "$3" = libsdl2-ttf-dev ] && { printf not-installed; exit 0; }; exec '"$(command -v dpkg-query)"' "$@"'
no_mixer='case "$*" in *SDL2_mixer*) exit 1 ;; esac; exec '"$(command -v pkg-config)"' "$@"'

as_user "$(programs)" build window
check "everything there, no sudo" '[ $status -eq 0 ] && [ -z "$out$err" ]'

rm -f "$ran"
as_user "$(programs "dpkg-query=$not_ttf" "apt-get=$fake_apt")" build window
check "a library missing, no sudo: the line to run as root" \
  '[ $status -eq 1 ] && [ -z "$out" ] && [ "$(tail -n 1 <<< "$err")" = "  apt-get install --no-install-recommends libsdl2-ttf-dev" ] && [ ! -e "$ran" ]'

as_user "$(programs -dpkg-query)" build window
check "no dpkg-query, every library there" '[ $status -eq 0 ] && [ -z "$out$err" ]'

as_user "$(programs -dpkg-query "pkg-config=$no_mixer")" build window
check "no dpkg-query, a library missing" '[ $status -eq 1 ] && [[ $err == *libsdl2-mixer-dev* ]] && [[ $err != *libsdl2-ttf-dev* ]]'

as_user "$(programs)" build nonsense
check "an unknown purpose" '[ $status -eq 2 ] && [[ $err == *nonsense* ]]'

if [ "$EUID" -eq 0 ]; then
  rm -f "$ran"
  bin=$(programs "dpkg-query=$not_ttf" "apt-get=$fake_apt")
  env -i PATH="$bin" HOME="$work" "$bin/bash" "$script" build window > "$work/out" 2> "$work/err"
  status=$? out=$(cat "$work/out") err=$(cat "$work/err") apt=$(cat "$ran" 2> /dev/null)
  check "as root: installs what is missing, in one quiet line of progress" \
    '[ $status -eq 0 ] && [ -z "$out" ] && [ "$err" = "Installing libsdl2-ttf-dev" ] && [[ $apt == *"install -y -qq --no-install-recommends libsdl2-ttf-dev"* ]]'
fi

[ $failures -eq 0 ] && echo "install-deps: every case passed"
exit $((failures > 0))
