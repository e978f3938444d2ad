"""The places of the tale.

A stage is 640 wide, from x = -320 to 320, and 640 high with the floor from y = 520 down. A tall picture shows its middle
and a wide one its lower part, so the upper half stays calm for text and whatever matters stands near the centre.
"""
import math
import random

from generators import _motifs as m
from generators._bosses import rose
from generators._palette import *
from generators._svg import *

WHOLE = box(-320, 0, 640, 640)
FLOOR = 520
NIGHT = "#0c0a1a"


def stand(drawing, x, y, scale):
    """Puts the foot of a 100×100 drawing at (x, y)."""
    return at(drawing, x, y - 50 * scale, scale)


def mirrored(drawing):
    return drawing + shift(flip(drawing), -100, 0)


def motes(color, count, top=200, bottom=600, size=1.6):
    dice = random.Random(color)
    spots = [
        (
            round(dice.uniform(-320, 320)),
            round(dice.uniform(top, bottom)),
            round(dice.uniform(0.4, 1) * size, 1),
        )
        for _ in range(count)
    ]
    return "".join(
        glow(x, y, r * 5, color, 0.35) + flat(circle(x, y, r), light(color, 0.6), 0.85) for x, y, r in spots
    )


def _air(deep, lit):
    return fade(WHOLE, NIGHT, deep) + glow(0, 430, 330, lit, 0.95)


def _shafts(color):
    return "".join(
        fade(polygon([(x, 120), (x + w / 3, 120), (x - 90 + w, 560), (x - 90, 560)]), color, color, 0, 0.13)
        for x, w in ((10, 46), (70, 26), (120, 40))
    )


def _floor(color, lit, paved=True):
    rows = "".join(f"M-320 {FLOOR + d}H320" for d in (9, 22, 41, 68, 104))
    joints = "".join(f"M{i * 34} {FLOOR}L{i * 110} 640" for i in range(-9, 10))
    return (
        fade(box(-320, FLOOR, 640, 120), mix(color, lit, 0.3), mix(color, NIGHT, 0.5))
        + glow(0, 548, 230, lit, 0.55, 48)
        + (line(rows + joints, NIGHT, 1.2, 0.3) if paved else "")
    )


