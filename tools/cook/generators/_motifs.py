"""Things that turn up in many pictures, each filling the 100×100 box."""
from generators._palette import *
from generators._svg import *

FLAME = "M52 4C56 22 70 26 72 42Q78 38 78 30C96 56 84 94 50 94C18 94 6 62 26 36Q27 46 33 49C30 28 44 20 52 4Z"
HEART = sym("M50 28C60 4 94 12 93 40C92 62 66 78 50 91")
SHIELD = sym("M50 6Q68 17 87 17C90 56 78 80 50 95")
DROP = sym("M50 5C60 26 81 42 81 63C81 82 66 94 50 94")
CLOUD = "M26 76C2 76 2 46 24 44C22 18 58 10 66 36C98 30 104 76 74 76Z"
CRESCENT = "M58 8C4 8 -4 88 54 92Q80 92 91 68C52 86 24 36 58 8Z"


def flame(color=ORANGE, core=YELLOW):
    return (
        solid(FLAME, color) + at(flat(FLAME, core), 50, 66, 0.56) + at(flat(FLAME, WHITE, 0.9), 50, 78, 0.27)
    )


def comet(color=ORANGE, core=YELLOW, head=None):
    """Flies towards the bottom left."""
    tail = "M16 50Q30 26 54 14L50 26Q70 12 95 5Q88 30 75 48L87 45Q72 72 50 85C24 98 2 76 16 50Z"
    return (
        solid(tail, color)
        + at(flat(tail, core), 43, 57, 0.66)
        + (head or flat(circle(35, 66, 12), WHITE, 0.95))
    )


def heart(color=RED):
    return solid(HEART, color, depth=1.4) + line("M19 38Q20 25 32 25", WHITE, 5, 0.8)


def drop(color=BLUE):
    return solid(DROP, color, depth=1.4) + line("M30 64Q30 54 37 45", WHITE, 5, 0.8)


def shield(color=BLUE, rim=STEEL, emblem=""):
    face = solid(SHIELD, color, flat(box(50, 0, 50, 100), INK, 0.15))
    return solid(SHIELD, rim) + at(face, scale=0.76) + at(emblem, 50, 48, 0.44)


def big_star(color=GOLD):
    facets = around(flat(polygon([(50, 50), (50, 3), polar(50, 50, 24, 36)]), dark(color), 0.4), 5)
    return shift(solid(star(50, 50, 47, 24), color, facets), 0, 4)


def burst(color=ORANGE, core=YELLOW):
    return (
        solid(star(50, 50, 47, 26, 9), color)
        + flat(star(50, 50, 30, 16, 9), core)
        + flat(circle(50, 50, 9), WHITE)
    )


def bolt(color=YELLOW):
    return solid("M46 4H76L59 36H82L30 97L42 55H20Z", color)


def snowflake(color=ICE):
    arm = "M50 50V8M38 16L50 28L62 16"
    return (
        around(line(arm, INK, 10), 6)
        + around(line(arm, color, 6.5), 6)
        + solid(star(50, 50, 16, 12, 6), WHITE, depth=0.6)
    )


def shard(color=ICE):
    return solid(
        sym("M50 3L65 34L58 84L50 97"), color, flat("M50 3L65 34L58 84L50 97L53 36Z", dark(color), 0.45), 0.6
    )


def cloud(color=WHITE):
    return solid(CLOUD, color, line("M24 44Q34 44 38 52M66 36Q60 39 58 45", dark(color), 2.5), 1.5)


def skull(color=BONE, eyes=None):
    sockets = both(
        flat("M55 48Q62 38 76 42Q80 60 66 61Q56 61 55 48Z", INK)
        + (flat(circle(66, 51, 4), eyes) if eyes else "")
    )
    return (
        solid(sym("M50 8C78 8 90 26 88 48Q87 66 72 71L71 86Q70 92 50 92"), color, depth=1.3)
        + sockets
        + flat("M50 60L56 72H44Z", INK)
        + line("M40 81V91M50 81V92M60 81V91", INK, 2.5)
    )


def coin():
    stamp = at(flat(FLAME, "#fff3b0"), 49, 48, 0.42)
    return (
        solid(circle(50, 50, 43), GOLD, depth=1.3)
        + fade(circle(50, 50, 30), "#d9861a", "#f5b02e")
        + line(circle(50, 50, 30), "#a85c14", 2.5)
        + stamp
    )


def gem(color="#e05cf5"):
    facets = (
        flat("M28 16L36 40H6ZM50 16L64 40H36Z", WHITE, 0.5)
        + flat("M72 16L94 40H64Z", WHITE, 0.2)
        + flat("M64 40H94L50 91Z", dark(color, 0.6), 0.5)
        + flat("M6 40H36L50 91Z", WHITE, 0.18)
    )
    return solid(sym("M50 16L72 16L94 40L50 91"), color, facets, 0.5, 2.6) + sparkle(30, 30, 10)


