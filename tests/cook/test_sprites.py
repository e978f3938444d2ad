"""Cooks a small project of pictures."""

import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np

import cook


def svg(width, height, fill="#ff0000", extra=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" {extra}>'
            f'<rect width="100%" height="100%" fill="{fill}"/></svg>')


def read_page(file):
    """Its pixels at full size."""
    data = subprocess.run(["zstd", "-d", "--stdout", file], capture_output=True, check=True).stdout
    width, height, _ = struct.unpack_from("<3I", data)
    return np.frombuffer(data, np.uint8, width * height * 4, 12).reshape(height, width, 4)


class Sprites(unittest.TestCase):
    def setUp(self):
        self.root = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.root)
        self.out = self.root / "out"

    def write(self, path, text):
        (self.root / path).parent.mkdir(parents=True, exist_ok=True)
        (self.root / path).write_text(text)

    def draw(self, path, text):
        self.write(f"Assets/Resources/{path}.svg", text)

    def run_cook(self, **options):
        return subprocess.run([sys.executable, cook.__file__, self.out, "--root", self.root, "--only", "sprites",
                               "--cache", self.root / "cache"], capture_output=True, text=True, **options)

    def cook(self, **options):
        """{path: (page file, pixels with their margin, borders)}"""
        result = self.run_cook(**options)
        self.assertEqual(result.returncode, 0, result.stderr)
        rows = [line.split("\t") for line in (self.out / "sprites.tsv").read_text().splitlines()]
        pages = [(row[1], read_page(self.out / row[1])) for row in rows if row[0] == "page"]
        sprites = {}
        for _, path, *numbers in rows[len(pages):]:
            page, x, y, width, height, *borders = map(int, numbers)
            file, pixels = pages[page]
            self.assertLessEqual(max(pixels.shape), 2048)
            sprites[path] = file, pixels[y - 4:y + height + 4, x - 4:x + width + 4], borders
        return sprites

    def test_pictures_are_premultiplied_extruded_and_keep_their_borders(self):
        self.draw("sprite/ui/glass", svg(10, 7, "#ff000080", 'data-slice="1 2 3 4"'))
        self.draw("sprite/icon/ui/dot", svg(3, 3, "#00ff00"))
        self.draw("story/wide", svg(600, 8))
        sprites = self.cook()
        page, pixels, borders = sprites["sprite/ui/glass"]
        np.testing.assert_array_equal(pixels, np.full((15, 18, 4), (128, 0, 0, 128)))
        self.assertEqual(borders, [1, 2, 3, 4])
        self.assertEqual(sprites["sprite/icon/ui/dot"][0], page)
        self.assertNotEqual(sprites["story/wide"][0], page)

    def test_generated_pictures_spill_onto_further_pages_without_overlapping(self):
        drawings = [(f"sprite/gear/{n}", svg(250 - n, 170 + n, f"#{n:02x}0000")) for n in range(90)]
        self.write("tools/cook/generators/sample.py", f"def generate(): return {drawings}")
        sprites = self.cook()
        self.assertEqual(len({page for page, _, _ in sprites.values()}), 2)
        for n in range(90):
            self.assertTrue((sprites[f"sprite/gear/{n}"][1] == (n, 0, 0, 255)).all(), n)

    def test_edits_and_removals_are_followed_and_the_rest_comes_from_the_cache(self):
        self.draw("a", svg(4, 4))
        self.draw("big", svg(600, 4))
        big_page = self.out / self.cook()["big"][0]
        self.draw("a", svg(4, 4, "blue"))
        (self.root / "Assets/Resources/big.svg").unlink()
        self.assertEqual(self.cook()["a"][1][0, 0].tolist(), [0, 0, 255, 255])
        self.assertFalse(big_page.exists())
        shutil.rmtree(self.out)
        self.assertEqual(list(self.cook(env={"PATH": str(self.root)})), ["a"])

    def test_every_faulty_picture_is_named_until_it_is_mended(self):
        self.draw("torn", "<svg")
        self.draw("sliced", svg(4, 4, extra='data-slice="3 0 3 0"'))
        for _ in range(2):
            result = self.run_cook()
            self.assertEqual(result.returncode, 1)
            self.assertRegex(result.stderr, r"(?s)sliced: .*torn: ")