def _masonry(color):
    dice = random.Random(color)
    return "".join(
        flat(
            box(x + 20 * (y // 20 % 2), y, 38, 18, 3),
            dice.choice((WHITE, NIGHT, NIGHT)),
            dice.uniform(0.03, 0.07) * y / 300,
        )
        for y in range(100, 600, 20)
        for x in range(-340, 320, 40)
        if dice.random() < 0.55
    )


def _vault(opening, wall, lit, built=True):
    """Three walls, one behind another, each pierced by `opening(half width, top, foot)`; nearer ones are darker."""
    layers = ""
    for half, top, foot, haze in ((92, 330, 522, 0.34), (150, 245, 540, 0.14), (236, 130, 580, 0)):
        hole = opening(half, top, foot)
        shape = box(-320, 0, 640, foot) + hole
        color = mix(mix(wall, NIGHT, 0.55 - haze * 1.5), lit, haze)
        surround = (
            _masonry(color) + line(hole, NIGHT, 27, 0.25) + line(hole, mix(color, lit, 0.16), 24)
            if built
            else line(hole, NIGHT, 46, 0.16) + line(hole, NIGHT, 18, 0.14)
        )
        layers += fade(shape, mix(color, NIGHT, 0.85), color) + clip(
            shape, surround + line(hole, lit, 3.5, 0.5)
        )
    return layers + fade(box(-320, 0, 640, 380), NIGHT, NIGHT, 0.92, 0)


def _pointed(half, top, foot):
    return f"M{-half} {foot}V{top + half * 1.1:g}Q{-half} {top + half * 0.3:g} 0 {top}Q{half} {top + half * 0.3:g} {half} {top + half * 1.1:g}V{foot}Z"


def _round(half, top, foot):
    return f"M{-half} {foot}V{top + half}A{half} {half} 0 0 1 {half} {top + half}V{foot}Z"


def _tapered(half, top, foot):
    return polygon([(-half * 1.1, foot), (-half * 0.75, top), (half * 0.75, top), (half * 1.1, foot)])


def _stepped(half, top, foot):
    side = [(half, foot), (half, top + half * 0.6), (half * 0.5, top)]
    return polygon(side + [(-x, y) for x, y in reversed(side)])


def _jagged(half, top, foot):
    dice = random.Random(half)
    points = []
    for i in range(31):
        angle = math.pi * i / 30
        icicle = dice.uniform(14, half * 0.42) * math.sin(angle) if i % 2 else 0
        points.append(
            (
                half * 1.1 * math.cos(angle),
                foot - (foot - top + 14) * math.sin(angle) ** 0.7 + icicle if i < 30 else foot,
            )
        )
    return polygon(points)


def candle(x, y, height):
    return (
        solid(box(x - 3.5, y - height, 7, height, 2), CREAM, depth=0.4, edge=0.8)
        + glow(x, y - height - 6, 34, GOLD, 0.6)
        + at(m.flame(GOLD), x, y - height - 6, 0.11)
    )


def _grave(color):
    return solid(
        "M22 96V40C22 2 78 2 78 40V96Z",
        color,
        line("M38 42H62M36 54H64M42 66H58M62 14L56 26L62 32", dark(color, 0.55), 3),
    ) + solid(box(14, 88, 72, 12, 3), color)


def crypt():
    graves = mirrored(stand(_grave("#6a648c"), 124, 552, 0.6) + stand(_grave("#4d4866"), 214, 596, 0.95))
    candles = mirrored(
        candle(92, 556, 16)
        + candle(102, 560, 25)
        + candle(166, 594, 30)
        + candle(177, 599, 18)
        + candle(262, 604, 34)
    )
    webs = faint(at(m.web(), -128, 342, 0.9) + at(m.web(), 206, 310, 1.2), 0.16)
    return (
        _air("#2b2848", "#b890e8")
        + _floor("#2b2838", "#b890c8")
        + _vault(_pointed, "#4d4866", "#b08ae0")
        + webs
        + _shafts("#d8c8ff")
        + graves
        + candles
        + at(m.skull(), -150, 590, 0.22, -18)
        + motes("#ffb84a", 26)
    )


def _vine(x, length, color):
    leaves = "".join(
        at(flat(sym("M50 0Q95 50 50 100"), color), x + 7 * side, y, 0.16, -55 * side)
        for y, side in zip(range(120, length, 13), [1, -1] * 30)
    )
    return line(f"M{x} 0V{length}", color, 2) + leaves


def _briar():
    stem = "M320 620C200 630 130 570 170 520C200 486 250 520 220 548M320 520C250 470 270 400 200 380C160 372 150 410 176 416M200 600C150 620 110 600 116 570"
    thorns = flat(
        "M160 548l-18 2l16 -14ZM186 508l0 -18l12 16ZM256 446l-18 6l12 -18ZM216 384l10 -16l2 20ZM190 590l-6 -20l18 24Z",
        "#b8c880",
    )
    return (
        thorns
        + rod(stem, "#2c6a40", 8)
        + "".join(
            at(rose(), *place)
            for place in (
                (168, 524, 0.34),
                (240, 410, 0.4),
                (116, 570, 0.24),
                (262, 606, 0.5),
                (174, 414, 0.2),
            )
        )
    )


def ruin():
    dice = random.Random(2)
    vines = "".join(
        _vine(x, dice.randint(260, 350) + abs(x) // 3, dice.choice(("#1c3a28", "#28502f", "#142a20")))
        for x in range(-300, 320, 43)
        if abs(x) > 50
    )
    grass = flat(
        "".join(
            f"M{dice.randint(-320, 320)} {dice.randint(530, 636)}l-4 -10l6 6l2 -12l3 12l6 -6l-3 10Z"
            for _ in range(70)
        ),
        "#4a8a44",
        0.7,
    )
    return (
        _air("#22402e", "#d8f08a")
        + _floor("#22332a", "#a8d070")
        + _vault(_round, "#3a5a48", "#a8d878")
        + vines
        + _shafts("#f0ffb0")
        + grass
        + mirrored(_briar())
        + fade(box(-320, 0, 640, 300), NIGHT, NIGHT, 0.9, 0)
        + motes("#ff9fc8", 30)
    )


def _crystals(x, y, scale):
    cluster = (
        at(m.shard("#58b4f0"), 24, 72, 0.62, -28)
        + at(m.shard("#8a9af8"), 76, 70, 0.7, 24)
        + m.shard("#8aeaff")
    )
    return (
        glow(x, y - 40 * scale, 80 * scale, CYAN, 0.45)
        + stand(cluster, x, y, scale)
        + fade(circle(x, y - 2 * scale, 42 * scale, 9 * scale), "#b0d4f0", "#4a6ea0")
    )


def cavern():
    return (
        _air("#2c5c98", "#b4f0ff")
        + _floor("#34588c", "#c0ecff", paved=False)
        + _vault(_jagged, "#3560a0", "#7fd8ff", built=False)
        + _shafts(ICE)
        + mirrored(_crystals(128, 556, 0.7) + _crystals(226, 606, 1.35))
        + motes("#e0f6ff", 70, 60)
    )


def _brazier(x, y, scale):
    bowl = solid("M40 60H60L56 92L70 100H30L44 92Z", "#5a4038") + solid(
        "M20 44H80Q76 66 50 66Q24 66 20 44Z", "#c8903a"
    )
    return glow(x, y - 70 * scale, 110 * scale, ORANGE, 0.6) + stand(
        at(m.flame(), 50, 24, 0.56) + bowl, x, y, scale
    )


def tomb():
    signs = (m.eye(TEAL), m.big_star(), m.wing(TEAL), m.coin())
    carvings = faint(
        mirrored("".join(at(signs[i % 4], 158 + 9 * i, 300 + 42 * i, 0.26) for i in range(5))), 0.4
    )
    dunes = fade(
        "M-320 640V560Q-220 530 -120 590Q-60 620 20 640ZM320 640V550Q220 545 150 595Q100 625 40 640Z",
        "#c89448",
        "#4a2c1c",
    )
    pyramid = flat("M-110 520L0 400L110 520Z", "#a86a30", 0.6) + flat("M0 400L110 520H30Z", "#5a3018", 0.35)
    return (
        _air("#5a3418", "#ffd070")
        + pyramid
        + _floor("#6a4424", "#ffc868")
        + _vault(_tapered, "#8a5428", "#ffb850")
        + carvings
        + _shafts(YELLOW)
        + dunes
        + mirrored(_brazier(126, 556, 0.66) + _brazier(240, 604, 1))
        + motes("#ffd890", 30)
    )


def _reef():
    kelp = "".join(
        line(f"M{x} 640q-18 -50 0 -{h}t0 -{h}t2 -{h}", color, 8)
        for x, h, color in ((196, 70, "#14584c"), (280, 96, "#0e4038"), (168, 48, "#1c7458"))
    )
    coral = rod("M50 100V56L30 36V16M30 36L12 32M50 62L72 42V14M72 42L90 34M50 56L52 28", "#f07f8a", 8)
    return kelp + stand(coral, 128, 566, 0.55) + stand(coral, 236, 612, 0.95)


def hall():
    dice = random.Random(5)
    spots = [(dice.randint(-300, 300), dice.randint(160, 560), dice.randint(2, 7)) for _ in range(40)]
    bubbles = "".join(
        line(circle(x, y, r), "#a8fff0", 0.9, 0.4) + flat(circle(x - r / 3, y - r / 3, r / 4), WHITE, 0.5)
        for x, y, r in spots
    )
    fish = "".join(
        at(
            flat("M0 50Q36 16 72 46L98 30L92 50L98 70L72 54Q36 84 0 50Z", "#ffc878", 0.55),
            dice.randint(-250, 250),
            dice.randint(290, 420),
            0.15,
        )
        for _ in range(12)
    )
    ripples = line(
        "".join(f"M{dice.randint(-260, 220)} {dice.randint(528, 630)}q12 -5 24 0t24 0" for _ in range(26)),
        "#a8fff0",
        1.4,
        0.25,
    )
    return (
        _air("#0e3848", "#78f0e0")
        + _floor("#14404a", "#68d8d0")
        + _vault(_round, "#1c5870", "#50d0d0")
        + _shafts("#a8fff0") * 2
        + ripples
        + fish
        + mirrored(_reef())
        + bubbles
    )


def forge():
    lava = (
        glow(124, 470, 90, ORANGE, 0.6, 150)
        + fade("M114 370H132L136 540H110Z", "#ff5a1e", YELLOW)
        + line("M120 384V450M127 430V520", YELLOW, 2, 0.7)
    )
    spout = (
        solid(box(106, 356, 34, 18, 4), "#4f3a3c")
        + glow(124, 544, 70, ORANGE, 0.9, 22)
        + fade(circle(124, 542, 34, 7), YELLOW, ORANGE)
    )
    chain = "".join(
        line(circle(206, y, 5, 9) if y % 28 else f"M206 {y - 8}v16", "#140c12", 3.5)
        for y in range(0, 400, 14)
    )
    cracks = "M40 640L70 606L58 588L104 566L120 546M70 606L150 612L190 594L270 606"
    return (
        _air("#3a1418", "#ff8a3a")
        + _floor("#2a1d1f", "#f06a2a")
        + _vault(_stepped, "#4f2e34", "#f0602a")
        + mirrored(
            lava
            + spout
            + chain
            + line(cracks, ORANGE, 7, 0.25)
            + line(cracks, GOLD, 1.8)
            + stand(m.anvil("#5a4a5c"), 240, 596, 0.8)
        )
        + motes("#ff9a3a", 60)
    )


def _cottage(wall, roof, lit):
    pane = "#ffd870" if lit else "#27305a"
    windows = "".join(
        (glow(x + 6, y + 7, 22, GOLD, 0.6) if lit else "")
        + flat(box(x, y, 12, 14, 4), pane)
        + line(f"M{x + 6} {y}v14M{x} {y + 7}h12", INK, 1.2)
        for x, y in ((58, 68), (44, 36))
    )
    return (
        solid(box(66, 10, 11, 28), dark(wall), depth=0.4, edge=1)
        + solid(
            "M18 100L20 52L50 18L80 52L82 100Z",
            wall,
            line("M18 58H82M50 58V100", dark(wall, 0.5), 2.5),
            0.5,
            1,
        )
        + solid("M50 4Q66 34 94 54L86 62Q64 44 50 22Q36 44 14 62L6 54Q34 34 50 4Z", roof, depth=0.6, edge=1)
        + flat("M28 100V78C28 66 43 66 43 78V100Z", dark(wall, 0.65))
        + windows
    )


def _great_lamp(lit):
    tower = solid(
        "M-22 520L-14 392H14L22 520Z", "#5c5684", _masonry("#5c5684") + flat(box(-4, 430, 8, 18, 4), INK)
    ) + solid(box(-28, 384, 56, 11, 3), "#7a6a70")
    if lit:
        return (
            rays(0, 356, 520, GOLD, 0.045, 14)
            + glow(0, 356, 280, GOLD, 0.7)
            + tower
            + at(m.lantern(), 0, 348, 0.92)
            + glow(0, 358, 46, YELLOW, 0.8)
        )
    cage = solid(
        sym("M50 32L70 32Q82 58 68 82L50 82"), "#2c3462", line("M36 44Q31 56 35 68", ICE, 2, 0.6)
    ) + line("M50 80V68Q42 60 52 52T50 40", STONE, 1.6)
    return tower + at(veiled(m.lantern(), "#1c1c44", 0.5) + cage, 0, 348, 0.92)


def well(shine=VIOLET):
    stones = line("M10 82H90M30 70V82M52 70V82M72 70V82M20 82V98M42 82V100M64 82V100M82 82V98", INK, 1, 0.55)
    return (
        flat(circle(50, 97, 52, 8), NIGHT, 0.4)
        + solid("M12 68V94Q50 106 88 94V68Z", "#7a7498", stones, 0.7, 1.2)
        + solid(circle(50, 68, 39, 9), "#a49ec0", depth=0.3, edge=1.2)
        + fade(circle(50, 68, 30, 5.5), NIGHT, shine)
        + glow(50, 58, 38, shine, 0.6, 26)
    )


def village(lit):
    """Wickhollow by night, its lamp burning or dark."""
    sky = fade(box(-320, 0, 640, 530), "#0c0c28", "#b0587a" if lit else "#4a4290") + motes(
        "#c8d4ff", 90, 10, 400, 0.9
    )
    moon = glow(112, 250, 80, ICE, 0.25) + at(flat(m.CRESCENT, "#f0ecd8"), 112, 250, 0.42)
    clouds = "".join(
        flat(box(x, y, w, 9, 4.5) + box(x + 22, y - 9, w / 2, 9, 4.5), "#a898e0", 0.12)
        for x, y, w in ((-190, 300, 120), (70, 330, 130), (-130, 220, 80))
    )
    hills = fade(
        "M-320 430Q-200 350 -90 430Q-20 470 60 420Q170 350 320 440V540H-320Z", "#322c68", "#4a3c7c"
    ) + flat(
        "".join(
            f"M{x} {440 + x * 7 % 26}l9 22h-4l10 22h-5l9 40h-38l9 -40h-5l10 -22h-4Z"
            for x in range(-320, 320, 23)
        ),
        "#1e1e4c",
    )
    far, near = _cottage("#5c5488", "#38305e", lit), _cottage("#8a7498", "#7a3858", lit)
    houses = (
        mirrored(stand(far, 62, 522, 0.62) + stand(far, 210, 524, 0.8))
        + stand(near, -136, 544, 1.15)
        + stand(_cottage("#7c7aa0", "#34587c", lit), 140, 540, 1.05)
    )
    dice = random.Random(1)
    cobbles = "".join(
        flat(
            circle(round(dice.uniform(-1, 1) * (y - 490) * 1.3), y, (y - 480) / 14, (y - 480) / 42),
            "#c8b8e8",
            0.1,
        )
        for y in range(526, 640, 2)
    )
    return (
        sky
        + moon
        + clouds
        + hills
        + _floor("#24244c", GOLD if lit else "#6a60b0", paved=False)
        + cobbles
        + _great_lamp(lit)
        + houses
    )
