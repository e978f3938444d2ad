import tempfile
import unittest
from pathlib import Path

from kitchen import CookError
from steps.strings import LANGUAGES, make_table, read_language, unbroken_words

STRINGS = Path(__file__).resolve().parents[2] / "Assets" / "Strings"


def cooked(files, step):
    with tempfile.TemporaryDirectory() as folder:
        for name, content in files.items():
            file = Path(folder, name)
            file.parent.mkdir(exist_ok=True)
            file.write_bytes(content.encode())
        return step(Path(folder)).split("\n")


def table_of(files):
    return cooked(files, make_table)


class Strings(unittest.TestCase):
    def test_no_translation_is_missing(self):
        english = read_language(STRINGS / "en").keys()
        for language in LANGUAGES:
            with self.subTest(language):
                missing = sorted(english - read_language(STRINGS / language).keys())
                self.assertFalse(missing, f"see tools/strings.py {language}")

    def test_topics_merge_and_gaps_fall_back_to_english(self):
        lines = table_of({
            "en/shop.txt": "# prices\r\n\r\nbuy = Buy #1, {0} = <color=red>x/ny\r\n",
            "en/units.txt": 'and=" and "',
            "ko/all.txt": "buy = 구매\nstray = 길",
        })
        english = '" and ","Buy #1, {0} = <color=red>x/ny","#none"'
        self.assertEqual(lines, ["and,buy,stray", '" and ","구매","길"'] + [english] * 12)

    def test_lines_keep_the_glossarys_words_and_the_kinds_of_gear_whole(self):
        lines = cooked({
            "en/en.txt": "wearType_acc = Jewellery",
            "ja/ja.txt": "# Japanese.\n#\n# Glossary\n#   Great Lamp 大ランプ · act 章 · launch, shot ショット\n#\n"
                         "# Monsters 魔物\nwearType_acc = 装飾品",
            "vi/vi.txt": "# Glossary\n#   Gran Tallow: Bà Sáp · gear: trang bị, đồ\nwearType_acc = Trang sức",
            "fr/fr.txt": "# Glossary\n#   Great Lamp = Grande Lampe    ember = braise",
        }, unbroken_words)
        words = {code: line.split("\t") for code, line in zip(LANGUAGES, lines)}
        self.assertEqual(words["ja"], ["大ランプ", "ショット", "装飾品"])
        self.assertEqual(words["vi"], ["Bà Sáp", "trang bị", "đồ", "Trang sức"])
        self.assertEqual(words["fr"], [""])
        self.assertEqual(len(lines), len(LANGUAGES))

    def test_faults_name_their_file_and_line(self):
        for files, message in [
            ({"en/a.txt": "x = 1", "en/b.txt": "\nx = 2"}, r"b\.txt:2: 'x' is already defined at .*a\.txt:1"),
            ({"de/a.txt": "no equals sign"}, r"a\.txt:1: expected"),
            ({"en/a.txt": 'x = a "b, c" d'}, r"a\.txt:1: .*curly"),
            ({"en/a.txt": r"x = a\nb"}, r"a\.txt:1: .*/n"),
            ({"zh/a.txt": "x = 1"}, r"a\.txt:1: not in a language's folder"),
        ]:
            with self.subTest(message), self.assertRaisesRegex(CookError, message):
                table_of(files)
