"""The pen that every picture is drawn with.

Drawings are strings of SVG and combine with `+`. Icons and their motifs fill a 100×100 box, y down, lit from the top left.
"""
import math
import re
import zlib

INK = "#1a1226"
WHITE = "#ffffff"

_ROUND = 'stroke-linejoin="round" stroke-linecap="round"'
_DEFINITION = re.compile(r"<defs>(.*?)</defs>")


def mix(a, b, share):
    """The colour `share` of the way from `a` to `b`."""
    channels = (round(int(a[i : i + 2], 16) * (1 - share) + int(b[i : i + 2], 16) * share) for i in (1, 3, 5))
    return "#" + "".join(f"{c:02x}" for c in channels)


def light(color, share=0.4):
    return mix(color, "#fffbe8", share)


def dark(color, share=0.35):
    return mix(color, "#2a1040", share)


def _define(tag, attributes, content):
    """An inline definition and the reference to it. `document` gathers definitions and drops repeats."""
    key = f"d{zlib.crc32((tag + attributes + content).encode()):08x}"
    return f'<defs><{tag} id="{key}" {attributes}>{content}</{tag}></defs>', f"url(#{key})"


def _stops(stops):
    return "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)


# Outlines, as path data.


def circle(x, y, r, ry=None):
    ry = r if ry is None else ry
    return f"M{x - r:g} {y:g}a{r:g} {ry:g} 0 1 0 {2 * r:g} 0a{r:g} {ry:g} 0 1 0 {-2 * r:g} 0Z"


def box(x, y, w, h, r=0):
    if not r:
        return f"M{x:g} {y:g}h{w:g}v{h:g}h{-w:g}Z"
    corner = f"a{r:g} {r:g} 0 0 1"
    return (
        f"M{x + r:g} {y:g}h{w - 2 * r:g}{corner} {r:g} {r:g}v{h - 2 * r:g}{corner} {-r:g} {r:g}"
        f"h{2 * r - w:g}{corner} {-r:g} {-r:g}v{2 * r - h:g}{corner} {r:g} {-r:g}Z"
    )


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def polar(x, y, r, degrees):
    """The point `r` from (x, y), clockwise from straight up."""
    return x + r * math.sin(math.radians(degrees)), y - r * math.cos(math.radians(degrees))


def star(x, y, outer, inner, points=5):
    return polygon(polar(x, y, inner if i % 2 else outer, 180 * i / points) for i in range(2 * points))


def sym(half):
    """Closes the right half of an outline (absolute M, L, Q and C, from x = 50 to x = 50) with its mirror image."""
    steps = [
        (command, [float(n) for n in numbers.split()])
        for command, numbers in re.findall(r"([MLQC])([^MLQC]+)", half)
    ]
    back = ""
    for (command, numbers), (_, before) in zip(steps[:0:-1], steps[-2::-1]):
        controls = list(zip(numbers[:-2:2], numbers[1:-2:2]))[::-1]
        back += command + " ".join(f"{100 - x:g} {y:g}" for x, y in controls + [before[-2:]])
    return half + back + "Z"


# Paint.


def flat(d, color, alpha=1):
    return f'<path d="{d}" fill="{color}" fill-opacity="{alpha:.2g}" fill-rule="evenodd"/>'


def line(d, color=INK, width=2, alpha=1):
    return f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{width:g}" stroke-opacity="{alpha:.2g}" {_ROUND}/>'


def fade(d, top, bottom, top_alpha=1, bottom_alpha=1):
    """Fills with a gradient from top to bottom."""
    definition, paint = _define(
        "linearGradient", 'x2="0" y2="1"', _stops([(0, top, top_alpha), (1, bottom, bottom_alpha)])
    )
    return definition + flat(d, paint)


def glow(x, y, r, color, alpha=0.8, ry=None):
    stops = [
        (0, color, alpha),
        (0.3, color, round(alpha * 0.55, 3)),
        (0.65, color, round(alpha * 0.16, 3)),
        (1, color, 0),
    ]
    definition, paint = _define("radialGradient", "", _stops(stops))
    return definition + flat(circle(x, y, r, ry), paint)


def clip(d, drawing):
    definition, region = _define("clipPath", "", f'<path d="{d}" clip-rule="evenodd"/>')
    return f'{definition}<g clip-path="{region}">{drawing}</g>'