def rock(color=STONE):
    facets = flat("M32 12L68 8L60 38L30 46L8 44Z", WHITE, 0.25) + flat("M60 38L92 44L84 80L54 93Z", INK, 0.22)
    return solid(
        "M32 12L68 8L92 40L84 80L52 93L16 78L8 42Z",
        color,
        facets + line("M30 46L38 60L32 70", dark(color, 0.6), 2.5),
    )


def bomb():
    return (
        rod("M64 26Q70 10 82 16", BONE, 3)
        + at(solid(box(38, 40, 24, 20, 3), STEEL), 61, 31, 0.9, 32)
        + ball(44, 60, 33, SLATE)
        + at(burst(), 84, 16, 0.3)
    )


def arrow(feather=RED, head=STEEL):
    """Points up."""
    return (
        both(solid("M50 70L62 78V96L50 88Z", feather, depth=0.4))
        + rod("M50 24V90", WOOD, 4)
        + solid(sym("M50 2L64 30L50 25"), head, depth=0.5)
    )


def eye(iris=GOLD):
    pupil = ball(50, 50, 21, iris) + flat(circle(50, 50, 9, 12), INK) + flat(circle(43, 42, 5), WHITE)
    return solid("M4 50Q50 0 96 50Q50 100 4 50Z", CREAM, pupil, edge=4)


def leaf(color=GREEN):
    veins = line("M50 20V84M50 44L62 32M50 44L38 32M50 64L67 49M50 64L33 49", dark(color, 0.45), 2.5)
    return rod("M50 76V95", dark(color), 4) + solid(sym("M50 3C84 28 88 70 50 82"), color, veins)


def wing(color=CREAM):
    """Spreads to the right from the bottom left."""
    d = "M10 80C6 40 46 30 94 8Q94 32 76 42L86 44Q80 60 62 63L69 68Q58 80 42 78Q28 94 10 80Z"
    return solid(d, color, line("M76 42L46 53M62 63L38 65M42 78L30 74", dark(color, 0.45), 2.5))


def bat(color=VIOLET):
    wings = both(
        solid(
            "M54 42Q70 20 90 22Q99 42 96 62Q88 52 80 64Q70 56 56 72Z",
            color,
            line("M88 24L80 62", dark(color), 2),
            0.7,
        )
    )
    body = solid(sym("M50 34L55 34L63 22Q68 44 64 56Q60 76 50 80"), dark(color, 0.2), depth=0.7)
    return wings + body + both(flat("M52 48L61 42Q61 52 52 48Z", YELLOW) + flat("M52 56H57L55 63Z", WHITE))


def swoosh(color=WHITE):
    """The arc of a blade, bulging to the top right."""
    d = "M6 26C56 -16 116 44 74 94C86 46 54 14 6 26Z"
    return solid(d, color, line("M20 18C60 -2 100 40 82 80", WHITE, 5, 0.9), 0.4)


def cross(color=GREEN):
    return solid("M37 10H63V37H90V63H63V90H37V63H10V37H37Z", color, edge=3)


def rise(color=GREEN):
    return solid(sym("M50 6L90 50L67 50L67 92L50 92"), color, edge=3)


def fang(color=BONE):
    return solid("M30 10H70C78 50 62 80 34 95C46 64 30 44 30 10Z", color)


def horn(color=BONE):
    """Curves up from the bottom left."""
    return solid(
        "M8 58C46 62 66 46 70 6C106 50 76 96 10 90Z",
        color,
        line("M30 58Q38 74 32 90M50 52Q62 66 58 84", dark(color), 3),
    )


def paw(color=WOOD):
    toes = solid(circle(63, 28, 10, 14), color) + solid(circle(83, 48, 9, 12), color)
    return both(toes) + solid(sym("M50 48C66 48 68 62 76 70C84 90 62 92 50 87"), color)


def target():
    return solid(
        circle(50, 50, 43),
        RED,
        flat(circle(50, 50, 32), CREAM) + flat(circle(50, 50, 21), RED) + flat(circle(50, 50, 10), YELLOW),
    )


def meat():
    bone = (
        rod("M46 54L22 78", BONE, 10)
        + solid(circle(15, 75, 8), BONE, depth=0.5)
        + solid(circle(25, 85, 8), BONE, depth=0.5)
    )
    marks = line("M58 30L66 38M68 24L76 32M52 42L60 50", "#7a3218", 3)
    return bone + solid("M30 56C32 20 62 -2 84 16C102 38 80 68 44 70Z", "#d9703a", marks, 1.5)


def potion(color=RED):
    flask = sym("M50 18L61 18L61 36C94 50 88 94 50 94")
    liquid = fade("M10 56Q30 48 50 55T90 54V96H10Z", light(color, 0.2), dark(color, 0.2)) + flat(
        circle(60, 70, 4) + circle(48, 80, 2.5), WHITE, 0.6
    )
    return (
        solid(box(41, 5, 18, 16, 3), WOOD)
        + solid(flask, "#cfe6f5", liquid)
        + solid(box(35, 17, 30, 8, 4), "#cfe6f5", depth=0.5)
        + line("M28 66Q27 52 38 46", WHITE, 4, 0.9)
    )


