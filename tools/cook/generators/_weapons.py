"""The six weapon types in three variants each. They are drawn pointing up, from a `Tier`'s materials."""
from generators import _motifs as m
from generators._svg import *


def jewel(t, x, y, r):
    """A gem on the better tiers, a plain rivet on the first."""
    return ball(x, y, r * 0.7, t.trim) if t.rank == 1 else ball(x, y, r, t.gem)


def _blade(t, d, groove=""):
    engraving = line(groove, t.gem if t.rank > 1 else dark(t.metal), 1 + t.rank * 0.7)
    return solid(
        d, light(t.metal, 0.45), flat(box(50, -10, 50, 120), dark(t.metal, 0.15), 0.6) + engraving, 0.5
    )


def _hilt(t, y, span, end=92):
    """A guard at height `y`, `span` wide on each side, with the grip below it."""
    x = 50 + span
    guards = (
        f"M50 {y - 3}L{x} {y - 3}Q{x + 3} {y} {x} {y + 4}L50 {y + 4}",
        f"M50 {y - 5}Q{x - 6} {y} {x + 2} {y - 8}Q{x + 2} {y + 5} 50 {y + 5}",
        f"M50 {y - 9}L57 {y - 3}Q{x - 2} {y - 3} {x + 4} {y - 17}Q{x + 7} {y - 3} {x} {y + 1}L{x + 1} {y + 7}L58 {y + 4}L50 {y + 8}",
    )
    wraps = "".join(f"M46 {h}l8 -2" for h in range(y + 9, end - 3, 4))
    return (
        rod(f"M50 {y}V{end}", t.hide, 7)
        + line(wraps, dark(t.hide, 0.6), 1.2)
        + ball(50, end, 5.5, t.trim)
        + solid(sym(guards[t.rank - 1]), t.trim, depth=0.4)
        + jewel(t, 50, y, 4.4)
    )


def _shaft(t, top):
    bands = "".join(solid(box(44.5, y, 11, 4.5, 2), t.trim, depth=0.3) for y in (62, 82)[: t.rank])
    return (
        rod(f"M50 {top}V96", t.hide, 6.5) + rod("M50 68V80", t.cloth, 7) + bands + ball(50, 96, 4.6, t.metal)
    )


def sword(t, variant):
    if variant == 1:
        return _blade(t, sym("M50 0L60 14L58 70L50 70"), "M50 18V62") + _hilt(t, 70, 17)
    if variant == 2:
        return (
            _blade(t, "M44 70Q46 36 36 0Q60 12 63 34Q63 54 56 70Z", "M49 20Q55 40 51 62")
            + rod("M62 72Q72 88 52 92", t.trim, 3)
            + _hilt(t, 70, 12)
        )
    return _blade(
        t, sym("M50 -1L66 13L63 48L58 53L65 59L60 68L50 68"), "M50 14V58M45 25L55 30M45 38L55 43"
    ) + _hilt(t, 69, 21, 95)


def dagger(t, variant):
    blades = (
        (sym("M50 10Q63 34 60 60L50 60"), "M50 30V54"),
        ("M42 60Q48 36 32 12Q66 20 65 46L59 48L62 53L58 60Z", "M49 28Q56 40 51 54"),
        (
            "M41 60Q47 52 42 44Q38 37 45 29Q49 22 48 8Q60 20 56 29Q54 35 59 41Q63 48 58 53L61 60Z",
            "M51 28Q46 37 51 44Q54 49 50 55",
        ),
    )
    return _blade(t, *blades[variant - 1]) + _hilt(t, 61, 13, 84)


