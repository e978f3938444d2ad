/*
 * Checks the game's real string table, in each of its languages, for texts that would show
 * wrongly. The table is read before each test, one row per language, and each_text walks all rows
 * with the fonts switched to the language at hand. One test compares the placeholders and tags of
 * a translation with the English ones; the other parses each text and looks for missing
 * characters, missing sprites and tags left unread.
 */
#include <set>

#include "engine/base/build_settings.h"
#include "engine/base/strings.h"
#include "engine/draw/sprite.h"
#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"
#include "record/strings/CSVReader.h"
#include "record/strings/localStr.h"
#include "support/engine_fixture.h"

namespace murko {
namespace {

/// The placeholders and tags of a text, in no order: a translation may move them about.
std::multiset<std::string> markup_of(const std::string& text) {
    std::multiset<std::string> markup;
    for (size_t at = 0; (at = text.find_first_of("{<", at)) != std::string::npos; ++at) {
        // The search goes on one character after the opening one, so a placeholder inside a tag is
        // found too: "<color={0}>" gives both "<color={0}>" and "{0}". An opening character that
        // is never closed is kept by itself.
        const size_t end = text.find(text[at] == '{' ? '}' : '>', at);
        markup.insert(text.substr(at, end == std::string::npos ? 1 : end + 1 - at));
    }
    return markup;
}

/// The table that the build cooked from Assets/Strings.
class StringTable : public test::EngineTest {
protected:
    StringTable() : EngineTest({.resource_roots = engine::build_settings().resource_roots()}) {}

    void SetUp() override {
        rows = CSVReader::Read("strings/table");
        // A row's position is its language number, and each_text uses it as an index into
        // languages(), so the counts must agree. Failing here keeps the test body from running.
        ASSERT_EQ(rows.size(), localStr::languages().size());
    }

    /// Calls `check(key, text)` for every text, with the fonts set to its language.
    void each_text(auto check) {
        for (size_t number = 0; number < rows.size(); ++number) {
            const std::string_view code = localStr::languages()[number].code;
            SCOPED_TRACE(code);
            fonts().set_language(code);
            for (const auto& [key, text] : rows[number]) check(key, text);
        }
    }

    static engine::Fonts& fonts() { return engine::app().system<engine::Fonts>(); }

    std::vector<CSVReader::Row> rows;
};

TEST_F(StringTable, TranslationsKeepTheKeysPlaceholdersAndTagsOfTheEnglish) {
    each_text([&](const std::string& key, const std::string& text) {
        const std::string& english = rows[localStr::english].at(key);
        // Passes over the English row itself and texts left the same as the English.
        if (text == english) return;
        EXPECT_NE(english, "#none") << "English has no key " << key;
        // A multiset ignores the order but not the number: a placeholder used twice in English has
        // to appear twice in the translation.
        EXPECT_EQ(markup_of(text), markup_of(english)) << key;
    });
}

TEST_F(StringTable, EveryCharacterTagAndInlineSpriteCanBeShown) {
    each_text([&](const std::string& key, const std::string& text) {
        // The game may complete a tag: "<color={0}>".
        const engine::RichText rich = engine::parse_rich_text(engine::replace_all(text, "<color={", "{"));
        for (const auto& span : rich.spans) {
            const std::string words = rich.text.substr(span.begin, span.end - span.begin);
            // A span without a sprite is text whose characters the fonts must have; otherwise the
            // sprite it names must exist.
            if (span.sprite.empty()) {
                EXPECT_EQ(fonts().missing_characters(words), "") << key;
            } else {
                EXPECT_TRUE(engine::Asset<engine::Sprite>::find(span.sprite)) << key << ": " << span.sprite;
            }
        }
        // Parsing takes the tags it understands out of the text, so one that is still there was
        // not recognised.
        for (const char* tag : {"<color", "<size", "<sprite", "</"}) {
            EXPECT_EQ(rich.text.find(tag), std::string::npos) << key << " has a malformed tag: " << text;
        }
    });
}

}  // namespace
}  // namespace murko
