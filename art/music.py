"""Renders the score to music.mp3: FluidSynth with the Fluid R3 GM sound font plays
three rounds of the score; the middle round is kept, so its beginning already carries
the tails of the round before it, and its first two seconds are cross-faded with the
start of the round after it. The end of the file therefore leads into its beginning
exactly as one round leads into the next: no click, no gap, no fade."""
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

import numpy as np

import score

RATE = 44100
SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
CROSSFADE = 2 * RATE
PEAK_DBFS = -6.0


def render(midi: Path, wav: Path) -> None:
    subprocess.run(["fluidsynth", "-ni", "-q", "-F", str(wav), "-O", "float", "-T", "wav",
                    "-r", str(RATE), "-g", "0.6", "-o", "synth.chorus.active=0",
                    "-o", "synth.cpu-cores=1", str(SOUND_FONT), str(midi)],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def load(wav: Path) -> np.ndarray:
    """The whole render as float samples, with a gentle high-pass to remove any DC."""
    raw = subprocess.run(["sox", "-V1", str(wav), "-t", "f32", "-c", "2", "-r", str(RATE),
                          "-", "highpass", "20"],
                         check=True, stdout=subprocess.PIPE).stdout
    return np.frombuffer(raw, dtype=np.float32).reshape(-1, 2).astype(np.float64)


def make_loop(audio: np.ndarray, period: int) -> np.ndarray:
    a = audio[period:2 * period + CROSSFADE]
    loop = a[:period].copy()
    fade = np.linspace(0.0, 1.0, CROSSFADE, endpoint=False)[:, None]
    loop[:CROSSFADE] = a[:CROSSFADE] * fade + a[period:period + CROSSFADE] * (1.0 - fade)
    return loop


def write_wav(samples: np.ndarray, path: Path) -> None:
    peak = np.abs(samples).max()
    gain = 10 ** (PEAK_DBFS / 20) / peak
    pcm = np.round(samples * gain * 32767).clip(-32768, 32767).astype("<i2")
    with wave.open(str(path), "wb") as out:
        out.setnchannels(2)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())


def build(assets: Path) -> None:
    period = int(round(score.round_seconds() * RATE))
    with tempfile.TemporaryDirectory() as tmp:
        tmp = Path(tmp)
        score.write_midi(tmp / "score.mid", 3)
        render(tmp / "score.mid", tmp / "render.wav")
        loop = make_loop(load(tmp / "render.wav"), period)
        write_wav(loop, tmp / "loop.wav")
        # Fixed settings and no tags, so the same WAV always gives the same MP3.
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-V", "7", "-q", "2",
                        "--resample", "44.1", str(tmp / "loop.wav"),
                        str(assets / "music.mp3")], check=True)
        report(tmp / "loop.wav", assets / "music.mp3")


def report(wav: Path, mp3: Path) -> None:
    """Prints the loop's length, level and how smoothly its end joins its beginning.
    sox's MP3 reader keeps the encoder's lead-in and padding (about 26 ms more); the
    game's mixer reads the LAME tag and plays exactly the loop's frames."""
    with wave.open(str(wav)) as w:
        pcm = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").reshape(-1, 2) / 32768
    steps = np.abs(np.diff(pcm, axis=0))
    join = np.abs(pcm[0] - pcm[-1]).max()
    print(f"  loop: {len(pcm)} frames = {len(pcm) / RATE:.3f} s; step across the join "
          f"{join:.4f}, ordinary steps average {steps.mean():.4f}, largest {steps.max():.4f}")
    stat = subprocess.run(["sox", str(mp3), "-n", "stat"], stderr=subprocess.PIPE,
                          stdout=subprocess.DEVNULL, text=True).stderr
    for line in stat.splitlines():
        if line.startswith(("Length", "Maximum amplitude", "Minimum amplitude", "RMS     amp")):
            print("  mp3 " + " ".join(line.split()))


if __name__ == "__main__":
    build(Path(sys.argv[1]))
