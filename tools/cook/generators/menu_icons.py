"""Icons of the menus and the heads-up display, and the small pictures that stand within text."""
from generators import _motifs as m
from generators import _armor as armor
from generators import _weapons as weapons
from generators._palette import *
from generators._svg import *


def _stroke(d, width=13):
    return line(d, WHITE, width)


def _fill(d):
    return flat(d, WHITE) + line(d, WHITE, 4)


def _glyphs():
    chevron = _stroke("M20 65L50 33L80 65", 15)
    cog = polygon(
        polar(50, 50, r, 45 * i + a) for i in range(8) for r, a in ((31, -15), (42, -9), (42, 9), (31, 15))
    )
    return {
        "close": _stroke("M23 23L77 77M77 23L23 77", 16),
        "back": _stroke("M32 38H62C92 38 92 80 62 80H40") + _fill("M10 38L38 14V62Z"),
        "check": _stroke("M17 53L40 76L84 26", 16),
        "plus": _stroke("M50 18V82M18 50H82", 17),
        "minus": _stroke("M18 50H82", 17),
        "arrow_up": chevron,
        "arrow_right": at(chevron, turn=90),
        "arrow_down": at(chevron, turn=180),
        "arrow_left": at(chevron, turn=270),
        "info": flat(circle(50, 50, 43) + circle(50, 28, 7.5) + box(43, 42, 14, 36, 5), WHITE),
        "question": _stroke("M30 32C32 6 76 10 70 36C67 48 50 48 50 62") + _fill(circle(50, 85, 6)),
        "sort": _stroke("M26 18V70M54 24H88M54 48H78M54 72H66", 11) + _fill("M9 66H43L26 88Z"),
        "refresh": _stroke("M78 66A32 32 0 1 1 72 27") + _fill("M88 14V46H56Z"),
        "play": _fill("M26 14L86 50L26 86Z"),
        "skip": _fill("M10 22L44 50L10 78ZM44 22L78 50L44 78Z") + _stroke("M84 24V76", 10),
        "pause": _fill(box(22, 16, 18, 68, 3) + box(60, 16, 18, 68, 3)),
        "options": _fill(cog + circle(50, 50, 15)),
        "camera": _fill("M10 30H30L37 18H63L70 30H90V82H10Z" + circle(50, 54, 21))
        + flat(circle(50, 54, 11), WHITE),
        "sound": _fill("M10 38H26L48 18V82L26 62H10Z") + _stroke("M63 36Q73 50 63 64M75 22Q98 50 75 78", 8),
        "music": _stroke("M38 74V24L82 14V66", 9)
        + _fill("M38 24L82 14V28L38 38Z" + circle(26, 76, 14, 11) + circle(70, 68, 14, 11)),
        "language": _stroke(circle(50, 50, 39) + circle(50, 50, 17, 39) + "M15 37H85M15 63H85", 6.5),
        "cloud": shift(_fill(m.CLOUD), 0, 3),
        "mail": _fill(box(10, 22, 80, 56, 6)) + line("M14 28L50 57L86 28", INK, 5),
        "search": _stroke(circle(42, 42, 26), 11) + _stroke("M63 63L84 84", 15),
        "exit": _stroke("M50 14H16V86H50M42 50H70", 11) + _fill("M66 30L92 50L66 70Z"),
        "trash": _fill("M24 38H76L71 88H29Z")
        + _stroke("M18 25H82M42 14H58", 9)
        + line("M41 48V78M59 48V78", INK, 5),
    }


def _sack(color="#c08a50"):
    return (
        solid("M38 30L28 10Q40 16 50 9Q60 16 72 10L62 30Z", color)
        + solid(sym("M50 28L62 28C92 46 100 92 50 92"), color, depth=1.4)
        + rod("M37 30H63", RED, 5)
    )


def _heap(piece, places, scale):
    return "".join(at(piece, x, y, scale, (x * 7 + y * 3) % 40 - 20) for x, y in places)


