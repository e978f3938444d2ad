"""Everything worn but weapons: six shapes for each part, drawn from a `Tier`'s materials."""
from generators import _motifs as m
from generators._palette import BONE, CREAM
from generators._svg import *
from generators._weapons import jewel


def _from_tier(t, rank, drawing):
    return drawing if t.rank >= rank else ""


def _wings(t, x, y, scale=0.3):
    """The mark of the top tier."""
    return _from_tier(t, 3, both(at(m.wing(t.trim), x, y, scale)))


def _piping(t, d, width=3):
    return rod(d, t.metal if t.rank == 3 else t.trim, width)


def _fur(x, y, w, h):
    tufts = "q-{0:g} 9 -{1:g} 0".format(w / 10, w / 5) * 5
    return solid(
        f"M{x} {y}Q{x + w / 2} {y - 7} {x + w} {y}q5 {h / 2} 0 {h}{tufts}q-5 {-h / 2} 0 {-h}Z",
        CREAM,
        depth=0.7,
    )


def cap(t):
    seams = line("M50 20V62M50 20Q28 34 30 62M50 20Q72 34 70 62", dark(t.hide, 0.5), 1.8)
    return (
        _wings(t, 82, 38)
        + both(solid("M64 60H84Q88 84 74 88Q64 82 64 60Z", t.cloth))
        + ball(50, 17, 6, t.trim)
        + solid(sym("M50 20C74 20 85 38 85 62L50 62"), t.hide, seams)
        + solid("M12 56Q50 46 88 56V69Q50 59 12 69Z", t.metal, depth=0.6)
        + both(ball(75, 60, 2.5, t.trim))
        + jewel(t, 50, 57, 7)
    )


def hood(t):
    opening = sym("M50 28Q70 38 71 56Q66 72 50 77")
    return (
        solid(sym("M50 60L74 62Q88 74 92 86L70 85L50 95"), dark(t.cloth, 0.2))
        + solid(sym("M50 5C72 14 86 38 84 58Q78 78 50 83"), t.cloth, depth=1.3)
        + fade(opening, INK, dark(t.cloth, 0.75))
        + _piping(t, opening)
        + _from_tier(t, 3, both(flat("M54 56L65 50Q64 60 54 56Z", t.metal)))
        + jewel(t, 50, 82, 6)
        + _from_tier(t, 2, at(m.shard(t.gem), 50, 23, 0.2))
    )


def full_helm(t):
    plume = _from_tier(t, 2, solid("M46 24C38 0 74 -2 88 18Q78 14 76 20Q66 14 56 26Z", t.cloth, depth=0.6))
    return (
        _wings(t, 83, 42)
        + plume
        + solid(sym("M50 17C72 17 80 32 80 48L82 82L50 94"), t.metal, depth=1.3)
        + flat(sym("M50 51L74 46L73 57L50 61"), INK)
        + both(line("M61 69V79M69 67V76", INK, 2.6))
        + _piping(t, "M21 42L50 46L79 42", 4)
        + solid(sym("M50 16L54 18L54 90L50 94"), t.trim, depth=0.3)
        + jewel(t, 50, 42, 5.5)
    )


def horned_helm(t):
    return (
        both(at(m.horn(BONE if t.rank < 3 else t.gem), 80, 33, 0.34 + 0.04 * t.rank))
        + both(solid("M62 62H80L78 80L64 90Z", t.metal))
        + solid(sym("M50 24C70 24 80 40 80 64L50 64"), t.metal)
        + solid(box(17, 56, 66, 12, 4), t.trim, depth=0.5)
        + solid(sym("M50 18L56 28L55 78L50 85"), t.trim, depth=0.4)
        + both(ball(71, 62, 2.5, t.metal))
        + jewel(t, 50, 60, 6)
    )


def pointed_hat(t):
    stars = _from_tier(t, 2, sparkle(52, 36, 7, t.trim) + sparkle(42, 48, 4, t.trim))
    return (
        solid(circle(50, 73, 45, 16), dark(t.cloth, 0.15))
        + _from_tier(t, 3, line(circle(50, 73, 41, 13), t.metal, 2.5))
        + solid("M26 70Q32 24 54 8Q76 6 86 30Q72 22 65 26Q68 50 75 70Q50 82 26 70Z", t.cloth, stars)
        + solid("M28 58Q50 68 72 58L75 70Q50 82 26 70Z", t.hide if t.rank == 1 else t.metal, depth=0.5)
        + jewel(t, 50, 69, 7)
        + jewel(t, 86, 33, 4.5)
    )