def hourglass():
    sand = flat("M32 32H68L50 52ZM26 86Q50 56 74 86Z", GOLD)
    glass = solid(sym("M50 14L74 14Q76 38 56 50Q76 62 74 86L50 86"), ICE, sand, 0.6)
    return glass + solid(box(18, 6, 64, 11, 5), WOOD) + solid(box(18, 83, 64, 11, 5), WOOD)


def chest(wood=WOOD, trim=GOLD, emblem=None):
    straps = both(solid(box(70, 10, 12, 84), trim, depth=0.5))
    planks = line("M8 34H92M8 70H92", dark(wood, 0.5), 1.6)
    lock = (
        solid(box(40, 42, 20, 24, 5), trim, depth=0.6)
        + flat(circle(50, 51, 3.6), INK)
        + line("M50 52V59", INK, 3)
    )
    return (
        solid(box(10, 48, 80, 40, 4), dark(wood, 0.15), planks + straps)
        + solid("M8 50V38Q8 16 30 16H70Q92 16 92 38V50Z", wood, planks + straps)
        + solid(box(6, 46, 88, 9, 3), trim, depth=0.5)
        + (emblem or lock)
    )


def book(color=VIOLET):
    return (
        solid(box(17, 20, 68, 72, 8), dark(color))
        + solid(box(22, 74, 61, 13, 4), CREAM, depth=0.4)
        + solid("M15 84V16Q15 8 24 8H85V74H26Q15 74 15 84Z", color, flat(box(15, 0, 13, 90), INK, 0.25))
        + at(big_star(), 56, 40, 0.42)
    )


def lantern(frame=GOLD):
    glass = solid(sym("M50 32L70 32Q82 58 68 82L50 82"), "#ffb84a", glow(50, 60, 34, "#fffbe0", 1), 0.3)
    return (
        rod(circle(50, 13, 8), frame, 3)
        + glass
        + at(flame(), 50, 60, 0.36)
        + solid(sym("M50 17Q64 18 76 35L50 35"), frame, depth=0.6)
        + solid(box(27, 80, 46, 11, 4), frame, depth=0.6)
    )


def web(color=WHITE):
    return around(line("M50 50V4M50 12Q60 25 77 23M50 26Q56 34 67 33M50 39Q53 42 58 42", color, 2.2), 8)


def shuriken(color=STEEL):
    return around(solid("M50 50L36 36L56 3L62 38Z", color, depth=0.5), 4, 15) + ball(50, 50, 10, RED)


def murko(mood="wide"):
    """The thief himself. Moods: wide, sad, glad."""
    body = (
        "M50 30Q42 20 52 4Q52 16 59 20Q62 26 58 31Q66 32 71 36L88 22Q92 40 84 52C96 80 78 94 50 94"
        "C22 94 4 80 16 52Q8 40 12 22L29 36Q38 30 50 30Z"
    )
    if mood == "glad":
        face = both(
            line("M57 62Q65 50 74 62", "#ffd45a", 4.5) + flat(circle(76, 71, 6, 3.5), PINK, 0.7)
        ) + flat("M43 70H57Q50 83 43 70Z", "#ffd45a")
    else:
        face = both(
            fade(circle(65, 60, 10, 12), "#fff0a8", "#ffb62e") + flat(circle(63.5, 61, 4.5, 6.5), SOOT)
        )
        face += flat(circle(61, 57, 2.2) + circle(34, 57, 2.2), WHITE)
        face += line("M46 79Q50 75 54 79" if mood == "sad" else "M46 76Q50 80 54 76", "#b79cf0", 2)
    if mood == "sad":
        face += both(flat("M53 45H78V58L56 49Z", "#392a60")) + at(drop(ICE), 74, 78, 0.13)
    return solid(body, "#35245e", depth=0.9) + face


def anvil(color="#7d86a8"):
    return solid(
        "M4 40H92V54Q68 56 66 68Q68 78 80 80V92H24V80Q38 78 38 68Q36 60 28 60Q10 56 4 40Z",
        color,
        flat(box(0, 40, 100, 7), WHITE, 0.35),
    )


def rune_stone(sign, color):
    stone = solid(
        "M30 7L68 5L87 28L89 72L70 94L28 93L12 72L13 28Z",
        mix("#565c7c", color, 0.16),
        glow(50, 50, 44, color, 0.6),
        1.6,
    )
    return (
        stone
        + line("M74 13L69 22L73 27M18 74L26 72", INK, 1.5, 0.6)
        + line(sign, INK, 10, 0.7)
        + line(sign, color, 6.5)
        + line(sign, WHITE, 2.2, 0.85)
    )
