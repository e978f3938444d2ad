"""Icons of skills, passives, cards, runes, buffs and sets. Each family has a backing of its own shape."""
from generators import _armor as armor
from generators import _motifs as m
from generators import _weapons as weapons
from generators._palette import *
from generators._svg import *

SWORD, KNIFE, BOW = weapons.sword(PLAIN, 1), weapons.dagger(PLAIN, 1), weapons.bow(PLAIN, 2)
DUSK, BLOOD, MOSS, EMBER, SEA = "#5a3fa8", "#b02a44", "#3f8a48", "#c8501e", "#2468b8"


def _several(drawing, *places):
    """Copies of a drawing; a place is (x, y, scale) or (x, y, scale, turn)."""
    return "".join(at(drawing, *place) for place in places)


def _fan(drawing, turns, scale, x=16, y=84, reach=46):
    return "".join(at(drawing, *polar(x, y, reach, turn), scale, turn) for turn in turns)


def _streaks(d, color=WHITE):
    return line(d, color, 3.5)


def _bull():
    head = solid(sym("M50 24L70 28Q78 48 66 70L50 74"), WOOD) + solid(
        circle(50, 72, 19, 14), "#e0a880", depth=0.7
    )
    side = at(m.horn(), 78, 26, 0.36) + solid("M70 42Q84 38 90 48Q80 56 70 52Z", WOOD, depth=0.5)
    return (
        both(side)
        + head
        + both(flat("M54 52L68 42Q68 56 54 52Z", YELLOW) + flat(circle(58, 71, 3), INK))
        + rod("M43 77C38 96 62 96 57 77", GOLD, 3)
    )


def _bear():
    ears = both(solid(circle(76, 25, 14), WOOD, flat(circle(75, 27, 7), dark(WOOD))))
    snout = solid(circle(50, 68, 19, 17), "#ecc596", depth=0.7) + flat(
        "M41 57H59Q58 66 50 67Q42 66 41 57ZM39 73Q50 68 61 73Q50 88 39 73Z", INK
    )
    eyes = both(
        flat(circle(66, 47, 4.5), INK) + line("M57 43L73 37", INK, 3.5) + flat("M53 71H59L56 78Z", WHITE)
    )
    return ears + solid(sym("M50 18C76 18 86 38 88 62Q80 88 50 90"), WOOD, depth=1.4) + snout + eyes


def _owl():
    eyes = both(
        solid(circle(67, 47, 18), CREAM, depth=0.4) + ball(66, 47, 11, GOLD) + flat(circle(66, 48, 5.5), INK)
    )
    return (
        solid(
            sym("M50 24Q70 22 86 10Q98 84 50 91"), WOOD, line("M34 74l6 6l5 -6l5 7l5 -7l5 6l6 -6", CREAM, 2.5)
        )
        + eyes
        + solid("M50 52L57 59L50 72L43 59Z", ORANGE, depth=0.4)
    )


def _dragon():
    head = solid("M2 30L18 22L12 6L32 20Q42 22 46 30L58 36L54 44L32 46L48 56L42 62L20 58L2 68Z", GREEN)
    return (
        flip(at(m.comet(), 34, 62, 0.68, 80))
        + head
        + flat("M26 29L38 33Q29 39 26 29Z", YELLOW)
        + flat("M40 45L44 51L47 44Z", WHITE)
    )


def _whirl():
    rings = ((52, 86, 9), (46, 74, 16), (47, 59, 24), (52, 42, 33), (50, 24, 42))
    funnel = "".join(solid(circle(x, y, r, 5 + r / 5), ICE, depth=0.6) for x, y, r in rings) + flat(
        circle(50, 22, 28, 6), SEA, 0.7
    )
    return funnel + at(SWORD, 66, 56, 0.66, 70)


def _war_horn():
    return at(m.horn(GOLD), 42, 56, 0.76, 190) + _streaks("M70 34Q78 44 74 56M80 24Q94 42 86 64", YELLOW)