def crown(t):
    top = 40 - 8 * t.rank
    velvet = _from_tier(t, 2, solid(sym("M50 28Q84 28 80 66L50 66"), t.cloth))
    return (
        velvet
        + solid(sym(f"M50 {top}L65 54L89 {top + 12}L81 76Q66 84 50 84"), t.metal)
        + _piping(t, "M19 76Q50 89 81 76", 6)
        + both(ball(89, top + 10, 5, t.trim) + jewel(t, 70, 66, 4))
        + ball(50, top - 2, 6, t.trim)
        + ball(50, 63, 4 + 1.5 * t.rank, t.gem)
    )


_TORSO = sym("M50 22Q60 22 62 12L76 17L74 48Q70 60 72 66L77 88Q64 93 50 93")


def _sleeves(color, detail=""):
    return both(solid("M70 15Q88 20 95 46L78 54L68 38Z", color, detail))


def _belt(t, y=64):
    return (
        solid(box(26, y, 48, 9, 2), dark(t.hide, 0.2), depth=0.4)
        + solid(box(43, y - 2, 14, 13, 3), t.trim, depth=0.4)
        + jewel(t, 50, y + 4.5, 3.6)
    )


def _pauldrons(t):
    spikes = _from_tier(t, 3, solid("M74 16L92 4L89 26Z", t.trim, depth=0.4))
    return both(
        spikes
        + solid("M65 15C82 8 96 22 95 39Q74 40 65 15Z", t.metal, line("M65 17Q74 39 95 38", t.trim, 6), 0.6)
        + jewel(t, 82, 23, 3.4)
    )


def tunic(t):
    return (
        _sleeves(t.cloth)
        + both(_piping(t, "M79 52L93 45"))
        + solid(_TORSO, t.cloth)
        + _piping(t, "M38 14L50 38L62 14M25 87Q50 96 75 87")
        + _belt(t)
        + _from_tier(t, 3, _pauldrons(t))
    )


def jerkin(t):
    laces = line("M44 34L56 42L44 50L56 58M56 34L44 42L56 50L44 58", t.trim, 2)
    studs = both("".join(ball(65, y, 2.4, t.metal) for y in (32, 43, 54, 81)))
    return (
        solid(_TORSO, t.hide, flat(sym("M50 10L60 10L54 34L54 95L50 95"), dark(t.cloth, 0.3)))
        + laces
        + studs
        + both(solid("M60 9L78 15L66 28L54 30Z", t.cloth, depth=0.5))
        + _belt(t)
        + _from_tier(t, 2, _pauldrons(t))
    )


def mail(t):
    links = line(
        "".join(f"M{4 * (row % 2)} {16 + 6 * row}" + "q4 7 8 0" * 12 for row in range(13)),
        dark(t.metal, 0.5),
        1.3,
    )
    return (
        _sleeves(t.metal, links)
        + solid(_TORSO, t.metal, links)
        + rod("M37 13Q50 34 63 13", t.cloth, 6)
        + _belt(t)
        + _from_tier(t, 2, jewel(t, 50, 42, 7))
        + _from_tier(t, 3, _pauldrons(t))
    )


def cuirass(t):
    breast = sym("M50 24Q60 24 62 13L75 18Q82 46 69 64L50 72")
    return (
        solid(sym("M50 60L70 60L79 86L50 93"), t.cloth)
        + both(solid("M54 66L70 60L81 82L60 88Z", t.metal, line("M56 77L76 71", dark(t.metal), 2), 0.6))
        + solid(breast, t.metal, line("M50 24V72M28 46Q40 55 50 46Q60 55 72 46", dark(t.metal, 0.45), 2), 1.3)
        + _piping(t, "M38 14Q50 33 62 14", 4)
        + _pauldrons(t)
        + _wings(t, 60, 38, 0.2)
        + jewel(t, 50, 43, 6.5)
    )


