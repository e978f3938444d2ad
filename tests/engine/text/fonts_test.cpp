#include "engine/text/fonts.h"

#include <gmock/gmock.h>

#include "engine/draw/texture.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using FontsTest = test::EngineTest;

std::vector<std::vector<std::uint8_t>> pageBytes(const Fonts& fonts) {
    std::vector<std::vector<std::uint8_t>> bytes;
    for (const Texture* page : fonts.glyph_pages()) bytes.push_back(page->pixels());
    return bytes;
}

// Texts of new glyphs, glyphs already drawn, tags, another face and a second script, one after another, so
// that each finds the page as the texts before left it.
TEST_F(FontsTest, TextsPreparedInStepsDrawTheSameGlyphsIntoTheSamePlacesAsWhole) {
    const struct {
        const char* text;
        Font font;
        bool rich;
    } texts[] = {
        {"Onward, brave one", Font::body, true},
        {"<color=red>Onward</color> to <size=200>floor 3</size>", Font::body, true},
        {"<b>kept as written</b>", Font::body, false},
        {"THE DEEP GATE", Font::heading, true},
        {"동굴 속으로 간다", Font::body, true},
    };
    Fonts whole;
    Fonts stepped;
    int steps = 0;
    for (const auto& shown : texts) {
        whole.prepare(shown.text, shown.font, shown.rich);
        // A slice already over: each step draws one glyph, the fewest it may.
        const Fonts::Steps prepare = stepped.prepare_in_steps(shown.text, shown.font, shown.rich);
        int calls = 1;
        while (!prepare(std::chrono::steady_clock::time_point::min())) ++calls;
        EXPECT_GT(calls, 2) << shown.text;
        steps += calls;
        // Done once, it is not shaped again.
        EXPECT_TRUE(stepped.prepare_in_steps(shown.text, shown.font, shown.rich)({})) << shown.text;
    }
    EXPECT_GT(steps, static_cast<int>(std::size(texts)) * 3);
    EXPECT_EQ(stepped.glyph_count(), whole.glyph_count());
    EXPECT_GT(whole.glyph_count(), 30u);
    EXPECT_EQ(pageBytes(stepped), pageBytes(whole));
}

// Shaped, then the language changes before its glyphs are drawn: they are drawn in the new language's faces,
// as a text prepared whole after the change would be.
TEST_F(FontsTest, ATextBegunBeforeAChangeOfLanguageIsDrawnForTheNewOne) {
    const char* text = "直骨";
    Fonts whole, stepped;
    for (Fonts* fonts : {&whole, &stepped}) fonts->set_language("zh-Hans");
    const Fonts::Steps prepare = stepped.prepare_in_steps(text, Font::body);
    EXPECT_FALSE(prepare(std::chrono::steady_clock::time_point::min())) << "shaped, nothing drawn yet";
    for (Fonts* fonts : {&whole, &stepped}) fonts->set_language("ja");
    whole.prepare(text, Font::body);
    while (!prepare(std::chrono::steady_clock::time_point::min())) {
    }
    EXPECT_TRUE(stepped.prepare_in_steps(text, Font::body)({})) << "done for the new language";
    EXPECT_EQ(stepped.glyph_count(), whole.glyph_count());
    EXPECT_EQ(pageBytes(stepped), pageBytes(whole));
}

}  // namespace
}  // namespace engine
