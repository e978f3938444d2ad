"""A small synthesiser that layers tones, noises, voices and instruments into a sound effect.

docs/sound.md describes the recipes.
"""

import io
import json
import wave
from dataclasses import dataclass, replace
from pathlib import Path

import numpy as np
import yaml

from audio import band, pcm
from kitchen import CookError, digest

CEILING = -5  # dB; effects overlap each other and the music
CODE = digest(*(Path(file).read_bytes() for file in (__file__, band.__file__, pcm.__file__)))

# Struck things: (frequency ratio, strength) of each mode. Higher modes die sooner.
MODES = {
    "bell": [(1, 1), (2.0, 0.45), (3.01, 0.25), (4.17, 0.18), (5.43, 0.08)],
    "glass": [(1, 1), (2.32, 0.5), (4.25, 0.3), (6.63, 0.12)],
    "metal": [(1, 1), (1.47, 0.8), (2.09, 0.7), (2.56, 0.6), (3.39, 0.5), (4.62, 0.35), (6.1, 0.2)],
    "wood": [(1, 1), (2.57, 0.45), (4.64, 0.2), (7.2, 0.08)],
}
# Held tones: the strength of harmonic n.
HARMONICS = {
    "sine": lambda n: n == 1,
    "triangle": lambda n: n % 2 * (-1) ** (n // 2) / n**2,
    "square": lambda n: n % 2 / n,
    "saw": lambda n: 1 / n,
}
FORMANTS = {"a": (780, 1200, 2600), "e": (520, 1850, 2550), "i": (310, 2250, 3000),
            "o": (500, 860, 2500), "u": (330, 720, 2350)}


@dataclass
class Layer:
    wave: str = "sine"
    hz: object = 440
    time: float = 0.2
    at: float = 0
    gain: float = 1
    attack: float = 0.002
    decay: float = 4
    width: float = 1
    low: object = None
    vowels: str = ""
    vibrato: tuple = (0, 0)
    flutter: tuple = (0, 0)
    drive: float = 0
    notes: tuple = (0,)
    step: float = 0
    fade: float = 1
    instrument: int = None
    tune: str = ""


@dataclass
class Recipe:
    layers: list
    level: float = -18
    room: float = 0
    pitch: float = 0


def glide(points, progress):
    """Passes through the evenly spaced frequencies `points` as `progress` goes from 0 to 1."""
    points = np.log(np.atleast_1d(points).astype(float))
    return np.exp(np.interp(progress, np.linspace(0, 1, len(points)), points))


def swept(signal, response):
    """Filters by `response(hz, progress)`, which may change along the sound."""
    size, hop = 512, 128
    window = np.hanning(size + 1)[:-1]
    padded = np.pad(signal, size)
    frames = np.lib.stride_tricks.sliding_window_view(padded, size)[::hop] * window
    progress = (np.arange(len(frames))[:, None] * hop - size / 2) / len(signal)
    hz = np.maximum(np.fft.rfftfreq(size, 1 / pcm.RATE), 1)
    frames = np.fft.irfft(np.fft.rfft(frames) * response(hz, progress)) * window
    result = np.zeros(len(padded))
    for index, frame in enumerate(frames):
        result[index * hop:][:size] += frame
    return result[size:-size]


def resonance(hz, centre, octaves):
    return np.exp(-2 * (np.log2(hz / centre) / octaves) ** 2)


def mouth(vowels):
    tracks = list(zip(*(FORMANTS[vowel] for vowel in vowels)))
    return lambda hz, progress: 0.25 / (1 + (hz / 400) ** 2) + sum(
        weight * resonance(hz, glide(track, progress), width)
        for track, weight, width in zip(tracks, (1, 0.8, 0.4), (0.6, 0.4, 0.3)))


def noise(layer, ratio, count, random):
    source = random.standard_normal(count)
    if layer.wave == "crackle":
        source *= random.random(count) < 110 / pcm.RATE
        source[0] = 1
    return swept(source, lambda hz, progress: resonance(hz, glide(layer.hz, progress) * ratio, layer.width))


def tone(layer, ratio, count):
    progress = np.linspace(0, 1, count)
    rate, semitones = layer.vibrato
    wobble = semitones * np.sin(2 * np.pi * rate * layer.time * progress)
    hz = glide(layer.hz, progress) * ratio * 2 ** (wobble / 12)
    phase = 2 * np.pi * np.cumsum(hz) / pcm.RATE
    if layer.wave in MODES:
        partials = [(n, strength * np.exp(-(n - 1) * progress)) for n, strength in MODES[layer.wave]]
    else:
        strength = HARMONICS[layer.wave]
        partials = [(n, strength(n)) for n in range(1, 49) if strength(n)]
    return sum(strength * np.sin(n * phase) * np.clip((14000 - n * hz) / 4000, 0, 1) for n, strength in partials)


def envelope(layer, count):
    time = np.arange(count) / pcm.RATE
    rise = np.sin(np.minimum(time / layer.attack, 1) * np.pi / 2) ** 2
    fall = np.clip((time - layer.attack) / (layer.time - layer.attack), 0, 1)
    rate, depth = layer.flutter
    flutter = 1 - depth * np.sin(np.pi * rate * time) ** 2
    return rise * np.exp(-layer.decay * fall) * (1 - fall**4) * flutter


def unit(signal):
    return signal / np.abs(signal).max()


def synthesise(layer, semitones, random):
    count, ratio = pcm.samples(layer.time), 2 ** (semitones / 12)
    signal = noise(layer, ratio, count, random) if layer.wave in ("noise", "crackle") else tone(layer, ratio, count)
    if layer.drive:
        signal = np.tanh(unit(signal) * layer.drive)
    if layer.vowels:
        signal = swept(signal, mouth(layer.vowels))
    if layer.low:
        signal = swept(signal, lambda hz, progress: 1 / (1 + (hz / glide(layer.low, progress)) ** 3))
    return unit(signal * envelope(layer, count))


def perform(layer, semitones):
    """The layer's tune on an instrument; one unit note of it lasts `step` seconds."""
    abc = (f"X:1\nT:effect\nM:4/4\nL:1/16\nQ:1/4={round(15 / layer.step)}\nK:C\n%%MIDI program {layer.instrument}\n"
           f"%%MIDI transpose {round(semitones)}\n%%MIDI nobeataccents\n{layer.tune}\n")
    signal = band.play(abc, layer.time)[0].mean(axis=1)[:pcm.samples(layer.time)]
    return unit(signal * envelope(replace(layer, decay=0), len(signal)))


def strokes(layer, pitch, random):
    """(start in seconds, signal) for each time that the layer sounds."""
    if layer.instrument is not None:
        return [(layer.at, layer.gain * perform(layer, pitch))]
    return [(layer.at + index * layer.step, layer.gain * layer.fade**index * synthesise(layer, pitch + note, random))
            for index, note in enumerate(layer.notes)]


def reverberate(dry, seconds, random):
    count = pcm.samples(seconds)
    echoes = swept(random.standard_normal(count), lambda hz, progress: resonance(hz, glide([1800, 500], progress), 4))
    echoes *= np.exp(-6 * np.linspace(0, 1, count)) * (np.arange(count) > pcm.samples(0.015))
    response = 0.35 * echoes / np.linalg.norm(echoes)
    response[0] = 1
    size = pcm.fft_size(len(dry) + count)
    return np.fft.irfft(np.fft.rfft(dry, size) * np.fft.rfft(response, size))[:len(dry) + count]


def trimmed(sound):
    """Without the inaudible end: a source counts as busy for as long as its clip lasts."""
    end = np.flatnonzero(np.abs(unit(sound)) > pcm.gain(-48))[-1] + 1
    return sound[:end] * np.minimum(np.arange(end)[::-1] / pcm.samples(0.01), 1)


def mix(recipe):
    random = np.random.default_rng(1)
    parts = [(pcm.samples(start), signal) for layer in recipe.layers
             for start, signal in strokes(Layer(**layer), recipe.pitch, random)]
    sound = np.zeros(max(start + len(signal) for start, signal in parts))
    for start, signal in parts:
        sound[start:start + len(signal)] += signal
    if recipe.room:
        sound = reverberate(sound, recipe.room, random)
    return pcm.levelled(trimmed(sound)[:, None], recipe.level, CEILING, window=0.2)


def render(fields):
    try:
        sound = mix(Recipe(**fields))
    except (TypeError, KeyError, ValueError, ZeroDivisionError) as error:
        raise CookError(f"bad recipe: {error}") from error
    encoded = io.BytesIO()
    with wave.open(encoded, "wb") as file:
        file.setparams((1, 2, pcm.RATE, 0, "NONE", ""))
        file.writeframes(np.round(sound * 32767).astype("<i2").tobytes())
    return encoded.getvalue()


def read(file):
    """The recipes of a file by name, each with the fields of the one that it is `like`."""
    try:
        recipes = yaml.load(file.read_text(), yaml.CSafeLoader)
    except yaml.YAMLError as error:
        raise CookError(f"{file}: {error}") from error
    done = {}
    for name, fields in recipes.items():
        model = fields.pop("like", None)
        if model and model not in done:
            raise CookError(f"{file}: {name} is like {model}, which does not come before it")
        done[name] = {**done.get(model, {}), **fields}
    return done


def cook(kitchen, fields):
    return kitchen.cached([CODE, json.dumps(fields, sort_keys=True)], lambda: render(fields))