def robe(t):
    stars = _from_tier(t, 2, both(sparkle(65, 78, 5, t.trim)))
    return (
        both(solid("M64 14Q84 20 96 60L76 68L64 42Z", dark(t.cloth, 0.15)) + _piping(t, "M77 66L94 59"))
        + solid(sym("M50 14L68 14L66 50L80 91Q64 96 50 95"), t.cloth, stars)
        + _piping(t, "M50 34V93M22 90Q50 98 78 90")
        + solid(sym("M50 20L60 6L72 12Q68 30 50 38"), t.hide if t.rank == 1 else t.metal, depth=0.6)
        + rod("M35 53H65", t.hide, 5)
        + jewel(t, 50, 53, 6)
    )


def mantle(t):
    side = "M52 26L72 18Q90 44 94 86L78 82L66 92Q64 52 52 26Z"
    return (
        solid(sym("M50 20L70 20L80 84L50 88"), dark(t.hide, 0.4))
        + both(solid(side, t.cloth) + _from_tier(t, 2, _piping(t, "M54 32Q64 54 66 90")))
        + _fur(22, 14, 56, 16)
        + rod("M38 40Q50 52 62 40", t.trim, 2.4)
        + both(jewel(t, 63, 39, 5.5))
    )


_HAND = (
    "M32 70Q20 60 12 46C10 36 20 34 30 48L28 18C28 9 39 9 40 18L41 12C42 3 53 3 53 12L54 16C56 8 66 9 66 18L66 26"
    "C69 19 78 21 77 30Q77 56 68 70Z"
)
_FINGERS = "M40 18L42 38M53 14V37M66 24L64 40"


def _cuff(t, color):
    fins = _from_tier(t, 3, at(m.wing(t.trim), 82, 70, 0.3))
    return (
        fins
        + solid("M29 66H71L77 91Q50 98 23 91Z", color, depth=0.7)
        + _piping(t, "M29 67H71")
        + jewel(t, 50, 81, 6)
    )


def mitten(t):
    knit = line("M28 40l7 -7l7 7l7 -7l7 7l7 -7l7 7l7 -7", t.trim, 3)
    return (
        solid("M32 72Q14 58 12 44C14 34 24 36 30 46C22 -6 84 -6 77 42Q75 60 69 72Z", t.cloth, knit, 1.3)
        + _from_tier(t, 2, jewel(t, 52, 53, 6))
        + _wings(t, 66, 52, 0.17)
        + _fur(25, 71, 50, 17)
    )


def glove(t):
    return solid(
        _HAND, t.hide, line(_FINGERS, INK, 2) + line("M44 48V60M52 47V60M60 48V60", t.trim, 1.8)
    ) + _cuff(t, t.cloth)


def gauntlet(t):
    joints = line(_FINGERS + "M26 24H66M28 32H78M14 50L24 44", dark(t.metal, 0.7), 1.8)
    return (
        solid(_HAND, t.metal, joints)
        + solid("M32 42Q52 34 74 43L67 66H35Z", t.metal, depth=0.6)
        + jewel(t, 52, 52, 5)
        + _cuff(t, t.metal)
    )


def bracer(t):
    straps = "".join(
        solid(box(20 + i * 3, y, 60 - i * 6, 9, 3), t.cloth, depth=0.4) for i, y in enumerate((28, 64))
    )
    plate = solid(sym("M50 6L66 24L61 78L50 90"), t.metal, flat(box(50, 0, 30, 100), INK, 0.15), 0.7)
    return at(
        _wings(t, 80, 44)
        + solid(sym("M50 18L79 13L70 88L50 91"), t.hide)
        + straps
        + plate
        + jewel(t, 50, 44, 8),
        turn=25,
    )


def claws(t):
    blades = "".join(
        solid(f"M{x - 6} 48Q{x - 8} 20 {x + 6} 2Q{x + 3} 26 {x + 7} 48Z", light(t.metal, 0.3), depth=0.4)
        for x in (33, 50, 67)
    )
    return at(
        blades + solid(box(25, 42, 50, 30, 10), t.hide) + _piping(t, "M27 47H73", 7) + _cuff(t, t.cloth),
        scale=0.95,
        turn=20,
    )