def _wisp():
    face = both(flat(circle(61, 64, 4.5, 7), INK)) + line("M46 76Q50 80 54 76", INK, 2.5)
    return solid(m.FLAME, CYAN, glow(50, 68, 36, WHITE, 1)) + face + sparkle(16, 22, 8) + sparkle(84, 16, 6)


def _skills():
    boomerang = solid(
        "M10 34Q8 20 24 20L70 16Q86 16 84 32L80 78Q78 92 66 88Q60 84 61 76L60 40L22 42Q12 42 10 34Z",
        "#e0a050",
        line("M28 16V46M38 16V46M56 62H88M56 72H88", RED, 4),
    )
    missile = m.comet(PINK, "#ffd0f0")
    return {
        "fireball": (BLOOD, m.comet()),
        "piercingArrow": (
            MOSS,
            _several(line(circle(50, 50, 36, 12), YELLOW, 7), (42, 58, 0.8, 45), (58, 42, 0.55, 45))
            + at(m.arrow(), scale=1.15, turn=45),
        ),
        "boomerang": (TEAL, at(boomerang, 52, 48, 0.9) + _streaks("M16 56Q20 78 44 82M30 56Q32 66 44 68")),
        "fanOfKnives": (DUSK, _fan(KNIFE, (-48, 48, -24, 24, 0), 0.66, 50, 88, 42)),
        "tripleShot": (MOSS, _fan(m.arrow(ORANGE), (18, 72, 45), 0.8)),
        "frostNova": (SEA, around(at(m.shard(), 50, 17, 0.34), 8) + at(m.snowflake(), scale=0.5)),
        "shrapnel": (
            EMBER,
            at(m.burst(GOLD), scale=0.62) + around(solid("M46 6L60 14L48 25L42 16Z", STEEL, depth=0.4), 7),
        ),
        "poisonCloud": (
            DUSK,
            at(m.cloud(LIME), 50, 48, 1)
            + at(m.skull(), 48, 52, 0.36)
            + _several(m.drop(LIME), (30, 85, 0.16), (66, 86, 0.18)),
        ),
        "thunderhead": (
            SEA,
            _several(m.bolt(), (38, 70, 0.5), (66, 66, 0.42)) + at(m.cloud("#8088b0"), 50, 34, 0.9),
        ),
        "cleave": (BLOOD, m.swoosh(YELLOW) + at(SWORD, 42, 58, 0.86, 45)),
        "groundSlam": (
            EMBER,
            line(circle(50, 76, 42, 13), YELLOW, 5)
            + at(m.burst(), 50, 70, 0.5)
            + at(armor.fist(PLAIN), 50, 40, 0.72, 180),
        ),
        "dragonBreath": (BLOOD, _dragon()),
        "magicMissile": (
            DUSK,
            _several(missile, (30, 32, 0.46, 180), (68, 70, 0.46, 180), (62, 36, 0.6, 180)),
        ),
        "snipe": (
            MOSS,
            line(circle(50, 50, 33) + "M50 6V26M50 74V94M6 50H26M74 50H94", YELLOW, 6)
            + at(m.skull(), scale=0.42),
        ),
        "crescentWave": (TEAL, _several(m.swoosh(ICE), (34, 64, 0.5), (52, 48, 0.95))),
        "iceLance": (
            SEA,
            _several(m.shard(CYAN), (24, 50, 0.42, 45), (52, 78, 0.42, 45))
            + at(m.shard(), scale=1.15, turn=45),
        ),
        "forkedLightning": (
            DUSK,
            _several(m.bolt(CYAN), (26, 58, 0.62, 22), (76, 60, 0.62, -50)) + at(m.bolt(), 52, 50, 0.95, -12),
        ),
        "meteorShower": (
            DUSK,
            _several(
                m.comet(head=at(m.rock(WOOD), 35, 65, 0.46)), (28, 28, 0.42), (74, 70, 0.42), (48, 54, 0.74)
            ),
        ),
        "arrowRain": (SEA, _several(m.arrow(), (24, 40, 0.62, 195), (78, 44, 0.62, 195), (50, 56, 0.8, 195))),
        "bullRush": (BLOOD, _bull()),
        "sparkShower": (
            DUSK,
            at(m.burst(YELLOW, WHITE), 32, 68, 0.5)
            + _fan(m.comet(GOLD), (0, 45, 90), 0.3, 30, 70, 48)
            + sparkle(48, 38, 7)
            + sparkle(66, 56, 7),
        ),
        "rockfall": (
            EMBER,
            _streaks("M30 8V26M44 6V20M76 8V18")
            + _several(m.rock(), (76, 38, 0.32, 40), (40, 60, 0.66), (78, 78, 0.22, 90)),
        ),
        "shadowStrike": (
            BLOOD,
            _several(weapons.dagger(Tier(2, *[DUSK] * 5), 2), (30, 36, 0.8, 45), (64, 68, 0.8, 45))
            + at(weapons.dagger(PLAIN, 2), 50, 48, 1.15, 45),
        ),
        "secondWind": (
            MOSS,
            both(at(m.wing(), 77, 40, 0.42)) + at(m.heart(), 50, 56, 0.62) + at(m.cross(WHITE), 50, 55, 0.26),
        ),
        "riposte": (
            SEA,
            at(m.shield(RED), 40, 52, 0.78) + at(SWORD, 62, 50, 0.9, 25) + at(m.burst(), 76, 20, 0.26),
        ),
        "whirlwind": (TEAL, _whirl()),
        "bombTrail": (EMBER, _several(m.bomb(), (20, 26, 0.3), (34, 46, 0.44), (62, 60, 0.68))),
        "runAndShoot": (
            TEAL,
            at(armor.winged_boot(PLAIN), 42, 66, 0.6)
            + _several(m.arrow(), (46, 22, 0.62, 80), (70, 42, 0.5, 80)),
        ),
        "warCry": (BLOOD, _war_horn()),
        "owlEye": (DUSK, _owl()),
        "bearForm": (MOSS, _bear()),
        "wispForm": (DUSK, _wisp()),
    }


