"""Scores (.abc) to looping music and recipes (.sfx) to effects, with their index, clips.tsv."""

from kitchen import CookError, table


def inputs(kitchen):
    return [*kitchen.sources(".abc"), *kitchen.sources(".sfx"),
            *(kitchen.root / "tools" / "cook" / "audio").glob("*.py")]


def cook(kitchen):
    # These load the numeric libraries, which a build with nothing to do should not wait for.
    from audio import effects, music, pcm

    scores = {kitchen.resource_path(file): file.read_text() for file in kitchen.sources(".abc")}
    recipes = {}
    for file in kitchen.sources(".sfx"):
        folder = file.parent.relative_to(kitchen.resources).as_posix()
        for name, recipe in effects.read(file).items():
            if f"{folder}/{name}" in recipes:
                raise CookError(f"{file}: there is a sound {name} already")
            recipes[f"{folder}/{name}"] = recipe

    clips = {f"{path}.ogg": file for path, file in kitchen.each(lambda abc: music.cook(kitchen, abc), scores).items()}
    clips |= {f"{path}.wav": file for path, file in kitchen.each(lambda r: effects.cook(kitchen, r), recipes).items()}
    rows = [(name.rpartition(".")[0], name, f"{pcm.duration(file):.4f}") for name, file in sorted(clips.items())]
    return {**clips, "clips.tsv": table(rows)}
