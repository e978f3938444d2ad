"""The large pictures: acts, stories, the lobby's backdrop and the logo."""
from generators import _armor as armor
from generators import _bosses as bosses
from generators import _motifs as m
from generators import _scenery as places
from generators._bosses import ember
from generators._heroes import GRAN, HEROES, figure
from generators._palette import *
from generators._scenery import NIGHT, stand
from generators._svg import *

ACTS = (
    (places.crypt, bosses.sexton),
    (places.ruin, bosses.briar_queen),
    (places.cavern, bosses.rimetooth),
    (places.tomb, bosses.noon_king),
    (places.hall, bosses.tide_duchess),
    (places.forge, bosses.great_murk),
)


def _tall(stage):
    """Fills the whole screen, so it is never shown smaller than it is."""
    drawn = document(
        shift(stage + fade(box(-320, 590, 640, 50), NIGHT, NIGHT, 0, 0.6), 180, 0), 720, 1280, (360, 640)
    )
    return drawn.replace("<svg ", '<svg data-levels="1" ', 1)


def _wide(stage):
    return document(shift(stage, 272, -282), 640, 400, (544, 340))


def _boss(draw, scale, foot=556):
    return glow(0, foot - 2, 70 * scale, NIGHT, 0.9, 11 * scale) + stand(draw(), 0, foot, scale)


def _hero(code, x, y=618, scale=0.9):
    return stand(figure(HEROES[code]), x, y, scale)