def _passives():
    spikes = around(solid("M41 22L50 1L59 22Z", STEEL, depth=0.4), 8)
    rising = at(m.rise(), 78, 72, 0.36)
    well = solid(
        box(16, 58, 68, 32, 5), STONE, line("M16 74H84M38 58V74M62 58V74M50 74V90", dark(STONE, 0.6), 2.5)
    )
    lotus = _fan(solid(sym("M50 6Q90 50 50 94"), PINK, edge=3), (-70, 70, -36, 36, 0), 0.56, 50, 82, 24)
    berries = (
        at(m.leaf(), 66, 30, 0.55, 40)
        + ball(34, 50, 18, RED)
        + ball(66, 64, 18, RED)
        + ball(40, 76, 16, PINK)
    )
    return {
        SEA: {
            "ironSkin": armor.cuirass(PLAIN),
            "stoutHeart": m.heart() + rising,
            "heavyHand": armor.fist(PLAIN),
            "spikedArmor": spikes + at(m.shield(SLATE), scale=0.72),
            "lastStand": m.shield(CREAM, GOLD, m.heart()) + line("M58 12L50 28L58 36L48 50", INK, 3),
            "shieldBash": at(m.burst(), 66, 36, 0.66) + at(m.shield(), 40, 58, 0.74, -15),
        },
        BLOOD: {
            "backstab": at(m.skull(), 42, 62, 0.66) + at(KNIFE, 64, 32, 0.8, 220),
            "keenEdge": at(KNIFE, scale=1.2, turn=45) + sparkle(66, 28, 20, YELLOW),
            "lightFeet": armor.winged_boot(PLAIN._replace(cloth=GOLD)),
            "pickpocket": at(m.coin(), 66, 30, 0.52) + at(armor.glove(PLAIN), 42, 60, 0.76, 15),
            "venomBlade": at(weapons.dagger(PLAIN._replace(metal=LIME), 3), 46, 48, 1.15, 45)
            + at(m.drop(LIME), 76, 64, 0.36),
            "hiddenKnives": _fan(KNIFE, (-32, 32, 0), 0.85, 50, 96, 48),
        },
        DUSK: {
            "deepWell": well + at(m.drop(), 50, 34, 0.62),
            "meditation": lotus + at(m.drop(CYAN), 50, 17, 0.28),
            "spellcraft": m.book(BLUE),
            "runeWard": m.shield("#22b4dc", ICE, sparkle(50, 50, 56)),
            "manaSiphon": around(at(m.swoosh(CYAN), 58, 41, 0.72), 2) + at(m.drop(), scale=0.52),
            "staticCharge": ball(50, 52, 34, BLUE) + m.bolt(),
        },
        MOSS: {
            "longShot": at(BOW, scale=1.05, turn=45),
            "bullseye": at(m.target(), 46, 54, 0.88) + at(m.arrow(BLUE), 68, 32, 0.66, 225),
            "forager": berries,
            "herbLore": _fan(m.leaf(LIME), (-42, 42, 0), 0.68, 50, 88, 34) + at(m.cross(RED), 74, 76, 0.3),
            "partingShot": rod("M22 84C2 50 26 30 50 36", YELLOW, 5) + at(m.arrow(), 58, 52, 0.95, 60),
            "cornered": m.paw(ORANGE) + line("M36 8V16M64 8V16M12 30L15 37M88 30L85 37", CREAM, 5),
        },
    }


