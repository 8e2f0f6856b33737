#!/usr/bin/env python3
"""Writes the program's own tunes and sounds into this folder (or the folder given):
three short MIDI tunes (the about box, Snake and Tetris) and five synthesised wave effects.
Only the standard library is used and the output is the same on every run, so the files
committed next to this script can be checked against it."""

import io
import math
import struct
import sys
import wave
from pathlib import Path

# ---- MIDI

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
TICKS = 480  # per quarter note


def pitch(name):
    """'C4' is 60, 'F#3' 54, 'Bb4' 70."""
    base = NOTE_NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        base += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + base


def parse(line):
    """'E4:1 G4:0.5 r:0.5' -> [(pitch or None, beats)]."""
    notes = []
    for word in line.split():
        name, beats = word.split(":")
        notes.append((None if name == "r" else [pitch(n) for n in name.split("+")], float(beats)))
    return notes


def variable_length(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def track(events):
    """events: (tick, order, bytes); written in time order with delta times."""
    data = bytearray()
    now = 0
    for tick, _, message in sorted(events):
        data += variable_length(tick - now) + message
        now = tick
    data += variable_length(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def voice(channel, program, volume, line):
    """The events of one part: a program change, then its notes."""
    events = [(0, 0, bytes([0xC0 | channel, program])), (0, 0, bytes([0xB0 | channel, 7, volume]))]
    tick = 0
    for notes, beats in parse(line):
        length = round(beats * TICKS)
        for note in notes or []:
            events.append((tick, 2, bytes([0x90 | channel, note, 96])))
            events.append((tick + length - 10, 1, bytes([0x80 | channel, note, 0])))
        tick += length
    return events


def midi(tempo_bpm, parts):
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS)
    tempo = 60_000_000 // tempo_bpm
    events = [(0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big"))]
    for part in parts:
        events += voice(*part)
    return header + track(events)


# An easy-going tune for the about box: a melody over a waltz bass.
ABOUT = midi(104, [
    (0, 0, 100,
     "E5:1 D5:1 C5:1 G4:2 A4:1 C5:1 B4:1 A4:1 G4:3 "
     "F4:1 A4:1 C5:1 E5:2 D5:1 C5:1 D5:1 B4:1 C5:3 "
     "E5:1 G5:1 E5:1 D5:2 C5:1 A4:1 C5:1 D5:1 E5:3 "
     "F5:1 E5:1 D5:1 C5:1 B4:1 G4:1 C5:3 r:3"),
    (1, 48, 70,
     "C3:1 E3+G3:1 E3+G3:1 C3:1 E3+G3:1 E3+G3:1 A2:1 C3+E3:1 C3+E3:1 G2:1 B2+D3:1 B2+D3:1 "
     "F2:1 A2+C3:1 A2+C3:1 A2:1 C3+E3:1 C3+E3:1 G2:1 B2+D3:1 B2+D3:1 C3:1 E3+G3:1 E3+G3:1 "
     "C3:1 E3+G3:1 E3+G3:1 G2:1 B2+D3:1 B2+D3:1 F2:1 A2+C3:1 A2+C3:1 C3:1 E3+G3:1 E3+G3:1 "
     "F2:1 A2+C3:1 A2+C3:1 G2:1 B2+D3:1 B2+D3:1 C3:3 r:3"),
])

# A bouncy loop for Snake: marimba over a walking bass.
SNAKE = midi(132, [
    (0, 12, 100,
     "G4:0.5 A4:0.5 B4:0.5 D5:0.5 B4:1 G4:1 A4:0.5 B4:0.5 C5:0.5 E5:0.5 D5:2 "
     "E5:0.5 D5:0.5 C5:0.5 B4:0.5 A4:1 F#4:1 G4:0.5 A4:0.5 B4:0.5 A4:0.5 G4:2 "
     "B4:0.5 C5:0.5 D5:0.5 G5:0.5 F#5:1 D5:1 E5:0.5 D5:0.5 C5:0.5 A4:0.5 B4:2 "
     "C5:0.5 B4:0.5 A4:0.5 G4:0.5 F#4:1 A4:1 G4:3 r:1"),
    (1, 33, 90,
     "G2:1 D3:1 G2:1 D3:1 C3:1 G2:1 D3:1 A2:1 "
     "C3:1 G2:1 D3:1 A2:1 G2:1 D3:1 G2:1 B2:1 "
     "G2:1 D3:1 D3:1 A2:1 C3:1 G2:1 G2:1 D3:1 "
     "A2:1 E3:1 D3:1 F#2:1 G2:1 D3:1 G2:2"),
])

# A driving minor-key loop for Tetris: a square lead over an octave bass.
TETRIS = midi(144, [
    (0, 80, 90,
     "A4:1 E4:0.5 F4:0.5 G4:1 F4:0.5 E4:0.5 D4:1 D4:0.5 F4:0.5 A4:1 G4:0.5 F4:0.5 "
     "E4:1.5 F4:0.5 G4:1 A4:1 F4:1 D4:1 D4:2 "
     "r:0.5 G4:1 Bb4:0.5 D5:1 C5:0.5 Bb4:0.5 A4:1.5 F4:0.5 A4:1 G4:0.5 F4:0.5 "
     "E4:1 E4:0.5 F4:0.5 G4:1 A4:1 F4:1 D4:1 D4:2"),
    (1, 38, 90,
     "A2:0.5 A3:0.5 A2:0.5 A3:0.5 A2:0.5 A3:0.5 A2:0.5 A3:0.5 D2:0.5 D3:0.5 D2:0.5 D3:0.5 D2:0.5 D3:0.5 D2:0.5 D3:0.5 "
     "E2:0.5 E3:0.5 E2:0.5 E3:0.5 E2:0.5 E3:0.5 E2:0.5 E3:0.5 D2:0.5 D3:0.5 D2:0.5 D3:0.5 D2:1 r:1 "
     "G2:0.5 G3:0.5 G2:0.5 G3:0.5 G2:0.5 G3:0.5 G2:0.5 G3:0.5 F2:0.5 F3:0.5 F2:0.5 F3:0.5 F2:0.5 F3:0.5 F2:0.5 F3:0.5 "
     "E2:0.5 E3:0.5 E2:0.5 E3:0.5 A2:0.5 A3:0.5 A2:0.5 A3:0.5 D2:0.5 D3:0.5 D2:0.5 D3:0.5 D2:1 r:1"),
])

# ---- Waves

RATE = 22050


def tone(frequency_from, frequency_to, seconds, shape="sine", attack=0.005, release=0.5):
    """Samples of one tone gliding between two frequencies, with a short attack and an
    exponential fade over the last `release` part."""
    count = int(RATE * seconds)
    samples = []
    phase = 0.0
    for i in range(count):
        t = i / count
        frequency = frequency_from * (frequency_to / frequency_from) ** t
        phase += frequency / RATE
        cycle = phase % 1.0
        if shape == "square":
            value = 1.0 if cycle < 0.5 else -1.0
        elif shape == "triangle":
            value = 4 * abs(cycle - 0.5) - 1
        else:
            value = math.sin(2 * math.pi * cycle)
        level = min(1.0, i / (RATE * attack)) if attack else 1.0
        if t > 1 - release:
            level *= math.exp(-5 * (t - (1 - release)) / release)
        samples.append(value * level)
    return samples


def notes(names, seconds, shape):
    out = []
    for name in names.split():
        frequency = 440.0 * 2 ** ((pitch(name) - 69) / 12)
        out += tone(frequency, frequency, seconds, shape, release=0.6)
    return out


def wave_bytes(samples, volume=0.5):
    frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * volume * 32767)) for s in samples)
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)
    return buffer.getvalue()