def axe(t, variant):
    def bit(d, edge):
        return solid(d, t.metal, line(edge, light(t.metal, 0.75) if t.rank < 3 else t.gem, 10), 0.6)

    heads = (
        solid(box(52, 20, 13, 15, 2), t.metal, depth=0.5)
        + bit("M50 20Q34 20 22 10Q10 30 22 50Q34 36 50 36Z", "M22 10Q10 30 22 50"),
        both(bit("M50 23Q64 23 70 7Q98 30 70 55Q64 38 50 38Z", "M70 7Q98 30 70 55")),
        solid("M52 20L76 24L52 36Z", t.metal, depth=0.5)
        + bit("M50 19Q34 20 22 8Q6 40 34 64Q30 38 50 36Z", "M22 8Q6 40 34 64"),
    )
    spike = solid(sym("M50 -1L56 13L50 20"), t.trim, depth=0.4) if t.rank > 1 else ""
    return (
        _shaft(t, 13)
        + spike
        + heads[variant - 1]
        + solid(box(43, 17, 14, 23, 3), t.trim, depth=0.4)
        + jewel(t, 50, 28, 4.6)
    )


def spear(t, variant):
    heads = (
        (sym("M50 -4Q68 22 60 32L50 42"), "M50 12V34"),
        (sym("M50 -4L57 10L54 12L54 30Q63 29 63 18L60 17L68 4Q78 38 50 41"), "M50 12V32"),
        ("M44 42Q40 16 50 -4Q52 8 64 14Q70 30 56 42Z", "M50 14Q54 26 50 36"),
    )
    ribbon = solid("M52 44Q68 42 76 58L66 56L68 68Q60 54 52 50Z", t.cloth, depth=0.4)
    wings = both(solid("M52 40L67 35L56 48Z", t.trim, depth=0.3)) if t.rank == 3 else ""
    return (
        ribbon
        + _shaft(t, 40)
        + _blade(t, *heads[variant - 1])
        + wings
        + solid(box(43, 39, 14, 9, 3), t.trim, depth=0.4)
        + jewel(t, 50, 43, 3.8)
    )


def staff(t, variant):
    collar = solid(box(42, 37, 16, 8, 3), t.trim, depth=0.4)
    wings = both(at(m.wing(t.trim), 67, 33, 0.12 * t.rank)) if t.rank > 1 else ""
    if variant == 1:
        return (
            wings
            + _shaft(t, 36)
            + ball(50, 19, 14, t.gem)
            + both(solid("M50 40Q72 34 66 12Q62 30 50 31Z", t.metal, depth=0.4))
            + collar
        )
    if variant == 2:
        crook = rod("M50 44C50 34 68 32 68 17C68 -2 34 -2 33 16", t.hide if t.rank == 1 else t.metal, 6.5)
        return (
            _shaft(t, 42) + crook + at(m.lantern(t.trim), 42, 27, 0.32, -40) + collar + jewel(t, 66, 12, 4.5)
        )
    crystals = both(at(m.shard(t.gem), 60, 26, 0.28, 32)) + solid(
        sym("M50 -3L60 14L55 38L50 38"), t.gem, flat(box(50, -5, 20, 50), INK, 0.2), 0.5
    )
    return wings + _shaft(t, 38) + crystals + collar


def bow(t, variant):
    """Drawn with its arrow pointing up."""
    limbs = (
        "M50 30Q80 30 95 60L91 62Q74 39 50 39Z",
        "M50 33Q66 24 77 38Q84 58 98 52Q96 64 86 61Q76 57 71 44Q64 36 50 41Z",
        "M50 31L66 29L76 18L77 34L91 33L86 44L96 62L90 62Q76 40 50 40Z",
    )
    inlay = line("M58 35Q72 33 84 52", t.gem if t.rank == 3 else t.trim, 1.8) if t.rank > 1 else ""
    limb = solid(limbs[variant - 1], t.hide if t.rank == 1 and variant < 3 else t.metal, inlay, 0.5)
    return (
        line("M9 61L50 74L91 61", "#efe4c8", 1.6)
        + both(limb + jewel(t, 91, 60, 3.4))
        + solid(box(41, 29, 18, 13, 4), t.cloth, depth=0.4)
        + at(m.arrow(t.cloth, t.metal), 50, 45, 0.8)
    )
