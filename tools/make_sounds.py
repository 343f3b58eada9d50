#!/usr/bin/env python3
"""Makes the game's short sounds: 16-bit PCM mono WAV files, 44.1 kHz, built from sine partials
and seeded noise, so that each run writes the same bytes.

    tools/make_sounds.py [OUTDIR]        write roll, raid, store, victory, your_turn, chat .wav
    tools/make_sounds.py --measure DIR   read them back: duration, peak and RMS (dBFS)
"""
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 44100
PEAK = 0.7  # about -3 dBFS: loud enough, never clipping


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def tone(freqs, seconds, decay, attack=0.005):
    """A struck sound: sine partials (frequency, weight) under an exponential decay."""
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        env = min(1.0, t / attack) * math.exp(-t / decay)
        out.append(env * sum(w * math.sin(2 * math.pi * f * t) for f, w in freqs))
    return out


def noise_burst(rng, seconds, decay, brightness):
    """A click of filtered noise: brightness 0..1 sets a one-pole low-pass."""
    n = int(RATE * seconds)
    out, y = [], 0.0
    for i in range(n):
        y += brightness * (rng.uniform(-1, 1) - y)
        out.append(y * math.exp(-(i / RATE) / decay))
    return out


def mix(base, part, at):
    start = int(RATE * at)
    need = start + len(part) - len(base)
    if need > 0:
        base.extend([0.0] * need)
    for i, v in enumerate(part):
        base[start + i] += v
    return base


def finish(samples, fade=0.01, peak=PEAK):
    """Normalise to the peak and fade both ends so that nothing clicks."""
    top = max(abs(v) for v in samples) or 1.0
    k = int(RATE * fade)
    out = []
    for i, v in enumerate(samples):
        g = min(1.0, i / k, (len(samples) - 1 - i) / k)
        out.append(v / top * peak * g)
    return out


def roll():
    # The die rattling in a cup, then landing.
    rng = random.Random(1981)
    s = silence(0.5)
    at = 0.0
    for _ in range(7):
        mix(s, noise_burst(rng, 0.04, 0.008, 0.6), at)
        mix(s, tone([(rng.uniform(1800, 2600), 0.3)], 0.04, 0.01), at)
        at += rng.uniform(0.035, 0.06)
    mix(s, noise_burst(rng, 0.09, 0.02, 0.35), at + 0.03)
    mix(s, tone([(420, 0.6), (1130, 0.2)], 0.12, 0.03), at + 0.03)
    return finish(s)


def raid():
    # A falling swoop and a low hit: the pirate strikes.
    rng = random.Random(7)
    n = int(RATE * 0.45)
    swoop, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = 900 * math.exp(-t * 4.0) + 110
        phase += 2 * math.pi * f / RATE
        saw = sum(math.sin(k * phase) / k for k in range(1, 6))
        swoop.append(0.5 * saw * min(1.0, t / 0.02) * math.exp(-t / 0.3))
    s = silence(0.7)
    mix(s, swoop, 0.0)
    mix(s, tone([(70, 1.0), (140, 0.4)], 0.3, 0.08), 0.38)
    mix(s, noise_burst(rng, 0.15, 0.04, 0.25), 0.38)
    return finish(s)


def store():
    # Two coins clinking into the chest: bright, inharmonic partials.
    coin = [(2637, 0.6), (5587, 0.3), (7459, 0.15)]
    s = silence(0.45)
    mix(s, tone(coin, 0.3, 0.06), 0.0)
    mix(s, tone([(f * 1.06, w) for f, w in coin], 0.35, 0.08), 0.09)
    return finish(s)


def victory():
    # A rising fanfare, C major, the last note held.
    notes = [(523.25, 0.0), (659.25, 0.14), (783.99, 0.28), (1046.5, 0.42)]
    s = silence(1.3)
    for i, (f, at) in enumerate(notes):
        last = i == len(notes) - 1
        mix(s, tone([(f, 1.0), (2 * f, 0.35), (3 * f, 0.15)], 0.85 if last else 0.3,
                    0.35 if last else 0.12), at)
    return finish(s, fade=0.02)


def your_turn():
    # A two-note chime, rising: attention without alarm.
    s = silence(0.65)
    mix(s, tone([(659.25, 1.0), (1318.5, 0.25)], 0.4, 0.15), 0.0)
    mix(s, tone([(880.0, 1.0), (1760.0, 0.25)], 0.5, 0.18), 0.16)
    return finish(s)


def chat():
    # A short soft blip; a pure tone sounds louder than the others at the same peak, so lower.
    n = int(RATE * 0.12)
    s, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        f = 700 + 500 * t / 0.12
        phase += 2 * math.pi * f / RATE
        s.append(math.sin(phase) * math.sin(math.pi * t / 0.12))
    return finish(s, fade=0.005, peak=0.4)


SOUNDS = {"roll": roll, "raid": raid, "store": store, "victory": victory,
          "your_turn": your_turn, "chat": chat}


# Qt's sound effect on PulseAudio drops the last tenth of a second or so of every sound (a sound
# that short is not heard at all): silence at the end carries the sound itself out whole.
TAIL_SECONDS = 0.25


def write(path, samples):
    samples = list(samples) + [0.0] * round(TAIL_SECONDS * RATE)
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", round(v * 32767)) for v in samples))


def measure(path):
    with wave.open(str(path), "rb") as w:
        assert w.getsampwidth() == 2 and w.getnchannels() == 1
        n, rate = w.getnframes(), w.getframerate()
        data = struct.unpack(f"<{n}h", w.readframes(n))
    peak = max(abs(v) for v in data) / 32768
    rms = math.sqrt(sum(v * v for v in data) / n) / 32768
    db = lambda x: 20 * math.log10(x) if x > 0 else float("-inf")
    return n / rate, db(peak), db(rms)


def main(argv):
    if len(argv) == 3 and argv[1] == "--measure":
        print(f"{'file':<14}{'seconds':>8}{'peak dBFS':>11}{'RMS dBFS':>10}")
        for path in sorted(Path(argv[2]).glob("*.wav")):
            seconds, peak, rms = measure(path)
            print(f"{path.name:<14}{seconds:>8.3f}{peak:>11.1f}{rms:>10.1f}")
        return 0
    out = Path(argv[1] if len(argv) > 1 else Path(__file__).resolve().parent.parent
               / "src" / "ui" / "assets" / "sounds")
    out.mkdir(parents=True, exist_ok=True)
    for name, make in SOUNDS.items():
        write(out / f"{name}.wav", make())
        print(out / f"{name}.wav")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
