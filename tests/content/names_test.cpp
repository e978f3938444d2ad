// Texts, sounds and icons that code asks for by name. Those that templates name are in templates_test.cpp.
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/base/build_settings.h"
#include "engine/draw/sprite.h"
#include "record/sound/sound_manager.h"
#include "record/strings/localStr.h"
#include "run/events/incident.h"
#include "support/gear_fixture.h"
#include "support/run_start.h"
#include "units/obj.h"

namespace murko {
namespace {

using engine::format;

/// The literals that are a whole first argument of the call whose bracket opens before `at`, or a whole
/// branch of a conditional there. Pieces that a name is built from are left out.
std::vector<std::string> literal_arguments(const std::string& code, size_t at) {
    std::vector<std::string> literals;
    // depth counts the brackets opened since `at`. The scan ends at a comma on depth 0 or at the
    // bracket that closes the call, which takes depth to -1. The arguments `hot ? "x" : "y", 1`
    // give x and y; in `pick("x")` the literal lies on depth 1 and is passed over.
    for (int depth = 0; at < code.size() && depth >= 0 && (depth > 0 || code[at] != ','); ++at) {
        depth += (code[at] == '(') - (code[at] == ')');
        if (code[at] != '"') continue;
        const size_t end = code.find('"', at + 1);
        // A plus sign on either side, across spaces and line breaks, marks a piece of a longer
        // name.
        const bool joined = code[code.find_last_not_of(" \n", at - 1)] == '+' ||
                            code[code.find_first_not_of(" \n", end + 1)] == '+';
        if (depth == 0 && !joined) literals.push_back(code.substr(at + 1, end - at - 1));
        // Going on from the closing quote keeps commas and brackets inside the text from being
        // counted.
        at = end;
    }
    return literals;
}

/// Calls `visit(code, at)` for each place in the sources where `piece` begins a word.
void each_mention(const std::string& piece, auto visit) {
    int found = 0;
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(engine::build_settings().source_dir + "/src")) {
        if (file.path().extension() != ".cpp") continue;
        SCOPED_TRACE(file.path().string());
        std::string code;
        // A null character does not occur in source text, so with it as the delimiter the whole
        // file is read at once.
        std::getline(std::ifstream(file.path()), code, '\0');
        // The search begins at offset 1, so code[at - 1] always exists.
        for (size_t at = 0; (at = code.find(piece, at + 1)) != std::string::npos;) {
            if (std::isalnum(static_cast<unsigned char>(code[at - 1])) || code[at - 1] == '_') continue;
            visit(code, at);
            ++found;
        }
    }
    // If a function or a family of keys is renamed, the search finds nothing, and without this the
    // test would pass unnoticed.
    EXPECT_GT(found, 0) << "no source has " << piece;
}

void each_literal_passed_to(const std::string& function, auto check) {
    each_mention(function + '(', [&](const std::string& code, size_t at) {
        for (const std::string& literal : literal_arguments(code, at + function.size() + 1)) check(literal);
    });
}

class Names : public test::GearTest {
protected:
    static void expect_text(const std::string& key) { EXPECT_TRUE(localStr::find(key)) << "no text " << key; }
    static void expect_whole(const std::string& text) {
        // A brace that is left over means a placeholder was not filled in.
        EXPECT_TRUE(text.find("#none") == text.npos && text.find('{') == text.npos) << text;
    }
    static std::vector<Template> all_in(const std::string& folder) {
        const auto found = engine::resources().templates_in(folder, engine::Resources::Depth::recursive);
        EXPECT_FALSE(found.empty()) << folder;
        return found;
    }
};

TEST_F(Names, EveryKeyInTheSourcesHasAText) {
    for (const char* function : {"getStr", "Translate", "getOptionDesc", "words", "say"}) {
        each_literal_passed_to(function, expect_text);
    }
    // Keys that pass through tables and helpers are known by how they begin.
    for (const std::string family : {"stat_", "log_", "m_", "editor_"}) {
        each_mention('"' + family, [](const std::string& code, size_t at) {
            const std::string key = code.substr(at + 1, code.find('"', at + 1) - at - 1);
            // A "type." earlier on the same line means that the literal names a field in a
            // describe method and not a text. When the line has none, find runs on to a later line
            // or gives npos, and neither is below `at`.
            const bool field = code.find("type.", code.rfind('\n', at)) < at || key.ends_with("_b");
            // A key that ends in an underscore or a closing brace is completed at run time and
            // cannot be looked up as it stands.
            if (!field && !key.ends_with('_') && !key.ends_with('}')) expect_text(key);
        });
    }
}

TEST_F(Names, EverySoundInTheSourcesIsOnTheRunsHub) {
    std::set<std::string> sounds;
    for (const auto& clip : Template::load("sound/hub_game").get<sound_manager>()->ar_sound) {
        sounds.insert(clip.name());
    }
    const auto expect_sound = [&](const std::string& name) { EXPECT_TRUE(sounds.contains(name)) << name; };
    each_literal_passed_to("playOnHub", expect_sound);
    // literal_arguments leaves out names that are joined from pieces, so these are spelled out:
    // Coin0 to Coin2 and break0 to break2.
    for (const char* varied : {"Coin", "break"}) {
        for (int n = 0; n < 3; ++n) expect_sound(format("{0}{1}", varied, n));
    }
}

TEST_F(Names, EveryNumberedKeyHasAText) {
    const struct {
        const char* pattern;
        int first, last;
    } families[] = {{"act1-{0}enter", 1, 3},  {"act2-{0}enter", 1, 3},   {"difficult{0}", 0, 2},
                    {"story_intro{0}", 1, 6}, {"story_end{0}", 1, 6},    {"loadingTip{0}", 0, 10},
                    {"itemGrade{0}", 1, 6},   {"editor_block{0}", 0, 11}};
    for (const auto& [pattern, first, last] : families) {
        // Both ends count: 0 and 2 check difficult0, difficult1 and difficult2.
        for (int n = first; n <= last; ++n) expect_text(format(pattern, n));
    }
}

TEST_F(Names, AllGearThatCanBeRolledHasANameAndAnIcon) {
    std::set<std::string> looks;
    for (int roll = 0; roll < 4000; ++roll) {
        // The last digit of roll picks the part, with digits above weapon brought down to it. The
        // other argument moves up by one every ten rolls and starts again after 60: roll 599 gives
        // 60, and roll 600 gives 1.
        equip& item = make(static_cast<Part>(std::min(roll % 10, int{weapon})), 1 + roll / 10 % 60);
        // insert reports true only for a look that is new, so each one is checked once.
        if (looks.insert(item.namePath).second) {
            expect_text(item.namePath);
            EXPECT_TRUE(item.uiSprite()) << item.uiSpritePath;
        }
        item.object().destroy();
        if (roll % 100 == 0) player().step();
    }
    // In three tiers: six kinds of weapon with three looks each, and six other parts with six.
    EXPECT_EQ(looks.size(), 162u);
}

TEST_F(Names, MonstersHeroesBuffsAndEventsHaveTheirTexts) {
    for (const char* folder : {"object/enemy", "hero", "object/buff"}) {
        for (const Template& source : all_in(folder)) {
            SCOPED_TRACE(source.path());
            if (source.name() == "base" || source.name() == "boss") continue;  // only there to be extended
            if (const info* named = source.get<info>()) expect_whole(named->localName());
        }
    }
    for (const Template& source : all_in("object/incident")) {
        SCOPED_TRACE(source.path());
        if (const auto* event = source.get<incident>()) {
            expect_text("inci_" + event->incident_code);
            expect_text("inci_" + event->incident_code + "_0");
        }
    }
}

TEST_F(Names, SkillsAndOptionsDescribeThemselvesAndHaveIcons) {
    test::enter_run(player());
    for (const char* folder : {"equip/skill", "equip/passive", "equip/card"}) {
        for (const Template& source : all_in(folder)) {
            SCOPED_TRACE(source.path());
            equip& item = *engine::instantiate(source).get<equip>();
            const lvRange raise{.lv1 = 1, .lv2 = 9};
            // Joined into one text, so that a single check covers the name, the plain description
            // and the one for a raise from level 1 to 9.
            expect_whole(item.cName() + item.updatedDesc() + item.updatedDesc(&raise));
            EXPECT_TRUE(item.uiSprite());
            item.object().destroy();
        }
    }
    for (const Template& source : all_in("equip/itemOption")) {
        SCOPED_TRACE(source.path());
        equip& item = make(ring, 30);
        // std::size of the literal counts its closing null, 17 for 16 letters, which also skips
        // the slash after the folder: "equip/itemOption/x" becomes "x.1".
        item.setup_optionComponent(source.path().substr(std::size("equip/itemOption")) + ".1");
        expect_whole(item.updatedDesc());
    }
}

}  // namespace
}  // namespace murko
