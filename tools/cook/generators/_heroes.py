"""The four Lamplighters and Gran Tallow. A head is centred on (50, 52), its face reaching down to y = 76."""
from typing import Callable, NamedTuple

from generators import _motifs as m
from generators import _weapons as weapons
from generators._palette import *
from generators._svg import *

STORYBOOK, BIG_EYED = 1, 2


def _face(style, skin, iris, brow, stern=0):
    """`stern` tilts the brows: positive is determined, negative is kind."""
    blush = both(glow(67, 65, 8, "#ff5a6a", 0.55, 5.5))
    shade = fade(box(20, 26, 60, 24), dark(skin, 0.6), dark(skin, 0.6), 0.7, 0)
    if style == STORYBOOK:
        shape = sym("M50 28C70 28 75 40 74 56C73 70 62 77 50 77")
        eye = (
            flat(circle(60.5, 55, 4.6, 4), WHITE)
            + flat(circle(60, 55, 2.7, 3.4), dark(iris, 0.7))
            + line("M55.5 54.5Q60 49 65.5 54", INK, 1.6)
        )
        features = (
            both(eye + line(f"M55 {47.5 + stern}Q61 45 67 {47.5 - stern}", brow, 2.6))
            + flat(circle(59, 53.8, 1) + circle(39, 53.8, 1), WHITE)
            + line("M50 57Q55 63 49 63.5", dark(skin, 0.45), 1.5)
            + line("M43 68Q51 73 58 66.5", "#6a2430", 1.7)
        )
    else:
        shape = sym("M50 28C72 28 77 42 76 58C75 70 60 76 50 76")
        eye = (
            flat(circle(62, 57, 7, 8), WHITE)
            + fade(circle(61.5, 57.3, 5.6, 7.4), dark(iris, 0.8), light(iris, 0.3))
            + flat(circle(61.5, 56.5, 2.7, 3.8), INK)
            + line("M55 53Q61 45 69 53L71 52", INK, 2.2)
        )
        shines = "".join(circle(x - 2, 53.8, 2.2) + circle(x + 2.4, 60.5, 1.1) for x in (38.5, 61.5))
        features = (
            both(eye + line(f"M56 {45 + stern}Q61 43 67 {45 - stern}", brow, 1.5))
            + flat(shines, WHITE)
            + flat("M45.5 67H54.5Q54 73 50 73Q46 73 45.5 67Z", "#8a2438")
            + flat(circle(50, 71.6, 2.6, 1.4), "#ff8a98")
        )
    return solid(shape, skin, flat(shape, skin, 0.7) + blush + shade, 0.45, 1.5) + features


def _part(d, color, detail=""):
    return solid(d, color, detail, 0.6, 1.5)


def _knight(style):
    ginger = "#e8782a"
    plume = _part(
        "M47 18C38 -4 74 -4 88 16Q80 12 78 16L84 27Q68 12 56 20Z",
        BLUE,
        line("M50 12Q60 2 76 12", light(BLUE), 1.5),
    )
    moustache = both(_part("M50 63Q58 59 65 65Q71 68 76 61Q76 75 62 72Q53 71 50 66Z", ginger))
    nose = solid(circle(50, 61, 4.6, 3.8), "#ffa88a", depth=0.3, edge=1.2)
    whiskers = moustache + nose if style == STORYBOOK else at(moustache, 50, 60, 0.52)
    helm = (
        both(_part("M72 40H81Q83 64 72 74L72 56Z", STEEL))
        + _part(sym("M50 13C70 13 80 26 80 42L50 40"), STEEL, line("M29 29Q32 21 41 18", WHITE, 3, 0.9))
        + _part("M18 37Q50 28 82 37V45Q50 36 18 45Z", GOLD)
        + _part(sym("M50 10L54 14L53 43L50 48"), GOLD)
        + both(ball(73, 39, 1.8, STEEL))
    )
    return plume + _face(style, SKIN, BLUE, ginger, 1) + whiskers + helm


def _rogue(style):
    red, hair = "#e0453f", "#3a2a48"
    hood = "M50 10Q62 4 80 8Q74 14 76 22C92 44 90 74 50 84C8 74 8 24 50 10Z"
    opening = sym("M50 23C68 27 80 42 79 58Q76 76 50 80")
    fringe = _part(
        "M22 56Q20 24 50 22Q80 24 78 56L72 42L67 45L61 36L54 46L49 37L39 45L37 38L27 46Z",
        hair,
        line("M36 31Q46 26 58 29", light(hair, 0.3), 2),
    )
    freckles = both(flat(circle(64, 67, 0.7) + circle(67.5, 65.5, 0.7) + circle(68, 68.5, 0.7), "#b8603a"))
    return (
        solid(hood, red, edge=1.5)
        + flat(opening, dark(red, 0.8))
        + clip(opening, _face(style, SKIN, GREEN, hair, 1.6) + freckles + fringe)
        + line(opening, INK, 4.4)
        + line(opening, light(red, 0.2), 2.2)
    )


