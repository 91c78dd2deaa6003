#!/bin/sh
# The version the programs print, the Debian changelog's and the newest release in the
# AppStream metainfo must be the same: a release that bumps one must bump all three.
# Usage: check_versions.sh VERSION SOURCE_DIR
set -eu
version=$1 source=$2
changelog=$(sed -n '1s/^varnholt (\([^)-]*\)\(-[^)]*\)\{0,1\}).*/\1/p' "$source/debian/changelog")
metainfo=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$source/desktop/io.github.varnholt.Varnholt.metainfo.xml" | head -n 1)
status=0
[ "$changelog" = "$version" ] || { echo "debian/changelog says $changelog, the build says $version"; status=1; }
[ "$metainfo" = "$version" ] || { echo "the metainfo's newest release is $metainfo, the build says $version"; status=1; }
for page in varnholt.6 varnholt-text.6; do
  grep -q "^\.TH .* \"Varnholt $version\"" "$source/desktop/$page" ||
    { echo "desktop/$page does not name Varnholt $version"; status=1; }
done
exit $status
