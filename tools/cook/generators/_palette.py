"""Shared colours; docs/world.md says what they stand for."""
from typing import NamedTuple

RED, ORANGE, GOLD, YELLOW = "#ee4048", "#ff8a2b", "#ffc53d", "#ffe96a"
GREEN, LIME, TEAL, CYAN = "#48b04f", "#a6e83c", "#2fbfa8", "#4fdcf5"
BLUE, VIOLET, PINK, ICE = "#3f7fe0", "#8a55e0", "#ff6fae", "#b4ecff"
STEEL, SLATE, STONE, SOOT = "#c3cfdf", "#4d5478", "#9a92a8", "#241a3d"
WOOD, BONE, CREAM, SKIN = "#a8693a", "#efe4c8", "#fbf1d8", "#ffcfa3"


class Tier(NamedTuple):
    """The materials of one tier of gear."""

    rank: int
    metal: str
    trim: str
    cloth: str
    hide: str
    gem: str


TIERS = (
    Tier(1, "#9aa3ad", "#b87a45", "#7d9455", "#96603a", "#6fc48a"),
    Tier(2, "#8fc0f0", "#e8eef8", "#4462d0", "#5a58a0", "#3fe0f0"),
    Tier(3, "#ffc53d", "#fff0b0", "#d02f48", "#862a4a", "#ff4a5e"),
)
PLAIN = Tier(1, STEEL, GOLD, BLUE, WOOD, RED)  # for gear that appears within other pictures
