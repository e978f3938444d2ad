"""Each hero's portrait in both art styles, on a clear ground."""
from generators._heroes import BIG_EYED, HEROES, STORYBOOK, bust
from generators._svg import at, document, outlined


def generate():
    for code, hero in HEROES.items():
        for style in (STORYBOOK, BIG_EYED):
            yield f"sprite/portrait/{code}{style}", document(
                outlined(at(bust(hero, style), 50, 52, 0.97), 0.9), 256
            )
