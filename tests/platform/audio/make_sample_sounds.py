#!/usr/bin/env python3
"""Writes the sample sounds under assets/Resources/Audio/ (run from the repository root).

Click.wav is made here. Tone.ogg holds the same kind of tone (a 440 Hz sine, 11025 samples at
22050 Hz, mono) encoded once with libvorbisenc at quality -0.1; the audio tests read its length.
"""
import math
import struct
import wave

RATE = 22050


def write_wav(path, samples):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(s * 32767)) for s in samples))


def click():
    frames = int(RATE * 0.05)
    return [0.5 * math.sin(2 * math.pi * 1800 * i / RATE) * (1 - i / frames) ** 3 for i in range(frames)]


if __name__ == "__main__":
    write_wav("assets/Resources/Audio/Click.wav", click())
