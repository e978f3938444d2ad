"""Cooks Assets/Strings/<language>/*.txt into the one comma-separated table that the game reads."""

import re
from collections import namedtuple

from kitchen import CookError

# In the order of the game's language numbers.
LANGUAGES = ["ko", "en", "es", "fr", "de", "ja", "zh-Hans", "zh-Hant", "it", "id", "pt", "th", "vi"]

# What the game shows for a key it does not know. A key that only a translation has gets this text in
# the other languages, which is how the tests find it.
MISSING = "#none"

ENTRY = re.compile(r'([^\s=,"\\]+)[ \t]*=[ \t]*(.*)')

Entry = namedtuple("Entry", "text line file place")


def parse_entry(line, place):
    match = ENTRY.fullmatch(line)
    if not match:
        raise CookError(f"{place}: expected `key = text`")
    key, text = match.groups()
    if len(text) >= 2 and text[0] == text[-1] == '"':
        text = text[1:-1]
    if '"' in text or "\\" in text:
        raise CookError(f"{place}: the table cannot hold \" or \\; write “curly quotes”, and /n for a new line")
    return key, text


def read_entries(folder):
    """Returns key -> Entry for every topic file of one language."""
    entries = {}
    for file in sorted(folder.glob("*.txt")):
        for number, raw in enumerate(file.read_text(encoding="utf-8-sig").split("\n"), 1):
            line = raw.strip(" \t")
            if not line or line.startswith("#"):
                continue
            place = f"{file}:{number}"
            key, text = parse_entry(line, place)
            if key in entries:
                raise CookError(f"{place}: '{key}' is already defined at {entries[key].place}")
            entries[key] = Entry(text, line, file, place)
    return entries


def read_language(folder):
    return {key: entry.text for key, entry in read_entries(folder).items()}


def make_table(source):
    """Returns the table: a line of keys, then a line for each language."""
    for file in source.rglob("*.txt"):
        if file.parent.parent != source or file.parent.name not in LANGUAGES:
            raise CookError(f"{file}:1: not in a language's folder ({', '.join(LANGUAGES)})")
    languages = {code: read_language(source / code) for code in LANGUAGES}
    english = languages["en"]
    keys = sorted(set().union(*languages.values()))
    lines = [",".join(keys)]
    for texts in languages.values():
        lines.append(",".join(f'"{texts.get(key, english.get(key, MISSING))}"' for key in keys))
    # A final line break would read as a fourteenth language.
    return "\n".join(lines)


# Languages that break inside words, or whose words are several syllables apart: a line must not split
# the words of their glossaries, nor the names of the kinds of gear.
UNBROKEN_WORDS = ["ja", "zh-Hans", "zh-Hant", "th", "vi"]
NAMES_OF_KINDS = "wearType_"

# "Great Lamp 大ランプ", "Gran Tallow: Bà Sáp", "world = monde"; a term may have alternatives after commas.
ENGLISH_TERM = re.compile(r"[^:=]*[:=]\s*|[A-Za-z ,]*")


def glossary_terms(file):
    """The translations in the glossary at the head of a language's file."""
    terms = []
    in_glossary = False
    if not file.exists():
        return terms
    for line in file.read_text(encoding="utf-8-sig").split("\n"):
        if not line.startswith("#"):
            break
        words = line.lstrip("#").strip()
        if words == "Glossary":
            in_glossary = True
        elif not words:
            in_glossary = False
        elif in_glossary:
            for entry in re.split(r" · |\s{2,}", words):
                translation = entry[ENGLISH_TERM.match(entry).end():]
                terms += [term.strip() for term in translation.split(",") if term.strip()]
    return terms


def unbroken_words(source):
    """A line for each language: the words that a line must not break inside, between tabs."""
    lines = []
    for code in LANGUAGES:
        words = []
        if code in UNBROKEN_WORDS:
            entries = read_language(source / code)
            words = glossary_terms(source / code / f"{code}.txt")
            words += [text for key, text in sorted(entries.items()) if key.startswith(NAMES_OF_KINDS)]
        lines.append("\t".join(dict.fromkeys(word for word in words if len(word) > 1)))
    return "\n".join(lines)


def inputs(kitchen):
    return sorted((kitchen.root / "Assets" / "Strings").rglob("*.txt"))


def cook(kitchen):
    source = kitchen.root / "Assets" / "Strings"
    return {"strings/table.csv": make_table(source).encode(), "strings/words.txt": unbroken_words(source).encode()}
