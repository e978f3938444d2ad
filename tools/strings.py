#!/usr/bin/env python3
"""Lists what a language still lacks, as English lines to translate, and the keys that English does not have.

    tools/strings.py de

The status is 1 while there is anything to list.
"""

import argparse
import signal
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent / "cook"))

from kitchen import CookError
from steps.strings import LANGUAGES, read_entries

STRINGS = Path(__file__).resolve().parent.parent / "Assets" / "Strings"


def list_absent(entries, others, heading):
    """Prints the entries whose keys `others` lack. Returns how many there are."""
    absent = [entry for key, entry in entries.items() if key not in others]
    if absent:
        print(f"\n# {heading}", *(entry.line for entry in absent), sep="\n")
    return len(absent)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("language", choices=LANGUAGES)
    language = parser.parse_args().language
    english, translated = read_entries(STRINGS / "en"), read_entries(STRINGS / language)
    missing = list_absent(english, translated, "Missing")
    unknown = list_absent(translated, english, "Unknown")
    print(f"{language}: {missing} of {len(english)} missing, {unknown} unknown", file=sys.stderr)
    return 1 if missing or unknown else 0


if __name__ == "__main__":
    signal.signal(signal.SIGPIPE, signal.SIG_DFL)  # so that `| head` ends it quietly
    try:
        sys.exit(main())
    except CookError as error:
        sys.exit(str(error))
