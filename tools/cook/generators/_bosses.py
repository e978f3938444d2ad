"""The keepers of the six embers, each standing on y = 100 of its 100×100 box."""
from generators import _armor as armor
from generators import _motifs as m
from generators._palette import *
from generators._svg import *


def _part(d, color, detail=""):
    return solid(d, color, detail, 0.55, 0.9)


def _glare(y, color, gap=4, size=9):
    x = 50 + gap
    eye = f"M{x} {y + 1.5}L{x + size} {y - 2.5}Q{x + size - 1} {y + 6} {x} {y + 1.5}Z"
    pupil = flat(circle(x + size * 0.55, y + 0.8, 1, 1.7), INK)
    return both(
        glow(x + size / 2, y, size, color, 0.35) + line(eye, INK, 1.8) + flat(eye, light(color, 0.5)) + pupil
    )


def ember(x, y, scale):
    return (
        glow(x, y, 190 * scale, ORANGE, 0.75)
        + glow(x, y, 80 * scale, YELLOW, 0.9)
        + at(m.flame(), x, y, scale)
    )


def rose(color=PINK):
    petals = around(solid(circle(50, 27, 24, 22), dark(color, 0.15), edge=3), 5)
    return petals + solid(
        circle(50, 50, 25),
        color,
        line("M50 50q8 -2 6 7q-6 10 -17 0q-6 -16 11 -19q16 0 18 14", dark(color, 0.5), 3),
        edge=3,
    )


def sexton():
    robe = "#5a4a88"
    shovel = rod("M88 30V99", WOOD, 2.2) + _part(
        "M88 2Q99 12 96 32H80Q77 12 88 2Z", STEEL, line("M88 12V32", SLATE, 1)
    )
    ribs = both(line("M52 50Q60 49 63 53M54 56Q60 55 62 60M53 63Q58 62 60 67", BONE, 2.2))
    return (
        shovel
        + both(_part("M66 38Q80 44 90 56L84 74L66 60Z", dark(robe, 0.2)))
        + _part(
            sym("M50 30Q72 32 74 50L82 100L72 94L64 100L56 94L50 100"),
            robe,
            both(line("M64 74L68 94", dark(robe), 1.2)),
        )
        + flat(sym("M50 42L66 46L60 72L50 80"), INK)
        + ember(50, 59, 0.15)
        + ribs
        + _part(sym("M50 0C66 8 74 24 71 38Q62 48 50 48"), robe)
        + flat(circle(50, 29, 16, 17), INK)
        + at(m.skull(BONE, ORANGE), 50, 30, 0.34)
        + both(_part(box(84, 55, 8, 9, 3), BONE, line("M84 58H92M84 61H92", INK, 0.6)))
        + glow(12, 78, 22, GOLD)
        + at(m.lantern(SLATE), 12, 75, 0.26)
    )


def briar_queen():
    arms = both(
        line("M56 50Q76 62 84 46Q92 28 80 24", INK, 5)
        + line("M56 50Q76 62 84 46Q92 28 80 24", GREEN, 3.4)
        + _part("M72 55L80 63L77 53ZM86 42L95 42L87 37Z", CREAM)
        + at(rose(RED), 80, 22, 0.14)
    )
    gown = "".join(
        at(m.leaf(GREEN if i % 2 else "#2f8a50"), *polar(50, 56, 26, turn), 0.52, turn)
        for i, turn in enumerate((125, 235, 150, 210, 180))
    )
    face = (
        _part(sym("M50 16C62 16 63 26 61 32Q57 42 50 43"), "#d8f0b0")
        + _glare(28, RED, 2, 7)
        + line("M46 36Q50 39 55 35", "#8a2438", 1.2)
    )
    petals = at(around(solid(circle(50, 25, 19, 24), PINK), 7), 50, 28, 0.5)
    return (
        arms
        + gown
        + _part(sym("M50 42L61 46L55 68L50 72"), "#c8306a")
        + petals
        + face
        + at(armor.crown(TIERS[2]._replace(rank=1)), 50, 10, 0.26)
        + ember(50, 58, 0.12)
    )


def rimetooth():
    fur, hide = "#dcecff", "#5a7ec0"
    spines = both(at(m.shard(CYAN), 76, 22, 0.36, 28) + at(m.shard(CYAN), 90, 36, 0.26, 50))
    arms = both(
        _part("M72 32Q100 42 98 76L94 72L96 92H70L72 70L68 74Z", fur)
        + "".join(_part(f"M{x} 89h7l-4 11Z", SLATE) for x in (71, 79, 87))
    )
    mane = _part(sym("M50 10L56 15L64 12L67 20L75 24L73 34L78 44L71 48L70 60L61 60L50 72"), fur)
    jaws = flat(box(37, 44, 26, 12, 5), INK) + both(
        _part("M56 44H64Q65 60 58 70Q59 56 56 44Z", ICE) + flat("M50 44H55L52.5 49Z", WHITE)
    )
    return (
        spines
        + _part(sym("M50 20Q84 22 82 70L76 98L58 98L56 90L50 92"), "#7f9cd0")
        + arms
        + mane
        + _part(sym("M50 28L66 24Q70 44 64 57L50 60"), hide)
        + _glare(33, CYAN)
        + flat("M46 38H54L50 42Z", INK)
        + jaws
        + ember(50, 87, 0.17)
    )


