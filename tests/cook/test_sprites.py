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


def read_header(file):
    """The page's width, height, levels and pixel format, and the data that follows."""
    data = subprocess.run(["zstd", "-d", "--stdout", file], capture_output=True, check=True).stdout
    return struct.unpack_from("<4I", data), data[16:]


def read_page(file):
    """Its pixels at full size, four bytes each, as the renderer reads them."""
    (width, height, _, opaque), data = read_header(file)
    if not opaque:
        return np.frombuffer(data, np.uint8, width * height * 4).reshape(height, width, 4)
    packed = np.frombuffer(data, "<u2", width * height).reshape(height, width).astype(np.uint32)
    red, green, blue = packed >> 11, packed >> 5 & 63, packed & 31
    rgb = [red << 3 | red >> 2, green << 2 | green >> 4, blue << 3 | blue >> 2]
    return np.dstack([*rgb, np.full_like(packed, 255)]).astype(np.uint8)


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
        self.draw("sprite/icon/ui/ware", svg(3, 3, "#0000ff", 'data-alone="true"'))
        sprites = self.cook()
        page, pixels, borders = sprites["sprite/ui/glass"]
        np.testing.assert_array_equal(pixels, np.full((15, 18, 4), (128, 0, 0, 128)))
        self.assertEqual(borders, [1, 2, 3, 4])
        self.assertEqual(sprites["sprite/icon/ui/dot"][0], page)
        self.assertNotEqual(sprites["story/wide"][0], page)
        ware, pixels, _ = sprites["sprite/icon/ui/ware"]
        self.assertNotIn(ware, {page, sprites["story/wide"][0]})
        np.testing.assert_array_equal(pixels, np.full((11, 11, 4), (0, 0, 255, 255)))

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

    def test_an_opaque_page_takes_half_the_bytes_and_shows_the_same_colours(self):
        grey = svg(300, 300, "#808080", 'data-levels="1"')
        self.draw("story/grey", grey)
        self.draw("story/glass", svg(300, 300, "#80808080"))
        sprites = self.cook()
        (_, _, levels, opaque), data = read_header(self.out / sprites["story/grey"][0])
        self.assertEqual((levels, opaque, len(data)), (1, 1, 308 * 308 * 2))
        grey = sprites["story/grey"][1].astype(float)
        # Dithered: each pixel within a step of the colour, every four by four block on it.
        self.assertTrue((np.abs(grey[..., :3] - 128) <= 5).all())
        blocks = grey[:304, :304, :3].reshape(76, 4, 76, 4, 3).mean(axis=(1, 3))
        np.testing.assert_allclose(blocks, 128, atol=1)
        (_, _, levels, opaque), _ = read_header(self.out / sprites["story/glass"][0])
        self.assertEqual((levels, opaque), (3, 0))
        np.testing.assert_array_equal(sprites["story/glass"][1], np.full((308, 308, 4), (64, 64, 64, 128)))

    def test_every_faulty_picture_is_named_until_it_is_mended(self):
        self.draw("torn", "<svg")
        self.draw("sliced", svg(4, 4, extra='data-slice="3 0 3 0"'))
        self.draw("levelled", svg(4, 4, extra='data-levels="2"'))
        self.draw("alone", svg(4, 4, extra='data-alone="yes"'))
        for _ in range(2):
            result = self.run_cook()
            self.assertEqual(result.returncode, 1)
            self.assertRegex(result.stderr, r"(?s)alone: .*levelled: .*sliced: .*torn: ")