def fist(t):
    spikes = "".join(
        solid(f"M{x - 5} 26L{x} {19 - 5 * t.rank}L{x + 5} 26Z", t.metal, depth=0.3) for x in (30, 44, 58, 72)
    )
    fingers = "".join(solid(box(x, 22, 14, 28, 6), t.hide, depth=0.6) for x in (23, 37, 51, 65))
    return (
        spikes
        + solid("M22 36H79Q80 60 68 70H32Q20 60 22 36Z", t.hide)
        + fingers
        + rod("M24 32H78", t.metal, 6)
        + solid("M17 46Q18 40 28 46L50 50Q56 60 44 61L28 62Q17 58 17 46Z", t.hide, depth=0.6)
        + _cuff(t, t.cloth)
    )


_BOOT = "M22 16H60L57 52Q64 62 80 64Q93 68 92 84H20Q17 68 24 56Z"


def _sole(t):
    return solid("M18 81H93V90H48L44 86L40 91H18Z", dark(t.hide, 0.45), depth=0.4)


def _heel_wing(t):
    return _from_tier(t, 3, flip(at(m.wing(t.trim), 82, 52, 0.32)))


def shoe(t):
    toe = flat(circle(88, 76, 20), t.metal)
    upper = solid(
        "M14 38Q30 48 44 34L52 28Q62 52 80 56Q95 62 93 82H14Q8 60 14 38Z", t.hide, _from_tier(t, 2, toe)
    )
    return shift(
        upper
        + rod("M52 42L38 70", t.cloth, 8)
        + rod(box(40, 46, 14, 14, 3), t.trim, 2.5)
        + jewel(t, 47, 53, 4)
        + solid(box(11, 79, 84, 9, 3), dark(t.hide, 0.45), depth=0.4)
        + _from_tier(t, 3, flip(at(m.wing(t.trim), 76, 44, 0.36))),
        0,
        -7,
    )


def boot(t):
    return (
        _heel_wing(t)
        + solid(
            _BOOT,
            t.hide,
            line("M46 40H57M46 47H57", t.trim, 2.4) + _from_tier(t, 2, flat(circle(90, 80, 20), t.metal)),
        )
        + _sole(t)
        + solid("M16 10H66L63 32L40 28L19 32Z", t.cloth)
        + rod("M24 60L56 58", dark(t.hide), 5)
        + jewel(t, 38, 59, 6)
    )


def greave(t):
    plates = line(
        "M22 44Q40 50 58 42M22 58Q42 64 58 54M64 60Q56 70 58 84M77 64Q70 72 72 84", dark(t.metal, 0.6), 2
    )
    return (
        _heel_wing(t)
        + solid(_BOOT, t.metal, plates)
        + _sole(t)
        + solid("M18 14L44 13L62 4Q72 24 60 36L20 30Z", t.trim, depth=0.6)
        + jewel(t, 52, 22, 6)
        + ball(35, 69, 5, t.trim)
    )


def fur_boot(t):
    return (
        _heel_wing(t)
        + solid(
            "M20 20H62L60 52C96 52 96 74 92 84H19Z",
            t.cloth,
            line("M20 38L60 52L20 64M62 38L20 52L62 64", t.trim, 3),
        )
        + _sole(t)
        + _fur(15, 14, 52, 18)
        + jewel(t, 41, 45, 5.5)
    )


def slipper(t):
    d = "M10 40Q30 58 48 40Q60 58 74 54Q84 48 76 34C102 40 98 80 62 80H16Q6 66 10 40Z"
    return (
        solid(
            d, t.cloth, line("M8 78H66Q86 76 92 60", t.hide, 7) + _from_tier(t, 2, sparkle(62, 65, 6, t.trim))
        )
        + _piping(t, "M11 41Q30 58 48 41", 4)
        + ball(74, 31, 6.5, t.metal)
        + jewel(t, 46, 53, 6)
        + _from_tier(t, 3, flip(at(m.wing(t.trim), 78, 36, 0.34)))
    )


def winged_boot(t):
    return shift(
        solid(_BOOT, t.cloth, flat(circle(90, 80, 22), t.metal))
        + _sole(t)
        + _piping(t, "M22 16H60", 6)
        + flip(at(m.wing(CREAM), 76, 42, 0.4 + 0.03 * t.rank))
        + jewel(t, 41, 57, 6),
        3,
        0,
    )


