"""An icon for every piece of gear that can be generated: part × tier × variant."""
from generators import _armor as a
from generators import _weapons as w
from generators._palette import ORANGE, TIERS
from generators._svg import *

WEAPONS = {
    "0_axe": w.axe,
    "0_dagger": w.dagger,
    "0_spear": w.spear,
    "0_staff": w.staff,
    "0_sword": w.sword,
    "0_bow": w.bow,
}
ARMOR = {
    "1_head": (a.cap, a.hood, a.full_helm, a.horned_helm, a.pointed_hat, a.crown),
    "2_body": (a.tunic, a.jerkin, a.mail, a.cuirass, a.robe, a.mantle),
    "3_hand": (a.mitten, a.glove, a.gauntlet, a.bracer, a.claws, a.fist),
    "4_foot": (a.shoe, a.boot, a.greave, a.fur_boot, a.slipper, a.winged_boot),
    "5_neck": (a.drop_pendant, a.fang_pendant, a.medal, a.crescent, a.beads, a.lantern_pendant),
    "6_ring": (a.band, a.solitaire, a.signet, a.serpent, a.skull_ring, a.flower),
}


def _presented(tier, drawing):
    """Better tiers glint, and the best one glows."""
    halo = glow(50, 50, 50, ORANGE, 0.9) if tier.rank == 3 else ""
    glints = (sparkle(15, 17, 7), sparkle(87, 84, 6, "#fff0b0") + sparkle(26, 8, 3.5, "#fff0b0"))[
        : tier.rank - 1
    ]
    return document(halo + outlined(at(drawing, scale=0.94)) + "".join(glints))


def generate():
    for tier in TIERS:
        for folder, draw in WEAPONS.items():
            for variant in (1, 2, 3):
                yield f"sprite/icon/wear/{folder}/{tier.rank}-{variant}", _presented(
                    tier, at(draw(tier, variant), 49, 52, 1.08 if draw in (w.axe, w.bow) else 1.17, 45)
                )
        for folder, shapes in ARMOR.items():
            for variant, draw in enumerate(shapes, 1):
                yield f"sprite/icon/wear/{folder}/{tier.rank}-{variant}", _presented(tier, draw(tier))
