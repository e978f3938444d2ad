"""The ground under each tile set: dark and quiet, so that everything standing on it reads."""

import math
import random

CELL, COLUMNS, ROWS, MARGIN = 30, 23, 41, 3
WIDTH, HEIGHT = COLUMNS * CELL + 2 * MARGIN, ROWS * CELL + 2 * MARGIN


def shade(color, factor):
    channels = (int(color[i : i + 2], 16) for i in (1, 3, 5))
    return "#" + "".join(f"{min(255, round(c * factor)):02x}" for c in channels)


def points(corners):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in corners)


def slabs(rng, color, sizes, rounding=3, rivets=False):
    """Paving that follows the grid, in slabs of the given sizes in cells."""
    free = {(x, y) for x in range(COLUMNS) for y in range(ROWS)}
    for column, row in sorted(free):
        if (column, row) not in free:
            continue
        across, down = rng.choice(sizes)
        cells = {(column + i, row + j) for i in range(across) for j in range(down)}
        if not cells <= free:
            across, down, cells = 1, 1, {(column, row)}
        free -= cells
        x, y = MARGIN + column * CELL + 1, MARGIN + row * CELL + 1
        w, h = across * CELL - 2, down * CELL - 2
        face = shade(color, rng.uniform(1.0, 1.28))
        yield f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rounding}" fill="{shade(face, 1.16)}"/>'
        yield f'<rect x="{x + 1}" y="{y + 2}" width="{w - 1}" height="{h - 2}" rx="{rounding}" fill="{face}"/>'
        if rivets and across * down > 1:
            for cx in (x + 5, x + w - 5):
                for cy in (y + 6, y + h - 5):
                    yield f'<circle cx="{cx}" cy="{cy}" r="1.7" fill="{shade(face, 1.4)}"/>'


def shards(rng, color, step):
    """Irregular plates that ignore the grid."""
    across, down = WIDTH // step + 2, HEIGHT // step + 2

    def stray():
        return rng.uniform(-0.36, 0.36) * step

    knots = [[(i * step + stray() - 20, j * step + stray() - 20) for j in range(down + 1)] for i in range(across + 1)]
    for i in range(across):
        for j in range(down):
            quad = [knots[i][j], knots[i + 1][j], knots[i + 1][j + 1], knots[i][j + 1]]
            for plate in [quad] if rng.random() < 0.5 else [quad[:3], quad[2:] + quad[:1]]:
                yield (
                    f'<polygon points="{points(plate)}" fill="{shade(color, rng.uniform(1.0, 1.3))}" '
                    f'stroke="{shade(color, 1.55)}" stroke-width="1.2" stroke-linejoin="round"/>'
                )


def scatter(rng, count, draw):
    for _ in range(count):
        x, y, turn = rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT), rng.uniform(0, 360)
        yield f'<g transform="translate({x:.0f} {y:.0f}) rotate({turn:.0f})">{draw(rng)}</g>'


def patch(color, opacity, size):
    """Moss, sand, snow or a puddle: a cluster of discs that merge."""

    def draw(rng):
        reach = size * rng.uniform(0.5, 1.2)
        discs = (
            f'<circle cx="{rng.gauss(0, reach * 0.6):.1f}" cy="{rng.gauss(0, reach * 0.3):.1f}" '
            f'r="{reach * rng.uniform(0.25, 0.55):.1f}"/>'
            for _ in range(9)
        )
        return f'<g fill="{color}" opacity="{opacity}">{"".join(discs)}</g>'

    return draw


def crack(color, opacity, width=1.4):
    def draw(rng):
        line = [(i * rng.uniform(5, 7), rng.uniform(-4, 4)) for i in range(rng.randint(3, 6))]
        return (
            f'<polyline points="{points(line)}" fill="none" stroke="{color}" stroke-opacity="{opacity}" '
            f'stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"/>'
        )

    return draw


def specks(color, opacity):
    def draw(rng):
        return "".join(
            f'<circle cx="{rng.uniform(-6, 6):.1f}" cy="{rng.uniform(-6, 6):.1f}" r="{rng.uniform(1, 2.2):.1f}" '
            f'fill="{color}" opacity="{opacity}"/>'
            for _ in range(3)
        )

    return draw


