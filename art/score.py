"""'Vigil over Varnholt': the game's background music, written out as a score.

A slow lament in D minor, 32 bars of 4/4 at about 54 beats a minute (2 minutes 22
seconds a round): a soft organ pedal on D, a string pad carrying the chords, a cello
singing the tune, a violin taking it up an octave higher the second time round, a harp
turning the chords over in the second half of each round, and a tubular bell at the
start of every eighth bar. No drums, nothing loud or sudden. The last bar sits on the
dominant, A major, so the end of a round leads straight back into its beginning.

Running this file writes a standard MIDI file (only the standard library is used):
    python3 score.py out.mid ROUNDS
ROUNDS copies are written back to back; the generator renders three and keeps the
middle one, so the loop carries the reverb and the held notes of the round before it.
"""
import struct
import sys

# 1.11 seconds a beat: a round then lasts exactly 142.08 s, a whole number of
# milliseconds and of 64-sample blocks at 44.1 kHz, so every round is synthesised alike.
BEAT_MICROSECONDS = 1_110_000
BEATS_PER_BAR = 4
BARS = 32
TICKS = 480  # per beat

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'C#4' -> 61, 'Bb3' -> 58 (C4 = 60)."""
    step = NOTE_NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + step


# The chords, one a bar, for the 16 bars of the tune; a round plays them twice.
CHORDS = ["Dm", "Dm", "Bb", "Bb", "Gm", "Gm", "A", "A",
          "Dm", "F", "Gm", "Dm", "Bb", "Gm", "Asus", "A"]
CHORD_TONES = {
    "Dm": ["D3", "F3", "A3"], "Bb": ["D3", "F3", "Bb3"], "Gm": ["D3", "G3", "Bb3"],
    "A": ["C#3", "E3", "A3"], "Asus": ["D3", "E3", "A3"], "F": ["C3", "F3", "A3"],
}
ROOTS = {"Dm": "D2", "Bb": "Bb1", "Gm": "G1", "A": "A1", "Asus": "A1", "F": "F1"}

# The tune: (note or None for a rest, length in beats), 16 bars.
TUNE = [
    (None, 2), ("A3", 2),
    ("D4", 3), ("E4", 1),
    ("F4", 2), ("E4", 1), ("D4", 1),
    ("D4", 4),
    (None, 1), ("G3", 1), ("Bb3", 1), ("D4", 1),
    ("G4", 3), ("F4", 1),
    ("E4", 2), ("C#4", 1), ("E4", 1),
    ("A3", 4),
    ("D4", 2), ("A4", 2),
    ("C5", 2), ("A4", 1), ("F4", 1),
    ("Bb4", 2), ("A4", 1), ("G4", 1),
    ("A4", 4),
    ("F4", 2), ("G4", 1), ("F4", 1),
    ("E4", 2), ("D4", 2),
    ("D4", 2), ("E4", 2),
    ("C#4", 2), ("E4", 2),
]

# General MIDI programs (numbered from 0) and channels.
ORGAN, STRINGS, CELLO, VIOLIN, HARP, BELLS = 19, 49, 42, 40, 46, 14


class Track:
    def __init__(self, channel, program, volume, pan):
        self.channel = channel
        self.events = []  # (tick, order, bytes)
        self.events.append((0, 0, bytes([0xC0 | channel, program])))
        self.events.append((0, 0, bytes([0xB0 | channel, 7, volume])))
        self.events.append((0, 0, bytes([0xB0 | channel, 10, pan])))
        self.events.append((0, 0, bytes([0xB0 | channel, 91, 70])))  # reverb send
        self.events.append((0, 0, bytes([0xB0 | channel, 93, 0])))   # no chorus

    def note(self, beat, length, note, velocity):
        on = int(round(beat * TICKS))
        off = int(round((beat + length) * TICKS))
        key = pitch(note) if isinstance(note, str) else note
        # note-offs sort before note-ons on the same tick, so repeated notes re-strike
        self.events.append((on, 2, bytes([0x90 | self.channel, key, velocity])))
        self.events.append((off, 1, bytes([0x80 | self.channel, key, 0])))

    def expression(self, beat, value):
        self.events.append((int(round(beat * TICKS)), 0,
                            bytes([0xB0 | self.channel, 11, value])))

    def chunk(self):
        data = bytearray()
        last = 0
        for tick, _, msg in sorted(self.events, key=lambda e: (e[0], e[1], e[2])):
            data += varlen(tick - last) + msg
            last = tick
        data += varlen(0) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    return bytes(reversed(out))


def write_round(tracks, start):
    organ, strings, cello, violin, harp, bells = tracks
    bar_beats = BEATS_PER_BAR
    # Organ pedal: D2 and A2 held for each half of the round, struck again softly.
    for half in range(2):
        b = start + half * 16 * bar_beats
        organ.note(b, 16 * bar_beats, "D2", 40)
        organ.note(b, 16 * bar_beats, "A2", 30)
    for half in range(2):
        for i, chord in enumerate(CHORDS):
            b = start + (half * 16 + i) * bar_beats
            # the string pad, a little louder in the middle of each phrase
            vel = 36 + (5 if i % 4 in (1, 2) else 0)
            for tone in CHORD_TONES[chord]:
                strings.note(b, bar_beats, tone, vel)
            strings.note(b, bar_beats, ROOTS[chord], 34)
            # the harp turns the chord over in the second half of each 16 bars
            if i >= 8:
                tones = [pitch(t) + 12 for t in CHORD_TONES[chord]]
                pattern = [tones[0], tones[1], tones[2], tones[0] + 12]
                for k, key in enumerate(pattern):
                    harp.note(b + k, 1.5, key, 48 - 4 * (k % 2))
        # the tune: cello the first time, violin an octave up (and softer) the second
        b = start + half * 16 * bar_beats
        for note, length in TUNE:
            if note is not None:
                if half == 0:
                    cello.note(b, length * 0.98, note, 62)
                else:
                    violin.note(b, length * 0.98, pitch(note) + 12, 64)
            b += length
    # a tubular bell at the head of every eighth bar
    for k, note in enumerate(("D5", "A4", "D5", "F4")):
        bells.note(start + k * 8 * bar_beats, 6, note, 40)


def write_midi(path, rounds):
    tracks = [Track(0, ORGAN, 95, 64), Track(1, STRINGS, 80, 54), Track(2, CELLO, 100, 70),
              Track(3, VIOLIN, 105, 60), Track(4, HARP, 100, 84), Track(5, BELLS, 72, 44)]
    round_beats = BARS * BEATS_PER_BAR
    for r in range(rounds):
        write_round(tracks, r * round_beats)
    tempo = Track.__new__(Track)
    tempo.events = [(0, 0, b"\xff\x51\x03" + struct.pack(">I", BEAT_MICROSECONDS)[1:]),
                    (0, 0, b"\xff\x58\x04\x04\x02\x18\x08")]
    chunks = [tempo.chunk()] + [t.chunk() for t in tracks]
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), TICKS)
    with open(path, "wb") as out:
        out.write(header + b"".join(chunks))


def round_seconds():
    return BARS * BEATS_PER_BAR * BEAT_MICROSECONDS / 1_000_000


if __name__ == "__main__":
    write_midi(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 1)
