/*
 * Sets texts through the application's Fonts into a TextBlock and checks the outcome: measured
 * size, line breaks, shrinking, alignment and caret. Expected numbers follow from the digit width
 * and line height in ems, multiplied by the font size. Other tests count shapings and glyphs to
 * show what Fonts reuses and what a new text, font or language makes it do again. Language and
 * glossary are state of the shared Fonts, so they are set before the text they should affect.
 */
#include "engine/text/text_block.h"

#include <gmock/gmock.h>

#include <chrono>
#include <string>
#include <utility>

#include "engine/base/random.h"
#include "engine/text/fonts.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// Holds one block that each set() call refills, so a reference it returned earlier shows the
// newest text. Read what you need from it before setting the next one, or use a block of your own
// to compare two.
class TextBlockTest : public test::EngineTest {
protected:
    Fonts& fonts() { return app().system<Fonts>(); }
    TextBlock& set(std::string_view text, const TextStyle& style, Vec2 box = {}) {
        return _block.set(fonts(), text, style, Rect::between({}, box));
    }

private:
    TextBlock _block;
};

// Trailing spaces add no width, but an empty first line counts: "\n0" is 120 + 127.2 = 247.2 high.
// A line is as high as its largest size, so a 200 digit beside a 100 one gives 240. Line spacing
// scales the distance between baselines only: at 2, two lines take 2 * 127.2 + 120 = 374.4.
TEST_F(TextBlockTest, MeasuresLinesTagsAndSprites) {
    // A digit is 0.572 em wide and a sprite 1.25; a line is 1.2 em high, and baselines lie 1.272 apart.
    const struct {
        const char* text;
        TextStyle style;
        Vec2 size;
    } cases[] = {
        {"", {.size = 100}, {0, 0}},
        {"00  ", {.size = 100}, {114.4f, 120}},
        {"\n0", {.size = 100}, {57.2f, 247.2f}},
        {"0<size=200>0", {.size = 100}, {171.6f, 240}},
        {"<sprite name=dia>0", {.size = 100}, {182.2f, 120}},
        {"0\n0", {.size = 100, .line_spacing = 2}, {57.2f, 374.4f}},
        {"0\n0", {.font = Font::global, .size = 100, .line_spacing = 0.64f}, {57.2f, 247.2f}},
    };
    for (const auto& c : cases) {
        const Vec2 size = set(c.text, c.style).size();
        EXPECT_LT(distance(size, c.size), 0.1f) << c.text << " measures " << size;
    }
}

TEST_F(TextBlockTest, BreaksLinesAsEachLanguageDoes) {
    const struct {
        const char *language, *text;
        float ems;
        Lines lines;
        std::vector<std::string> words = {};
    } cases[] = {
        {"en", "Pull back and <color=red>let</color> go", 5, {"Pull back", "and let go"}},
        {"en", "000 <sprite name=dia>50", 3.5f, {"000", "\uFFFC50"}},
        {"ko", "동굴 속으로 간다", 4.5f, {"동굴", "속으로", "간다"}},
        {"th", "ภาษาไทยง่าย", 3, {"ภาษา", "ไทย", "ง่าย"}},
        // An amount keeps what it counts, a value its label, and a change both its ends.
        {"en", "Slay the Drip ×3", 7, {"Slay the", "Drip ×3"}},
        {"en", "Hits twice. Blows: 12", 9, {"Hits twice.", "Blows: 12"}},
        {"en", "Damage [10 → 12]", 6, {"Damage", "[10 → 12]"}},
        {"en", "<sprite name=dia> : 20     <sprite name=dia> : 3.5", 7, {"\uFFFC : 20", "\uFFFC : 3.5"}},
        {"ko", "공격 (턴: 12)", 4.2f, {"공격", "(턴: 12)"}},
        {"ja", "あいう2階", 3.8f, {"あいう", "2階"}},
        {"zh-Hans", "获得金币×5", 4.8f, {"获得金", "币×5"}},
        // One letter alone ends no paragraph.
        {"ja", "洞窟へ。進め", 3.2f, {"洞窟", "へ。", "進め"}},
        {"ja", "あいうえ\nか", 3.2f, {"あい", "うえ", "か"}},
        {"ja", "あいうえお。", 5.2f, {"あいう", "えお。"}},
        // Names and compounds stay whole, whatever their case.
        {"ja", "この大ランプ", 4.5f, {"この", "大ランプ"}, {"大ランプ"}},
        {"ja", "あのダメージ", 4.5f, {"あの", "ダメージ"}},
        // Nor does a word of the glossary break to keep a last letter company.
        {"ja", "しかえし手裏剣", 6.5f, {"しかえし", "手裏剣"}, {"手裏剣"}},
        {"vi", "Bấm Cường hóa", 7, {"Bấm", "Cường hóa"}, {"cường hóa"}},
        {"th", "เพิ่มดาเมจให้ศัตรู", 4, {"เพิ่ม", "ดาเมจให้", "ศัตรู"}, {"ดาเมจ"}},
    };
    for (const auto& c : cases) {
        fonts().set_language(c.language);
        // Set for each case, empty where it names none, so that the glossary of one case cannot
        // reach the next.
        fonts().set_unbroken_words(c.words);
        // At size 10 an em is 10 units, so the case's width in ems times 10 is the box. The height
        // of zero is no limit here: several lines must still not count as overflowing.
        const TextBlock& block = set(c.text, {.size = 10, .wrap = true}, {c.ems * 10, 0});
        EXPECT_EQ(block.lines(), c.lines) << c.text;
        EXPECT_FALSE(block.overflows()) << c.text;
    }

    // Two Vietnamese syllables are one word, or a name: they shrink rather than part.
    fonts().set_language("vi");
    // Wrapping at the space would fit at size 10, so a size below 9 on one line shows that the two
    // syllables were held together.
    const TextBlock& word = set("Đăng nhập", {.size = 10, .min_size = 5, .wrap = true}, {35, 0});
    EXPECT_EQ(word.lines(), Lines{"Đăng nhập"});
    EXPECT_LT(word.font_size(), 9);
    // Three separate words in the same box break at their spaces instead, and so keep the full
    // size.
    const TextBlock& words = set("Lưu lên mây", {.size = 10, .min_size = 5, .wrap = true}, {35, 0});
    EXPECT_EQ(words.lines().size(), 3);
    EXPECT_EQ(words.font_size(), 10);
}

