"""A score to an Ogg file that loops without a seam, as loud as every other."""

from pathlib import Path

import numpy as np

from audio import band, pcm
from kitchen import digest

LEVEL = -23  # LUFS, well below the effects
CEILING = -5  # dB; leaves room for the effects on top
TAIL = 6  # seconds

CODE = digest(*(Path(file).read_bytes() for file in (__file__, band.__file__, pcm.__file__)))


def render(abc):
    sound, length = band.play(abc, TAIL)
    # What still rings after the last bar is heard over the first, as if the band played on.
    loop, tail = sound[:length], sound[length:]
    loop[:len(tail)] += tail * np.linspace(1, 0, len(tail))[:, None] ** 0.5
    return pcm.encode(pcm.levelled(loop, LEVEL, CEILING), "-t", "ogg", "-C", 4)


def cook(kitchen, abc):
    return kitchen.cached([CODE, abc], lambda: render(abc))