def solid(d, color, detail="", depth=1, edge=2):
    """A shaded, outlined body. `detail` is painted on its surface; `depth` scales its lit rim and its shadow."""
    outside = "M-2000 -2000H3000V3000H-2000Z" + d
    rim = shift(flat(outside, light(color, 0.75), 0.75), 1.7 * depth, 2.3 * depth)
    shadow = shift(flat(outside, dark(color, 0.75), 0.32), -3.2 * depth, -3.8 * depth)
    return (
        fade(d, light(color, 0.2), dark(color, 0.16))
        + clip(d, detail + rim + shadow)
        + line(d, mix(color, INK, 0.86), edge)
    )


def rod(d, color, width):
    """A shaded, outlined stroke: shafts, straps, chains."""
    return (
        line(d, mix(color, INK, 0.86), width + 3.6)
        + line(d, dark(color, 0.15), width)
        + shift(line(d, light(color, 0.35), width * 0.4), -width * 0.16, -width * 0.16)
    )


def ball(x, y, r, color):
    """A polished sphere: studs, pearls, cut-less gems."""
    shine = flat(circle(x - r * 0.33, y - r * 0.38, r * 0.27, r * 0.22), WHITE, 0.9)
    return solid(circle(x, y, r), color, depth=min(1.3, r / 12), edge=min(2, 0.6 + r / 4)) + shine


def sparkle(x, y, r, color=WHITE):
    return flat(
        f"M{x:g} {y - r:g}q0 {r:g} {r:g} {r:g}q{-r:g} 0 {-r:g} {r:g}q0 {-r:g} {-r:g} {-r:g}q{r:g} 0 {r:g} {-r:g}Z",
        color,
    )


# Placing.


def shift(drawing, x, y):
    return f'<g transform="translate({x:g} {y:g})">{drawing}</g>'


def at(drawing, x=50, y=50, scale=1, turn=0):
    """Puts the centre of a 100×100 drawing at (x, y), turned clockwise by `turn` degrees."""
    return f'<g transform="translate({x:g} {y:g}) rotate({turn:g}) scale({scale:g}) translate(-50 -50)">{drawing}</g>'


def flip(drawing):
    return f'<g transform="matrix(-1 0 0 1 100 0)">{drawing}</g>'


def both(drawing):
    return flip(drawing) + drawing


def around(drawing, count, start=0):
    return "".join(at(drawing, turn=start + 360 * i / count) for i in range(count))


def faint(drawing, alpha):
    return f'<g opacity="{alpha:g}">{drawing}</g>'


def veiled(drawing, color, share):
    """Moves a drawing's colours towards `color`, as distance or darkness would."""
    channels = "".join(
        f'<feFunc{name} type="linear" slope="{1 - share:.2f}" intercept="{int(color[i:i + 2], 16) / 255 * share:.3f}"/>'
        for name, i in zip("RGB", (1, 3, 5))
    )
    definition, effect = _define(
        "filter",
        'color-interpolation-filters="sRGB"',
        f"<feComponentTransfer>{channels}</feComponentTransfer>",
    )
    return f'{definition}<g filter="{effect}">{drawing}</g>'


def rays(x, y, r, color, alpha, count=12):
    step = 360 / count
    return flat(
        "".join(
            polygon([(x, y), polar(x, y, r, step * i), polar(x, y, r, step * (i + 0.45))])
            for i in range(count)
        ),
        color,
        alpha,
    )


def outlined(drawing, width=1.3):
    """Adds one heavy contour round the whole silhouette, which keeps a picture readable when small."""
    # A blur cut at a low threshold gives round corners, where a dilation would give square ones.
    definition, effect = _define(
        "filter",
        'filterUnits="userSpaceOnUse" x="-20" y="-20" width="280" height="160" color-interpolation-filters="sRGB"',
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{width:g}"/>'
        '<feComponentTransfer result="a"><feFuncA type="linear" slope="9" intercept="-0.5"/></feComponentTransfer>'
        f'<feFlood flood-color="{INK}"/><feComposite in2="a" operator="in"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>',
    )
    return f'{definition}<g filter="{effect}">{drawing}</g>'


def document(drawing, width=128, height=None, view=(100, 100)):
    """A whole file of `width` × `height` pixels that shows the box from the origin to `view`."""
    definitions = "".join(dict.fromkeys(_DEFINITION.findall(drawing)))
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height or width}" viewBox="0 0 {view[0]} {view[1]}">'
        f'<defs>{definitions}</defs>{_DEFINITION.sub("", drawing)}</svg>\n'
    )


def icon(drawing, size=128):
    return document(outlined(at(drawing, scale=0.96)), size)
