#!/usr/bin/python3
"""Synthesises every sound and song the game plays, into data/Audio/.

Run from anywhere:  /usr/bin/python3 tools/audio/make_audio.py [--out DIR]
(or tools/audio/make_audio.sh, which first installs what is missing).
Needs Debian's python3-numpy, python3-scipy and the lame encoder. Nothing is
recorded or downloaded: every sound is built from sine waves, band-limited
saw/square waves and seeded noise. All noise comes from fixed seeds, PCM is
rounded without dither, and lame writes no time stamps or ID3 tags, so a
re-run writes byte-identical files (with the same numpy/scipy/lame versions).

Sound effects (mono, 44.1 kHz, 112 kbps CBR MP3 unless noted):
  Notifications/UI_Hover.mp3        soft tick: 2.4 kHz + 1.2 kHz sine pings decaying in 12-20 ms, faint air click
  Notifications/UI_Accept.mp3       rising two-note blip (E6 then A6), sine with light FM shine, tiny room
  Notifications/UI_Deny.mp3         two low detuned square buzzes (155/164 Hz, then lower), "uh-uh"
  Notifications/BoostDisabled.mp3   sputtering power-down: saw gliding 620 -> 170 Hz, chopped at 26 Hz
  Notifications/Death_Impact.mp3    heavy hit: sub thump 125 -> 32 Hz, crunch noise, metal ring, dark fall, reverb
  Notifications/SuccessStinger.mp3  C major bell arpeggio C5-E5-G5-C6 resolving on a shimmering chord
  SFX/Build_Sound_1.mp3             crisp click: air transient + 320 -> 250 Hz clunk + a quieter latch click 18 ms later
  SFX/Tile_Delete_1.mp3             de-rez pop: tone diving 1.1 kHz -> 240 Hz with a noise puff
  SFX/CargoScore.mp3                coin chime: B5 -> E6 FM bells with an E7 sparkle
  SFX/Ship_Tile_Hit.mp3             short metal clank: band noise burst, inharmonic partials, small thump
  SFX/TileHit2.mp3                  tile breaking: thump, crack, crumbling noise and seeded debris ticks
  SFX/GeneratorDestroy.mp3          electric failure: diving ring-modulated zap, spark crackle, boom
  SFX/Explosion.mp3                 weighty blast: sub boom 60 -> 26 Hz, noise with a closing low-pass, rumble tail
  SFX/EnemyShipDestroy.mp3          brighter blast: crack, metal shatter partials, boom, debris
  SFX/Explosion_Far_01.wav          distant blast: dull low-passed boom and rumble, soft attack, more room (16-bit WAV)
  SFX/Ship_Thruster.mp3             loop: deep rumble (periodic shaped noise) + 57 Hz hum harmonics, slow throb
  SFX/Booster.mp3                   loop: jet roar (band noise around 1 kHz) + hiss + rumble, fast flutter

Songs (stereo, 44.1 kHz, 112 kbps joint-stereo MP3, listed in Audio/MusicLibrary.json):
  Music/TitleTheme.mp3        D major, 80 bpm: Dmaj7-Bm7-Gmaj7-A with a bell melody over pad, bass, arpeggio
  Music/GrindAmbient.mp3      A minor, 90 bpm: Am9-Fmaj7-Cadd9-G6, warm pad, bass pulse, plucked arpeggio
  Music/Grind.mp3             D dorian, 100 bpm: Dm9-G13-Bbmaj9-C6/9 groove, soft kick, brush, swung shaker,
                              sixteenth bass, e-piano comping, mellow lead tune, muted-guitar middle section
  Music/MinMax.mp3            G major, 108 bpm: Gmaj9-Cmaj9(#11)-Em9-D/F# marimba ostinato in 3+3+2, pizzicato
                              bass, finger snaps, wood blocks, celesta tune, vibraphone middle section
  Music/DustAmbient.mp3       E minor, free time: long Em9-Cmaj7-Am9-Bsus pads, drone, dust wind, sparse bells
  Music/ComputerAmbient.mp3   F major, 100 bpm: 16th-note square arpeggio, ping-pong bleeps, pad and bass
  Music/RoomToGrow.mp3        C major, 72 bpm: hopeful electric-piano progression, then a bell melody
  Music/BlackHole.mp3         D minor, 76 bpm: Dm-Bb-Gm-Eb over a D pedal, sub drone, heartbeat, dark synth
                              pulse, distant hull hits, sonar pings, low bowed theme, toms in the last section
  Music/StarParallax.mp3      D major, 126 bpm: D-A/C#-Bm7-Gmaj7-Em7-D/F#-Gmaj9-A, four-on-the-floor, rolling
                              bass, climbing saw arpeggio against a bell line in threes, saw lead, bell breakdown
  Music/RustBucket.mp3        E blues, 116 bpm shuffle: twelve-bar E7-A7-B7, detuned boogie bass, rattly drums,
                              honky-tonk piano, harmonica-like lead with bends, tin cans, a spring, a dying engine

Loops. MP3 cannot start at sample 0: the encoder adds 576 samples of priming
and decoders a further 529, and a decoder that does not read the LAME header
(the one inside miniaudio 0.11 is such) also plays the header frame as 1152
silent samples and keeps the end padding. So:
  * Songs start from silence and end in silence; the seam falls inside that
    silence, so it cannot click whatever a decoder adds.
  * The two engine loops are built from one 9216-sample period (every tone a
    multiple of 44100/9216 Hz, noise shaped on that period), 11 periods long.
    Decoded gaplessly (LAME header honoured) the whole file loops seamlessly.
    Decoded without gapless trimming the file is 90 MP3 frames long, and the
    loop points the game's loop-point call sets, [L*10/100, L*90/100], lie
    inside the sound exactly 9 periods apart, so that loop is seamless too.
    Looping the whole file in such a decoder cannot be seamless: it always
    hears about 65 ms of lead-in and padding silence at the seam.
  * One-shot effects are written without the LAME header frame (-t), which
    saves a non-gapless decoder 26 ms of silence before the sound starts.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np
from scipy import signal

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SR = 44100
TAU = 2.0 * np.pi

# One period of the engine loops, and how many of them a loop file holds.
# Both loops must also keep their MP3 at 90 frames (see the docstring).
LOOP_PERIOD = 9216
LOOP_PERIODS = 11
LOOP_BASE_HZ = SR / LOOP_PERIOD
# What a decoder that ignores the LAME header puts before the first sample:
# the header frame itself, the encoder's 576 priming samples, its own 529.
MP3_FRAME = 1152
UNTRIMMED_LEAD = MP3_FRAME + 576 + 529

SFX_KBPS = 112
# Highest sample any decoder may return, leaving room for decoder differences.
MAX_DECODED_PEAK = 0.95
MUSIC_KBPS = 112


# --------------------------------------------------------------------------
# Small DSP helpers (float64 numpy arrays, mono unless said otherwise)
# --------------------------------------------------------------------------

def seconds(n):
    return np.arange(n) / SR


def samples(dur):
    return int(round(dur * SR))


def midi_hz(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


def sos_filter(x, kind, freq, order=2):
    sos = signal.butter(order, freq, btype=kind, fs=SR, output="sos")
    return signal.sosfilt(sos, x, axis=-1)


def lowpass(x, fc, order=2):
    return sos_filter(x, "lowpass", fc, order)


def highpass(x, fc, order=2):
    return sos_filter(x, "highpass", fc, order)


def bandpass(x, lo, hi, order=2):
    return sos_filter(x, "bandpass", [lo, hi], order)


def sweep_lowpass(x, fc):
    """Two cascaded one-pole low-passes whose cutoff follows the array fc;
    explosions need a closing filter, which a fixed biquad cannot do."""
    g = 1.0 - np.exp(-TAU * np.asarray(fc, dtype=float) / SR)
    y = np.empty_like(x)
    s1 = s2 = 0.0
    for i in range(len(x)):
        s1 += g[i] * (x[i] - s1)
        s2 += g[i] * (s1 - s2)
        y[i] = s2
    return y


def phase_of(freq, n):
    """Running phase in cycles for a constant or per-sample frequency."""
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    return np.cumsum(f) / SR - f[0] / SR


def sine(freq, n, phase0=0.0):
    return np.sin(TAU * (phase_of(freq, n) + phase0))


def _blep(t, dt):
    out = np.zeros_like(t)
    lo = t < dt
    x = t[lo] / dt[lo]
    out[lo] = x + x - x * x - 1.0
    hi = t > 1.0 - dt
    x = (t[hi] - 1.0) / dt[hi]
    out[hi] = x * x + x + x + 1.0
    return out


def saw(freq, n, phase0=0.0):
    """Band-limited saw (polyBLEP), so high notes do not alias into hiss."""
    dt = np.broadcast_to(np.asarray(freq, dtype=float) / SR, (n,)).copy()
    t = (phase_of(freq, n) + phase0) % 1.0
    return 2.0 * t - 1.0 - _blep(t, dt)


def square(freq, n, phase0=0.0, width=0.5):
    return 0.5 * (saw(freq, n, phase0) - saw(freq, n, phase0 + width))


def env_ad(n, attack, tau):
    """Linear attack then exponential decay with time constant tau."""
    t = seconds(n)
    a = np.clip(t / attack, 0.0, 1.0) if attack > 0 else np.ones(n)
    return a * np.exp(-np.maximum(t - attack, 0.0) / tau)


def env_note(n, attack, hold, release):
    """Smooth (sine-squared) attack, flat hold, cosine release to exactly zero."""
    t = seconds(n)
    e = np.ones(n)
    if attack > 0:
        up = t < attack
        e[up] = np.sin(0.5 * np.pi * t[up] / attack) ** 2
    down = t > attack + hold
    r = np.clip((t[down] - attack - hold) / release, 0.0, 1.0)
    e[down] *= 0.5 * (1.0 + np.cos(np.pi * r))
    return e


def place(buf, x, start):
    """Adds x into buf at sample offset start (clipped at the end)."""
    end = min(buf.shape[-1], start + x.shape[-1])
    if end > start:
        buf[..., start:end] += x[..., : end - start]


def pan(x, p):
    """Equal-power pan of a mono signal, p in -1..1."""
    a = (p + 1.0) * 0.25 * np.pi
    return np.stack([x * np.cos(a), x * np.sin(a)])


def reverb_ir(length, t60, seed, damp_hz=5000.0, stereo=True, predelay=0.012):
    """Decaying seeded noise as a room impulse; later parts darker than early ones."""
    rng = np.random.default_rng(seed)
    n = samples(length)
    t = seconds(n)
    chans = []
    for _ in range(2 if stereo else 1):
        bright = rng.standard_normal(n)
        dark = lowpass(bright, damp_hz * 0.3)
        bright = lowpass(bright, damp_hz)
        mixk = np.clip(t / max(length * 0.6, 1e-3), 0.0, 1.0)
        tail = (bright * (1.0 - mixk) + dark * mixk * 2.0) * np.exp(-6.91 * t / t60)
        tail *= np.clip(t / 0.004, 0.0, 1.0)
        ir = np.concatenate([np.zeros(samples(predelay)), tail])
        chans.append(ir / np.sqrt(np.sum(ir ** 2)))
    return np.stack(chans) if stereo else chans[0]


def convolve(x, ir):
    """Convolution of mono or stereo x with a mono or stereo impulse response,
    cut to the length of x (callers leave room for the tail)."""
    if x.ndim == 1 and ir.ndim == 1:
        return signal.fftconvolve(x, ir)[: len(x)]
    if x.ndim == 1:
        x = np.stack([x, x])
    if ir.ndim == 1:
        ir = np.stack([ir, ir])
    return np.stack([signal.fftconvolve(x[c], ir[c])[: x.shape[1]] for c in range(2)])


def normalise(x, peak):
    return x * (peak / np.max(np.abs(x)))


def fade_edges(x, fade_in=0.002, fade_out=0.01):
    """Starts and ends a one-shot at exact zero so it never clicks on or off."""
    n = x.shape[-1]
    a = min(samples(fade_in), n // 2)
    b = min(samples(fade_out), n // 2)
    if a:
        x[..., :a] *= np.sin(0.5 * np.pi * np.arange(a) / a) ** 2
    if b:
        x[..., n - b:] *= np.cos(0.5 * np.pi * (np.arange(b) + 1) / b) ** 2
    return x


def periodic_noise(period, seed, shape):
    """One period of noise whose frequency content is shaped by shape(freq_hz) -> gain;
    built in the frequency domain, so tiling it repeats without any seam."""
    rng = np.random.default_rng(seed)
    freqs = np.fft.rfftfreq(period, 1.0 / SR)
    bins = shape(freqs) * np.exp(1j * rng.uniform(0.0, TAU, len(freqs)))
    bins[0] = 0.0
    bins[-1] = bins[-1].real
    x = np.fft.irfft(bins, period)
    return x / np.sqrt(np.mean(x ** 2))


def to_pcm16(x):
    """Float in -1..1 to interleaved little-endian 16-bit bytes, rounded, no dither."""
    x = np.clip(np.round(x * 32767.0), -32768, 32767).astype("<i2")
    if x.ndim == 2:
        x = x.T.reshape(-1)
    return x.tobytes()


# --------------------------------------------------------------------------
# Writers
# --------------------------------------------------------------------------

def decoded_peak(path):
    with wave.open(path, "rb") as w:
        pcm = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2")
    return float(np.max(np.abs(pcm.astype(float)))) / 32768.0


def write_wav(path, x):
    with wave.open(path, "wb") as w:
        w.setnchannels(2 if x.ndim == 2 else 1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(to_pcm16(x))


class Writer:
    def __init__(self, out_dir):
        self.out = out_dir

    def path(self, rel):
        full = os.path.join(self.out, rel)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        return full

    def mp3(self, rel, x, kbps=SFX_KBPS, lame_tag=False):
        """Encodes x; when the decoded MP3 would overshoot (sharp transients come
        back from the encoder louder than they went in) x is turned down and
        encoded again, so no decoder ever has to clip."""
        stereo = x.ndim == 2
        cmd = ["lame", "--quiet", "-m", "j" if stereo else "m", "-b", str(kbps), "--cbr", "-q", "2",
               "--noreplaygain"]
        if not lame_tag:
            cmd.append("-t")
        full = self.path(rel)
        # lame reads raw PCM from a pipe unreliably when built with libsndfile, so
        # it gets a plain WAV file instead.
        with tempfile.TemporaryDirectory() as tmp:
            src = os.path.join(tmp, "in.wav")
            back = os.path.join(tmp, "back.wav")
            for _ in range(4):
                peak = float(np.max(np.abs(x)))
                assert peak < 1.0, "%s clips (peak %.3f)" % (rel, peak)
                write_wav(src, x)
                subprocess.run(cmd + [src, full], check=True)
                subprocess.run(["lame", "--quiet", "--decode", full, back], check=True)
                decoded = decoded_peak(back)
                if decoded < MAX_DECODED_PEAK:
                    break
                x = x * (0.97 * MAX_DECODED_PEAK / decoded)
            else:
                raise RuntimeError("%s still overshoots after encoding" % rel)
        print("wrote %-40s %5.2f s  peak %.2f, decoded %.2f" % (rel, x.shape[-1] / SR, peak, decoded))

    def wav(self, rel, x):
        peak = float(np.max(np.abs(x)))
        assert peak < 1.0 and x.ndim == 1
        write_wav(self.path(rel), x)
        print("wrote %-40s %5.2f s  peak %.2f" % (rel, len(x) / SR, peak))

    def text(self, rel, content):
        with open(self.path(rel), "w", encoding="utf-8", newline="\n") as f:
            f.write(content)
        print("wrote", rel)


# --------------------------------------------------------------------------
# Interface sounds
# --------------------------------------------------------------------------

def ui_hover():
    n = samples(0.1)
    x = 0.8 * sine(2400.0, n) * env_ad(n, 0.0007, 0.012)
    x += 0.45 * sine(1200.0, n, 0.25) * env_ad(n, 0.0007, 0.02)
    air = highpass(np.random.default_rng(11).standard_normal(n), 3000.0) * env_ad(n, 0.0002, 0.0015)
    x += 0.25 * air
    return normalise(fade_edges(x), 0.32)


def ui_accept():
    n = samples(0.34)
    x = np.zeros(n)
    for start, hz, tau in ((0.0, 1318.5, 0.07), (0.065, 1760.0, 0.13)):
        m = n - samples(start)
        mod = 0.6 * np.exp(-seconds(m) / 0.04)
        note = np.sin(TAU * phase_of(hz, m) + mod * np.sin(TAU * phase_of(2.0 * hz, m)))
        note += 0.18 * sine(2.0 * hz, m)
        place(x, note * env_ad(m, 0.002, tau), samples(start))
    x += 0.12 * convolve(x, reverb_ir(0.25, 0.22, 12, stereo=False))
    return normalise(fade_edges(x), 0.6)


def ui_deny():
    n = samples(0.3)
    x = np.zeros(n)
    for start, hz in ((0.0, 155.0), (0.13, 138.0)):
        m = samples(0.11)
        buzz = square(hz, m) + square(hz * 1.058, m, 0.3)
        place(x, buzz * env_note(m, 0.003, 0.085, 0.02), samples(start))
    x = lowpass(x, 2200.0)
    x = np.tanh(1.5 * x)
    return normalise(fade_edges(x), 0.45)


def boost_disabled():
    n = samples(0.45)
    t = seconds(n)
    hz = 170.0 + 450.0 * np.exp(-t / 0.12)
    x = saw(hz, n) + 0.5 * square(hz * 0.5, n)
    chop = 0.6 + 0.4 * np.sign(np.sin(TAU * 26.0 * t))
    x = lowpass(x, 2500.0) * chop * env_note(n, 0.004, 0.3, 0.12)
    sputter = bandpass(np.random.default_rng(13).standard_normal(n), 600.0, 3000.0) * env_ad(n, 0.002, 0.05)
    x += 0.5 * sputter
    return normalise(fade_edges(lowpass(x, 5000.0)), 0.6)


def death_impact():
    n = samples(2.0)
    t = seconds(n)
    rng = np.random.default_rng(14)
    thump = sine(32.0 + 93.0 * np.exp(-t / 0.06), n) * env_ad(n, 0.002, 0.5)
    crunch = lowpass(rng.standard_normal(n), 3000.0) * env_ad(n, 0.001, 0.08)
    ring = np.zeros(n)
    for hz, amp, tau in ((180.0, 0.5, 0.9), (433.0, 0.35, 0.7), (711.0, 0.25, 0.5), (1129.0, 0.15, 0.35)):
        ring += amp * sine(hz, n, rng.uniform()) * env_ad(n, 0.002, tau)
    fall = sine(98.0 * np.exp(-t / 2.6), n) * env_note(n, 0.05, 0.8, 0.9) * 0.35
    x = 1.2 * thump + 0.8 * crunch + 0.35 * ring + fall
    x = np.tanh(1.6 * x)
    x += 0.35 * convolve(x, reverb_ir(1.5, 1.3, 15, damp_hz=3000.0, stereo=False))
    return normalise(fade_edges(x, 0.001, 0.3), 0.9)


def bell(hz, n, ratio=3.5, index=2.0, tau=1.0, index_tau=0.4):
    t = seconds(n)
    mod = index * np.exp(-t / index_tau) * np.sin(TAU * phase_of(hz * ratio, n))
    return np.sin(TAU * phase_of(hz, n) + mod) * env_ad(n, 0.002, tau)


def success_stinger():
    n = samples(2.3)
    x = np.zeros(n)
    notes = (72, 76, 79, 84)
    for i, m in enumerate(notes):
        start = samples(0.09 * i)
        k = n - start
        place(x, 0.5 * bell(midi_hz(m), k, ratio=2.0, index=1.4, tau=0.9), start)
    chord_start = samples(0.36)
    k = n - chord_start
    chord = np.zeros(k)
    for m in (72, 76, 79, 84, 88):
        chord += saw(midi_hz(m) * 1.003, k) + saw(midi_hz(m) * 0.997, k, 0.5)
    chord = lowpass(chord, 2800.0) * env_note(k, 0.12, 0.6, 1.1) * 0.09
    place(x, chord, chord_start)
    place(x, 0.4 * bell(midi_hz(96), k, ratio=2.0, index=0.8, tau=0.7), chord_start)
    x += 0.35 * convolve(x, reverb_ir(1.8, 1.6, 16, stereo=False))
    return normalise(fade_edges(x, 0.001, 0.4), 0.85)


# --------------------------------------------------------------------------
# Ship and building sounds
# --------------------------------------------------------------------------

def build_click():
    n = samples(0.17)
    t = seconds(n)
    rng = np.random.default_rng(21)
    air = highpass(rng.standard_normal(n), 2500.0) * env_ad(n, 0.0002, 0.0015)
    clunk = sine(250.0 + 70.0 * np.exp(-t / 0.01), n) * env_ad(n, 0.0005, 0.025)
    clunk += 0.35 * sine(1250.0, n) * env_ad(n, 0.0005, 0.012)
    x = 0.9 * air + clunk
    latch = np.zeros(n)
    m = n - samples(0.018)
    latch_sig = highpass(rng.standard_normal(m), 3500.0) * env_ad(m, 0.0002, 0.001)
    latch_sig += 0.4 * sine(1900.0, m) * env_ad(m, 0.0003, 0.008)
    place(latch, latch_sig, samples(0.018))
    x += 0.4 * latch
    return normalise(fade_edges(x, 0.0003, 0.02), 0.8)


def tile_delete():
    n = samples(0.22)
    t = seconds(n)
    hz = 240.0 + 860.0 * np.exp(-t / 0.03)
    x = (sine(hz, n) + 0.25 * sine(2.0 * hz, n)) * env_ad(n, 0.001, 0.05)
    puff = bandpass(np.random.default_rng(22).standard_normal(n), 1000.0, 5000.0) * env_ad(n, 0.0005, 0.02)
    x += 0.35 * puff
    return normalise(fade_edges(x, 0.0005, 0.03), 0.7)


def cargo_score():
    n = samples(0.7)
    x = np.zeros(n)
    first = samples(0.065)
    place(x, 0.7 * bell(987.77, first + samples(0.03), ratio=2.0, index=1.2, tau=0.05), 0)
    k = n - first
    place(x, bell(1318.51, k, ratio=2.0, index=1.5, tau=0.28, index_tau=0.08), first)
    place(x, 0.25 * bell(2637.02, k, ratio=3.0, index=0.6, tau=0.15), first + samples(0.01))
    x += 0.18 * convolve(x, reverb_ir(0.6, 0.5, 23, stereo=False))
    return normalise(fade_edges(x, 0.0005, 0.1), 0.7)


def tile_hit():
    n = samples(0.24)
    t = seconds(n)
    rng = np.random.default_rng(24)
    burst = bandpass(rng.standard_normal(n), 1500.0, 6000.0) * env_ad(n, 0.0003, 0.006)
    metal = np.zeros(n)
    for hz, tau, amp in ((410.0, 0.12, 0.6), (1093.0, 0.08, 0.45), (1737.0, 0.06, 0.35), (2563.0, 0.04, 0.25)):
        metal += amp * sine(hz, n, rng.uniform()) * env_ad(n, 0.0005, tau)
    thump = sine(70.0 + 70.0 * np.exp(-t / 0.015), n) * env_ad(n, 0.001, 0.04)
    x = np.tanh(1.8 * (0.9 * burst + 0.6 * metal + 0.9 * thump))
    return normalise(fade_edges(x, 0.0003, 0.03), 0.85)


def debris_ticks(n, rng, count, t0, t1):
    """Scattered little impacts of falling fragments, quieter as they go."""
    x = np.zeros(n)
    for _ in range(count):
        start = samples(rng.uniform(t0, t1))
        m = samples(0.03)
        tick = bandpass(rng.standard_normal(m), 1200.0, rng.uniform(3000.0, 7000.0)) * env_ad(m, 0.0003, 0.004)
        tick += 0.5 * sine(rng.uniform(700.0, 2500.0), m) * env_ad(m, 0.0005, 0.01)
        place(x, tick * rng.uniform(0.3, 1.0) * (1.0 - (start / SR - t0) / (t1 - t0 + 0.2)), start)
    return x


def tile_break():
    n = samples(0.6)
    t = seconds(n)
    rng = np.random.default_rng(25)
    thump = sine(45.0 + 65.0 * np.exp(-t / 0.03), n) * env_ad(n, 0.001, 0.09)
    crack = highpass(rng.standard_normal(n), 800.0) * env_ad(n, 0.0003, 0.03)
    grit = np.repeat(rng.uniform(0.2, 1.0, n // 220 + 1), 220)[:n]
    crumble = lowpass(rng.standard_normal(n), 2500.0) * grit * env_ad(n, 0.003, 0.15)
    x = 1.0 * thump + 0.7 * crack + 0.6 * crumble + 0.5 * debris_ticks(n, rng, 10, 0.05, 0.45)
    x = np.tanh(1.5 * x)
    return normalise(fade_edges(x, 0.0003, 0.05), 0.8)


def generator_destroy():
    n = samples(1.2)
    t = seconds(n)
    rng = np.random.default_rng(26)
    hz = 70.0 + 830.0 * np.exp(-t / 0.15)
    zap = saw(hz, n) * sine(53.0, n) + 0.5 * square(hz * 1.5, n)
    zap = bandpass(zap, 150.0, 5000.0) * env_ad(n, 0.002, 0.3)
    density = 0.02 * np.exp(-t / 0.35)
    sparks = (rng.uniform(size=n) < density) * rng.uniform(-1.0, 1.0, n)
    crackle = highpass(lowpass(sparks, 9000.0), 1500.0) * 4.0
    boom = sine(35.0 + 45.0 * np.exp(-t / 0.05), n) * env_ad(n, 0.003, 0.3)
    boom += 0.5 * lowpass(rng.standard_normal(n), 400.0) * env_ad(n, 0.005, 0.25)
    x = 0.5 * zap + 0.6 * crackle + 1.0 * boom
    x = np.tanh(1.3 * x)
    x += 0.2 * convolve(x, reverb_ir(1.0, 0.8, 27, stereo=False))
    return normalise(fade_edges(x, 0.0005, 0.2), 0.9)


def explosion_core(n, rng, boom_hz=(26.0, 34.0), close=(5000.0, 250.0), attack=0.004):
    t = seconds(n)
    boom = sine(boom_hz[0] + boom_hz[1] * np.exp(-t / 0.12), n) * env_ad(n, attack, 0.45)
    noise = rng.standard_normal(n)
    fc = close[1] + (close[0] - close[1]) * np.exp(-t / 0.18)
    body = sweep_lowpass(noise, fc)
    body = body / np.max(np.abs(body))
    body *= env_ad(n, attack, 0.35) + 0.3 * env_ad(n, attack, 0.9)
    rumble = lowpass(rng.standard_normal(n), 120.0)
    rumble = rumble / np.max(np.abs(rumble)) * env_note(n, 0.05, 0.2, 1.2)
    return boom, body, rumble


def explosion():
    n = samples(1.8)
    rng = np.random.default_rng(28)
    boom, body, rumble = explosion_core(n, rng)
    density = 0.01 * np.exp(-seconds(n) / 0.3)
    crackle = bandpass((rng.uniform(size=n) < density) * rng.uniform(-1.0, 1.0, n), 2000.0, 7000.0)
    x = 1.1 * boom + 0.9 * body + 0.5 * rumble + 0.6 * crackle
    x = np.tanh(1.4 * x)
    x += 0.2 * convolve(x, reverb_ir(1.2, 1.0, 29, damp_hz=3000.0, stereo=False))
    return normalise(fade_edges(x, 0.0005, 0.3), 0.88)


def enemy_ship_destroy():
    n = samples(1.6)
    rng = np.random.default_rng(30)
    boom, body, rumble = explosion_core(n, rng, boom_hz=(34.0, 50.0), close=(8000.0, 400.0), attack=0.002)
    crack = highpass(rng.standard_normal(n), 1500.0) * env_ad(n, 0.0002, 0.012)
    shatter = np.zeros(n)
    for _ in range(8):
        hz = rng.uniform(600.0, 4000.0)
        shatter += sine(hz, n, rng.uniform()) * env_ad(n, 0.001, rng.uniform(0.1, 0.4)) * rng.uniform(0.3, 1.0)
    shatter /= np.max(np.abs(shatter))
    x = 0.9 * boom + 0.8 * body + 0.4 * rumble + 0.8 * crack + 0.3 * shatter
    x += 0.4 * debris_ticks(n, rng, 14, 0.1, 1.0)
    x = np.tanh(1.4 * x)
    x += 0.2 * convolve(x, reverb_ir(1.2, 1.0, 31, stereo=False))
    return normalise(fade_edges(x, 0.0005, 0.3), 0.88)


def explosion_far():
    n = samples(2.0)
    rng = np.random.default_rng(32)
    boom, body, rumble = explosion_core(n, rng, boom_hz=(24.0, 22.0), close=(900.0, 150.0), attack=0.025)
    x = 1.0 * boom + 0.7 * lowpass(body, 600.0, 4) + 0.6 * rumble
    x = np.tanh(1.2 * x)
    x += 0.5 * convolve(x, reverb_ir(1.8, 1.6, 33, damp_hz=1500.0, stereo=False, predelay=0.04))
    x = lowpass(x, 900.0)
    return normalise(fade_edges(x, 0.002, 0.4), 0.7)


def engine_loop(parts, flutter):
    """One period of the parts summed and amplitude-modulated by flutter
    (a list of (harmonic of the base frequency, depth)), tiled to the loop
    length. Every component repeats exactly once per period."""
    p = LOOP_PERIOD
    t = np.arange(p) / SR
    one = np.zeros(p)
    for part in parts:
        one += part
    am = np.ones(p)
    for k, depth in flutter:
        am += depth * np.sin(TAU * k * LOOP_BASE_HZ * t)
    one *= am
    return np.tile(one, LOOP_PERIODS)


def harmonic(k, amp, phase=0.0):
    t = np.arange(LOOP_PERIOD) / SR
    return amp * np.sin(TAU * (k * LOOP_BASE_HZ * t + phase))


def thruster():
    rumble = periodic_noise(LOOP_PERIOD, 41, lambda f: 1.0 / np.sqrt(1.0 + (f / 220.0) ** 4) * np.clip(f / 30.0, 0, 1))
    air = periodic_noise(LOOP_PERIOD, 42, lambda f: np.exp(-((np.log2(np.maximum(f, 1.0) / 1500.0)) ** 2) / 0.8))
    hum = harmonic(12, 0.55) + harmonic(24, 0.35, 0.3) + harmonic(36, 0.18, 0.6) + harmonic(48, 0.1, 0.1)
    x = engine_loop([1.0 * rumble, 0.12 * air, hum], [(1, 0.12), (2, 0.06)])
    return normalise(x, 0.7)


def booster():
    roar = periodic_noise(LOOP_PERIOD, 43, lambda f: np.exp(-((np.log2(np.maximum(f, 1.0) / 1000.0)) ** 2) / 2.5))
    hiss = periodic_noise(LOOP_PERIOD, 44, lambda f: np.clip((f - 3000.0) / 2000.0, 0, 1) * np.exp(-f / 9000.0))
    rumble = periodic_noise(LOOP_PERIOD, 45, lambda f: 1.0 / (1.0 + (f / 150.0) ** 4) * np.clip(f / 30.0, 0, 1))
    whine = harmonic(251, 0.08) + harmonic(502, 0.03)
    x = engine_loop([1.0 * roar, 0.2 * hiss, 0.7 * rumble, whine], [(2, 0.1), (4, 0.05)])
    return normalise(x, 0.8)


# --------------------------------------------------------------------------
# Music
# --------------------------------------------------------------------------

def pad_voice(midi, dur, rng, attack=1.0, release=2.0, detune=0.004, gain=1.0):
    """Three detuned band-limited saws spread left, centre, right (stereo)."""
    n = samples(dur + release)
    hz = midi_hz(midi)
    e = env_note(n, attack, max(dur - attack, 0.0), release) * gain
    out = np.zeros((2, n))
    for ratio, p in ((1.0 - detune, -0.6), (1.0, 0.0), (1.0 + detune, 0.6)):
        out += pan(saw(hz * ratio, n, rng.uniform()) * e, p)
    return out / 3.0


def pluck_voice(midi, dur, tau=0.35, bright=5.0):
    """Saw through a low-pass a few harmonics above the note, decaying."""
    n = samples(dur + 0.6)
    hz = midi_hz(midi)
    x = lowpass(saw(hz, n) + 0.5 * sine(hz, n), min(hz * bright, 9000.0))
    return x * env_ad(n, 0.003, tau) * env_note(n, 0.0, dur + 0.3, 0.3)


def epiano_voice(midi, dur, tau=1.1):
    """FM electric piano: ratio-1 body whose brightness fades, plus a short tine."""
    n = samples(dur + 0.8)
    t = seconds(n)
    hz = midi_hz(midi)
    index = 1.6 * np.exp(-t / 0.22) + 0.25
    body = np.sin(TAU * phase_of(hz, n) + index * np.sin(TAU * phase_of(hz, n)))
    tine = 0.18 * sine(hz * 7.0, n) * np.exp(-t / 0.03)
    return (body + tine) * env_ad(n, 0.002, tau) * env_note(n, 0.0, dur + 0.2, 0.6)


def lead_voice(midi, dur):
    """Bell attack over a soft sine body with a late vibrato: the melody voice."""
    n = samples(dur + 0.5)
    t = seconds(n)
    hz = midi_hz(midi)
    vib = 1.0 + 0.003 * np.sin(TAU * 5.2 * t) * np.clip((t - 0.35) / 0.4, 0.0, 1.0)
    body = sine(hz * vib, n) + 0.22 * sine(2.0 * hz * vib, n) + 0.06 * sine(3.0 * hz * vib, n)
    body *= env_note(n, 0.03, dur, 0.35)
    return 0.55 * bell(hz, n, ratio=2.0, index=1.1, tau=0.9, index_tau=0.25) + 0.5 * body


def bass_voice(midi, dur, release=0.25, tau=None, attack=0.012):
    n = samples(dur + release)
    hz = midi_hz(midi)
    x = sine(hz, n) + 0.28 * sine(2.0 * hz, n) + 0.08 * lowpass(saw(hz, n), 600.0)
    x *= env_note(n, attack, max(dur - attack, 0.0), release)
    if tau is not None:
        x *= env_ad(n, 0.0, tau)
    return x


def blip_voice(midi, tau=0.09):
    n = samples(0.4)
    hz = midi_hz(midi)
    x = lowpass(square(hz, n, width=0.3), 3200.0) * env_ad(n, 0.002, tau)
    return fade_edges(x, 0.001, 0.05)


def hat(rng, tau=0.006):
    n = samples(0.06)
    return highpass(rng.standard_normal(n), 6000.0) * env_ad(n, 0.0005, tau)


def kick_voice(tau=0.2):
    """Soft round kick: a sine falling from 120 to 48 Hz and a muffled click."""
    n = samples(0.5)
    t = seconds(n)
    body = sine(48.0 + 72.0 * np.exp(-t / 0.03), n) * env_ad(n, 0.0015, tau)
    click = lowpass(np.random.default_rng(7).standard_normal(n), 1800.0) * env_ad(n, 0.0004, 0.004)
    return fade_edges(body + 0.4 * click, 0.0005, 0.05)


def brush_voice(rng, tau=0.08):
    """Soft snare: band noise with a gentle attack over a short 185 Hz body."""
    n = samples(0.35)
    noise = bandpass(rng.standard_normal(n), 900.0, 6000.0) * env_ad(n, 0.003, tau)
    body = sine(185.0, n) * env_ad(n, 0.001, 0.04)
    return fade_edges(1.2 * noise + 0.35 * body, 0.0005, 0.05)


def shaker_voice(rng, tau=0.025):
    n = samples(0.12)
    x = bandpass(rng.standard_normal(n), 4000.0, 10000.0) * env_ad(n, 0.006, tau)
    return fade_edges(x, 0.0005, 0.02)


def snap_voice(rng):
    """Finger snap: a very short band of noise with a 1.85 kHz ring."""
    n = samples(0.15)
    x = bandpass(rng.standard_normal(n), 1200.0, 4000.0) * env_ad(n, 0.0006, 0.012)
    x += 0.25 * sine(1850.0, n) * env_ad(n, 0.0005, 0.012)
    return fade_edges(x, 0.0003, 0.03)


def tock_voice(hz):
    """Wood block: two inharmonic partials knocked and damped at once."""
    n = samples(0.15)
    x = sine(hz, n) * env_ad(n, 0.0005, 0.03) + 0.35 * sine(hz * 2.71, n, 0.2) * env_ad(n, 0.0005, 0.012)
    return fade_edges(x, 0.0003, 0.03)


def marimba_voice(midi):
    """Bar struck by a soft mallet: the fundamental plus partials near 3.9 and
    9.2 times it, the upper ones dying first; higher bars ring shorter."""
    hz = midi_hz(midi)
    tau = 0.55 * (330.0 / hz) ** 0.5
    n = samples(5.0 * tau + 0.05)
    x = sine(hz, n) * env_ad(n, 0.0012, tau)
    x += 0.22 * sine(hz * 3.93, n) * env_ad(n, 0.0008, tau * 0.16)
    x += 0.06 * sine(hz * 9.2, n) * env_ad(n, 0.0005, tau * 0.05)
    return fade_edges(x, 0.0005, 0.03)


def vibes_voice(midi, dur):
    """Vibraphone: sine bar with a 1:4 partial and a slow motor tremolo."""
    n = samples(dur + 1.0)
    t = seconds(n)
    hz = midi_hz(midi)
    x = sine(hz, n) + 0.12 * sine(hz * 4.0, n) * np.exp(-t / 0.15)
    trem = 1.0 - 0.25 * (0.5 - 0.5 * np.cos(TAU * 4.8 * t))
    return x * trem * env_ad(n, 0.002, 1.6) * env_note(n, 0.0, dur, 0.8)


def celesta_voice(midi, dur):
    """Small bright bell: an FM strike on a ratio-4 modulator and a soft octave."""
    n = samples(dur + 1.2)
    hz = midi_hz(midi)
    x = bell(hz, n, ratio=4.0, index=0.9, tau=0.8, index_tau=0.12)
    x += 0.2 * sine(2.0 * hz, n) * env_ad(n, 0.001, 0.25)
    return x * env_note(n, 0.0, dur + 0.5, 0.6)


def pizz_voice(midi, tau=0.22):
    """Plucked upright bass: the upper harmonics fade before the fundamental."""
    n = samples(6.0 * tau)
    t = seconds(n)
    hz = midi_hz(midi)
    x = sine(hz, n) + 0.5 * sine(2.0 * hz, n) * np.exp(-t / 0.07) + 0.25 * sine(3.0 * hz, n) * np.exp(-t / 0.04)
    return fade_edges(x * env_ad(n, 0.004, tau), 0.001, 0.04)


def soft_lead_voice(midi, dur, rng):
    """Mellow lead: a darkened saw over a sine, a breath at the onset, late vibrato."""
    n = samples(dur + 0.4)
    t = seconds(n)
    hz = midi_hz(midi)
    f = hz * (1.0 + 0.004 * np.sin(TAU * 5.0 * t) * np.clip((t - 0.25) / 0.3, 0.0, 1.0))
    x = sine(f, n) + 0.5 * lowpass(saw(f, n), hz * 2.5)
    x += 0.3 * bandpass(rng.standard_normal(n), hz * 1.5, min(hz * 5.0, 12000.0)) * env_ad(n, 0.01, 0.05)
    return x * env_note(n, 0.035, dur, 0.25)


def metal_voice(hz, rng, tau=0.8, strike=0.5, length=None):
    """Struck sheet metal: inharmonic plate partials, the upper ones dying first,
    over a short noise strike. Long and low for a distant hull, short and high
    for a tin can."""
    n = samples(length if length is not None else 5.0 * tau)
    x = np.zeros(n)
    for i, ratio in enumerate((1.0, 1.58, 2.14, 2.66, 3.19, 3.95, 4.72, 5.43)):
        f = hz * ratio * rng.uniform(0.99, 1.01)
        if f > 15000.0:
            break
        x += 0.8 ** i * sine(f, n, rng.uniform()) * env_ad(n, 0.0006, tau / (1.0 + 0.4 * i))
    x += strike * bandpass(rng.standard_normal(n), hz * 2.0, min(hz * 12.0, 16000.0)) * env_ad(n, 0.0003, 0.01)
    return fade_edges(x, 0.0005, 0.05)


def dark_pulse_voice(midi, dur):
    """Low synth pulse: two detuned saws whose bright edge dies within the note."""
    n = samples(dur + 0.15)
    t = seconds(n)
    hz = midi_hz(midi)
    x = saw(hz * 0.997, n) + saw(hz * 1.003, n, 0.37)
    edge = lowpass(x, min(hz * 8.0, 4000.0)) * np.exp(-t / 0.06)
    body = lowpass(x, hz * 2.5)
    return (0.6 * edge + body) * env_note(n, 0.004, dur, 0.1) * env_ad(n, 0.0, 0.5)


def bowed_voice(midi, dur, rng):
    """Slow-bowed string: darkened detuned saws, late vibrato and a little bow hair noise."""
    n = samples(dur + 0.9)
    t = seconds(n)
    hz = midi_hz(midi)
    f = hz * (1.0 + 0.0045 * np.sin(TAU * 5.0 * t) * np.clip((t - 0.3) / 0.5, 0.0, 1.0))
    x = lowpass(saw(f, n) + 0.4 * saw(f * 1.002, n, 0.3), min(hz * 6.0, 6000.0))
    x += 0.06 * bandpass(rng.standard_normal(n), hz * 2.0, min(hz * 10.0, 10000.0))
    return x * env_note(n, 0.25, dur, 0.8)


def tom_voice(hz, rng):
    """Deep drum: a sine that settles from half an octave above its pitch, and a skin slap."""
    n = samples(0.9)
    t = seconds(n)
    body = sine(hz * (1.0 + 0.5 * np.exp(-t / 0.03)), n) * env_ad(n, 0.001, 0.3)
    skin = bandpass(rng.standard_normal(n), 150.0, 1200.0) * env_ad(n, 0.0005, 0.025)
    return fade_edges(body + 0.5 * skin, 0.0005, 0.05)


def ping_voice(midi):
    """Sonar ping: a pure tone with a faint upper partial, ringing off."""
    n = samples(2.0)
    hz = midi_hz(midi)
    x = sine(hz, n) * env_ad(n, 0.004, 0.35) + 0.15 * sine(hz * 2.01, n) * env_ad(n, 0.002, 0.1)
    return fade_edges(x, 0.001, 0.1)


def synth_pluck_voice(midi, dur, tau=0.18, bright=6.0):
    """Two detuned saws with a snapping filter: a short bright edge over a darker body."""
    n = samples(dur + 0.4)
    t = seconds(n)
    hz = midi_hz(midi)
    x = saw(hz * 0.996, n) + saw(hz * 1.004, n, 0.5)
    edge = lowpass(x, min(hz * bright * 2.0, 12000.0)) * np.exp(-t / 0.03)
    body = lowpass(x, min(hz * bright * 0.5, 6000.0))
    return (0.5 * edge + body) * env_ad(n, 0.002, tau) * env_note(n, 0.0, dur + 0.1, 0.2)


def drive_kick_voice():
    """Tight dance kick: a fast 156 -> 46 Hz sweep, lightly saturated, with a click."""
    n = samples(0.45)
    t = seconds(n)
    body = sine(46.0 + 110.0 * np.exp(-t / 0.025), n) * env_ad(n, 0.001, 0.22)
    click = lowpass(np.random.default_rng(8).standard_normal(n), 4000.0) * env_ad(n, 0.0003, 0.003)
    return fade_edges(np.tanh(1.5 * (body + 0.5 * click)), 0.0005, 0.05)


def clap_voice(rng):
    """Hand clap: three quick noise bursts and a short diffuse tail."""
    n = samples(0.4)
    noise = bandpass(rng.standard_normal(n), 900.0, 5000.0)
    e = np.zeros(n)
    for d in (0.0, 0.009, 0.018):
        place(e, env_ad(n - samples(d), 0.0005, 0.006), samples(d))
    place(e, 0.6 * env_ad(n - samples(0.026), 0.001, 0.09), samples(0.026))
    return fade_edges(noise * e, 0.0005, 0.05)


def open_hat_voice(rng, tau=0.12):
    n = samples(0.6)
    x = highpass(rng.standard_normal(n), 7000.0) * env_ad(n, 0.001, tau)
    return fade_edges(x, 0.0005, 0.05)


def crash_voice(rng):
    """Cymbal crash: bright noise with a slow wash, the body band dying sooner."""
    n = samples(3.0)
    x = highpass(rng.standard_normal(n), 4000.0) * env_ad(n, 0.001, 0.9)
    x += 0.4 * bandpass(rng.standard_normal(n), 2000.0, 6000.0) * env_ad(n, 0.001, 0.3)
    return fade_edges(x, 0.0005, 0.3)


def riser_voice(dur, rng):
    """Noise whose low-pass opens from 300 Hz to 12 kHz as it swells: the build into a section."""
    n = samples(dur)
    t = seconds(n)
    x = sweep_lowpass(rng.standard_normal(n), 300.0 * 40.0 ** (t / dur))
    x = highpass(x, 200.0) * (t / dur) ** 2
    return fade_edges(x / np.max(np.abs(x)), 0.01, 0.02)


def synth_bass_voice(midi, dur):
    n = samples(dur + 0.1)
    hz = midi_hz(midi)
    x = lowpass(saw(hz, n) + 0.7 * sine(hz, n), min(hz * 5.0, 1500.0))
    return x * env_note(n, 0.003, dur, 0.05)


def synth_lead_voice(midi, dur):
    """Warm saw lead: two detuned saws and a sine, late vibrato."""
    n = samples(dur + 0.4)
    t = seconds(n)
    hz = midi_hz(midi)
    f = hz * (1.0 + 0.004 * np.sin(TAU * 5.5 * t) * np.clip((t - 0.25) / 0.3, 0.0, 1.0))
    x = lowpass(saw(f * 0.998, n) + saw(f * 1.002, n, 0.3), min(hz * 3.5, 6000.0)) + 0.4 * sine(f, n)
    return x * env_note(n, 0.01, dur, 0.2)


def boogie_bass_voice(midi, dur):
    """Worn-out synth bass: two saws 14 cents apart and a sine, scooped into the
    note, overdriven and darkened."""
    n = samples(dur + 0.12)
    t = seconds(n)
    f = midi_hz(midi) * 2.0 ** (-0.4 * np.exp(-t / 0.025) / 12.0)
    x = saw(f * 0.992, n) + saw(f * 1.008, n, 0.41) + 0.8 * sine(f, n)
    x = lowpass(np.tanh(1.8 * lowpass(x, 650.0)), 1800.0)
    return x * env_note(n, 0.004, dur, 0.08) * env_ad(n, 0.0, 0.6)


def piano_voice(midi, dur, rng):
    """Struck string: slightly stretched harmonics, the upper ones dying first,
    over a felt thump; lower notes ring longer."""
    n = samples(dur + 0.5)
    t = seconds(n)
    hz = midi_hz(midi)
    tau = 1.2 * (262.0 / hz) ** 0.5
    x = np.zeros(n)
    for k in range(1, 9):
        f = k * hz * np.sqrt(1.0 + 0.0004 * k * k)
        if f > 12000.0:
            break
        x += sine(f, n, rng.uniform()) * np.exp(-t / (tau / (1.0 + 0.35 * (k - 1)))) / k ** 1.1
    x += 0.3 * lowpass(rng.standard_normal(n), 1200.0) * env_ad(n, 0.0005, 0.008)
    return x * env_note(n, 0.002, dur, 0.12)


def honky_voice(midi, dur, rng):
    """Honky-tonk piano: two strings per note, 7 cents either side of true."""
    return piano_voice(midi - 0.07, dur, rng) + piano_voice(midi + 0.07, dur, rng)


def reed_voice(midi, dur, rng, bend=0.0):
    """Harmonica-like reed: a narrow square and a saw through a reed band,
    overdriven; bend starts the note that many semitones flat and slides up."""
    n = samples(dur + 0.3)
    t = seconds(n)
    hz = midi_hz(midi)
    glide = 2.0 ** (-bend * np.exp(-t / 0.05) / 12.0)
    f = hz * glide * (1.0 + 0.006 * np.sin(TAU * 5.5 * t) * np.clip((t - 0.2) / 0.3, 0.0, 1.0))
    x = bandpass(0.6 * square(f, n, width=0.35) + 0.4 * saw(f, n), hz * 0.8, min(hz * 8.0, 9000.0))
    x = np.tanh(2.0 * x)
    x += 0.08 * bandpass(rng.standard_normal(n), 1000.0, 4000.0) * env_ad(n, 0.01, 0.06)
    return x * env_note(n, 0.02, dur, 0.12)


def trash_snare_voice(rng, tau=0.12):
    """Rattly snare: noise through a stuttering gate over a short body, overdriven."""
    n = samples(0.4)
    t = seconds(n)
    rattle = np.repeat(rng.uniform(0.4, 1.0, n // 150 + 1), 150)[:n]
    noise = bandpass(rng.standard_normal(n), 1500.0, 8000.0) * rattle * env_ad(n, 0.0008, tau)
    body = sine(190.0 * (1.0 + 0.3 * np.exp(-t / 0.01)), n) * env_ad(n, 0.001, 0.05)
    return fade_edges(np.tanh(2.0 * (0.8 * noise + 0.6 * body)), 0.0005, 0.05)


def boing_voice(hz):
    """Loose spring: a tone whose pitch wobbles and settles as it dies."""
    n = samples(0.9)
    t = seconds(n)
    f = hz * (1.0 + 0.25 * np.exp(-t / 0.2) * np.sin(TAU * 9.0 * t))
    x = (sine(f, n) + 0.35 * sine(2.0 * f, n) + 0.15 * sine(3.0 * f, n)) * env_ad(n, 0.003, 0.25)
    return fade_edges(x, 0.001, 0.05)


def sputter_voice(rng):
    """An old engine giving up: a falling growl chopped by slowing coughs."""
    n = samples(1.4)
    t = seconds(n)
    hz = 55.0 + 90.0 * np.exp(-t / 0.4)
    cough = lowpass((np.sin(TAU * phase_of(3.0 + 13.0 * np.exp(-t / 0.6), n)) > 0.2).astype(float), 60.0)
    x = lowpass(saw(hz, n) + 0.5 * square(hz * 0.5, n), 1200.0)
    x += 0.3 * bandpass(rng.standard_normal(n), 300.0, 2000.0)
    return fade_edges(x * cough * env_note(n, 0.01, 0.9, 0.4), 0.001, 0.05)


def duck(n, times, depth, release=0.2):
    """Gain curve that dips by depth at each time and recovers: the pump of a
    pad pushed aside by the kick. The dip eases in over 8 ms so it never clicks."""
    g = np.ones(n)
    m = samples(release * 5.0)
    t = seconds(m)
    a = samples(0.008)
    shape = depth * np.exp(-t / release)
    shape[:a] *= np.sin(0.5 * np.pi * np.arange(a) / a) ** 2
    for at in times:
        s = samples(at)
        e = min(n, s + m)
        if e > s:
            g[s:e] *= 1.0 - shape[: e - s]
    return g


class Song:
    """Buses of stereo audio with a reverb send each; mixed and mastered at the end."""

    def __init__(self, length, seed):
        self.n = samples(length)
        self.rng = np.random.default_rng(seed)
        self.seed = seed
        self.buses = {}

    def add(self, bus, x, start, p=0.0, gain=1.0):
        if bus not in self.buses:
            self.buses[bus] = np.zeros((2, self.n))
        if x.ndim == 1:
            x = pan(x, p)
        place(self.buses[bus], gain * x, samples(start))

    def mix(self, settings, ir_len=3.5, t60=3.0, tail_fade=3.0):
        """settings: bus -> dict(level=dB, lp=cutoff, hp=cutoff, send=reverb amount,
        delay=(seconds, feedback)). Each bus is set to its level (RMS while it
        sounds), so the balance does not depend on how many notes a bus holds.
        Returns the mastered stereo song."""
        dry = np.zeros((2, self.n))
        wet = np.zeros((2, self.n))
        for name in sorted(self.buses):
            x = self.buses[name]
            cfg = settings[name]
            if "lp" in cfg:
                x = lowpass(x, cfg["lp"])
            if "hp" in cfg:
                x = highpass(x, cfg["hp"])
            if "delay" in cfg:
                x = ping_pong(x, *cfg["delay"])
            x = x * (10.0 ** (cfg["level"] / 20.0) / sounding_rms(x))
            dry += x
            wet += cfg.get("send", 0.2) * x
        dry += convolve(wet, reverb_ir(ir_len, t60, self.seed + 1000, damp_hz=6000.0))
        return master(dry, tail_fade)


def sounding_rms(x):
    """RMS over the stretches where a bus is audible, so sparse parts are not
    judged by their silence."""
    level = np.max(np.abs(x), axis=0)
    win = samples(0.05)
    c = np.concatenate([[0.0], np.cumsum(level)])
    smooth = np.interp(np.arange(len(level)), np.arange(len(c) - win) + win // 2, (c[win:] - c[:-win]) / win)
    on = smooth > 0.02 * np.max(smooth)
    return np.sqrt(np.mean(x[:, on] ** 2))


def ping_pong(x, delay, feedback, repeats=6):
    """Echoes alternating right and left, each feedback times quieter."""
    mono = 0.5 * (x[0] + x[1])
    out = x.copy()
    d = samples(delay)
    for k in range(1, repeats + 1):
        place(out[k % 2], (feedback ** k) * mono[: max(0, len(mono) - k * d)], k * d)
    return out


def soft_limit(x, knee=0.7, ceiling=0.97):
    a = np.abs(x)
    over = a > knee
    y = x.copy()
    y[over] = np.sign(x[over]) * (knee + (ceiling - knee) * np.tanh((a[over] - knee) / (ceiling - knee)))
    return y


def master(x, tail_fade):
    """Even loudness across songs, soft peaks, and a start and end at exact silence
    so the loop seam sits in silence."""
    x = highpass(x, 28.0)
    loud = x[:, np.max(np.abs(x), axis=0) > 1e-4]
    x = x * (10.0 ** (-19.0 / 20.0) / np.sqrt(np.mean(loud ** 2)))
    x = soft_limit(x)
    n = x.shape[1]
    a = samples(0.01)
    x[:, :a] *= np.sin(0.5 * np.pi * np.arange(a) / a) ** 2
    b = samples(tail_fade)
    x[:, n - b:] *= np.cos(0.5 * np.pi * (np.arange(b) + 1) / b) ** 2
    x[:, -samples(0.05):] = 0.0
    assert np.max(np.abs(x[:, :a])) < 0.01, "a song must rise from silence"
    return x


def title_theme():
    beat = 0.75
    bar = 4 * beat
    chords = [  # pad voicing, bass, arpeggio tones
        ([50, 57, 61, 66], 38, [62, 66, 69, 73]),   # Dmaj7
        ([47, 54, 57, 62], 35, [59, 62, 66, 69]),   # Bm7
        ([43, 50, 59, 66], 31, [55, 59, 62, 66]),   # Gmaj7
        ([45, 52, 59, 61], 33, [57, 61, 64, 71]),   # A(add9)
    ]
    melody = [  # (beat in the 8-bar phrase, beats, note)
        (0, 1, 78), (1, 1, 81), (2, 1.5, 85), (3.5, 0.5, 83),
        (4, 2, 81), (6, 1, 78), (7, 1, 74),
        (8, 1, 76), (9, 1, 78), (10, 1, 79), (11, 1, 83),
        (12, 3, 81),
        (16, 1, 78), (17, 1, 81), (18, 1.5, 86), (19.5, 0.5, 85),
        (20, 1, 83), (21, 1, 81), (22, 2, 78),
        (24, 1, 79), (25, 0.5, 78), (25.5, 0.5, 76), (26, 1, 74), (27, 1, 76),
        (28, 1.5, 76), (29.5, 0.5, 73), (30, 2, 69),
    ]
    bars = 24
    end = bars * bar
    song = Song(end + 11.0, 101)
    rng = song.rng
    arp_pattern = [0, 1, 2, 3, 2, 1, 2, 3]
    for b in range(bars):
        pad, bass, arp = chords[b % 4]
        t0 = b * bar
        first = b == 0
        for m in pad:
            song.add("pad", pad_voice(m, bar + 0.3, rng, attack=2.5 if first else 0.5, release=1.5), t0)
        song.add("bass", bass_voice(bass, bar - 0.1, attack=1.5 if first else 0.012), t0,
                 gain=0.9 if b >= 4 else 0.6)
        if 12 <= b < 20:
            song.add("bass", bass_voice(bass + 12, beat * 1.5, tau=0.5), t0 + 2.5 * beat, gain=0.3)
        if b >= 2:
            fade = 1.0 if b < 21 else max(0.25, 1.0 - 0.25 * (b - 20))
            for i, k in enumerate(arp_pattern):
                song.add("arp", pluck_voice(arp[k], beat / 2, tau=0.3), t0 + i * beat / 2,
                         p=0.35 if i % 2 else -0.35, gain=(0.55 if i % 4 == 0 else 0.4) * fade)
    for phrase, (start_bar, sparkle) in enumerate(((4, False), (12, True))):
        for at, length, m in melody:
            t = start_bar * bar + at * beat
            song.add("lead", lead_voice(m, length * beat * 0.95), t, p=0.05)
            if sparkle:
                song.add("lead", bell(midi_hz(m + 12), samples(1.5), ratio=3.0, index=0.7, tau=0.5),
                         t, p=-0.3, gain=0.18)
    for at, length, m in melody[:7]:
        song.add("lead", lead_voice(m, length * beat * 0.95), 20 * bar + at * beat, gain=0.75)
    # Closing Dmaj9 that rings out into the silence the loop restarts from.
    for m in (50, 57, 61, 64, 66):
        song.add("pad", pad_voice(m, 4.5, rng, attack=0.4, release=4.0), end)
    song.add("bass", bass_voice(38, 4.5, release=2.5), end)
    song.add("lead", lead_voice(74, 4.0), end, gain=0.8)
    song.add("lead", bell(midi_hz(86), samples(4.0), ratio=3.0, index=0.7, tau=1.5), end + 0.02, p=-0.3, gain=0.2)
    return song.mix({
        "pad": dict(level=-9.0, lp=1500.0, send=0.35),
        "bass": dict(level=-10.0, lp=400.0, send=0.05),
        "arp": dict(level=-13.0, send=0.3, delay=(beat * 0.75, 0.35)),
        "lead": dict(level=-5.0, send=0.4, delay=(beat * 1.5, 0.25)),
    }, t60=3.2, tail_fade=3.5)


def grind_ambient():
    beat = 60.0 / 90.0
    bar = 4 * beat
    chords = [
        ([57, 60, 64, 67, 71], 45, [57, 60, 64, 67, 71, 72]),   # Am9
        ([53, 57, 60, 64], 41, [53, 57, 60, 64, 65, 69]),       # Fmaj7
        ([48, 55, 60, 62, 64], 36, [55, 60, 62, 64, 67, 72]),   # Cadd9
        ([55, 59, 62, 64], 43, [55, 59, 62, 64, 67, 71]),       # G6
    ]
    cycles = 3
    bars = cycles * 8
    end = bars * bar
    song = Song(end + 10.0, 202)
    rng = song.rng
    step = 2
    for b in range(bars):
        pad, bass, arp = chords[(b // 2) % 4]
        t0 = b * bar
        cycle = b // 8
        if b % 2 == 0:
            for m in pad:
                song.add("pad", pad_voice(m, 2 * bar + 0.4, rng, attack=3.0 if b == 0 else 0.8, release=1.8), t0)
        if cycle == 0:
            if b % 2 == 0:
                song.add("bass", bass_voice(bass, 2 * bar - 0.1, attack=2.0 if b == 0 else 0.012), t0, gain=0.7)
        else:
            for i in range(8):
                accent = 1.0 if i % 4 == 0 else 0.55
                note = bass + (12 if i == 6 else 0)
                song.add("bass", bass_voice(note, beat / 2 * 0.8, release=0.08, tau=0.25), t0 + i * beat / 2,
                         gain=0.85 * accent)
        if cycle >= 1:
            for i in range(8):
                step = int(np.clip(step + rng.choice([-2, -1, 1, 1, 2]), 0, len(arp) - 1))
                if rng.uniform() < 0.85:
                    song.add("arp", pluck_voice(arp[step] + 12, beat / 2, tau=0.25, bright=4.0),
                             t0 + i * beat / 2, p=rng.uniform(-0.5, 0.5), gain=rng.uniform(0.35, 0.55))
        if cycle == 2:
            for i in range(8):
                if i % 2 == 1:
                    song.add("tick", hat(rng), t0 + i * beat / 2, p=0.3, gain=0.5 if i % 4 == 3 else 0.3)
            if b % 2 == 0:
                song.add("bell", bell(midi_hz(arp[-1] + 12), samples(3.0), ratio=3.5, index=1.0, tau=1.2),
                         t0 + beat, p=-0.4)
    for m in chords[0][0]:
        song.add("pad", pad_voice(m, 4.0, rng, attack=0.6, release=3.5), end)
    song.add("bass", bass_voice(45, 4.0, release=2.0), end, gain=0.7)
    song.add("bell", bell(midi_hz(76), samples(4.0), ratio=3.5, index=1.0, tau=1.5), end + beat, p=-0.3)
    return song.mix({
        "pad": dict(level=-8.0, lp=1300.0, send=0.35),
        "bass": dict(level=-10.0, lp=500.0, send=0.05),
        "arp": dict(level=-12.0, send=0.35, delay=(beat * 0.75, 0.3)),
        "tick": dict(level=-26.0, send=0.2),
        "bell": dict(level=-12.0, send=0.5),
    }, t60=3.0, tail_fade=3.0)


def dust_ambient():
    chord_len = 7.5
    chords = [
        ([52, 55, 59, 62, 66], 40),   # Em9
        ([48, 55, 59, 64, 66], 36),   # Cmaj7(#11)
        ([45, 55, 59, 60, 64], 33),   # Am9
        ([47, 52, 54, 59, 64], 35),   # Bsus4
    ]
    count = 8
    end = count * chord_len
    song = Song(end + 14.0, 303)
    rng = song.rng
    for c in range(count):
        pad, root = chords[c % 4]
        t0 = c * chord_len
        for m in pad:
            song.add("pad", pad_voice(m, chord_len + 1.0, rng, attack=4.0 if c == 0 else 2.5, release=3.0,
                                      detune=0.006), t0)
        song.add("drone", bass_voice(root, chord_len + 0.5, release=2.5, attack=3.0 if c == 0 else 0.3), t0,
                 gain=0.8)
    for m in chords[0][0]:
        song.add("pad", pad_voice(m, 6.0, rng, attack=2.0, release=5.0, detune=0.006), end)
    song.add("drone", bass_voice(40, 6.0, release=4.0), end, gain=0.8)
    # A low E under the whole piece, entering and leaving slowly.
    n_drone = samples(end + 9.0)
    drone = (sine(midi_hz(28), n_drone) + 0.3 * sine(midi_hz(40) * 1.002, n_drone))
    song.add("drone", drone * env_note(n_drone, 6.0, end - 4.0, 7.0), 0.0, gain=0.5)
    # Dust: two independent noise bands drifting in level, one per side.
    n_wind = samples(end + 10.0)
    for side, seed in ((-0.7, 1), (0.7, 2)):
        r = np.random.default_rng(song.seed * 10 + seed)
        band = bandpass(r.standard_normal(n_wind), 350.0, 2500.0)
        swell = np.interp(np.arange(n_wind), np.linspace(0, n_wind, 12), r.uniform(0.2, 1.0, 12))
        song.add("wind", band * swell * env_note(n_wind, 5.0, end - 2.0, 6.0), 0.0, p=side)
    pentatonic = [76, 79, 81, 83, 86, 88]
    t = 3.0
    while t < end - 1.0:
        m = int(rng.choice(pentatonic))
        song.add("bell", bell(midi_hz(m), samples(4.0), ratio=3.5, index=1.2, tau=1.6), t,
                 p=rng.uniform(-0.7, 0.7), gain=rng.uniform(0.5, 1.0))
        t += rng.uniform(1.8, 3.6)
    song.add("bell", bell(midi_hz(76), samples(5.0), ratio=3.5, index=1.2, tau=2.0), end + 0.5, gain=0.9)
    return song.mix({
        "pad": dict(level=-7.0, lp=900.0, send=0.45),
        "drone": dict(level=-11.0, lp=300.0, send=0.1),
        "wind": dict(level=-22.0, send=0.3),
        "bell": dict(level=-10.0, send=0.7, delay=(0.9, 0.3)),
    }, ir_len=5.0, t60=4.5, tail_fade=4.5)


def computer_ambient():
    beat = 0.6
    bar = 4 * beat
    s16 = beat / 4
    chords = [
        ([53, 57, 60, 64], 41, [65, 69, 72, 76]),   # Fmaj7
        ([57, 60, 64, 67], 45, [64, 67, 69, 72]),   # Am7
        ([50, 57, 60, 65], 38, [62, 65, 69, 72]),   # Dm7
        ([46, 53, 57, 62], 46, [62, 65, 69, 70]),   # Bbmaj7
    ]
    seq = [0, 2, 4, 1, 3, 5, 2, 4, 6, 4, 2, 5, 3, 1, 3, 5]
    bass_line = [0, None, 0, 12, None, 0, 7, None]
    bars = 28
    end = bars * bar
    song = Song(end + 10.0, 404)
    rng = song.rng
    bleep_notes = [77, 81, 84, 86, 89, 91, 93]
    for b in range(bars):
        pad, bass, arp = chords[b % 4]
        t0 = b * bar
        for m in pad:
            song.add("pad", pad_voice(m, bar + 0.3, rng, attack=2.0 if b == 0 else 0.4, release=1.2), t0)
        tones = arp + [m + 12 for m in arp]
        if 4 <= b < 26:
            fade = 1.0 if b < 24 else 0.6 - 0.2 * (b - 24)
            for i, k in enumerate(seq):
                song.add("arp", blip_voice(tones[k], tau=0.08), t0 + i * s16, p=0.25 * np.sin(i * 0.7),
                         gain=(0.6 if i % 4 == 0 else 0.4) * fade)
        if 12 <= b < 24:
            for i, off in enumerate(bass_line):
                if off is not None:
                    song.add("bass", bass_voice(bass + off - 12, beat / 2 * 0.7, release=0.06, tau=0.2),
                             t0 + i * beat / 2, gain=0.9)
        if 1 <= b < 24:
            for i in range(16):
                if rng.uniform() < (0.1 if b < 12 else 0.16):
                    m = int(rng.choice(bleep_notes))
                    n = samples(0.25)
                    x = sine(midi_hz(m), n) * env_ad(n, 0.002, 0.05)
                    song.add("bleep", fade_edges(x), t0 + i * s16, p=rng.uniform(-0.8, 0.8))
    for m in (53, 57, 60, 64, 67):
        song.add("pad", pad_voice(m, 4.0, rng, attack=0.4, release=3.5), end)
    song.add("bass", bass_voice(41, 3.0, release=2.0), end, gain=0.7)
    for i, m in enumerate((65, 69, 72, 76, 79)):
        song.add("arp", blip_voice(m, tau=0.25), end + i * s16 * 2, gain=0.5 - 0.06 * i)
    return song.mix({
        "pad": dict(level=-10.0, lp=1200.0, send=0.35),
        "arp": dict(level=-9.0, send=0.25, delay=(3 * s16, 0.4)),
        "bass": dict(level=-10.0, lp=700.0, send=0.05),
        "bleep": dict(level=-15.0, send=0.4, delay=(2 * s16, 0.35)),
    }, t60=2.8, tail_fade=3.5)


def room_to_grow():
    beat = 60.0 / 72.0
    bar = 4 * beat
    prog = [  # pad voicing, bass, broken-chord tones
        ([48, 55, 60, 64], 36, [60, 64, 67, 72]),   # C
        ([47, 55, 59, 62], 35, [59, 62, 67, 71]),   # G/B
        ([45, 55, 60, 64], 33, [57, 60, 64, 67]),   # Am7
        ([41, 53, 57, 64], 41, [57, 60, 64, 65]),   # Fmaj7
        ([40, 55, 60, 64], 40, [60, 64, 67, 72]),   # C/E
        ([41, 57, 60, 65], 41, [57, 60, 65, 69]),   # F
        ([43, 55, 60, 62], 43, [55, 60, 62, 67]),   # Gsus4
        ([43, 55, 59, 62], 43, [55, 59, 62, 67]),   # G
    ]
    intro = [prog[3], prog[6]]
    ending = [prog[5]]
    final = ([48, 55, 60, 64, 67], 36, [60, 64, 67, 72])
    plan = intro + prog + prog + ending
    melody = [
        (0, 1, 76), (1, 1, 79), (2, 2, 84),
        (4, 1.5, 83), (5.5, 0.5, 81), (6, 2, 79),
        (8, 1, 81), (9, 1, 84), (10, 1.5, 88), (11.5, 0.5, 86),
        (12, 3, 84), (15, 1, 81),
        (16, 1, 79), (17, 1, 76), (18, 1, 79), (19, 1, 84),
        (20, 2, 81), (22, 1, 77), (23, 1, 81),
        (24, 1, 86), (25, 1, 84), (26, 2, 79),
        (28, 2, 83), (30, 1, 81), (31, 1, 83),
        (32, 2, 81), (34, 2, 84),
    ]
    broken = [0, 1, 2, 3, 2, 1, 2, 1]
    end = len(plan) * bar
    song = Song(end + 12.0, 505)
    rng = song.rng
    for b, (pad, bass, tones) in enumerate(plan):
        t0 = b * bar
        for m in pad:
            song.add("pad", pad_voice(m, bar + 0.4, rng, attack=2.5 if b == 0 else 0.6, release=1.6), t0)
        if b >= 2:
            song.add("bass", bass_voice(bass, bar - 0.15), t0, gain=0.85)
        for i, k in enumerate(broken):
            if b == 0 and i == 0:
                continue  # the pad alone opens the piece, so the loop restarts softly
            gain = 0.55 if i == 0 else 0.38
            if b < 2:
                gain *= 0.7 if b else 0.3 + 0.05 * i
            song.add("keys", epiano_voice(tones[k], beat / 2, tau=0.9), t0 + i * beat / 2,
                     p=-0.2 + 0.1 * k, gain=gain)
    for at, length, m in melody:
        song.add("lead", lead_voice(m, length * beat * 0.95), 10 * bar + at * beat, p=0.05)
    pad, bass, tones = final
    for m in pad:
        song.add("pad", pad_voice(m, 5.0, rng, attack=0.5, release=4.0), end)
    song.add("bass", bass_voice(bass, 5.0, release=2.5), end, gain=0.85)
    for i, m in enumerate(tones):
        song.add("keys", epiano_voice(m, 4.0, tau=2.0), end + i * beat / 3, gain=0.45)
    song.add("lead", lead_voice(84, 4.5), end, gain=0.9)
    return song.mix({
        "pad": dict(level=-10.0, lp=1400.0, send=0.35),
        "keys": dict(level=-7.0, send=0.3, delay=(beat * 0.75, 0.2)),
        "bass": dict(level=-10.0, lp=450.0, send=0.05),
        "lead": dict(level=-5.0, send=0.4, delay=(beat * 1.5, 0.2)),
    }, t60=3.2, tail_fade=3.5)


def grind():
    beat = 0.6   # 100 bpm
    bar = 4 * beat
    s16 = beat / 4
    swing = 0.12 * s16   # the off sixteenths sit a little late: a relaxed, working feel
    chords = [  # pad voicing, bass root, e-piano voicing, colour interval of the bass line
        ([50, 57, 60, 65, 76], 38, [60, 64, 65, 69], 10),   # Dm9
        ([55, 59, 65, 69, 76], 43, [59, 64, 65, 69], 10),   # G13
        ([50, 57, 60, 65, 76], 38, [60, 64, 65, 69], 10),   # Dm9
        ([55, 59, 65, 69, 76], 43, [59, 64, 65, 69], 10),   # G13
        ([46, 53, 57, 62, 72], 34, [60, 62, 65, 69], 9),    # Bbmaj9
        ([48, 55, 60, 64, 74], 36, [62, 64, 67, 69], 9),    # C6/9
        ([50, 57, 60, 65, 76], 38, [60, 64, 65, 69], 10),   # Dm9
        ([45, 52, 55, 62, 71], 33, [62, 64, 67, 69], 10),   # A7sus4(9)
    ]
    # (sixteenth, interval or "c" for the colour note or "a" for the approach, sixteenths long, gain)
    bass_line = [(0, 0, 3, 1.0), (3, 12, 1, 0.5), (6, 0, 2, 0.75), (8, 7, 3, 0.85),
                 (11, 0, 1, 0.5), (12, 12, 2, 0.7), (14, "c", 1, 0.55), (15, "a", 1, 0.6)]
    comp = [  # (sixteenth, sixteenths long, gain), two bars that alternate
        [(0, 3, 0.55), (3, 1, 0.3), (6, 2, 0.5), (10, 3, 0.5), (14, 2, 0.4)],
        [(0, 2, 0.5), (6, 2, 0.45), (9, 1, 0.3), (10, 2, 0.5), (12, 3, 0.45)],
    ]
    mute = [0, 3, 6, 8, 10, 13, 14]   # muted-guitar sixteenths in the middle section
    melody = [  # (beat in the 8-bar phrase, beats, note), D dorian
        (0.5, 0.5, 69), (1, 1, 72), (2, 1.5, 74), (3.5, 0.5, 72),
        (4, 1, 71), (5, 1, 69), (6, 2, 67),
        (8.5, 0.5, 69), (9, 1, 72), (10, 1, 74), (11, 1, 76),
        (12, 3, 77), (15, 1, 76),
        (16, 1.5, 74), (17.5, 0.5, 72), (18, 2, 69),
        (20, 1, 67), (21, 1, 69), (22, 2, 72),
        (24, 1.5, 74), (25.5, 0.5, 76), (26, 2, 69),
        (28, 1, 67), (29, 1, 69), (30, 2, 64),
    ]
    bars = 32
    end = bars * bar
    song = Song(end + 5.0, 606)
    rng = song.rng
    kick = kick_voice()

    def at16(t0, k):
        return t0 + k * s16 + (swing if k % 2 else 0.0)

    kicks = []
    for b in range(bars):
        pad, root, keys, colour = chords[b % 8]
        next_root = chords[(b + 1) % 8][1]
        t0 = b * bar
        breakdown = 16 <= b < 20
        groove = b >= 8 and not breakdown
        song.add("pad", pad_voice(pad[0], bar + 0.4, rng, attack=3.0 if b == 0 else 0.6, release=1.5), t0)
        for m in pad[1:]:
            song.add("pad", pad_voice(m, bar + 0.4, rng, attack=3.0 if b == 0 else 0.6, release=1.5), t0,
                     gain=0.8)
        # E-piano: held chords in the intro and the breakdown, comping in the groove.
        if 1 <= b < 8 or breakdown or b == bars - 1:
            for i, m in enumerate(keys):
                song.add("keys", epiano_voice(m, bar * 0.9, tau=1.4), t0 + 0.012 * i, p=-0.25,
                         gain=0.4 if b > 1 else 0.25)
        elif groove:
            for k, length, gain in comp[b % 2]:
                dur = length * s16 * 0.85
                for i, m in enumerate(keys):
                    x = epiano_voice(m, dur, tau=0.6)
                    x = x * env_note(len(x), 0.0, dur, 0.07)
                    song.add("keys", x, at16(t0, k) + 0.006 * i, p=-0.25, gain=gain)
        # Bass: held roots as it enters, the sixteenth groove after.
        if 4 <= b < 8:
            song.add("bass", bass_voice(root, bar - 0.1, attack=0.6 if b == 4 else 0.02), t0, gain=0.7)
        elif breakdown:
            for half in range(2):
                song.add("bass", bass_voice(root + 12 * half, 2 * beat - 0.1), t0 + half * 2 * beat, gain=0.7)
        elif groove:
            for k, iv, length, gain in bass_line:
                if b == bars - 1 and k >= 8:
                    break   # the last bar thins out before the closing chord
                if iv == "c":
                    note = root + colour
                elif iv == "a":
                    note = next_root + (1 if next_root < root else -1) if next_root != root else root + 7
                else:
                    note = root + iv
                song.add("bass", bass_voice(note, length * s16 * 0.8, release=0.05, tau=0.35), at16(t0, k),
                         gain=gain)
        # Drums.
        if b >= 2 and b < bars - 1:
            ramp = min(1.0, (b - 1) / 2.0)
            for k in range(16):
                gain = 0.9 if k % 4 == 2 else (0.55 if k % 2 == 0 else 0.3)
                song.add("shaker", shaker_voice(rng, tau=0.02), at16(t0, k), p=0.35, gain=gain * ramp)
        if 4 <= b < bars - 1 and not breakdown:
            hits = [(0, 1.0), (8, 0.85)] if b < 8 else [(0, 1.0), (8, 0.85), (10, 0.45 if b % 2 else 0.0)]
            for k, gain in hits:
                if gain > 0.0:
                    song.add("kick", kick, at16(t0, k), gain=gain * (0.7 if b < 8 else 1.0))
                    kicks.append(at16(t0, k))
        if b == bars - 1:
            song.add("kick", kick, t0, gain=0.8)
            kicks.append(t0)
        if (groove and b < bars - 1) or breakdown:
            for k in (4, 12):
                song.add("brush", brush_voice(rng), at16(t0, k), p=-0.1, gain=0.55 if breakdown else 1.0)
            if groove and rng.uniform() < 0.5:
                song.add("brush", brush_voice(rng, tau=0.04), at16(t0, int(rng.choice([7, 15]))), p=-0.1,
                         gain=0.3)
        # Muted guitar sixteenths through the middle section.
        if 16 <= b < 24:
            for k in mute:
                pair = keys[1:3] if k % 4 == 0 else keys[2:4]
                for m in pair:
                    song.add("mute", pluck_voice(m + 12, s16, tau=0.06, bright=3.0), at16(t0, k), p=0.4,
                             gain=0.6 if k % 4 == 0 else 0.4)
    # The tune twice, the second time with a soft bell an octave up.
    for start_bar, bell_double in ((8, False), (24, True)):
        for at, length, m in melody:
            t = start_bar * bar + at * beat
            song.add("lead", soft_lead_voice(m, length * beat * 0.92, rng), t, p=0.05)
            if bell_double:
                ring = bell(midi_hz(m + 12), samples(1.5), ratio=3.0, index=0.6, tau=0.45)
                song.add("lead", fade_edges(ring, 0.001, 0.3), t, p=-0.25, gain=0.12)
    # The pad and keys give way a little to every kick.
    for bus, depth in (("pad", 0.3), ("keys", 0.15)):
        song.buses[bus] *= duck(song.n, kicks, depth)
    # Closing Dm9 that rings out into the silence the loop restarts from.
    for m in chords[0][0]:
        song.add("pad", pad_voice(m, 2.2, rng, attack=0.3, release=2.5), end, gain=0.85)
    for i, m in enumerate(chords[0][2]):
        song.add("keys", epiano_voice(m, 2.5, tau=1.6), end + 0.02 * i, p=-0.25, gain=0.45)
    song.add("bass", bass_voice(38, 2.5, release=1.8), end, gain=0.8)
    song.add("lead", soft_lead_voice(62, 2.4, rng), end, p=0.05, gain=0.8)
    return song.mix({
        "pad": dict(level=-12.0, lp=1400.0, send=0.3),
        "keys": dict(level=-10.0, send=0.25, delay=(beat * 0.75, 0.2)),
        "bass": dict(level=-10.0, lp=600.0, send=0.03),
        "kick": dict(level=-14.0, lp=3000.0, send=0.03),
        "brush": dict(level=-21.0, lp=5000.0, send=0.2),
        "shaker": dict(level=-30.0, send=0.15),
        "mute": dict(level=-17.0, send=0.2, delay=(beat * 0.75, 0.25)),
        "lead": dict(level=-7.0, send=0.35, delay=(beat * 0.75, 0.22)),
    }, ir_len=2.5, t60=2.0, tail_fade=3.0)


def minmax():
    beat = 60.0 / 108.0
    bar = 4 * beat
    e8 = beat / 2
    chords = [  # pad voicing, bass root, fifth (or third) above it, marimba tones low to high
        ([55, 59, 62, 66, 69], 43, 7, [62, 66, 67, 71, 74]),   # Gmaj9
        ([52, 55, 59, 62, 66], 48, 7, [60, 64, 66, 67, 71]),   # Cmaj9(#11)
        ([52, 59, 62, 66, 67], 40, 7, [59, 62, 64, 66, 71]),   # Em9
        ([54, 57, 62, 64, 69], 42, 3, [57, 62, 64, 66, 69]),   # D(add9)/F#
        ([48, 55, 59, 64, 67], 48, 7, [60, 64, 67, 71, 72]),   # Cmaj7
        ([47, 54, 57, 62, 66], 47, 7, [59, 62, 66, 69, 71]),   # Bm7
        ([48, 52, 55, 59, 64], 45, 7, [57, 60, 64, 67, 71]),   # Am9
        ([48, 55, 57, 62, 64], 38, 7, [57, 60, 62, 64, 67]),   # D9sus4
    ]
    ostinato = [  # marimba over eight eighths, accents falling 3+3+2
        [0, 2, 4, 1, 3, 4, 2, 3],
        [4, 2, 3, 1, 2, 4, 0, 2],   # the "thinking" middle section turns it round
    ]
    melody = [  # (beat in the 8-bar phrase, beats, note), G major with a Lydian F# over C
        (0.5, 0.5, 74), (1, 0.5, 76), (1.5, 1.5, 79), (3, 1, 78),
        (4, 1, 76), (5, 0.5, 74), (5.5, 2.5, 78),
        (8.5, 0.5, 71), (9, 0.5, 74), (9.5, 1.5, 78), (11, 1, 79),
        (12, 1.5, 81), (13.5, 0.5, 78), (14, 2, 76),
        (16.5, 0.5, 72), (17, 0.5, 76), (17.5, 1.5, 79), (19, 1, 83),
        (20, 1, 81), (21, 1, 78), (22, 2, 74),
        (24, 0.5, 76), (24.5, 0.5, 79), (25, 1, 83), (26, 1, 81), (27, 1, 79),
        (28, 1, 79), (29, 1, 81), (30, 2, 74),
    ]
    counter = [(71, 69), (67, 66), (67, 71), (69, 66), (64, 67), (66, 62), (64, 60), (62, 64)]
    bars = 32
    end = bars * bar
    song = Song(end + 5.5, 707)
    rng = song.rng
    kick = kick_voice(tau=0.15)
    for b in range(bars):
        pad, root, fifth, tones = chords[b % 8]
        t0 = b * bar
        thinking = 16 <= b < 24
        for m in pad:
            song.add("pad", pad_voice(m, bar + 0.3, rng, attack=2.5 if b == 0 else 0.5, release=1.4,
                                      detune=0.003), t0, gain=0.8)
        # Marimba ostinato, from the second eighth of the piece, swelling in.
        pattern = ostinato[1 if thinking else 0]
        for i, k in enumerate(pattern):
            if b == 0 and i == 0:
                continue
            swell = min(1.0, (b * 8 + i) / 16.0)
            fade = 1.0 if b < bars - 2 else 0.75 - 0.3 * (b - bars + 2)
            accent = 1.0 if i in (0, 3, 6) else 0.6
            song.add("marimba", marimba_voice(tones[k]), t0 + i * e8, p=-0.3 + 0.15 * k,
                     gain=accent * swell * fade * rng.uniform(0.88, 1.0))
        # Pizzicato bass on the 3+3+2 accents.
        if 4 <= b < bars - 1:
            if thinking and b < 20:
                song.add("bass", pizz_voice(root, tau=0.6), t0, gain=0.9)
                song.add("bass", pizz_voice(root + fifth, tau=0.4), t0 + 3 * e8, gain=0.6)
            else:
                for k, iv, gain in ((0, 0, 1.0), (3, fifth, 0.7), (6, 12, 0.75), (7, fifth, 0.45)):
                    song.add("bass", pizz_voice(root + iv), t0 + k * e8, gain=gain)
        elif b == bars - 1:
            song.add("bass", pizz_voice(root, tau=0.5), t0, gain=0.9)
        # Light percussion: snaps on two and four, wood blocks, a soft kick, a shaker.
        if 4 <= b < bars - 1 and not (16 <= b < 20):
            for k in (2, 6):
                song.add("snap", snap_voice(rng), t0 + k * e8, p=0.2)
        if 8 <= b < bars - 1 and not thinking:
            for k in (0, 5):
                song.add("kick", kick, t0 + k * e8, gain=1.0 if k == 0 else 0.6)
        if b >= 2 and b < bars - 1:
            for k, hz, p in (((3, 1250.0, -0.5), (7, 940.0, 0.5)) if b % 2 else ((5, 1250.0, -0.5),)):
                song.add("tock", tock_voice(hz), t0 + k * e8 + (e8 / 2 if thinking and k == 7 else 0.0), p=p,
                         gain=0.7 if thinking else 0.5)
        if 4 <= b < bars - 1:
            for k in range(16):
                song.add("shaker", shaker_voice(rng, tau=0.018), t0 + k * beat / 4, p=0.45,
                         gain=0.8 if k % 2 else 0.4)
        # The vibraphone thinks aloud through the middle section.
        if thinking:
            for half, m in enumerate(counter[b % 8]):
                song.add("vibes", vibes_voice(m, 2 * beat * 0.95), t0 + half * 2 * beat, p=-0.2)
    for start_bar, octave in ((8, False), (24, True)):
        for at, length, m in melody:
            t = start_bar * bar + at * beat
            song.add("lead", celesta_voice(m, length * beat * 0.9), t, p=0.15)
            if octave:
                song.add("lead", marimba_voice(m - 12), t, p=-0.15, gain=0.35)
    # Answers of the tune's opening figure in the vibraphone's section.
    for bar_at in (18, 22):
        for at, length, m in melody[:4]:
            song.add("lead", celesta_voice(m + 5 if bar_at == 22 else m, length * beat * 0.9),
                     bar_at * bar + at * beat, p=0.3, gain=0.6)
    # Closing Gmaj9, rolled up on the marimba, with the celesta on top.
    pad, root, _, tones = chords[0]
    for m in pad:
        song.add("pad", pad_voice(m, 2.5, rng, attack=0.3, release=2.5), end, gain=0.8)
    song.add("bass", pizz_voice(root - 12, tau=1.2), end, gain=0.9)
    for i, m in enumerate(tones + [78, 81]):
        song.add("marimba", marimba_voice(m), end + i * e8 / 2, p=-0.3 + 0.1 * i, gain=0.8)
    song.add("lead", celesta_voice(86, 2.5), end + 7 * e8 / 2, p=0.15, gain=0.7)
    return song.mix({
        "pad": dict(level=-14.0, lp=1800.0, send=0.35),
        "marimba": dict(level=-10.0, send=0.25),
        "bass": dict(level=-10.0, lp=700.0, send=0.05),
        "kick": dict(level=-15.0, lp=2500.0, send=0.03),
        "snap": dict(level=-22.0, send=0.3),
        "tock": dict(level=-22.0, send=0.25),
        "shaker": dict(level=-31.0, send=0.15),
        "vibes": dict(level=-11.0, send=0.4, delay=(3 * e8, 0.3)),
        "lead": dict(level=-7.0, send=0.35, delay=(3 * e8, 0.28)),
    }, ir_len=3.0, t60=2.4, tail_fade=3.0)


def black_hole():
    beat = 60.0 / 76.0
    bar = 4 * beat
    e8 = beat / 2
    chords = [  # pad voicing over the D pedal, bass root once the pedal lets go, high string note
        ([50, 57, 62, 65, 69], 38, 81),   # Dm
        ([50, 58, 62, 65, 69], 34, 81),   # Bbmaj7/D
        ([50, 55, 58, 62, 67], 31, 82),   # Gm/D
        ([50, 55, 58, 63, 67], 39, 82),   # Ebmaj7/D: the phrygian step that makes it uneasy
    ]
    theme = [  # (beat in the 8-bar phrase, beats, note): a half-step sigh, then a slow climb
        (0, 3, 57), (3, 1, 58), (4, 4, 57),
        (8, 3, 62), (11, 1, 60), (12, 4, 58),
        (16, 2, 55), (18, 1, 57), (19, 1, 58), (20, 4, 62),
        (24, 3, 63), (27, 1, 62), (28, 4, 58),
    ]
    accents = (1.0, 0.45, 0.6, 0.45, 0.85, 0.45, 0.6, 0.5)
    toms = [(0.0, 1.0, 62.0), (1.5, 0.55, 88.0), (2.0, 0.8, 62.0), (3.0, 0.5, 88.0), (3.5, 0.65, 75.0)]
    bars = 24
    end = bars * bar
    song = Song(end + 6.0, 808)
    rng = song.rng
    heart = kick_voice(tau=0.32)
    for b in range(bars):
        pad, root, high = chords[(b // 2) % 4]
        t0 = b * bar
        cycle = b // 8
        if b % 2 == 0:
            for m in pad:
                song.add("pad", pad_voice(m, 2 * bar + 0.5, rng, attack=5.0 if b == 0 else 1.2, release=2.0,
                                          detune=0.005), t0, gain=0.6 if b < 4 else 0.85)
        # A slow heartbeat, lub-dub every half bar.
        if 4 <= b < bars - 1:
            for half in range(2):
                t = t0 + half * 2 * beat
                gain = 0.7 if b < 8 else 1.0
                song.add("heart", heart, t, gain=gain)
                song.add("heart", heart, t + 0.32 * beat, gain=0.6 * gain)
        # The pulse holds the pedal, then follows the roots in the last section.
        if 8 <= b < bars - 1:
            note = 38 if cycle == 1 else root
            fade = 1.0 if b < bars - 2 else 0.6
            for i, accent in enumerate(accents):
                m = note + (12 if i == 6 and cycle == 2 else 0)
                song.add("pulse", dark_pulse_voice(m, e8 * 0.7), t0 + i * e8, gain=accent * fade)
        if 16 <= b < bars - 2:
            for at, gain, hz in toms:
                song.add("toms", tom_voice(hz, rng), t0 + at * beat, p=(hz - 75.0) / 60.0, gain=gain)
        if 16 <= b < bars - 1 and b % 2 == 0:
            song.add("high", bowed_voice(high, 2 * bar - 0.3, rng), t0, p=0.3)
    # Distant hull hits wherever a bar leaves room.
    for b in range(1, bars - 1):
        if b % 4 == 1 or rng.uniform() < 0.45:
            at = b * bar + float(rng.choice([1.5, 2.0, 2.5, 3.0, 3.5])) * beat
            song.add("metal", metal_voice(float(rng.choice([98.0, 131.0, 147.0, 175.0, 196.0])), rng, tau=1.6,
                                          strike=0.3), at, p=rng.uniform(-0.8, 0.8), gain=rng.uniform(0.5, 1.0))
    for b in (1, 3, 5, 7, 9, 13, 17, 21):
        song.add("ping", ping_voice(86), b * bar + 2 * beat, p=-0.5 if b % 4 == 1 else 0.5)
    for start_bar, octave in ((8, False), (16, True)):
        for at, length, m in theme:
            t = start_bar * bar + at * beat
            song.add("cello", bowed_voice(m, length * beat * 0.95, rng), t, p=-0.15)
            if octave:
                song.add("cello", bowed_voice(m + 12, length * beat * 0.95, rng), t, p=0.2, gain=0.6)
    # The sub drone under everything, breathing once every four bars.
    n_sub = samples(end + 5.5)
    t = seconds(n_sub)
    sub = sine(midi_hz(26), n_sub) + 0.5 * sine(midi_hz(38) * 1.0015, n_sub) + 0.2 * sine(midi_hz(45), n_sub)
    sub *= (1.0 + 0.15 * np.sin(TAU * t / (4 * bar))) * env_note(n_sub, 6.0, end - 5.0, 4.5)
    song.add("sub", sub, 0.0)
    # The hiss of empty space, swelling and ebbing, a little different on each side.
    for side, seed in ((-0.8, 1), (0.8, 2)):
        r = np.random.default_rng(song.seed * 10 + seed)
        band = bandpass(r.standard_normal(n_sub), 500.0, 3000.0)
        swell = np.interp(np.arange(n_sub), np.linspace(0, n_sub, 10), r.uniform(0.1, 1.0, 10))
        song.add("void", band * swell * env_note(n_sub, 5.0, end - 4.0, 4.5), 0.0, p=side)
    # Closing D minor, a last heartbeat and one big hit far away.
    for m in chords[0][0][:4]:
        song.add("pad", pad_voice(m, 2.5, rng, attack=0.3, release=3.0, detune=0.005), end, gain=0.85)
    song.add("cello", bowed_voice(50, 3.0, rng), end, p=-0.15)
    song.add("heart", heart, end)
    song.add("heart", heart, end + 0.32 * beat, gain=0.6)
    song.add("metal", metal_voice(73.0, rng, tau=2.5, strike=0.4), end + beat, p=0.3)
    return song.mix({
        "pad": dict(level=-12.0, lp=1300.0, send=0.45),
        "sub": dict(level=-13.0, lp=200.0, send=0.0),
        "heart": dict(level=-14.0, lp=350.0, send=0.15),
        "pulse": dict(level=-14.0, lp=900.0, send=0.15),
        "toms": dict(level=-15.0, lp=2500.0, send=0.35),
        "metal": dict(level=-16.0, lp=5000.0, send=0.8, delay=(beat * 1.5, 0.3)),
        "ping": dict(level=-19.0, send=0.6, delay=(beat * 0.75, 0.45)),
        "cello": dict(level=-9.0, send=0.4),
        "high": dict(level=-20.0, lp=4000.0, send=0.6),
        "void": dict(level=-24.0, send=0.5),
    }, ir_len=5.0, t60=4.0, tail_fade=4.5)


def star_parallax():
    beat = 60.0 / 126.0
    bar = 4 * beat
    s16 = beat / 4
    chords = [  # pad voicing, bass root, arpeggio tones low to high; the bass climbs E-F#-G-A home
        ([50, 57, 62, 64, 66], 38, [62, 66, 69, 74]),   # D(add9)
        ([49, 57, 61, 64, 69], 37, [61, 64, 69, 73]),   # A/C#
        ([47, 54, 57, 62, 66], 35, [62, 66, 69, 71]),   # Bm7
        ([50, 55, 59, 62, 66], 31, [62, 66, 67, 71]),   # Gmaj7
        ([52, 55, 59, 62, 67], 40, [62, 64, 67, 71]),   # Em7
        ([54, 57, 62, 66, 69], 42, [62, 66, 69, 74]),   # D/F#
        ([55, 59, 62, 66, 69], 43, [62, 67, 69, 71]),   # Gmaj9
        ([52, 57, 61, 64, 69], 45, [61, 64, 69, 73]),   # A
    ]
    melody = [  # (beat in the 8-bar phrase, beats, note), D major
        (0, 1.5, 78), (1.5, 0.5, 76), (2, 1, 78), (3, 1, 81),
        (4, 3, 76), (7, 1, 73),
        (8, 1.5, 74), (9.5, 0.5, 73), (10, 1, 74), (11, 1, 78),
        (12, 2, 83), (14, 1, 81), (15, 1, 78),
        (16, 1.5, 79), (17.5, 0.5, 78), (18, 1, 79), (19, 1, 83),
        (20, 2, 81), (22, 1, 78), (23, 1, 76),
        (24, 1, 74), (25, 1, 78), (26, 2, 83),
        (28, 2, 81), (30, 1, 79), (31, 1, 76),
    ]
    seq = [0, 1, 2, 3, 4, 3, 2, 1, 2, 3, 4, 5, 6, 5, 4, 3]   # climbs through the bar: forward motion
    bars = 40
    end = bars * bar
    song = Song(end + 4.5, 909)
    rng = song.rng
    kick = drive_kick_voice()
    kicks = []
    sparkle = 0
    for b in range(bars):
        pad, root, arp = chords[b % 8]
        tones = arp + [m + 12 for m in arp]
        t0 = b * bar
        intro = b < 8
        down = 24 <= b < 32
        full = not intro and not down
        for m in pad:
            song.add("pad", pad_voice(m, bar + 0.3, rng, attack=3.0 if b == 0 else 0.3, release=1.0), t0)
        # The arpeggio opens its filter through the intro and closes a little in the breakdown.
        if b >= 1:
            bright = 1.5 + 4.5 * (b - 1) / 7.0 if intro else (3.5 if down else 6.0)
            for k, i in enumerate(seq):
                song.add("arp", synth_pluck_voice(tones[i], s16 * 0.9, bright=bright), t0 + k * s16,
                         p=0.3 if k % 2 else -0.3, gain=(0.65 if k % 4 == 0 else 0.45) * min(1.0, 0.4 + 0.1 * b))
        # A second, higher line every three sixteenths drifts against the bar: the parallax.
        if b >= 16:
            for k in range(16):
                if (b * 16 + k) % 3 == 0:
                    m = tones[(3, 5, 6)[sparkle % 3]] + 12
                    sparkle += 1
                    ring = bell(midi_hz(m), samples(0.8), ratio=2.0, index=0.8, tau=0.25)
                    song.add("sparkle", fade_edges(ring, 0.001, 0.1), t0 + k * s16, p=0.6 if sparkle % 2 else -0.6)
        # Drums.
        if b >= 4:
            for k in range(4):
                if full or (intro and k % 2 == 0):
                    song.add("kick", kick, t0 + k * beat, gain=1.0 if full else 0.7)
                    kicks.append(t0 + k * beat)
        if full:
            for k in (1, 3):
                song.add("clap", clap_voice(rng), t0 + k * beat, p=0.05)
            for k in range(16):
                if k % 4 == 2:
                    song.add("ohat", open_hat_voice(rng), t0 + k * s16, p=0.25)
                else:
                    song.add("hat", hat(rng, tau=0.012), t0 + k * s16, p=-0.25, gain=0.7 if k % 2 else 0.4)
        elif intro and b >= 4:
            for k in range(16):
                song.add("hat", hat(rng, tau=0.01), t0 + k * s16, p=-0.25, gain=0.5 if k % 4 == 2 else 0.25)
        if b in (8, 16, 32):
            song.add("crash", crash_voice(rng), t0, p=0.3)
        if b == 30:
            for k in range(8):
                song.add("snare", clap_voice(rng), t0 + k * 2 * s16, gain=0.3 + 0.04 * k)
        if b == 31:
            for k in range(16):
                song.add("snare", clap_voice(rng), t0 + k * s16, gain=0.45 + 0.035 * k)
        if b in (6, 30):
            song.add("riser", riser_voice(2 * bar, rng), t0)
        # Bass: a rolling off-beat line in the full sections, long roots in the breakdown.
        if full:
            for k in range(4):
                top = 12 if k == 3 else 0
                song.add("bass", synth_bass_voice(root + top, s16 * 0.8), t0 + (k + 0.5) * beat)
                song.add("bass", synth_bass_voice(root + top, s16 * 0.7), t0 + (k + 0.75) * beat, gain=0.6)
        elif down:
            song.add("bass", bass_voice(root, bar - 0.1, attack=0.05), t0, gain=0.9)
        elif b >= 6:
            song.add("bass", bass_voice(root, bar - 0.1, attack=0.4 if b == 6 else 0.05), t0, gain=0.6)
    # The tune on a lead, its bell echo through the breakdown, then the lead with an octave bell on top.
    for start_bar, octave in ((16, False), (32, True)):
        for at, length, m in melody:
            t = start_bar * bar + at * beat
            song.add("lead", synth_lead_voice(m, length * beat * 0.9), t, p=0.05)
            if octave:
                ring = bell(midi_hz(m + 12), samples(1.5), ratio=3.0, index=0.6, tau=0.45)
                song.add("bell", fade_edges(ring, 0.001, 0.3), t, p=-0.25, gain=0.5)
    for at, length, m in melody:
        song.add("bell", celesta_voice(m, length * beat * 0.9), 24 * bar + at * beat, p=0.15)
    # The pad and bass step aside for every kick.
    for bus, depth in (("pad", 0.4), ("arp", 0.2), ("bass", 0.3)):
        song.buses[bus] *= duck(song.n, kicks, depth, release=0.12)
    # Landing on D: the chord, the last kick and crash, the lead on F#, the arpeggio rolled up.
    for m in chords[0][0]:
        song.add("pad", pad_voice(m, 2.0, rng, attack=0.05, release=2.5), end)
    song.add("bass", bass_voice(38, 2.0, release=1.5), end, gain=0.9)
    song.add("kick", kick, end)
    song.add("crash", crash_voice(rng), end, p=0.3)
    song.add("lead", synth_lead_voice(78, 2.2), end, p=0.05)
    for i, m in enumerate([62, 66, 69, 74, 78, 81]):
        song.add("arp", synth_pluck_voice(m, 0.6, tau=0.5), end + i * s16, p=-0.3 + 0.12 * i, gain=0.55 - 0.05 * i)
    return song.mix({
        "pad": dict(level=-14.0, lp=2200.0, send=0.3),
        "arp": dict(level=-12.0, send=0.2, delay=(3 * s16, 0.3)),
        "sparkle": dict(level=-20.0, send=0.4, delay=(3 * s16, 0.35)),
        "bass": dict(level=-11.0, lp=900.0, send=0.02),
        "kick": dict(level=-10.0, send=0.02),
        "clap": dict(level=-19.0, send=0.25),
        "snare": dict(level=-21.0, send=0.3),
        "hat": dict(level=-26.0, send=0.1),
        "ohat": dict(level=-29.0, send=0.1),
        "crash": dict(level=-24.0, send=0.2),
        "riser": dict(level=-23.0, send=0.3),
        "lead": dict(level=-8.0, send=0.3, delay=(3 * s16, 0.25)),
        "bell": dict(level=-12.0, send=0.5, delay=(3 * s16, 0.35)),
    }, ir_len=3.0, t60=2.5, tail_fade=3.0)


def rust_bucket():
    beat = 60.0 / 116.0
    bar = 4 * beat
    trip = beat / 3   # shuffle: every position below counts triplet eighths from the bar
    form = "EEEEAAEEBAEB"   # twelve-bar blues
    chords = {  # bass root, piano voicing
        "E": (28, [56, 62, 64, 68]),   # E7
        "A": (33, [55, 61, 64, 69]),   # A7
        "B": (35, [57, 63, 66, 71]),   # B7
    }
    shift = {"E": 0, "A": 5, "B": 7}
    boogie = [0, 4, 7, 9, 10, 9, 7, 4]   # one bar of swung eighths
    # (triplet, triplets long, semitones above E4, bend up from that many semitones flat)
    riff = [(0, 2, 0, 0), (2, 1, 3, 0), (3, 2, 5, 0), (5, 1, 6, 0), (6, 3, 7, 0), (9, 2, 5, 0), (11, 4, 4, 1)]
    turnaround = [(0, 2, 12, 0), (2, 1, 10, 0), (3, 2, 7, 0), (5, 1, 6, 0), (6, 2, 5, 0), (8, 1, 3, 0),
                  (9, 3, 0, 0), (12, 9, 7, 1)]
    solo = [  # triplets from the chorus start; bars 1 and 7 are left to the piano
        (0, 5, 4, 1), (5, 1, 3, 0), (6, 4, 0, 0),
        (24, 2, 7, 0), (26, 1, 10, 0), (27, 3, 12, 0), (30, 2, 10, 0), (32, 1, 7, 0), (33, 3, 5, 0),
        (36, 3, 3, 0), (39, 5, 0, 0),
        (48, 4, 9, 1), (53, 1, 5, 0), (54, 3, 3, 0), (57, 3, 5, 0),
        (60, 2, 12, 0), (62, 1, 9, 0), (63, 3, 5, 0), (66, 4, 3, 0),
        (72, 2, 7, 0), (74, 1, 6, 0), (75, 2, 5, 0), (77, 1, 3, 0), (78, 6, 0, 0),
        (96, 5, 11, 1), (101, 1, 10, 0), (102, 3, 7, 0), (105, 3, 5, 0),
        (108, 4, 9, 1), (113, 1, 5, 0), (114, 3, 3, 0), (117, 3, 0, 0),
        (120, 2, 12, 0), (122, 1, 10, 0), (123, 2, 7, 0), (125, 1, 6, 0), (126, 2, 5, 0), (128, 1, 3, 0),
        (129, 3, 0, 0), (132, 9, 7, 1),
    ]
    answer = [(3, 1, 76), (4, 1, 74), (5, 1, 71), (6, 1, 70), (7, 1, 69), (8, 1, 67), (9, 4, 64)]
    bars = 37   # a count-in bar of clanks, then three choruses
    end = bars * bar
    song = Song(end + 4.0, 1010)
    rng = song.rng
    kick = kick_voice(tau=0.18)

    def lead(t0, notes, gain=1.0, piano_octave=False):
        for k, length, iv, bend in notes:
            m = 64 + iv
            song.add("lead", reed_voice(m, length * trip * 0.9, rng, bend=bend), t0 + k * trip, p=0.1, gain=gain)
            if piano_octave:
                song.add("piano", honky_voice(m + 12, length * trip * 0.8, rng), t0 + k * trip, p=-0.3,
                         gain=0.35)

    for k, hz in ((3, 520.0), (6, 610.0), (9, 740.0), (11, 880.0)):
        song.add("junk", metal_voice(hz, rng, tau=0.15, strike=0.8), k * trip, p=-0.4 + 0.25 * k / 3,
                 gain=0.8 if k < 11 else 0.6)
    for b in range(1, bars):
        chorus, cb = divmod(b - 1, 12)
        name = form[cb]
        root, voicing = chords[name]
        t0 = b * bar
        # Boogie bass on the swung eighths.
        for i, iv in enumerate(boogie):
            song.add("bass", boogie_bass_voice(root + iv, trip * (1.6 if i % 2 == 0 else 0.8)),
                     t0 + (3 * (i // 2) + 2 * (i % 2)) * trip, gain=1.0 if i % 2 == 0 else 0.7)
        # Shuffle drums: kick on one and three, snare on two and four, swung hats.
        for k, gain in ((0, 1.0), (6, 0.85)) + (((5, 0.45),) if b % 2 else ()):
            song.add("kick", kick, t0 + k * trip, gain=gain)
        fill = cb == 11 and chorus < 2
        if fill:
            for k in range(6, 12):
                song.add("snare", trash_snare_voice(rng, tau=0.07), t0 + k * trip, p=-0.1, gain=0.45 + 0.1 * (k - 6))
            song.add("snare", trash_snare_voice(rng), t0 + 3 * trip, p=-0.1)
        else:
            for k, gain in ((3, 1.0), (9, 1.0), (8, 0.22), (11, 0.18 if b % 2 else 0.0)):
                if gain > 0.0:
                    song.add("snare", trash_snare_voice(rng, tau=0.12 if gain > 0.5 else 0.05), t0 + k * trip,
                             p=-0.1, gain=gain)
        for k in (0, 2, 3, 5, 6, 8, 9, 11):
            song.add("hat", open_hat_voice(rng, tau=0.02 if k % 3 == 0 else 0.01), t0 + k * trip, p=0.35,
                     gain=0.8 if k % 3 == 0 else 0.5)
        # Honky-tonk piano on the backbeat: chunk-a, chunk-a.
        for k, gain in ((3, 0.75), (5, 0.45), (9, 0.75), (11, 0.45)):
            for i, m in enumerate(voicing):
                song.add("piano", honky_voice(m, 0.16, rng), t0 + k * trip + 0.004 * i, p=-0.3,
                         gain=gain * (0.8 if chorus == 1 else 1.0))
        # Junk: a tin can on the last shuffle note of odd bars, a spring at a chorus end, a steam valve.
        if cb % 2 == 1 and not fill:
            song.add("junk", metal_voice(float(rng.choice([520.0, 610.0, 740.0])), rng, tau=0.12, strike=0.8),
                     t0 + 11 * trip, p=rng.uniform(-0.6, 0.6), gain=0.6)
        if cb == 11 and chorus < 2:
            song.add("junk", boing_voice(220.0 if chorus == 0 else 196.0), t0 + 6 * trip, p=0.5, gain=0.9)
        if cb == 7 and chorus != 1:
            n = samples(0.7)
            steam = highpass(rng.standard_normal(n), 2500.0) * env_note(n, 0.01, 0.15, 0.45)
            song.add("junk", steam, t0 + 6 * trip, p=-0.6, gain=0.35)
        # The tune: the riff as a head, a solo in the middle chorus, the head again with piano in octaves.
        if chorus == 1:
            if cb in (1, 7):
                for k, length, m in answer:
                    song.add("piano", honky_voice(m, length * trip * 0.9, rng), t0 + k * trip, p=-0.3, gain=0.8)
        elif cb in (0, 2, 4, 6, 8, 9):
            notes = [(k, length if cb < 8 else min(length, 12 - k), iv + shift[name], bend)
                     for k, length, iv, bend in riff]
            lead(t0, notes, piano_octave=chorus == 2)
        elif cb == 10:
            lead(t0, turnaround, piano_octave=chorus == 2)
        if chorus == 1 and cb == 0:
            lead(t0, solo)
    # Last chord, and the old engine coughs out; a loose bolt bounces away.
    for i, m in enumerate([56, 62, 66, 68, 71]):
        song.add("piano", honky_voice(m, 2.0, rng), end + 0.01 * i, p=-0.3, gain=0.8)
    song.add("bass", boogie_bass_voice(28, 1.5), end)
    song.add("kick", kick, end)
    song.add("snare", trash_snare_voice(rng, tau=0.25), end, p=-0.1)
    song.add("lead", reed_voice(76, 1.3, rng, bend=1.0), end, p=0.1)
    song.add("junk", sputter_voice(rng), end + 0.9, p=0.0, gain=0.9)
    for i, (dt, gain) in enumerate(((2.4, 0.6), (2.62, 0.4), (2.78, 0.25), (2.88, 0.15))):
        song.add("junk", metal_voice(1400.0, rng, tau=0.05, strike=0.5), end + dt, p=0.4 + 0.1 * i, gain=gain)
    return song.mix({
        "bass": dict(level=-10.0, send=0.05),
        "kick": dict(level=-15.0, lp=3000.0, send=0.05),
        "snare": dict(level=-17.0, send=0.2),
        "hat": dict(level=-25.0, send=0.1),
        "piano": dict(level=-14.0, send=0.2),
        "lead": dict(level=-9.0, send=0.25, delay=(0.12, 0.2)),
        "junk": dict(level=-18.0, send=0.3),
    }, ir_len=2.0, t60=1.4, tail_fade=1.3)


SONGS = [
    ("Title Theme", "Music/TitleTheme.mp3", title_theme),
    ("Grind Ambient", "Music/GrindAmbient.mp3", grind_ambient),
    ("Grind", "Music/Grind.mp3", grind),
    ("MinMax", "Music/MinMax.mp3", minmax),
    ("Dust Ambient", "Music/DustAmbient.mp3", dust_ambient),
    ("Computer Ambient", "Music/ComputerAmbient.mp3", computer_ambient),
    ("Room To Grow", "Music/RoomToGrow.mp3", room_to_grow),
    ("Black Hole", "Music/BlackHole.mp3", black_hole),
    ("Star Parallax", "Music/StarParallax.mp3", star_parallax),
    ("Rust Bucket", "Music/RustBucket.mp3", rust_bucket),
]

# Music sits under the effects; the options slider scales it further.
MUSIC_MAX_VOLUME = 0.8


def music_library():
    entries = [{
        "name": name,
        "filepath": "Audio/" + rel,
        "groupName": "MusicGroup",
        "stream": True,
        "looping": True,
        "maxVolume": MUSIC_MAX_VOLUME,
    } for name, rel, _ in SONGS]
    return json.dumps(entries, indent=2) + "\n"


def mp3_frame_count(path):
    """Counts the MPEG-1 Layer III frames (the LAME header frame included)."""
    rates = [0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320]
    with open(path, "rb") as f:
        data = f.read()
    pos = count = 0
    while pos + 4 <= len(data):
        h = int.from_bytes(data[pos:pos + 4], "big")
        assert h >> 21 == 0x7FF and (h >> 17) & 0xF == 0xD, "not an MPEG-1 Layer III frame at %d" % pos
        assert (h >> 10) & 3 == 0, "expected 44.1 kHz"
        pos += 144000 * rates[(h >> 12) & 0xF] // SR + ((h >> 9) & 1)
        count += 1
    return count


def check_untrimmed_loop(path):
    """A decoder that keeps the MP3 lead-in and padding sees a longer file, and
    the game's loop-point call then loops [L*10/100, L*90/100] of it: those
    points must land inside the loop body, a whole number of periods apart."""
    length = mp3_frame_count(path) * MP3_FRAME
    a, b = length * 10 // 100, length * 90 // 100
    body_end = UNTRIMMED_LEAD + LOOP_PERIOD * LOOP_PERIODS
    assert UNTRIMMED_LEAD <= a and b <= body_end and (b - a) % LOOP_PERIOD == 0, \
        "%s: loop points %d..%d of %d do not meet the period" % (path, a, b, length)


SOUNDS = [
    ("Notifications/UI_Hover.mp3", ui_hover),
    ("Notifications/UI_Accept.mp3", ui_accept),
    ("Notifications/UI_Deny.mp3", ui_deny),
    ("Notifications/BoostDisabled.mp3", boost_disabled),
    ("Notifications/Death_Impact.mp3", death_impact),
    ("Notifications/SuccessStinger.mp3", success_stinger),
    ("SFX/Build_Sound_1.mp3", build_click),
    ("SFX/Tile_Delete_1.mp3", tile_delete),
    ("SFX/CargoScore.mp3", cargo_score),
    ("SFX/Ship_Tile_Hit.mp3", tile_hit),
    ("SFX/TileHit2.mp3", tile_break),
    ("SFX/GeneratorDestroy.mp3", generator_destroy),
    ("SFX/Explosion.mp3", explosion),
    ("SFX/EnemyShipDestroy.mp3", enemy_ship_destroy),
]

LOOPS = [
    ("SFX/Ship_Thruster.mp3", thruster),
    ("SFX/Booster.mp3", booster),
]


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", default=os.path.join(ROOT, "data", "Audio"), help="output folder (default data/Audio)")
    ap.add_argument("--only", default="", help="write only files whose path contains this text")
    args = ap.parse_args()
    w = Writer(args.out)

    def wanted(rel):
        return args.only in rel

    for rel, make in SOUNDS:
        if wanted(rel):
            w.mp3(rel, make())
    for rel, make in LOOPS:
        if wanted(rel):
            w.mp3(rel, make(), lame_tag=True)
            check_untrimmed_loop(w.path(rel))
    if wanted("SFX/Explosion_Far_01.wav"):
        w.wav("SFX/Explosion_Far_01.wav", explosion_far())
    for _, rel, make in SONGS:
        if wanted(rel):
            w.mp3(rel, make(), kbps=MUSIC_KBPS, lame_tag=True)
    if wanted("MusicLibrary.json"):
        w.text("MusicLibrary.json", music_library())


if __name__ == "__main__":
    sys.exit(main())
