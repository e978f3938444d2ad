#!/usr/bin/env python3
"""Turns a floor's layout into a character grid and back, for editing it as text.

    tools/layout.py show Assets/Resources/map/normal/3.xml > grid.txt
    tools/layout.py write grid.txt Assets/Resources/map/normal/3.xml

A grid has 41 lines of 23 characters, the far end of the floor first:

    .  open floor    #  wall    o  rock    +  door    =  boss door
    S  entrance      E  exit    !  boss    A to D  markers
"""

import sys
from pathlib import Path
from xml.etree import ElementTree

COLUMNS, ROWS = 23, 41
SIGNS = ".S#o+E!=ABCD"  # by block code


def to_xml(grid):
    lines = grid.split()[::-1]
    if len(lines) != ROWS or any(len(line) != COLUMNS for line in lines):
        raise ValueError(f"a grid has {ROWS} lines of {COLUMNS} characters")
    if unknown := set("".join(lines)) - set(SIGNS):
        raise ValueError(f"unknown signs: {' '.join(sorted(unknown))}")

    def column(x):
        cells = "".join(f"<y{y}><code>{SIGNS.index(lines[y][x])}</code></y{y}>" for y in range(ROWS))
        return f"  <x{x}>{cells}</x{x}>\n"

    columns = "".join(map(column, range(COLUMNS)))
    return f'<?xml version="1.0" encoding="utf-8" standalone="yes"?>\n<root>\n{columns}</root>\n'


def to_grid(xml):
    root = ElementTree.fromstring(xml)

    def line(y):
        return "".join(SIGNS[int(root.findtext(f"x{x}/y{y}/code"))] for x in range(COLUMNS))

    return "\n".join(map(line, reversed(range(ROWS))))


def main(arguments):
    match arguments:
        case ["show", layout]:
            print(to_grid(Path(layout).read_bytes()))
        case ["write", grid, layout]:
            try:
                Path(layout).write_text(to_xml(Path(grid).read_text()))
            except ValueError as error:
                sys.exit(f"{grid}: {error}")
        case _:
            sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
