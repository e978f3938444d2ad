"""Measures the music and effects in the folder $MURKO_COOKED."""

import os
import unittest
from pathlib import Path

import numpy as np

from audio import pcm

COOKED = Path(os.environ["MURKO_COOKED"])


def clips(folder):
    for line in (COOKED / "clips.tsv").read_text().splitlines():
        path, file, seconds = line.split("\t")
        if path.startswith(folder):
            yield path, pcm.decode(COOKED / file), float(seconds)


def decibels(value):
    return 20 * np.log10(max(value, 1e-9))


def rms(sound):
    return np.sqrt(np.mean(sound**2))


class Clips(unittest.TestCase):
    def test_the_meter_reads_the_reference_tone(self):
        tone = pcm.gain(-23) * np.sin(2 * np.pi * 1000 * np.arange(pcm.RATE) / pcm.RATE)
        self.assertAlmostEqual(pcm.loudness(np.column_stack([tone, tone])), -23, delta=0.3)

    def test_music_loops_without_a_seam_and_is_levelled(self):
        levels = []
        for path, sound, seconds in clips("bgm/"):
            near = pcm.samples(0.05)
            seam = np.concatenate([sound[-near:], sound[:near]])
            steps = np.abs(np.diff(seam, axis=0)).max(axis=1)
            jump = steps[near - 1] / np.delete(steps, near - 1).max()
            dip = decibels(min(map(rms, np.array_split(seam, 10))) / rms(sound))
            peak = decibels(np.abs(sound).max())
            levels.append(pcm.loudness(sound))
            print(f"{path:32} {seconds:4.1f} s  {levels[-1]:.1f} LUFS  peak {peak:.1f} dB  "
                  f"seam: dip {dip:.0f} dB, jump {jump:.2f}")
            with self.subTest(path):
                self.assertAlmostEqual(len(sound) / pcm.RATE, seconds, places=3)
                self.assertTrue(40 <= seconds <= 90)
                self.assertLess(peak, -3)
                self.assertLess(jump, 1, "a click where the loop closes")
                self.assertGreater(dip, -30, "a gap where the loop closes")
        self.assertEqual(len(levels), 12)
        self.assertLess(max(levels) - min(levels), 3)

    def test_effects_are_audible_unclipped_and_end_in_silence(self):
        effects = list(clips("sound/"))
        self.assertTrue(effects)
        for path, sound, seconds in effects:
            with self.subTest(path):
                self.assertAlmostEqual(len(sound) / pcm.RATE, seconds, places=3)
                self.assertTrue(-30 < decibels(np.abs(sound).max()) < -3)
                self.assertLess(np.abs(sound[[0, -1]]).max(), 0.005)