def _necklace(t, charm):
    d = "M50 54C6 34 14 8 50 8C86 8 94 34 50 54"
    chain = rod(d, t.hide if t.rank == 1 else t.metal, 3) + _from_tier(
        t, 2, both(ball(77, 24, 3.6, t.trim) + ball(68, 42, 3.6, t.gem))
    )
    return chain + _wings(t, 76, 60, 0.32) + at(charm, 50, 68, 0.56) + ball(50, 45, 4.5, t.trim)


def drop_pendant(t):
    return _necklace(t, solid(m.DROP, t.metal, edge=3) + at(m.drop(t.gem), 50, 55, 0.68))


def fang_pendant(t):
    return _necklace(
        t,
        _from_tier(t, 2, both(at(m.fang(), 84, 26, 0.55, -35)))
        + m.fang()
        + solid(box(25, 6, 50, 24, 6), t.metal, edge=3)
        + jewel(t, 50, 24, 11),
    )


def medal(t):
    return _necklace(
        t,
        solid(star(50, 50, 48, 47 - 5 * t.rank, 12), t.metal, edge=3)
        + solid(circle(50, 50, 27), t.cloth, edge=3)
        + flat(star(50, 51, 22, 10), t.trim),
    )


def crescent(t):
    return _necklace(
        t, at(solid(m.CRESCENT, t.metal, edge=3), turn=-40) + solid(star(52, 38, 22, 11), t.gem, depth=0.5)
    )


def beads(t):
    string = "".join(
        ball(*polar(50, 42, 31, 30 * i), 8, t.gem if i % 2 else (t.hide if t.rank == 1 else t.metal))
        for i in range(12)
    )
    return (
        _wings(t, 72, 76)
        + string
        + solid("M45 78H55L62 96H38Z", t.cloth, depth=0.5)
        + ball(50, 74, 11, t.trim)
    )


def lantern_pendant(t):
    return _necklace(t, at(m.lantern(t.metal), scale=1.08))


def _ring(t, setting):
    hoop = solid(circle(50, 61, 33, 31) + circle(50, 63, 21, 20), t.metal, depth=0.7)
    return at(
        _wings(t, 76, 29, 0.34) + hoop + _from_tier(t, 2, both(ball(73, 46, 4, t.gem))) + setting,
        scale=0.98,
        turn=14,
    )


def band(t):
    hoop = solid(
        circle(50, 52, 41, 36) + circle(50, 43, 29, 19),
        t.metal,
        line("M12 52Q18 76 50 76Q82 76 88 52", t.trim, 4),
    )
    return at(
        hoop + jewel(t, 50, 75, 4 + 1.6 * t.rank) + _from_tier(t, 2, both(jewel(t, 76, 67, 2 + t.rank))),
        turn=-18,
    )


def solitaire(t):
    return _ring(
        t, solid("M34 26H66L59 42H41Z", t.trim, depth=0.4) + at(m.gem(t.gem), 50, 22, 0.36 + 0.06 * t.rank)
    )


def signet(t):
    return _ring(
        t,
        solid(box(29, 11, 42, 38, 9), t.metal)
        + solid(box(35, 17, 30, 26, 5), t.cloth, depth=0.4)
        + at(flat(m.FLAME, t.trim), 50, 30, 0.23),
    )


def serpent(t):
    head = (
        solid("M40 10Q56 2 74 18Q72 28 52 27Q38 24 40 10Z", t.metal, depth=0.6)
        + ball(57, 15, 3.6, t.gem)
        + line("M74 20L82 23L86 20M82 23L84 28", "#ee4048", 2)
    )
    return _ring(t, rod("M70 42Q46 44 34 34Q24 20 44 16", t.metal, 10) + head)


def skull_ring(t):
    return _ring(t, at(m.skull(BONE, t.gem if t.rank > 1 else None), 50, 30, 0.54))


def flower(t):
    return _ring(
        t,
        at(
            around(solid(circle(50, 24, 17, 23), t.gem, edge=3.5), 4 + t.rank) + ball(50, 50, 16, t.trim),
            50,
            30,
            0.52,
        ),
    )
