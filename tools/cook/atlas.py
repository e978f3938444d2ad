"""Rasterises SVG and packs the pictures into pages with premultiplied alpha."""

import re
import struct
from collections import defaultdict
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np
from PIL import Image

from kitchen import CookError, digest, run

PAGE = 2048
LONGEST_PACKED = 512
LARGEST_PACKED = 256 * 256 - 1
MARGIN = 4  # Edge pixels repeat this far, and cells align to it: safe down to a quarter of the size.
LEVELS = 3  # Full size, a half and a quarter.
RGBA8, RGB565 = 0, 1  # How a page's pixels are stored.
# Thresholds of an ordered dither, so that a picture kept in fewer bits shows no bands in its gradients.
DITHER = (np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) + 0.5) / 16
ON_EVERY_SCREEN = ("sprite/ui", "sprite/inline", "sprite/icon/ui", "sprite/fx")

CODE = digest(Path(__file__).read_bytes())


@dataclass
class Picture:
    png: Path
    size: tuple
    borders: tuple
    levels: int = LEVELS
    alone: bool = False

    @property
    def cell(self):
        return tuple(-(-side // MARGIN) * MARGIN + 2 * MARGIN for side in self.size)


@dataclass
class Page:
    file: str
    size: tuple = (0, 0)
    sprites: list = field(default_factory=list)  # (path, picture, top left corner)

    @property
    def levels(self):
        return max(picture.levels for _, picture, _ in self.sprites)

    def place(self, path, picture, x, y):
        self.sprites.append((path, picture, (x + MARGIN, y + MARGIN)))
        self.size = (max(self.size[0], x + picture.cell[0]), max(self.size[1], y + picture.cell[1]))


def slice_borders(svg, size):
    found = re.search(rb"""<svg\b[^>]*\bdata-slice=["']([^"']*)""", svg)
    words = found[1].split() if found else [b"0"] * 4
    if len(words) != 4 or not all(word.isdigit() for word in words):
        raise CookError('data-slice takes four whole numbers: "left top right bottom"')
    left, top, right, bottom = map(int, words)
    if left + right > size[0] or top + bottom > size[1]:
        raise CookError("the data-slice borders overlap")
    return left, top, right, bottom


def levels_kept(svg):
    """`data-levels="1"` marks a picture never shown smaller than its size, which needs no smaller levels."""
    found = re.search(rb"""<svg\b[^>]*\bdata-levels=["']([^"']*)""", svg)
    if not found:
        return LEVELS
    if found[1] not in (b"1", str(LEVELS).encode()):
        raise CookError(f"data-levels is 1 or {LEVELS}")
    return int(found[1])


def kept_alone(svg):
    """`data-alone="true"` marks a picture that one screen alone shows, such as the shop's wares: it gets a
    page of its own whatever its size, so that no other screen reads it with the folder's page."""
    found = re.search(rb"""<svg\b[^>]*\bdata-alone=["']([^"']*)""", svg)
    if found and found[1] != b"true":
        raise CookError('data-alone is "true" or left out')
    return bool(found)


def rasterise(kitchen, svg):
    png = kitchen.cached(["rsvg-convert", svg], lambda: run("rsvg-convert", stdin=svg))
    with Image.open(png) as image:
        return Picture(png, image.size, slice_borders(svg, image.size), levels_kept(svg), kept_alone(svg))


def stands_alone(picture):
    """Few large pictures are shown at once, so each is loaded only when it is needed."""
    large = max(picture.size) > LONGEST_PACKED or picture.size[0] * picture.size[1] > LARGEST_PACKED
    return large or picture.alone


def group(pictures):
    """A folder's pictures tend to be shown together."""
    groups = defaultdict(dict)
    for path, picture in pictures.items():
        folder = path.rpartition("/")[0]
        if stands_alone(picture):
            name = f"large/{path}"
        else:
            name = "common" if folder in ON_EVERY_SCREEN else f"folders/{folder or 'top'}"
        groups[name][path] = picture
    return groups


def fill_shelves(name, pictures, page_width):
    """Tallest pictures first."""
    pages = []
    x, y, shelf = page_width, PAGE, 0
    for path, picture in sorted(pictures.items(), key=lambda entry: (-entry[1].cell[1], entry[0])):
        width, height = picture.cell
        if x + width > page_width:
            x, y, shelf = 0, y + shelf, height
        if not pages or y + height > PAGE:
            pages.append(Page(f"atlas/{name}_{len(pages)}.page"))
            y = 0
        pages[-1].place(path, picture, x, y)
        x += width
    return pages


def pack(name, pictures):
    """On as few pages as possible, of the width that leaves the least of them empty."""
    widest = max(picture.cell[0] for picture in pictures.values())
    tries = (fill_shelves(name, pictures, width) for width in [*range(widest, PAGE, 32), PAGE])
    return min(tries, key=lambda pages: (len(pages), sum(page.size[0] * page.size[1] for page in pages)))


def lay_out(pictures):
    return [page for name, members in sorted(group(pictures).items()) for page in pack(name, members)]


def paint(page):
    pixels = np.zeros((page.size[1], page.size[0], 4), np.uint8)
    for _, picture, (x, y) in page.sprites:
        with Image.open(picture.png) as image:
            source = np.asarray(image.convert("RGBA").convert("RGBa"))
        (width, height), (cell_width, cell_height) = picture.size, picture.cell
        margins = ((MARGIN, cell_height - height - MARGIN), (MARGIN, cell_width - width - MARGIN), (0, 0))
        pixels[y - MARGIN:, x - MARGIN:][:cell_height, :cell_width] = np.pad(source, margins, "edge")
    return pixels


def to_rgb565(level):
    """Dithered, so that the screen shows the same colours on average, with no bands."""
    height, width = level.shape[:2]
    threshold = np.tile(DITHER, (-(-height // 4), -(-width // 4)))[:height, :width, None]
    channels = level[..., :3] / 255 * np.array([31, 63, 31]) + threshold
    red, green, blue = np.minimum(channels, [31, 63, 31]).astype(np.uint16).transpose(2, 0, 1)
    return (red << 11 | green << 5 | blue).astype("<u2").tobytes()


def encode(pixels, levels):
    """A page's file: see docs/cooking.md. A page with no transparent pixel is kept in half the bytes."""
    image = Image.fromarray(pixels, "RGBa")
    reduced = [image.reduce(2 ** level) for level in range(levels)]
    opaque = bool((pixels[..., 3] == 255).all())
    if opaque:
        data = [to_rgb565(np.asarray(level)) for level in reduced]
    else:
        data = [level.tobytes() for level in reduced]
    header = struct.pack("<4I", *image.size, levels, RGB565 if opaque else RGBA8)
    return run("zstd", "-3", "--stdout", stdin=header + b"".join(data))


def compose(kitchen, page):
    contents = [(picture.png.name, corner) for _, picture, corner in page.sprites]
    return kitchen.cached([CODE, contents, page.levels], lambda: encode(paint(page), page.levels))
