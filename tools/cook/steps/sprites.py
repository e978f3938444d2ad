"""SVG pictures, written or generated, to atlas pages and their index, sprites.tsv."""

import importlib
import sys

from kitchen import CookError, table


def generator_folder(kitchen):
    return kitchen.root / "tools" / "cook" / "generators"


def inputs(kitchen):
    return [*kitchen.sources(".svg"), *generator_folder(kitchen).rglob("*.py")]


def gather(kitchen):
    drawings = {kitchen.resource_path(file): file.read_bytes() for file in kitchen.sources(".svg")}
    sys.path.insert(0, str(generator_folder(kitchen).parent))
    for script in sorted(generator_folder(kitchen).glob("[!_]*.py")):
        for path, svg in importlib.import_module(f"generators.{script.stem}").generate():
            if path in drawings:
                raise CookError(f"{script}: there is a picture {path} already")
            drawings[path] = svg.encode()
    return drawings


def cook(kitchen):
    import atlas  # Loads the imaging libraries, which a build with nothing to do should not wait for.

    pictures = kitchen.each(lambda svg: atlas.rasterise(kitchen, svg), gather(kitchen))
    pages = atlas.lay_out(pictures)
    files = kitchen.each(lambda page: atlas.compose(kitchen, page), {page.file: page for page in pages})

    rows = [("page", page.file, *page.size) for page in pages]
    rows += sorted(("sprite", path, number, *corner, *picture.size, *picture.borders)
                   for number, page in enumerate(pages) for path, picture, corner in page.sprites)
    return {**files, "sprites.tsv": table(rows)}