def _cards():
    legs = both(rod("M58 52Q74 36 82 44M60 58Q78 52 86 62M58 64Q74 68 78 80", SLATE, 3))
    feelers = both(rod("M53 26Q56 12 68 10", CREAM, 2))
    spider = (
        legs + ball(50, 48, 17, VIOLET) + solid(circle(50, 68, 11), SLATE) + both(ball(55, 68, 3.6, YELLOW))
    )
    moth_wing = solid("M52 52Q86 54 80 78Q62 92 52 60Z", PINK) + solid(
        "M52 46Q68 12 94 22Q96 56 52 56Z", CREAM, flat(circle(76, 36, 8), ORANGE)
    )
    moth = (
        both(moth_wing)
        + feelers
        + solid(circle(50, 58, 8, 22), YELLOW)
        + solid(circle(50, 32, 9), CREAM)
        + both(flat(circle(54, 32, 2), INK))
    )
    beetle = (
        legs
        + rod("M50 30Q50 16 62 14", BONE, 3)
        + at(m.burst(), 66, 13, 0.26)
        + solid(circle(50, 78, 13), SOOT)
        + ball(50, 52, 26, RED)
        + line("M50 27V78", INK, 2.5)
        + both(flat(circle(63, 56, 5), INK) + ball(56, 83, 3.6, YELLOW))
    )
    goblet = (
        solid(sym("M50 26L76 26C76 52 64 58 55 62L55 80L70 91L50 91"), GOLD)
        + solid(circle(50, 27, 26, 7), BLOOD, depth=0.4)
        + rod("M36 33V44", RED, 5)
        + ball(54, 46, 6, RED)
        + at(m.drop(RED), 50, 14, 0.22)
    )
    sprout = (
        at(m.leaf(LIME), 68, 50, 0.36, 60)
        + at(m.leaf(LIME), 32, 36, 0.32, -55)
        + SWORD
        + rod("M42 62Q66 52 52 44Q36 38 56 26", GREEN, 3)
    )
    return {
        "strangeMeteor": (DUSK, m.comet(VIOLET, PINK, at(m.big_star(), 35, 62, 0.6, 12))),
        "spiderMan": (TEAL, m.web() + spider),
        "frostWindProtect": (
            SEA,
            armor.mantle(TIERS[1]._replace(cloth=CYAN)) + at(m.snowflake(), 50, 68, 0.42),
        ),
        "hellFootstep": (
            BLOOD,
            _several(m.flame(), (24, 62, 0.52, -20), (42, 46, 0.84, -20))
            + at(armor.boot(PLAIN), 58, 60, 0.7),
        ),
        "twinkleFairy": (DUSK, moth),
        "revengeShuriken": (BLOOD, m.shuriken()),
        "arrowRainSupport": (
            MOSS,
            _several(m.arrow(), (26, 62, 0.55, 190), (50, 68, 0.6, 190), (74, 62, 0.55, 190))
            + at(m.cloud(), 50, 28, 0.78),
        ),
        "bombBeetle": (EMBER, beetle),
        "glassCannon": (
            SEA,
            m.heart(ICE) + line("M50 28L44 44L58 54L48 68L52 86M58 54L74 50M44 44L30 52", SEA, 2.5),
        ),
        "vampire": (BLOOD, both(at(m.bat(), 80, 62, 0.34, 15)) + goblet),
        "growingSword": (MOSS, at(sprout, scale=1.05, turn=20)),
    }


