"""Plays ABC notation on General MIDI instruments."""

import math
import re
import struct
import tempfile
from pathlib import Path

import numpy as np

from audio import pcm
from kitchen import CookError, run

SOUNDFONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
TICKS_PER_WHOLE_NOTE = 1920
REVERB = {"room-size": 0.78, "damp": 0.35, "width": 0.9, "level": 0.75}


def _to_midi(abc, folder):
    (folder / "score.abc").write_text(abc)
    report = run("abc2midi", folder / "score.abc", "-o", folder / "score.mid").decode()
    # A bar with too few beats is only a warning there, but would put the voices out of step.
    complaints = re.findall(r"^(?:Error|Warning).*", report, re.MULTILINE)
    if complaints:
        raise CookError("\n".join(complaints))
    return (folder / "score.mid").read_bytes()


def _with_silent_track(midi, ticks):
    """Keeps the synthesiser running until `ticks`, so that the last notes ring out."""
    delay = bytes(ticks >> shift & 0x7F | (0x80 if shift else 0) for shift in (21, 14, 7, 0))
    events = delay + b"\xff\x2f\0"
    tracks = int.from_bytes(midi[10:12], "big") + 1
    return midi[:8] + struct.pack(">HH", 1, tracks) + midi[12:] + b"MTrk" + struct.pack(">I", len(events)) + events


def _last_note_tick(folder):
    listing = run("mftext", folder / "score.mid").decode()
    return max(int(tick) for tick in re.findall(r"^Time=(\d+)\s+Note on", listing, re.MULTILINE))


def _header(abc, pattern, example):
    found = re.findall(pattern, abc, re.MULTILINE)
    if len(found) != 1:
        raise CookError(f"a score needs exactly one line like {example}")
    return map(int, found[0])


def play(abc, tail):
    """Returns the stereo sound, `tail` seconds longer than the score, and the score's length in samples."""
    beats, unit = _header(abc, r"^M:(\d+)/(\d+)", "M:3/4")
    pulse, pulse_unit, per_minute = _header(abc, r"^Q:(\d+)/(\d+)=(\d+)", "Q:1/4=90")
    bar = TICKS_PER_WHOLE_NOTE * beats // unit
    tick = 60 / per_minute / (TICKS_PER_WHOLE_NOTE * pulse / pulse_unit)
    if not SOUNDFONT.exists():
        raise CookError(f"{SOUNDFONT} is missing; run scripts/install-packages")

    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        midi = _to_midi(abc, folder)
        ticks = math.ceil((_last_note_tick(folder) - 2) / bar) * bar
        (folder / "score.mid").write_bytes(_with_silent_track(midi, ticks + round((tail + 1) / tick)))
        reverb = [word for key, value in REVERB.items() for word in ("-o", f"synth.reverb.{key}={value}")]
        run("fluidsynth", "-niq", "-g", 0.3, "-r", pcm.RATE, *reverb, "-o", "synth.dynamic-sample-loading=1",
            "-T", "raw", "-O", "float", "-F", folder / "sound.raw", SOUNDFONT, folder / "score.mid")
        sound = np.fromfile(folder / "sound.raw", "<f4").reshape(-1, 2)
    length = pcm.samples(ticks * tick)
    return sound[:length + pcm.samples(tail)].astype(float), length
