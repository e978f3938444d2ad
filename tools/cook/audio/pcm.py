"""Sound as float arrays at one sample rate: files, filters and loudness."""

import numpy as np

from kitchen import run

RATE = 44100
RAW = ("-t", "raw", "-e", "floating-point", "-b", 32, "-r", RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def samples(seconds):
    return round(seconds * RATE)


def encode(sound, *file_format):
    """The bytes of a file. `sound` has one column for each channel."""
    return run("sox", "-R", "-D", *RAW, "-c", sound.shape[1], "-", *file_format, "-",
               stdin=sound.astype("<f4").tobytes())


def decode(file):
    """Always two channels."""
    return np.frombuffer(run("sox", file, *RAW, "-c", 2, "-"), "<f4").reshape(-1, 2)


def duration(file):
    data = file.read_bytes()
    if data.startswith(b"RIFF"):
        return int.from_bytes(data[40:44], "little") / 2 / RATE
    last_page = data.rindex(b"OggS\0\4")
    return int.from_bytes(data[last_page + 6:last_page + 14], "little") / RATE


def fft_size(count):
    return 1 << int(count - 1).bit_length()


def filtered(channel, response):
    """`channel` through a filter whose gain at each frequency is `response(hz)`."""
    size = fft_size(len(channel) + 4096)
    spectrum = np.fft.rfft(channel, size) * response(np.fft.rfftfreq(size, 1 / RATE))
    return np.fft.irfft(spectrum, size)[:len(channel)]


def _hearing(hz):
    """Close to the K-weighting of broadcast meters: deaf to rumble, 4 dB keener on treble."""
    treble = (hz / 1680) ** 4
    return hz**2 / (hz**2 + 38**2) * np.sqrt((1 + gain(4) ** 2 * treble) / (1 + treble))


def loudness(sound, window=None):
    """In LUFS: of the whole sound, or of its loudest `window` seconds. Mono counts as two speakers."""
    power = 2 * np.mean([filtered(channel, _hearing) ** 2 for channel in sound.T], axis=0)
    if window is None:
        mean = power.mean()
    else:
        width = samples(window)
        total = np.cumsum(np.pad(power, width))
        mean = (total[width:] - total[:-width]).max() / width
    return 10 * np.log10(mean) - 0.691


def levelled(sound, level, ceiling, window=None):
    """Scaled to the loudness `level`, or less where a peak would pass `ceiling` (dB of full scale)."""
    return sound * min(gain(level - loudness(sound, window)), gain(ceiling) / np.abs(sound).max())