RUNES = {
    "might": (ORANGE, "M32 29H68V47H32ZM50 47V76"),
    "grace": (LIME, "M62 26Q30 32 46 48T38 74M60 56L68 66"),
    "wit": (CYAN, "M28 50Q50 24 72 50Q50 76 28 50M50 47V53"),
    "grit": (GOLD, "M30 72H70L50 40ZM36 28H64"),
    "life": (RED, "M50 74L31 46Q38 22 50 42Q62 22 69 46Z"),
    "mending": (PINK, "M50 26V74M30 50H70M34 32L36 34M66 68L64 66"),
    "spirit": ("#6aa4ff", "M50 26L66 56C68 80 32 80 34 56Z"),
    "flow": (TEAL, "M30 42Q40 28 50 40T70 36M30 64Q40 50 50 62T70 58"),
    "edge": (ORANGE, "M34 72L68 28V46M32 52L52 68"),
    "spark": (CYAN, "M50 26Q52 48 72 50Q52 52 50 74Q48 52 28 50Q48 48 50 26"),
    "luck": (YELLOW, "M50 26L68 50L50 74L32 50ZM50 49V51"),
    "ruin": (RED, "M32 30L68 70M68 30L56 43M44 57L32 70M50 24V30M50 70V76"),
    "guard": (STEEL, "M33 31H67Q68 62 50 75Q32 62 33 31M50 31V54"),
    "feast": (LIME, "M50 26V76M35 33L50 46L65 33M35 51L50 64L65 51"),
    "shadow": ("#b88aff", "M60 28C22 26 22 76 64 71C44 62 44 40 60 28"),
    "fortune": (GOLD, "M32 68L29 36L42 50L50 30L58 50L71 36L68 68Z"),
}


def _buffs():
    snail = (
        solid("M6 84Q30 70 68 70L72 44Q84 34 92 46Q96 84 76 86Z", LIME)
        + rod("M78 42L74 26M87 42L92 26", LIME, 3)
        + solid(
            circle(42, 50, 29),
            ORANGE,
            line("M42 50q8 -2 8 6q-4 12 -18 4q-10 -16 8 -24q18 -4 24 14", dark(ORANGE, 0.6), 4),
        )
    )
    dizzy = line(circle(50, 54, 38, 18), WHITE, 6) + _several(
        m.big_star(YELLOW), (24, 38, 0.42), (78, 40, 0.36), (52, 70, 0.54)
    )
    harmful = {
        "fire": m.flame(),
        "ice": m.snowflake(),
        "poison": m.drop(LIME) + at(m.skull(), 50, 63, 0.42),
        "stun": dizzy,
        "slow": snail,
        "noHeal": m.heart(PINK) + rod("M16 14L84 86", WHITE, 9),
        "weak": at(SWORD, 42, 46, 1.05, 45) + at(m.rise(RED), 72, 70, 0.5, 180),
    }
    helpful = {
        "rb": ball(50, 50, 44, ICE) + sparkle(52, 52, 32, GOLD),
        "rage": at(SWORD, 42, 46, 1.05, 45) + at(m.rise(ORANGE), 72, 70, 0.5),
        "haste": armor.winged_boot(PLAIN),
        "regen": m.cross(LIME),
        "guard": m.shield(),
        "focus": m.eye(CYAN),
    }
    return {"#8a2238": harmful, "#24784a": helpful}