SOUNDS = {
    "demo.dat": ABOUT,
    "backsnd.dat": SNAKE,
    "tetsnd.dat": TETRIS,
    # A short rising blip: Snake eats.
    "eatitem.dat": wave_bytes(tone(520, 1040, 0.09, "square", release=0.7), 0.3),
    # A bright arpeggio: a Tetris game starts.
    "TSStart.dat": wave_bytes(notes("C5 E5 G5 C6", 0.09, "triangle"), 0.5),
    # A falling zap: a full row goes.
    "TSLine.dat": wave_bytes(tone(1400, 350, 0.2, "square", release=0.6), 0.25),
    # A slow descent: game over.
    "TSOver.dat": wave_bytes(notes("G4 E4 C4 G3", 0.22, "triangle"), 0.5),
    # A little fanfare: a new record.
    "TSRecord.dat": wave_bytes(notes("C5 C5 G5 E5 C6 C6", 0.12, "triangle"), 0.5),
}


def main():
    """make_sounds.py [FOLDER] writes the files; make_sounds.py --check [FOLDER] only
    tells (and exits 1) when a file there differs from what this script makes."""
    arguments = sys.argv[1:]
    check = arguments[:1] == ["--check"]
    if check:
        arguments = arguments[1:]
    folder = Path(arguments[0]) if arguments else Path(__file__).parent
    if check:
        stale = [name for name, data in SOUNDS.items()
                 if not (folder / name).is_file() or (folder / name).read_bytes() != data]
        for name in stale:
            print(f"{name} differs from what make_sounds.py makes", file=sys.stderr)
        sys.exit(1 if stale else 0)
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in SOUNDS.items():
        (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
