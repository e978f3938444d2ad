"""Rasterises SVG and packs the pictures into pages with premultiplied alpha."""

import io
import re
from collections import defaultdict
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np
from PIL import Image

from kitchen import CookError, digest, run

PAGE = 2048
LARGEST_PACKED = 512
MARGIN = 4  # Edge pixels repeat this far, and cells align to it: safe down to a quarter of the size.
SHELVED_AREA = PAGE * PAGE * 0.85  # What a page can be expected to hold, given the gaps on its shelves.
ON_EVERY_SCREEN = ("sprite/ui", "sprite/inline", "sprite/icon/ui")

CODE = digest(Path(__file__).read_bytes())


@dataclass
class Picture:
    png: Path
    size: tuple
    borders: tuple

    @property
    def cell(self):
        return tuple(-(-side // MARGIN) * MARGIN + 2 * MARGIN for side in self.size)


@dataclass
class Page:
    file: str
    size: tuple = (0, 0)
    sprites: list = field(default_factory=list)  # (path, picture, top left corner)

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


def rasterise(kitchen, svg):
    png = kitchen.cached(["rsvg-convert", svg], lambda: run("rsvg-convert", stdin=svg))
    with Image.open(png) as image:
        return Picture(png, image.size, slice_borders(svg, image.size))


def area(pictures):
    return sum(picture.cell[0] * picture.cell[1] for picture in pictures.values())


def group(pictures):
    """Deals whole folders into groups of about a page: a folder's pictures tend to be shown together."""
    folders = defaultdict(dict)
    for path, picture in pictures.items():
        folders["/".join(path.split("/")[:-1][:3])][path] = picture
    groups = []
    for name in sorted(folders, key=lambda name: (name not in ON_EVERY_SCREEN, name)):
        roomy = (members for members in groups if area(members) + area(folders[name]) <= SHELVED_AREA)
        if members := next(roomy, None):
            members.update(folders[name])
        else:
            groups.append(folders[name])
    return groups


def pack(name, pictures):
    """Fills shelves, tallest pictures first."""
    pages = []
    x, y, shelf = PAGE, PAGE, 0
    for path, picture in sorted(pictures.items(), key=lambda entry: (-entry[1].cell[1], entry[0])):
        width, height = picture.cell
        if x + width > PAGE:
            x, y, shelf = 0, y + shelf, height
        if y + height > PAGE:
            pages.append(Page(f"atlas/{name}_{len(pages)}.png"))
            y = 0
        pages[-1].place(path, picture, x, y)
        x += width
    return pages


def lay_out(pictures):
    small = {path: picture for path, picture in pictures.items() if max(picture.size) <= LARGEST_PACKED}
    pages = [page for number, members in enumerate(group(small)) for page in pack(f"group{number}", members)]
    for path in sorted(pictures.keys() - small.keys()):
        pages.append(Page(f"atlas/large/{path}.png"))
        pages[-1].place(path, pictures[path], 0, 0)
    return pages


def paint(page):
    pixels = np.zeros((page.size[1], page.size[0], 4), np.uint8)
    for _, picture, (x, y) in page.sprites:
        with Image.open(picture.png) as image:
            source = np.asarray(image.convert("RGBA").convert("RGBa"))
        (width, height), (cell_width, cell_height) = picture.size, picture.cell
        margins = ((MARGIN, cell_height - height - MARGIN), (MARGIN, cell_width - width - MARGIN), (0, 0))
        pixels[y - MARGIN:, x - MARGIN:][:cell_height, :cell_width] = np.pad(source, margins, "edge")
    encoded = io.BytesIO()
    Image.fromarray(pixels, "RGBA").save(encoded, "PNG", compress_level=2)
    return encoded.getvalue()


def compose(kitchen, page):
    contents = [(picture.png.name, corner) for _, picture, corner in page.sprites]
    return kitchen.cached([CODE, contents], lambda: paint(page))