def _piles(name, piece, holder):
    """Four amounts of a currency, each plainly more than the last."""
    open_chest = (
        solid(
            "M16 46L12 16Q12 8 22 8H78Q88 8 88 16L84 46Z",
            dark(holder, 0.4),
            line("M20 46L17 14H83L80 46", GOLD, 5),
        )
        + _heap(piece, [(50, 30), (35, 37), (65, 37), (22, 48), (78, 48), (41, 49), (59, 49)], 0.28)
        + solid(box(10, 54, 80, 34, 4), holder, both(solid(box(70, 50, 12, 44), GOLD, depth=0.5)))
        + solid(box(7, 52, 86, 9, 3), GOLD, depth=0.5)
        + ball(50, 63, 7, GOLD)
    )
    return {
        f"{name}_1": _heap(piece, [(64, 44), (38, 60)], 0.58),
        f"{name}_2": _heap(piece, [(50, 28), (35, 49), (65, 49), (21, 72), (79, 72), (50, 73)], 0.4),
        f"{name}_3": _sack(light(holder, 0.2))
        + at(piece, 50, 58, 0.34)
        + _heap(piece, [(17, 81), (83, 80), (66, 85)], 0.27),
        f"{name}_4": open_chest
        + _heap(piece, [(14, 85), (86, 85), (71, 88)], 0.22)
        + sparkle(76, 24, 9)
        + sparkle(26, 24, 6),
    }


def _gacha_box(color, emblem):
    return m.chest(
        color,
        GOLD,
        solid(circle(50, 56, 21), SOOT, edge=3)
        + line(circle(50, 56, 20), GOLD, 3)
        + at(emblem, 50, 56, 0.42),
    ) + sparkle(84, 20, 10)


def _screen():
    return (
        rod("M36 10L50 26L66 8", STEEL, 3)
        + solid(box(8, 24, 84, 64, 12), VIOLET)
        + solid(box(17, 33, 66, 46, 7), ICE, depth=0.5)
        + solid("M42 42L65 56L42 70Z", RED, depth=0.5)
    )


def _stairs():
    steps = "".join(
        solid(box(34 - 7 * i, 52 + 13 * i, 32 + 14 * i, 13, 2), light(STONE, 0.2 * i), depth=0.5)
        for i in range(3)
    )
    joints = line("M50 6V22M22 18L32 30M78 18L68 30M10 50H26M74 50H90", dark(STONE, 0.6), 2)
    return (
        solid("M10 90V46C10 -6 90 -6 90 46V90Z", STONE, joints)
        + fade("M26 90V48C26 12 74 12 74 48V90Z", INK, "#5a3a78")
        + steps
    )


def _bag():
    return (
        rod("M36 22C36 2 64 2 64 22", dark(WOOD), 5)
        + both(solid(box(76, 52, 17, 32, 6), dark(WOOD, 0.2)))
        + solid(box(17, 22, 66, 70, 15), WOOD)
        + solid(
            sym("M50 19L72 19Q85 20 85 44Q84 58 50 60"),
            "#cf8c4c",
            line("M23 42Q26 53 50 54Q74 53 77 42", CREAM, 1.5, 0.6),
        )
        + solid(box(44, 44, 12, 32, 4), dark(WOOD), depth=0.4)
        + rod(box(41, 55, 18, 13, 3), GOLD, 3)
    )


def _shop():
    awning = "".join(
        solid(
            f"M{18 + 12.8 * i:g} 12h12.8L{23.6 + 17.6 * i:g} 40c0 14 -17.6 14 -17.6 0Z",
            CREAM if i % 2 else RED,
            depth=0.5,
        )
        for i in range(5)
    )
    return (
        solid(box(16, 36, 68, 40), SOOT)
        + both(rod("M81 40V80", WOOD, 5))
        + at(m.potion(CYAN), 36, 61, 0.26)
        + at(m.coin(), 62, 62, 0.24)
        + solid(box(10, 70, 80, 21, 3), WOOD, line("M10 80H90", dark(WOOD), 2))
        + awning
    )