def _party(y=622, scale=0.72):
    return "".join(
        _hero(code, x, y - abs(x) // 12, scale)
        for code, x in (("knight", -128), ("mage", 132), ("rogue", -70), ("ranger", 74))
    )


def _embers(count, y, radius):
    """The embers won so far, in an arc."""
    return "".join(
        ember(*polar(0, y + radius, radius, 24 * (i - (count - 1) / 2)), 0.2) for i in range(count)
    )


def _thief(x, y, scale, mood, turn=0):
    """Murko hugging the flame."""
    paws = both(solid(circle(68, 97, 8, 6), "#35245e", depth=0.5))
    return at(
        glow(50, 80, 120, ORANGE, 0.7)
        + m.murko(mood)
        + glow(50, 96, 34, GOLD)
        + at(m.flame(), 50, 96, 0.4)
        + paws,
        x,
        y,
        scale,
        turn,
    )


def _murk(y, alpha=0.85):
    return "".join(glow(x, y + x * 13 % 30, 90, "#2a1650", alpha, 36) for x in range(-200, 201, 50))


def _theft():
    trail = line("M0 362Q90 350 66 450", GOLD, 9, 0.14) + "".join(
        sparkle(x, y, r, YELLOW) for x, y, r in ((30, 360, 3), (52, 372, 4), (68, 394, 5), (72, 420, 4))
    )
    return (
        places.village(lit=False)
        + _murk(540, 0.6)
        + stand(places.well(), 46, 612, 1.35)
        + trail
        + _thief(54, 490, 0.8, "wide", 14)
        + stand(figure(GRAN), -66, 612, 0.92)
        + _hero("rogue", -128, 624, 0.86)
    )


def _footprints():
    prints = "".join(
        at(
            flat(
                circle(50, 62, 22, 18) + circle(24, 32, 9) + circle(50, 22, 9) + circle(76, 32, 9), NIGHT, 0.8
            ),
            14 + 9 * (-1) ** i + i * 3,
            622 - 26 * i + 1.8 * i * i,
            0.17 - 0.017 * i,
        )
        for i in range(7)
    )
    crack = glow(30, 470, 90, LIME, 0.6) + fade(
        "M14 521L22 480L12 456L30 420L34 384L42 424L34 454L50 484L48 521Z", "#f0ffc0", "#7ad060"
    )
    bones = "".join(
        at(rod("M20 50H80", BONE, 9) + both(ball(82, 44, 8, BONE) + ball(82, 56, 8, BONE)), x, y, 0.45, turn)
        for x, y, turn in ((-104, 590, 20), (-44, 596, -16))
    )
    return (
        places.crypt()
        + crack
        + prints
        + bones
        + at(m.skull(), -78, 566, 0.56, -16)
        + ember(-26, 556, 0.4)
        + _hero("rogue", 104)
    )


def _swing():
    prints = at(m.paw(SOOT), -38, 464, 0.2) + at(m.paw(SOOT), 26, 464, 0.2)
    ropes = "".join(fade(f"M{x} 120h5l-14 386h-5Z", "#3a2a1c", "#8a5a2c", 0, 1) for x in (-28, 36))
    return (
        places.ruin()
        + ropes
        + prints
        + at(solid(box(4, 45, 92, 11, 4), WOOD), -8, 508, 1, 3)
        + glow(-8, 552, 56, NIGHT, 0.6, 9)
        + at(bosses.rose(), 10, 496, 0.17)
        + ember(96, 560, 0.36)
        + _hero("ranger", -84)
    )


def _chasm():
    gap = fade(
        "M-320 566L-120 556L-60 566L10 556L90 568L170 558L320 570V604L160 596L60 610L-30 598L-130 606L-320 596Z",
        "#16305c",
        NIGHT,
    )
    tears = "".join(at(m.drop(ICE), x, 544 + x % 5, 0.1) for x in (-22, -41, -59, -78))
    return (
        places.cavern()
        + gap
        + glow(24, 548, 50, NIGHT, 0.5, 7)
        + tears
        + _thief(24, 504, 0.9, "sad")
        + _hero("mage", -112, 632, 0.8)
    )


def _mural():
    folk = "".join(circle(x, 494, 5) + f"M{x} 499v16l-5 12m5 -12l5 12m-5 -22l11 -3" for x in (-84, -62, -40))
    lamp = "M8 528V456M24 528V456M2 456H30V428H2ZM-2 428L16 410L34 428"
    night = line("".join(f"M{x} 530l10 -{36 + x % 9}" for x in range(32, 90, 6)), SOOT, 2.5, 0.25)
    wall = solid(
        box(-108, 384, 216, 166, 8),
        "#d8a860",
        glow(-20, 470, 130, YELLOW, 0.6) + line("M-108 400H108M-108 536H108", TEAL, 4, 0.7),
    )
    drawing = (
        line(folk + lamp + "M-10 436L-40 432M-10 448L-44 458M-6 460L-28 478", SOOT, 2.4)
        + at(flat(m.FLAME, ORANGE), 16, 442, 0.22)
        + night
        + at(m.murko("sad"), 66, 518, 0.2)
    )
    return places.tomb() + wall + drawing + _embers(4, 340, 110) + _hero("knight", -96, 630)


def _last_stair():
    stairs = "".join(
        solid(box(-46 - 14 * i, 528 + 13 * i, 132 + 28 * i, 14, 2), "#3f8890", depth=0.5, edge=1)
        for i in range(3)
    )
    hand = (
        "M200 400Q120 330 50 350Q0 366 -22 424Q20 376 84 384Q40 396 26 432Q62 404 108 416Q78 426 70 452Q100 436 128 452"
        "Q140 500 78 520Q150 530 200 490Z"
    )
    fingers = line(hand, "#1c1038", 14, 0.25) + solid(hand, "#22153e", edge=1)
    return (
        places.hall()
        + stairs
        + fingers
        + glow(190, 450, 110, "#1c1038", 1)
        + _thief(20, 490, 0.84, "sad")
        + _hero("rogue", -72, 606, 1)
    )


def _two_lamps():
    mitten = armor.mitten(TIERS[2]._replace(rank=1))
    murko = (
        m.murko("glad")
        + at(mitten, 8, 72, 0.3, -40)
        + glow(98, 84, 80, GOLD, 0.8)
        + at(m.lantern(), 98, 84, 0.44)
        + at(flip(mitten), 92, 64, 0.28, 50)
    )
    return (
        places.village(lit=True)
        + stand(figure(GRAN), -26, 536, 0.62)
        + _party(558, 0.66)
        + glow(0, 590, 110, GOLD, 0.7, 50)
        + stand(murko, -8, 616, 0.96)
        + places.motes(GOLD, 40, 300)
    )


def _logo():
    letters = (
        "M8 88L12 28H29L38 53L47 28H64L68 88H51L50 61L43 77H33L26 61L25 88Z"
        "M71 48H85V68Q85 74 90 74Q95 74 95 68V48H109V69Q109 89 90 89Q71 89 71 69Z"
        "M113 48H126V53Q131 45 141 47V62Q127 60 127 71V88H113Z"
        "M144 28H158V58L167 48H183L169 65L184 88H167L158 72V88H144Z"
    )
    sides = "".join(
        shift(flat(letters, "#a8401e") + line(letters, "#a8401e", 2), 0, depth) for depth in (6, 4, 2)
    )
    face = solid(
        letters,
        GOLD,
        fade(box(0, 28, 190, 62), "#fff4a8", "#ff9420") + flat("M0 20H190V56Q90 68 0 54Z", WHITE, 0.18),
        0.7,
        1.2,
    )
    thief = at(line(circle(50, 63, 40, 33), GOLD, 9) + m.murko(), 207, 60, 0.62, 8)
    return document(
        glow(90, 28, 28, ORANGE)
        + shift(outlined(sides + face + thief + at(m.flame(), 90, 28, 0.32), 2), -1, 4),
        640,
        300,
        (240, 112.5),
    )


def generate():
    intros = [_theft()]
    for index, (place, boss) in enumerate(ACTS):
        yield f"sprite/illust/act{index // 3 + 1}-{index % 3 + 1}", _wide(place() + _boss(boss, 2.25, 570))
        if index > 0:
            intros.append(
                place()
                + _boss(boss, 2.7 if boss is bosses.great_murk else 1.95, 548)
                + _murk(560, 0.4)
                + _party()
            )
    ends = (_footprints(), _swing(), _chasm(), _mural(), _last_stair(), _two_lamps())
    for act, (intro, end) in enumerate(zip(intros, ends), 1):
        yield f"storycut/intro{act}", _tall(intro)
        yield f"storycut/end{act}", _tall(end)
    yield "sprite/illust/lobby", _tall(
        places.village(lit=False)
        + places.mirrored(places.candle(84, 590, 14) + places.candle(94, 594, 22))
        + stand(places.well(), 0, 600, 1.2)
    )
    yield "sprite/illust/logo", _logo()