TEST_F(TextBlockTest, ShrinksBeforeItCutsAWordAndReportsWhatStillOverflows) {
    const TextStyle style{.size = 100, .min_size = 40, .wrap = true};
    EXPECT_EQ(set("0000", style, {300, 120}).font_size(), 100);

    // Four digits are 2.288 em wide, so 114.4 units hold them at size 50. The size found may lie a
    // little below the exact one, hence the 49.5 and its tolerance.
    const TextBlock& narrow = set("0000", style, {114.4f, 1000});
    EXPECT_NEAR(narrow.font_size(), 49.5f, 0.6f);
    EXPECT_FALSE(narrow.overflows());

    // Here the height decides: 72 / 1.2 = 60.
    EXPECT_NEAR(set("0000", style, {300, 72}).font_size(), 59.5f, 0.6f);

    // At the smallest size, 40, a digit is 22.9 wide: three take 68.6 of the 70 units and the
    // fourth does not fit. Only then is the word cut, and the block reports it.
    const TextBlock& cut = set("0000", style, {70, 1000});
    EXPECT_EQ(cut.lines(), (Lines{"000", "0"}));
    EXPECT_TRUE(cut.overflows());
    EXPECT_TRUE(set("0000", {.size = 100}, {200, 120}).overflows());
}

// The caret stands after the digit, at half the height of its line, with y growing upwards. At the
// top left that is 400 - 60 = 340; centred, x is (200 - 57.2) / 2 + 57.2 = 128.6.
TEST_F(TextBlockTest, AlignsInItsBox) {
    const struct {
        Align align;
        Vec2 caret;
    } cases[] = {
        {Align::top_left, {57.2f, 340}}, {Align::center, {128.6f, 200}}, {Align::bottom_right, {200, 60}}};
    for (const auto& c : cases) {
        const Vec2 caret = set("0", {.size = 100, .align = c.align}, {200, 400}).caret();
        EXPECT_LT(distance(caret, c.caret), 0.1f) << caret;
    }
}

TEST_F(TextBlockTest, ShapesAgainOnlyForANewTextFontOrLanguage) {
    set("Gold", {});
    set("Gold", {});
    set("Gold", {.size = 90, .min_size = 10, .wrap = true}, {40, 40});
    // Size, wrapping and box changed between these calls, yet the one shaping serves them all.
    EXPECT_EQ(fonts().shaped_count(), 1);

    // Kept as a number, since the next set() refills the block it was read from.
    const float body = set("Gold", {}).size().x;
    EXPECT_NE(set("Gold", {.font = Font::heading}).size().x, body);
    fonts().set_language("de");
    // Only the language differs from the call before, so a shaping kept from it would still have
    // the other width.
    EXPECT_EQ(set("Gold", {.font = Font::heading}).size().x, body);
}

