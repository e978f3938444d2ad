/*
 * Parses marked-up text and compares the resulting spans, flattened to one string each, with the
 * expected spelling, so a wrong cut, colour or size shows in a single comparison.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

#include "engine/base/strings.h"

namespace engine {
namespace {

/// Each span as "[text color size sprite]".
std::string spelled_out(const RichText& rich) {
    std::string result;
    for (const RichText::Span& span : rich.spans) {
        // A sprite span shows its sprite's name, as its range in the text would not tell one
        // sprite from another.
        result +=
            "[" + (span.sprite.empty() ? rich.text.substr(span.begin, span.end - span.begin) : span.sprite);
        if (span.color) result += " " + to_hex(*span.color);
        if (span.size) result += " " + to_text(*span.size);
        result += "]";
    }
    return result;
}

TEST(RichText, TagsNestAndNeedNotBalance) {
    const struct {
        const char *source, *spans;
    } cases[] = {
        {"a<color=#ff00ff80>b<color=#33FF33>c</color>d</color>e",
         "[a][b FF00FF80][c 33FF33FF][d FF00FF80][e]"},
        {"<size=1.5>a<color=white>b</size>c", "[a 1.5][b FFFFFFFF 1.5][c FFFFFFFF]"},
        {"</color></size>a", "[a]"},
        {"<size=42><sprite name=dia><sprite name=\"gold_s\">5",
         "[sprite/inline/dia 42][sprite/inline/gold_s 42][5 42]"},
        {"1 < 2 <color=red", "[1 < 2 <color=red]"},
        {"<<size=9>>", "[<][> 9]"},
        {"<b><color=#12><size=-3><size=nan><sprite name=../x>",
         "[<b><color=#12><size=-3><size=nan><sprite name=../x>]"},
        {"a\r\n\xff\xe2\x82", "[a\n\uFFFD\uFFFD]"},
    };
    // A closing tag ends the innermost open tag of its own kind: </size> leaves the colour on.
    // Without one it vanishes, while an unknown or malformed tag stays as text.
    for (const auto& c : cases) EXPECT_EQ(spelled_out(parse_rich_text(c.source)), c.spans) << c.source;
    EXPECT_EQ(spelled_out(parse_rich_text("<size=9>a", false)), "[<size=9>a]");
}

}  // namespace
}  // namespace engine