def _sets():
    plates = line(polygon(polar(50, 50, 19, 60 * i) for i in range(6)), INK, 4) + around(
        line("M50 31V4", INK, 4), 6
    )
    limbs = solid(circle(50, 13, 12, 14), LIME) + both(
        solid(circle(81, 34, 11), LIME) + solid(circle(76, 82, 11), LIME)
    )
    thorns = (
        around(solid("M41 22L56 1L59 24Z", CREAM, depth=0.4), 7)
        + rod(circle(50, 50, 25), GREEN, 11)
        + ball(50, 50, 11, RED)
    )
    return {
        "attack": (ORANGE, both(at(weapons.sword(PLAIN, 3), turn=45))),
        "critChance": (GOLD, m.eye(RED)),
        "dmgReduce": (GREEN, limbs + at(solid(circle(50, 50, 42), WOOD, plates, 1.5), 50, 55, 0.8)),
        "dmgRefl": (PINK, thorns),
        "magic": (CYAN, m.big_star(WHITE)),
        "suck": (VIOLET, at(m.bat(RED), scale=1.15)),
    }


def _backed(shape, color, drawing, scale, rim=None):
    """A drawing on a lit backing, optionally within a metal rim."""
    backing = (
        fade(box(0, 0, 100, 100), dark(color, 0.25), dark(color, 0.68))
        + glow(50, 46, 62, light(color, 0.3), 0.95)
        + rays(50, 48, 80, WHITE, 0.07)
    )
    edge = (
        rod(shape, rim, 3.6)
        if rim
        else clip(shape, line(shape, light(color, 0.3), 6, 0.6)) + line(shape, INK, 2.4)
    )
    return clip(shape, backing) + edge + outlined(at(drawing, scale=scale), 1.1)


# Pixels at the largest that a screen of 720 by 1280 draws them, no more: a rune at 104 on its page, and a skill
# or a passive at 100 in the level-up's slots (an item slot shows its icon at 0.78 of its side).
ICON_SIZE = 104


def generate():
    for code, (color, drawing) in _skills().items():
        yield f"sprite/icon/skill/{code}", document(
            _backed(box(2, 2, 96, 96, 16), color, drawing, 0.86), ICON_SIZE
        )
    for color, passives in _passives().items():
        for code, drawing in passives.items():
            yield f"sprite/icon/passive/{code}", document(
                _backed(circle(50, 50, 46), color, drawing, 0.72, STEEL), ICON_SIZE
            )
    for code, (color, drawing) in _cards().items():
        corners = around(ball(10, 10, 4, light(color, 0.2)), 4)
        yield f"sprite/icon/card/{code}", document(
            _backed("M16 4H84L96 16V84L84 96H16L4 84V16Z", color, drawing, 0.8, GOLD) + corners, 256
        )
    for code, (color, sign) in RUNES.items():
        yield f"sprite/icon/rune/{code}", icon(m.rune_stone(sign, color), ICON_SIZE)
    for color, buffs in _buffs().items():
        for code, drawing in buffs.items():
            yield f"sprite/icon/buff/{code}", document(
                _backed(box(2, 2, 96, 96, 24), color, drawing, 0.8), 64
            )
    for code, (color, drawing) in _sets().items():
        yield f"sprite/series/{code}", document(
            _backed(polygon(polar(50, 50, 46, 60 * i) for i in range(6)), color, drawing, 0.66, light(color))
        )