def _home():
    return (
        solid(box(66, 14, 13, 26), STONE)
        + solid("M20 48L50 22L80 48V90H20Z", CREAM)
        + solid("M50 7L95 50L86 59L50 26L14 59L5 50Z", RED)
        + solid("M38 90V70C38 54 62 54 62 70V90Z", WOOD)
        + ball(50, 45, 6, GOLD)
    )


def _scroll():
    return (
        solid(box(21, 14, 58, 70), CREAM, line("M32 34H68M32 46H68M32 58H50", WOOD, 4))
        + solid(box(12, 7, 76, 15, 7), "#e2c48c")
        + solid(box(12, 78, 76, 15, 7), "#e2c48c")
        + solid(star(70, 70, 17, 14, 10), RED)
        + line("M63 70L68 76L77 65", CREAM, 3.5)
    )


def _hand():
    d = (
        "M34 54V14C34 3 50 3 50 14V38C52 31 63 32 63 42C66 36 75 38 75 47C79 42 87 45 87 53C88 70 82 76 78 84H42"
        "C32 76 22 66 14 56C9 46 22 42 34 58Z"
    )
    return solid(d, WHITE, line("M50 38V52M63 42V54M75 47V56", SLATE, 2.5)) + solid(
        box(38, 81, 44, 13, 5), GOLD, depth=0.6
    )


def _trophy():
    return (
        both(rod("M72 20H88Q90 46 66 50", GOLD, 5))
        + solid(sym("M50 9L76 9C78 44 68 56 56 61Q55 72 66 78L50 78"), GOLD, depth=1.3)
        + solid(box(26, 77, 48, 16, 3), WOOD)
        + flat(star(50, 33, 14, 6.5), CREAM)
    )


def _in_colour():
    sword = weapons.sword(PLAIN, 1)
    ban = rod(circle(50, 50, 41) + "M21 21L79 79", RED, 8)
    return {
        "bag": _bag(),
        "shop": _shop(),
        "home": _home(),
        "quest": _scroll(),
        "hand": _hand(),
        "trophy": _trophy(),
        "stairs": _stairs(),
        "rune": m.rune_stone("M40 28V74M40 28L62 41L40 53L63 74", CYAN),
        "hero": armor.full_helm(PLAIN._replace(rank=2, cloth=RED)),
        "lock": rod("M31 46V32C31 4 69 4 69 32V46", STEEL, 9)
        + solid(box(16, 42, 68, 50, 10), GOLD)
        + flat(circle(50, 62, 8), INK)
        + line("M50 64V78", INK, 7),
        "anvil": m.anvil()
        + at(m.burst(), 44, 30, 0.3)
        + at(rod("M50 30V96", WOOD, 9) + solid(box(24, 10, 52, 28, 5), STEEL), 68, 22, 0.5, -65),
        "ad": _screen(),
        "no_ads": at(_screen(), 50, 48, 0.68) + ban,
        "book": m.book(),
        "card": at(solid(box(22, 10, 56, 80, 7), BLUE), 39, 50, 0.9, -14)
        + at(
            solid(box(22, 10, 56, 80, 7), GOLD)
            + solid(box(28, 16, 44, 68, 4), VIOLET)
            + at(m.big_star(), scale=0.38),
            60,
            52,
            0.92,
            10,
        ),
        "map": solid(
            "M8 22L36 13L64 23L92 14V78L64 87L36 77L8 86Z",
            "#efd9a4",
            flat("M36 13L64 23V87L36 77Z", WOOD, 0.3),
        )
        + line("M20 70Q28 44 42 56T64 48", WOOD, 3.5)
        + line("M68 32L82 46M82 32L68 46", RED, 5),
        "gift": both(solid("M50 32C56 2 88 8 74 30Z", GOLD))
        + solid(box(16, 44, 68, 47, 4), RED)
        + solid(box(10, 30, 80, 19, 4), RED)
        + solid(box(42, 30, 16, 61), GOLD, depth=0.6),
        "heart": m.heart(),
        "mana": m.drop(),
        "stamina": m.meat(),
        "skull": m.skull(),
        "star": m.big_star(),
        "shield_physical": m.shield(
            ORANGE, STEEL, at(flat(sym("M50 -6L62 10L62 62L80 62L80 76L58 76L58 100L50 100"), CREAM))
        ),
        "shield_magical": m.shield("#22b4dc", ICE, sparkle(50, 50, 56)),
        "sword": at(sword, scale=1.12, turn=45),
        "magic": m.comet(CYAN, ICE),
        "boot": armor.winged_boot(PLAIN),
        "xp": solid(star(50, 50, 46, 40, 6), GREEN) + rod("M31 48L50 30L69 48M31 70L50 52L69 70", YELLOW, 8),
        "power": both(at(sword, scale=1.1, turn=45)),
        "alert": solid(circle(50, 50, 43), RED)
        + line("M50 26V54", WHITE, 13)
        + flat(circle(50, 74, 7.5), WHITE),
        "hourglass": m.hourglass(),
        "chest": m.chest(),
        "key": at(
            rod("M50 38V94M50 88H66M50 74H63", GOLD, 8)
            + solid(circle(50, 22, 21) + circle(50, 22, 9), GOLD, depth=0.6),
            turn=45,
        ),
        "campfire": both(rod("M16 76L84 88", WOOD, 11)) + at(m.flame(), 50, 42, 0.8),
        "potion_hp": m.potion(RED),
        "potion_mp": m.potion(BLUE),
        "murko": m.murko(),
        "gold": m.coin(),
        "gem": m.gem(),
    }