def noon_king():
    linen = "#e6d6b0"
    wraps = line(
        "".join(f"M20 {y}L80 {y + (5 if y % 2 else -4)}" for y in range(22, 104, 5)), dark(linen, 0.45), 0.8
    )
    stripes = line("".join(f"M10 {y}H90" for y in range(22, 66, 8)), "#2a78b8", 3.6)
    return (
        glow(50, 4, 40, GOLD)
        + flat(star(50, 4, 17, 11, 12), GOLD)
        + ember(50, 3, 0.14)
        + _part(sym("M50 50L76 54L90 98L50 94"), "#a02838")
        + both(_part("M53 84H64L63 95L69 100H53Z", linen, wraps))
        + both(_part("M68 52Q82 54 90 72L82 78L68 66Z", linen, wraps))
        + _part(sym("M50 48L70 52L64 78L50 78"), linen, wraps)
        + _part(sym("M50 76L65 76L70 90L50 92"), CREAM)
        + _part(sym("M50 75L66 75L66 79L54 80L56 93L50 96"), GOLD)
        + _part(sym("M50 50L72 52Q66 72 50 72"), TEAL, line("M32 56Q50 76 68 56", GOLD, 2.5))
        + _part(sym("M50 16Q66 16 70 24L81 48L68 54L67 66L59 66L58 50L50 50"), GOLD, stripes)
        + _part(sym("M50 25L63 27Q65 48 50 53"), linen, wraps + flat("M34 33H66V41H34Z", INK))
        + _glare(36.5, TEAL, 3, 8)
        + _part(box(36, 23, 28, 5, 2), GOLD)
        + ball(50, 24, 3, RED)
        + _part(box(47, 51, 6, 11, 2), GOLD)
        + rod("M86 99V44C86 30 100 32 97 44", GOLD, 2.2)
        + both(_part(circle(86, 75, 4.6), linen, wraps))
    )


def tide_duchess():
    skin, gown = "#9ae8dc", "#b0489a"
    arms = (
        "M54 70Q58 98 68 96Q76 92 70 88",
        "M58 70Q76 94 90 88Q100 78 90 74",
        "M60 66Q86 72 92 56Q96 40 84 44",
    )
    tentacles = both(
        "".join(
            line(d, INK, 7.5) + line(d, gown, 6) + shift(line(d, light(gown), 1.5), -1, -1.4) for d in arms
        )
    )
    ruff = "".join(
        at(_part(sym("M50 0C72 0 66 40 50 96"), "#f0a0a8"), *polar(50, 44, 20, turn), 0.46, turn)
        for turn in (-80, 80, -54, 54, -27, 27, 0)
    )
    pearls = "".join(ball(*polar(50, 40, 11, turn), 1.8, WHITE) for turn in range(130, 240, 20))
    return (
        ruff
        + tentacles
        + _part(sym("M50 44L62 48L57 60Q72 66 72 78Q62 76 60 82Q54 78 50 84"), gown)
        + _part(circle(50, 27, 16, 14), "#2a6a9a")
        + _part(sym("M50 22Q62 24 61 34Q58 45 50 46"), skin)
        + _glare(33, GOLD, 2, 7)
        + flat(circle(50, 41, 2.4, 1.3), "#c8306a")
        + pearls
        + at(armor.crown(TIERS[1]._replace(rank=1)), 50, 14, 0.22)
        + ball(50, 67, 9, "#ffe8f0")
        + ember(50, 67, 0.11)
    )


def great_murk():
    """A pillar of smoke with too many eyes, and Murko shut in its chest."""
    smoke = "#22153e"
    body = (
        "M50 -6Q48 4 58 7Q66 10 66 2Q76 16 68 30Q86 28 88 16Q98 34 84 46Q72 56 70 72Q70 86 84 88Q94 88 93 80Q102 100 76 101H24"
        "Q-2 100 7 80Q6 88 16 88Q30 86 30 72Q28 56 16 46Q2 34 12 16Q14 28 32 30Q24 16 36 6Q36 12 40 12Q38 0 50 -6Z"
    )
    curls = both(line("M72 38Q80 38 84 32M64 80Q66 94 80 95M56 88Q56 97 64 98", VIOLET, 0.7, 0.6))
    hand = "M80 38Q102 48 96 66Q94 78 78 86Q86 78 85 72Q78 80 66 80Q76 76 78 68Q72 70 64 66Q76 64 82 58Q82 52 72 50Z"
    eyes = "".join(
        glow(x, y, r * 3, ORANGE)
        + flat(circle(x, y, r, r * 1.15), "#ffd45a")
        + flat(circle(x, y, r * 0.25, r * 0.85), smoke)
        for x, y, r in ((58, 25, 4.6), (55, 15, 1.8), (68, 37, 2.2), (78, 35, 1.4))
    )
    brows = flat("M51 24L65 17L52 18Z", smoke)
    wail = glow(50, 41, 16, RED, 0.6) + fade(sym("M50 33Q57 33 58 48L55 44L53 50L50 45"), "#ffb62e", RED)
    cage = both(line("M53 56Q64 66 55 80", smoke, 1.2))
    return (
        line(body, VIOLET, 3, 0.3)
        + solid(body, smoke, curls, 0.4, 0.6)
        + both(solid(hand, smoke, depth=0.4, edge=0.6) + eyes + brows)
        + wail
        + glow(50, 67, 26, GOLD, 1)
        + at(m.murko("sad"), 50, 66, 0.19)
        + cage
    )