def _mage(style):
    silver = "#e2e0f4"
    locks = _part(
        sym("M50 26C80 26 82 50 84 66Q92 80 76 86L50 80"),
        dark(silver, 0.12),
        both(line("M78 56Q78 72 82 78", dark(silver), 1.2)),
    )
    fringe = both(_part("M50 32Q58 46 73 48Q76 58 73 68Q86 48 72 30Z", silver))
    glasses = both(line(circle(61.5, 56.5, 8.6), "#b8781e", 1.6)) + line("M47 55Q50 53 53 55", "#b8781e", 1.6)
    hat = (
        _part("M5 40Q18 24 50 24Q82 24 95 40Q86 45 76 40Q50 31 24 40Q14 45 5 40Z", dark(VIOLET, 0.12))
        + _part(
            "M29 29Q36 4 56 1Q74 0 84 15Q72 10 65 13Q67 21 71 29Q50 24 29 29Z",
            VIOLET,
            sparkle(52, 12, 4.5, YELLOW),
        )
        + _part("M31 23Q50 18 68 23L71 30Q50 25 29 30Z", GOLD)
        + ball(50, 24, 4, CYAN)
        + _part(star(85, 19, 6, 3), GOLD)
    )
    return locks + _face(style, "#ffdcc0", VIOLET, "#9a90c0", -0.8) + fringe + glasses + hat


def _ranger(style):
    skin, hair = "#c98650", "#40261e"
    braid = "".join(
        _part(circle(x, y, r, r * 0.85), hair)
        for x, y, r in ((78, 91, 4.5), (79, 83, 6), (77, 74, 6.5), (74, 65, 7))
    ) + rod("M74 88H83", ORANGE, 2)
    ears = both(_part("M72 51L91 42Q87 61 72 65Z", skin, line("M77 56L85 49", dark(skin), 1.5)))
    fringe = _part("M23 58Q18 28 50 26Q82 28 77 58Q72 46 64 38Q50 46 31 43Z", hair)
    feather = at(
        _part(sym("M50 2Q76 40 50 96"), ORANGE, line("M50 14V96M50 44L62 32M50 62L62 50", YELLOW, 3)),
        75,
        18,
        0.42,
        36,
    )
    cap = (
        _part("M22 36Q28 12 48 8Q70 12 78 34Z", GREEN)
        + feather
        + _part("M12 40Q34 22 56 29L80 24L83 41Q50 31 12 40Z", dark(GREEN, 0.2))
    )
    paint = both(line("M64 67.5L70 66", CREAM, 1.3))
    return (
        _part(circle(50, 52, 28, 24), hair)
        + braid
        + ears
        + _face(style, skin, GOLD, hair, 0.8)
        + paint
        + fringe
        + cap
    )


def _gran(style):
    hair = _part(circle(50, 17, 13, 11), CREAM) + rod("M34 20L68 10", WOOD, 2)
    parting = both(_part("M50 24Q80 24 77 56Q68 40 50 35Z", CREAM))
    return hair + _face(style, SKIN, SLATE, STONE, -1.6) + parting + both(line(circle(61, 57, 7), WOOD, 1.4))


class Hero(NamedTuple):
    head: Callable[[int], str]
    coat: str
    collar: str
    weapon: str


HEROES = {
    "knight": Hero(_knight, BLUE, STEEL, weapons.sword(PLAIN, 1)),
    "rogue": Hero(_rogue, "#8a3040", GOLD, weapons.dagger(PLAIN, 2)),
    "mage": Hero(_mage, VIOLET, GOLD, weapons.staff(PLAIN._replace(gem=CYAN), 1)),
    "ranger": Hero(_ranger, GREEN, WOOD, at(weapons.bow(PLAIN, 2), scale=0.9, turn=70)),
}
GRAN = Hero(
    _gran,
    "#7a5a8a",
    CREAM,
    rod("M50 56V84", CREAM, 11) + glow(50, 40, 50, GOLD) + at(m.flame(), 50, 40, 0.26),
)


def _collar(hero):
    return _part(
        "M30 72Q50 80 70 72L73 80Q60 90 50 92Q40 90 27 80Z",
        hero.collar,
        line("M32 79Q50 88 68 79", dark(hero.collar), 1.2),
    )


def bust(hero, style):
    shoulders = _part(
        sym("M50 72Q84 74 88 106L50 106"), hero.coat, line("M50 88V104", dark(hero.coat, 0.5), 1.5)
    )
    pads = both(
        _part(
            "M68 80Q90 74 94 100Q74 100 68 80Z",
            hero.collar if hero.collar in (STEEL, WOOD) else dark(hero.coat, 0.2),
        )
    )
    head = hero.head(style) if style == STORYBOOK else at(hero.head(style), 50, 51, 1.04, -6)
    return shoulders + pads + _collar(hero) + ball(50, 90, 4, ORANGE) + head


def figure(hero):
    """The whole hero, standing on y = 100."""
    legs = both(_part("M52 86H61V93Q68 94 67 100H52Z", dark(WOOD)))
    body = _part(
        sym("M50 56L62 58L69 89Q60 92 50 92"),
        hero.coat,
        line("M30 79H70", dark(WOOD), 4) + flat(box(47, 76, 6, 6, 1), GOLD),
    )
    arms = (
        rod("M62 66L72 77M38 66L26 73", hero.coat, 6)
        + at(hero.weapon, 21, 58, 0.6, -14)
        + ball(25, 73, 4, SKIN)
        + ball(72, 78, 4, SKIN)
    )
    return (
        flat(circle(50, 99, 26, 5), INK, 0.45)
        + legs
        + body
        + arms
        + at(_collar(hero) + hero.head(STORYBOOK), 50, 39, 0.74)
    )