def star(color, opacity, rays, outer, inner):
    corners = [
        (math.cos(i * math.pi / rays) * r, math.sin(i * math.pi / rays) * r)
        for i, r in enumerate([outer, inner] * rays)
    ]
    return lambda rng: f'<polygon points="{points(corners)}" fill="{color}" opacity="{opacity}"/>'


def stroke(path, color, opacity, width):
    shape = (
        f'<path d="{path}" fill="none" stroke="{color}" opacity="{opacity}" stroke-width="{width}" '
        'stroke-linecap="round"/>'
    )
    return lambda rng: shape


BONE = "M-5 0H5M-6 -1.5v3M6 -1.5v3"
TUFT = "M0 0l-4 -6M0 0v-8M0 0l4 -6"
RIPPLE = "M-12 0q6 -5 12 0t12 0M-6 7q6 -5 12 0"
MIXED = [(1, 1), (1, 1), (2, 1), (1, 2), (2, 2)]

# Floor colour, paving, and what lies on it with how many of each.
GROUNDS = {
    "1": (
        "#2b2838",
        lambda rng, color: slabs(rng, color, MIXED),
        [(26, patch("#12101c", 0.22, 34)), (90, crack("#191724", 0.9)), (70, specks("#6a6488", 0.45)),
         (22, stroke(BONE, "#a59fb0", 0.4, 2.4))],
    ),
    "2": (
        "#22332a",
        lambda rng, color: slabs(rng, color, [(1, 1), (1, 1), (2, 1)], rounding=8),
        [(70, patch("#2c4a2c", 0.85, 30)), (40, patch("#375a30", 0.7, 14)), (190, stroke(TUFT, "#4f7a3c", 0.7, 1.6)),
         (45, star("#d884a8", 0.55, 5, 3.6, 2))],
    ),
    "3": (
        "#1e2c44",
        lambda rng, color: shards(rng, color, 58),
        [(34, patch("#7fa6cc", 0.13, 32)), (60, crack("#6f9cc8", 0.35, 1)), (60, star("#bfe8ff", 0.4, 4, 4.5, 1))],
    ),
    "4": (
        "#43321f",
        lambda rng, color: slabs(rng, color, [(2, 2)], rounding=1),
        [(60, crack("#2a1e12", 0.8)), (48, patch("#6e5430", 0.6, 34)), (40, stroke(RIPPLE, "#85683c", 0.45, 1.4)),
         (26, star("#2fa898", 0.4, 2, 5, 3.4))],
    ),
    "5": (
        "#14303a",
        lambda rng, color: slabs(rng, color, [(1, 1)], rounding=2),
        [(44, patch("#1d5560", 0.6, 40)), (80, stroke(RIPPLE, "#5fb8b8", 0.25, 1.5)),
         (18, star("#c07880", 0.45, 5, 5.5, 2.2)), (50, specks("#a8fff0", 0.2))],
    ),
    "6": (
        "#2a1d1f",
        lambda rng, color: slabs(rng, color, [(2, 2), (2, 2), (2, 1), (1, 2)], rounding=2, rivets=True),
        [(36, patch("#120c0d", 0.4, 30)), (46, crack("#c8641e", 0.5, 1.6)), (50, specks("#6a5250", 0.5))],
    ),
    "sewer": (
        "#1f2a1a",
        lambda rng, color: slabs(rng, color, [(2, 1)], rounding=4),
        [(40, patch("#38541c", 0.75, 26)), (60, crack("#11180e", 0.9)), (60, specks("#8cc838", 0.3))],
    ),
}


def generate():
    for concept, (color, paving, litter) in GROUNDS.items():
        rng = random.Random(concept)
        parts = [f'<rect width="{WIDTH}" height="{HEIGHT}" fill="{shade(color, 0.72)}"/>', *paving(rng, color)]
        for count, draw in litter:
            parts += scatter(rng, count, draw)
        yield (
            f"tileset/{concept}/bottom",
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}">{"".join(parts)}</svg>',
        )
