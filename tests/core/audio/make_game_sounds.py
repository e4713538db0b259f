#!/usr/bin/env python3
"""Writes the game's small sounds under assets/Resources/Audio/ (run from the repository root).

Every sound is 16-bit mono PCM made from sines and noise: short blips for the buttons and rewards
at 22050 Hz, and a two-bar music loop at 11025 Hz. Re-running writes the same bytes.
"""
import math
import random
import struct
import wave

RATE = 22050
MUSIC_RATE = 11025


def write_wav(path, samples, rate=RATE):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        clipped = (max(-1.0, min(1.0, s)) for s in samples)
        out.writeframes(b"".join(struct.pack("<h", int(s * 32767)) for s in clipped))


def envelope(i, frames, attack=0.005):
    a = int(RATE * attack)
    rise = min(1.0, i / a) if a else 1.0
    return rise * (1.0 - i / frames) ** 2


def tone(freqs, seconds, level=0.5):
    """Notes one after the other, each `seconds / len(freqs)` long."""
    out = []
    per = int(RATE * seconds / len(freqs))
    for f in freqs:
        out += [level * envelope(i, per) * math.sin(2 * math.pi * f * i / RATE) for i in range(per)]
    return out


def sweep(f0, f1, seconds, level=0.5):
    frames = int(RATE * seconds)
    out, phase = [], 0.0
    for i in range(frames):
        f = f0 + (f1 - f0) * i / frames
        phase += 2 * math.pi * f / RATE
        out.append(level * envelope(i, frames) * math.sin(phase))
    return out


def noise(seconds, level=0.3, seed=1):
    rng = random.Random(seed)
    frames = int(RATE * seconds)
    return [level * envelope(i, frames, 0.001) * rng.uniform(-1, 1) for i in range(frames)]


def mix(*tracks):
    length = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(length)]


def music_loop():
    """Two bars at 120 bpm (4 s): a bass line and a soft arpeggio, ending where it starts."""
    beat = MUSIC_RATE // 2
    bass = [110.0, 87.31]
    arp = [[220.0, 261.63, 329.63, 261.63], [174.61, 220.0, 261.63, 220.0]]
    out = []
    for bar in range(2):
        for b in range(4):
            for i in range(beat):
                t = i / MUSIC_RATE
                s = 0.25 * math.sin(2 * math.pi * bass[bar] * t) * (1.0 - i / beat) ** 0.5
                half = beat // 2
                for k in range(2):
                    j = i - k * half
                    if 0 <= j < half:
                        f = arp[bar][(2 * b + k) % 4]
                        s += 0.12 * math.sin(2 * math.pi * f * j / MUSIC_RATE) * (1.0 - j / half) ** 2
                out.append(s)
    return out


SOUNDS = {
    "Sounds/ButtonPositive.wav": tone([660.0, 990.0], 0.12),
    "Sounds/ButtonNegative.wav": tone([440.0, 294.0], 0.14),
    "Sounds/AutoButton.wav": mix(tone([1500.0], 0.03, 0.35), noise(0.01, 0.1)),
    "Sounds/UpgradeButton.wav": sweep(400.0, 1200.0, 0.18),
    "Sounds/NewRecord.wav": tone([523.25, 659.25, 783.99, 1046.5], 0.4),
    "Sounds/PrizeBoxCoins.wav": mix(tone([1318.5, 1568.0], 0.12, 0.4), noise(0.05, 0.08, 2)),
    "Sounds/PrizeBoxTopReward.wav": tone([783.99, 987.77, 1174.66, 1567.98], 0.35),
    "Sounds/PrizeBoxKeyUnlocked.wav": mix(noise(0.04, 0.3, 3), tone([880.0], 0.1, 0.3)),
    "Sounds/ProgressRewardTargetHit.wav": sweep(600.0, 900.0, 0.15),
    "Sounds/CoinWidgetTallyUp.wav": tone([1760.0], 0.04, 0.3),
    "Sounds/CoinWidgetTallyDown.wav": tone([880.0], 0.04, 0.3),
}
MUSIC = {"Music/MusicLoop.wav": music_loop()}

if __name__ == "__main__":
    for name, samples in SOUNDS.items():
        write_wav("assets/Resources/Audio/" + name, samples)
    for name, samples in MUSIC.items():
        write_wav("assets/Resources/Audio/" + name, samples, MUSIC_RATE)