def _wares():
    return {
        **_piles("gold", m.coin(), WOOD),
        **_piles("gem", m.gem(), "#4a58b8"),
        "box_unique": m.chest(VIOLET, STEEL),
        "box_legend": _gacha_box(RED, m.big_star()),
        "box_legendWeapon": _gacha_box(ORANGE, at(weapons.sword(PLAIN, 3), turn=45)),
        "box_legendArmor": _gacha_box(BLUE, armor.cuirass(PLAIN)),
        "box_legendAcc": _gacha_box(TEAL, armor.solitaire(TIERS[2])),
    }


def _empty_slots():
    grey = Tier(1, *["#8490b0"] * 5)
    drawings = {
        "weapon": at(weapons.sword(grey, 1), scale=1.1, turn=45),
        "head": armor.full_helm(grey),
        "body": armor.cuirass(grey),
        "hand": armor.glove(grey),
        "foot": armor.boot(grey),
        "neck": armor.drop_pendant(grey),
        "ring": armor.solitaire(grey),
    }
    return {name: faint(at(drawing, scale=0.9), 0.45) for name, drawing in drawings.items()}


# Pixels at the largest that a screen of 720 by 1280 draws them, no more: the shop's cards show a box or a
# pile of gems at 168 and a pile of gold at 200, and an empty slot of the worn gear shows its hint at 68.
WARE_SIZES = {"gold": 200, "gem": 168, "box": 168}
SLOT_HINT_SIZE = 72


def _ware(name, drawing):
    """Only the shop shows them: each keeps a page of its own, out of the one that every screen reads."""
    drawn = icon(drawing, WARE_SIZES[name.partition("_")[0]])
    return drawn.replace("<svg ", '<svg data-alone="true" ', 1)


def generate():
    coloured = _in_colour()
    for name, drawing in {**_glyphs(), **coloured}.items():
        yield f"sprite/icon/ui/{name}", icon(drawing)
    for name, drawing in _wares().items():
        yield f"sprite/icon/ui/{name}", _ware(name, drawing)
    for name, drawing in _empty_slots().items():
        yield f"sprite/icon/slot/{name}", document(drawing, SLOT_HINT_SIZE)
    inline = {
        "gold": "gold",
        "gold_s": "gold",
        "dia": "gem",
        "dia_s": "gem",
        "chest_s": "chest",
        "floor": "stairs",
        "floor_s": "stairs",
        "mpCost": "mana",
        "mpCost_s": "mana",
        "coolTime": "hourglass",
        "stemina": "stamina",
    }
    for name, source in inline.items():
        yield f"sprite/inline/{name}", icon(coloured[source], 64)