// A text shaped ahead for the next scene's first frame is taken by the first block that shows it, which lays
// it out as one shaped there would. What that frame leaves unshown is let go as it ends, and the shaping of
// another language is not taken.
TEST_F(TextBlockTest, TakesOnceATextShapedAheadForTheFirstFrame) {
    const std::string text = "A <color=#ff0000>quick</color> fox <sprite name=dia> leaps the gate";
    const TextStyle style{.size = 40, .wrap = true};
    const Rect box = Rect::between({}, {200, 400});
    // Returns copies of the lines and size, so results of different blocks can be compared.
    const auto shownIn = [&](TextBlock& block) {
        block.set(fonts(), text, style, box);
        return std::pair(block.lines(), block.size());
    };
    const auto shapeAhead = [&] {
        const Fonts::Steps steps = fonts().prepare_for_first_frame(text, style.font);
        // With a deadline that never comes, the loop ends when the text is fully shaped.
        while (!steps(std::chrono::steady_clock::time_point::max())) {
        }
    };
    TextBlock here;
    const auto shapedHere = shownIn(here);
    ASSERT_EQ(fonts().shaped_count(), 1);

    shapeAhead();
    TextBlock first, second;
    EXPECT_EQ(shownIn(first), shapedHere);
    // Shaping ahead is not counted, nor is taking its result. The second block finds nothing left
    // to take, shapes for itself and brings the count to 2.
    EXPECT_EQ(fonts().shaped_count(), 1);
    EXPECT_EQ(shownIn(second), shapedHere);
    EXPECT_EQ(fonts().shaped_count(), 2) << "taken once";

    define("scene/next", "children: {}");
    shapeAhead();
    application->load_scene("next");
    // Lets the new scene's first frame end, which drops the text that nothing in it showed.
    frames();
    TextBlock afterTheFirstFrame;
    shownIn(afterTheFirstFrame);
    EXPECT_EQ(fonts().shaped_count(), 3);

    shapeAhead();
    fonts().set_language("de");
    TextBlock inAnotherLanguage;
    shownIn(inAnotherLanguage);
    EXPECT_EQ(fonts().shaped_count(), 4);
}

TEST_F(TextBlockTest, PreparesATextOnceInEachLanguage) {
    fonts().set_language("ja");
    fonts().prepare("直骨", Font::body);
    EXPECT_EQ(fonts().glyph_count(), 2u);
    fonts().prepare("直骨", Font::body);
    // A new glossary and another size need no new glyphs: the count stays at 2.
    fonts().set_unbroken_words({"直骨"});
    fonts().prepare("<size=5>直骨", Font::body);
    EXPECT_EQ(fonts().glyph_count(), 2u);
    // Unless rich, the tag is text: eight characters more.
    fonts().prepare("<size=5>直骨", Font::body, false);
    EXPECT_EQ(fonts().glyph_count(), 10u);

    // The Chinese forms of these ideographs are glyphs of their own.
    fonts().set_language("zh-Hans");
    fonts().prepare("直骨", Font::body);
    EXPECT_EQ(fonts().glyph_count(), 12u);
}

TEST_F(TextBlockTest, KnowsWhichCharactersNoFontHas) {
    // The line break and the zero-width space are not reported, though they show nothing.
    EXPECT_EQ(fonts().missing_characters("Aệ\n→★한あ簡简ไ\u200B\U00013000z\uE000"), "\U00013000\uE000");
}

// The fixed seed repeats the same 500 texts on each run. The scraps include cut-off UTF-8,
// unfinished tags and a zero byte, which needs its length given to be kept.
TEST_F(TextBlockTest, SetsAnyBytesInAnyBox) {
    const std::string_view scraps[] = {"<",      ">",  "<size=", "1e99>",  "</size>", "<sprite name=a>",
                                       "\n",     " ",  "\xe2",   "\x80",   "ที่",       "\u0301",
                                       "\u200D", "한", "ffi",    {"\0", 1}};
    Random random(1);
    for (int round = 0; round < 500; ++round) {
        std::string text;
        for (int i = 0; i < 20; ++i) text += scraps[random.integer(0, static_cast<int>(std::size(scraps)))];
        const TextBlock& block = set(text, {.min_size = 9, .wrap = true}, {random.real(-9.0f, 99.0f), 50});
        ASSERT_TRUE(std::isfinite(block.size().x + block.size().y + block.caret().x)) << text;
        // A text can break at most once per byte, so more lines than this would mean one was made
        // from nothing.
        ASSERT_LE(block.lines().size(), text.size() + 1);
    }
}

}  // namespace
}  // namespace engine
