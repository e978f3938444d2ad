// Reads every screen in every language. MURKO_SHOTS=<folder> saves a picture of each.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <set>

#include "engine/content/resources.h"
#include "engine/text/utf8.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/inspect.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "equipment/hero_equip.h"
#include "record/quests/quest_manager.h"
#include "record/strings/CSVReader.h"
#include "record/strings/localStr.h"
#include "run/events/incident.h"
#include "run/tutorial/guides.h"
#include "support/gear_fixture.h"
#include "support/run_start.h"
#include "ui/common/pop_message.h"
#include "ui/common/ui_manager.h"
#include "ui/common/ui_slot_item.h"
#include "ui/items/ui_itemInfo.h"
#include "ui/run/ui_cardInfo.h"
#include "ui/run/ui_incident.h"
#include "ui/run/ui_selectCard.h"
#include "ui/run/ui_skillup.h"
#include "ui/shop/ui_unboxing.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

using engine::format, engine::Label, engine::Rect;

/// Where the letters are, in pixels.
Rect ink_of(const Label& label, const engine::Canvas& canvas) {
    // The text is placed in its box by the share its alignment gives: at a share of 0.5, a text 60
    // wide in a box of 100 starts 20 in. A text larger than its box gets a corner outside it, so
    // what sticks out is measured too.
    const Vec2 size = label.rendered_size();
    const Rect box = label.rect();
    const Vec2 corner = box.min() + (box.size() - size) * share_of(label.align);
    return canvas.to_screen(label.object(), Rect::between(corner, corner + size));
}

/// Along a scroll view's own direction, text may run on.
bool leaves(const Rect& ink, const Rect& room, const engine::ScrollView* scroll) {
    // In pixels. An overhang up to this much is let pass.
    constexpr float slack = 1.5f;
    // Positive where the ink sticks out. Ink from 10 to 112 in a room from 0 to 110 gives -10
    // before and 2 after, and 2 is more than the slack.
    const Vec2 before = room.min() - ink.min(), after = ink.max() - room.max();
    return (std::max(before.x, after.x) > slack && !(scroll && scroll->horizontal)) ||
           (std::max(before.y, after.y) > slack && !(scroll && scroll->vertical));
}

/// What a label that sizes itself must stay on: the nearest picture behind it.
const engine::Image* ground_of(const Label& label) {
    // A label with a fixed box is judged by overflows(). One whose box follows its text, or that
    // has no widget, needs something else to be measured against. Without a picture above it the
    // result is null and fault_of skips that check.
    const bool sizes_itself = label.fit != Label::Fit::none || !label.get<engine::Widget>();
    return sizes_itself ? label.object().get_above<engine::Image>() : nullptr;
}

/// A decimal point where the language writes a decimal comma: a number that was printed without asking
/// the language. Tags go first, for "<size=1.5>"; "1.0.0", the thousands in "3.250" and the store's prices
/// in its own currency are no decimals.
bool has_a_decimal_point(const std::string& text) {
    if (localStr::languages()[size_t(localStr::languageNum())].numbers.decimal == ".") return false;
    // The number may not follow a digit, so the match cannot start in the middle of "$12.99" and
    // miss the currency sign. At most two digits may come after the point, and then neither a
    // digit nor a point: "x1.5" is found, "3.250" and "1.0.0" are not. Both patterns are static,
    // so they are built once for all labels.
    static const std::regex tag("<[^>]*>"), point(R"((^|[^\d.$€£¥₩])\d+\.\d{1,2}([^\d.]|$))");
    return std::regex_search(std::regex_replace(text, tag, ""), point);
}

/// How a language's lines may break.
struct Breaking {
    // Turns on the rules for characters that may not begin or end a line, and for numbers and
    // their counters.
    bool east_asian = false;
    bool spaced = true;                 ///< whether it breaks only where words are apart
    bool syllables = false;             ///< whether two of them, alone, make one word
    std::vector<std::u32string> words;  ///< never split, compared without case
};

Breaking breaking_of(int language) {
    const std::string code(localStr::languages()[size_t(language)].code);
    const bool east_asian = code == "ja" || code.starts_with("zh");
    // Thai is neither: it breaks without spaces, but the East Asian rules are not applied to it.
    // Languages not named here, Korean among them, count as spaced.
    Breaking breaking{
        .east_asian = east_asian, .spaced = !east_asian && code != "th", .syllables = code == "vi"};
    // One line for each language, in the order of languages(), with tabs between the words. If the
    // file or the line is missing the list stays empty, and just the glossary check falls away.
    const auto all_words = engine::resources().read("strings/words.txt");
    const std::vector<std::string> lines = engine::split(all_words.value_or(""), "\n");
    if (size_t(language) < lines.size() && !lines[size_t(language)].empty()) {
        for (const std::string& word : engine::split(lines[size_t(language)], "\t")) {
            // Folded in the same way as the lines in break_fault_of, or the two would not match.
            breaking.words.push_back(engine::text::folded(word));
        }
    }
    return breaking;
}

// Full-width digits count as well, since East Asian texts may use them.
bool is_digit(char32_t c) { return (c >= '0' && c <= '9') || (c >= U'０' && c <= U'９'); }
bool starts_number(std::u32string_view text) {
    // One sign at most is skipped: "+5" starts a number, "+" alone does not.
    if (!text.empty() && (text[0] == '+' || text[0] == '-' || text[0] == U'−')) text.remove_prefix(1);
    return !text.empty() && is_digit(text[0]);
}
// Gives a view into the same characters, so the text passed in must outlive the result.
std::u32string_view trimmed(std::u32string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

// Closing marks and small kana. letters_in leaves them out of its count too, so adding a character
// here changes both rules.
constexpr std::u32string_view no_start =
    U"、。，．！？：；・ー…」』）】〉》〕］｝”’ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view no_end = U"「『（【〈《〔［｛“‘";

/// Not counting stops and brackets.
size_t letters_in(std::u32string_view line) {
    // Counts what is left without spaces and marks: "か。" has one letter, "ok!" has two.
    return std::ranges::count_if(line, [](char32_t c) {
        static constexpr std::u32string_view marks = U".,!?;:()[]{}'\"%";
        return c != ' ' && marks.find(c) == marks.npos && no_start.find(c) == no_start.npos &&
               no_end.find(c) == no_end.npos;
    });
}

/// What a reader would stop at where a line runs on into the next; empty when nothing.
std::string fault_between(std::u32string_view end, std::u32string_view next, const Breaking& breaking) {
    // Both lines must come folded, as the glossary words are. The first rule that fits gives the
    // answer, so the order decides which message is shown.
    if (end.empty() || next.empty()) return "";
    if (breaking.east_asian && no_start.find(next.front()) != no_start.npos) return "begins a line badly";
    if (breaking.east_asian && no_end.find(end.back()) != no_end.npos) return "ends a line badly";
    // Kana, ideographs and what else lies below the full-width forms. The range begins after the
    // East Asian punctuation, so a bracket following a number is not taken for a counter: "3" and
    // "回" may not be parted, "3" and "「" may.
    const bool counter = breaking.east_asian && next.front() >= U'\u3040' && next.front() < U'\uFF00';
    if (is_digit(end.back()) && (next.front() == U'×' || counter)) return "splits a number from its counter";
    // Two ways to part a count: "×" left at the end with "3" below it, or "×3" moved down away
    // from the thing it counts.
    if ((end.back() == U'×' && is_digit(next.front())) ||
        (next.starts_with(U'×') && starts_number(next.substr(1)))) {
        return "splits a count";
    }
    // Applies when the value is a number: "HP:" before "+5" is a fault, "HP:" before a word is
    // not.
    if ((end.ends_with(':') || end.ends_with(U'：')) && starts_number(next))
        return "splits a value from its label";
    if (end.ends_with(U'→') || next.starts_with(U'→')) return "splits a change";
    for (const std::u32string& word : breaking.words) {
        // Tries each place where the word could be cut. For a spaced language just the spaces
        // count: "iron axe" is tried as "iron" and "axe", and a word without a space is never
        // reported.
        for (size_t split = 1; split < word.size(); ++split) {
            if (breaking.spaced && word[split] != ' ') continue;
            const std::u32string_view before = trimmed(std::u32string_view(word).substr(0, split));
            const std::u32string_view after = trimmed(std::u32string_view(word).substr(split));
            // An empty half would fit any line, as each text ends and starts with nothing, so both
            // halves must have something in them.
            if (!before.empty() && !after.empty() && end.ends_with(before) && next.starts_with(after)) {
                return "splits a word of the glossary";
            }
        }
    }
    return "";
}

std::string break_fault_of(const Label& label, const Breaking& breaking) {
    const std::vector<std::string> lines = label.lines();
    const std::vector<bool> wrapped = label.wrapped_lines();
    // Two lines without a space, the first one wrapped, are a single word of two syllables torn
    // apart. It is looked at first because the loop below knows nothing of syllables.
    if (breaking.syllables && lines.size() == 2 && wrapped[0] && lines[0].find(' ') == std::string::npos &&
        lines[1].find(' ') == std::string::npos) {
        return "splits a word of two syllables: " + lines[0] + " | " + lines[1];
    }
    for (size_t line = 1; line < lines.size(); ++line) {
        // A line that ends because the text says so is no fault, whatever comes next.
        if (!wrapped[line - 1]) continue;
        const std::u32string end = engine::text::folded(lines[line - 1]);
        const std::u32string next = engine::text::folded(lines[line]);
        std::string fault = fault_between(end, next, breaking);
        // Concerns just the last line of a paragraph: if the line itself wraps on, more text
        // follows it. A full stop does not help, so "か。" alone is reported.
        if (fault.empty() && !wrapped[line] && letters_in(next) == 1) fault = "leaves a letter alone";
        if (fault.empty()) continue;
        // The whole label is shown with its breaks, to make the place easy to find. Later faults
        // of the same label are not looked for.
        std::string shown;
        for (const std::string& each : lines) shown += (shown.empty() ? "" : " | ") + each;
        return fault + " in " + shown;
    }
    return "";
}

/// Empty when all is well.
std::string fault_of(const Label& label, const Breaking& breaking) {
    // From the text itself to its box, its line breaks and at last its place on the screen. Just
    // the first fault is told, so mending one may bring up the next.
    if (label.text().find("#none") != std::string::npos) return "names a missing key";
    if (label.text().find('{') != std::string::npos) return "has an unfilled placeholder";
    if (has_a_decimal_point(label.text())) return "writes a decimal point";
    if (label.overflows()) return format("overflows its {0} x {1}", label.rect().width, label.rect().height);
    if (std::string fault = break_fault_of(label, breaking); !fault.empty()) return fault;

    // Needed to turn the label's own units into pixels. Each label that is checked must therefore
    // lie under a canvas, while a scroll view may be missing.
    const engine::Canvas& canvas = *label.object().get_above<engine::Canvas>();
    const auto* scroll = label.object().get_above<engine::ScrollView>();
    const Rect ink = ink_of(label, canvas);
    if (leaves(ink, Rect::between({}, to_vec2(engine::app().device().screen_size)), scroll)) {
        return "leaves the screen";
    }
    const engine::Image* ground = ground_of(label);
    // Both rectangles are in pixels here, as the slack is.
    if (ground && leaves(ink, canvas.to_screen(ground->object(), ground->rect()), scroll)) {
        return "leaves " + ground->object().name();
    }
    return "";
}

class Languages : public test::GearTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // The language has to be in the saved settings before arrive(), as the game takes it from
        // there.
        folder->files["prefs.json"] =
            R"({"prev_version": "1.0.0", "totalPlayCount": 5, "lang": )" + std::to_string(GetParam()) + "}";
        arrive(R"({"coin": 999999, "dia": 9999})");
        // Stops here if the setting was not taken, as the checks would otherwise read another
        // language under this one's name.
        ASSERT_EQ(localStr::languageNum(), GetParam());
        // Just the keys of the English row are used, to find texts by their beginnings. The texts
        // themselves come from localStr in the language under test.
        _keys = CSVReader::Read("strings/table").at(localStr::english);
        _breaking = breaking_of(GetParam());
    }

    static std::string language() { return std::string(localStr::languages()[size_t(GetParam())].code); }
    static Object& at(const std::string& path) { return *Ref(ui_manager::getGbj(path)); }
    static std::vector<Template> all_in(const std::string& path) {
        return engine::resources().templates_in(path);
    }

    /// Those that begin in one of these ways.
    std::vector<std::string> keys(std::initializer_list<std::string_view> beginnings) const {
        std::vector<std::string> found;
        for (const std::string_view beginning : beginnings) {
            const size_t before = found.size();
            for (const auto& [key, text] : _keys) {
                if (key.starts_with(beginning)) found.push_back(key);
            }
            // Without this, a beginning that fits no key would leave its loop empty and the test
            // would pass having read nothing.
            EXPECT_GT(found.size(), before) << beginning;
        }
        return found;
    }

    void check(const Label& label) {
        const std::string fault = label.text().empty() ? "" : fault_of(label, _breaking);
        // A text is reported once in a test, though it may stand on many screens. insert() tells
        // by its second value whether the text is new.
        if (fault.empty() || !_reported.insert(label.text()).second) return;
        // Does not end the test, so one run collects the faults of all the screens it reaches.
        // Line breaks are written as "/n" to keep each report on one line.
        ADD_FAILURE() << language() << ": " << label.object().path() << ' ' << fault << ": "
                      << engine::replace_all(label.text(), "\n", "/n");
    }

    /// Checks all that is on the screen now.
    void read(const std::string& picture) {
        // Adds the picture's name to the failures reported below, since a label's path alone does
        // not tell which state it was in.
        SCOPED_TRACE(picture);
        for (const engine::WidgetInfo& widget : engine::active_widgets()) {
            if (!widget.text.empty()) check(*widget.object->get<Label>());
        }
        if (const char* shots = std::getenv("MURKO_SHOTS")) {
            const std::filesystem::path place = std::filesystem::path(shots) / language();
            std::filesystem::create_directories(place);
            // Most names are widget paths, and their slashes would otherwise be taken for folders:
            // "menu/bt_shop" is saved as "menu-bt_shop.png".
            player().screenshot().save_png(place / (engine::replace_all(picture, "/", "-") + ".png"));
        }
    }
    void settle() { player().wait_seconds(0.3f); }
    void settle_and_read(const std::string& picture) {
        settle();
        read(picture);
    }
    /// For another filling of a pop-up that has settled.
    void step_and_read(const std::string& picture) {
        player().step();
        read(picture);
    }
    void tap_and_read(const std::string& path) {
        player().tap(path);
        settle_and_read(path);
    }
    void back() {
        player().back();
        player().step(2);
    }
    /// Opens something by a button, and leaves it again.
    void visit(const std::string& button) {
        tap_and_read(button);
        back();
    }
    // For pop-ups opened by their path and not by a button. They are closed the same way, without
    // going through back().
    void visit_popup(const std::string& path) {
        ui_manager::open(path);
        settle_and_read(path);
        ui_manager::close(path);
    }
    /// For a box that does not depend on its text.
    void try_text(Label& label, const std::string& text) {
        // The label is measured at once, without a step and without a picture, which makes it
        // cheap to go through long lists of texts.
        label.set_text(text);
        check(label);
    }

    /// Shows each item in two of the pop-up's slots, as if two equally long ones were offered together.
    void read_items(const std::string& popup, const std::string& folder_of_items) {
        settle();
        for (const Template& source : all_in(folder_of_items)) {
            // A fresh copy for each template, destroyed after the reading, when the slots no
            // longer have to show it.
            Object& item = engine::instantiate(source);
            item.get<equip>()->lv = 8;
            // Just the skill-up pop-up is given a range, here from 8 to 12.
            const lvRange raise{.lv1 = 8, .lv2 = 12};
            // at() below throws if the pop-up has fewer than two slots.
            const auto slots = at(popup).get_all_below<ui_slot_item>();
            for (ui_slot_item* slot : {slots.at(0), slots.at(1)}) {
                slot->updateIcon(item, -1, true, popup == "skillup" ? &raise : nullptr);
            }
            step_and_read(popup + '-' + source.name());
            item.destroy();
        }
    }

private:
    CSVReader::Row _keys;
    Breaking _breaking;
    std::set<std::string> _reported;
};

TEST_P(Languages, TheLobbysPagesAndPopUps) {
    settle_and_read("home");
    for (const char* button : {"bt_start", "home/actions/bt_heroes"}) visit(button);
    visit_popup("overlays/quit");

    // Set before the chooser is opened, because its second world is tapped below.
    record().set_accountLastWorld(3);
    tap_and_read("bt_act");
    visit("selectAct/bt_difficult");
    tap_and_read("selectAct/bt_world");
    tap_and_read("box/world2");
    back();
    for (const std::string& key : keys({"difficult"})) {
        try_text(*at("home/bt_act/stage/tx_difficult").get<Label>(), localStr::getStr(key));
    }

    tap_and_read("bt_dictionary");
    tap_and_read("bt_rules");
    back();

    tap_and_read("bt_option");
    visit("bt_language");
    tap_and_read("bt_signIn");
    player().wait_seconds(1);
    for (const char* button : {"bt_leaderboard", "bt_achievements"}) visit(button);
    back();

    tap_and_read("menu/bt_rune");
    visit_popup("heroInfo");
}

TEST_P(Languages, QuestsAndMessages) {
    tap_and_read("bt_quest");
    tap_and_read("tab_normal");
    const quest_manager& quests = *quest_manager::instance();
    // This one title is lent to the quests of both lists in turn, so each is measured without
    // scrolling to it.
    Label& title = *at("quest").find_descendant("tx_title")->get<Label>();
    for (const auto& list : {quests.ar_dailyQuest, quests.ar_normalQuest}) {
        for (const auto& quest : list) try_text(title, quest->title());
    }
    quests.ar_normalQuest_sort.front()->getScore(1000);
    // Switched on by hand, so that the notice is read whatever the clock says.
    at("quest").find_descendant("clockNotice")->set_active(true);
    step_and_read("quest-clockNotice");
    back();

    pop_message& box = *pop_message::instance();
    box.open(localStr::getStr("msg_wantOverwrite"), localStr::getStr("newGame"), localStr::getStr("load"));
    settle_and_read("message");
    for (const std::string& key : keys({"m_", "pleaseRate", "reallySell?", "storage_", "makeToSeries"})) {
        // The same two values go to each message: {0} becomes "+8" and {1} the name of a grade. A
        // placeholder still open after that is reported by fault_of.
        box.open(format(localStr::getStr(key), "+8", localStr::getStr("itemGrade4")),
                 localStr::getStr("cancel"), localStr::getStr("yes"));
        step_and_read("message-" + key);
    }
}

TEST_P(Languages, TheShopAndItsBoxes) {
    tap_and_read("menu/bt_shop");
    visit("unique1/bt_odds");
    tap_and_read("unique1/bt_buy");
    // A tap on a bare point of the screen, not on a button. The first brings up the closed box,
    // the second opens it, and each has to be waited for.
    player().tap(Vec2{270, 600});
    player().wait_for("tx_tap");
    read("unboxing-closed");
    player().tap(Vec2{270, 600});
    player().wait_for("bt_end");
    settle_and_read("unboxing-open");
    // The box gives out just what was drawn, so its label is tried with the name of each kind of
    // gear behind a grade.
    for (const std::string& key : keys({"wear_"})) {
        try_text(*ui_unboxing::instance()->tx_name,
                 format("[{0}] {1}", localStr::getStr("itemGrade6"), localStr::getStr(key)));
    }
    back();

    for (const char* tab : {"tab_sets", "tab_gold", "tab_gems"}) tap_and_read(tab);
    visit("no_ads/bt_buy");
    tap_and_read("free_gems/active/bt_watch");
}

TEST_P(Languages, GearAndTheAnvil) {
    make(ring, 60);
    make(neck, 20);
    tap_and_read("menu/bt_equipment");
    // Four taps go once round the orders, so each caption of the button is read and the bag ends
    // as it began.
    for (int order = 0; order < 4; ++order) tap_and_read("bt_sort");

    // The most that a piece can say: the best grade, an owner, a skill and a set.
    const std::vector<std::string> sets = keys({"series_"});
    size_t shown = 0;
    for (const std::string& option : generator().ar_path_skillOption) {
        // std::size counts the closing zero of the literal, so 7 characters go and "series_attack"
        // becomes "attack". The sets are taken in turn and begin again when there are more options
        // than sets.
        equip& item = make(weapon, 60, sets[shown++ % sets.size()].substr(std::size("series")));
        item.belong = 1;
        // The options the piece came with are replaced by the one to be read, and the components
        // are then set up anew from the list.
        item.ar_path_option.clear();
        item.ar_path_option.push_back(option + ".1");
        item.setupAll_optionComponent();
        ui_itemInfo::instance()->open(item.object());
        // Just the first opening needs time to settle; after that the open pop-up is merely filled
        // again.
        if (shown == 1) settle();
        step_and_read("gear-" + option);
    }
    back();

    tap_and_read("bt_anvil");
    ui_itemInfo::instance()->open(inventory::bagItems().front()->object());
    settle_and_read("anvil-choice");
    tap_and_read("bt_target");
    equip& fodder = make(ring, 1);
    ui_itemInfo::instance()->open(fodder.object());
    settle_and_read("anvil-fodder");
    // Makes sure that the pop-up was read in its fodder form, with the button for feeding.
    EXPECT_TRUE(player().visible("bt_consume"));
}

TEST_P(Languages, TheRunsMenusAndStories) {
    record().startGame(record().selectedHeroPre(), 1, 0, 1, false);
    wait_for_scene("sceneLoad");
    player().step();
    Label& tip = *Ref(engine::find_named("tip"))->find("tx")->get<Label>();
    // The tips must be tried before waiting for the floor, while the loading scene and its label
    // are still there.
    for (const std::string& key : keys({"loadingTip"})) try_text(tip, localStr::getStr(key));
    test::wait_for_floor(player());

    for (const std::string& key : keys({"story_intro", "story_end"})) {
        // The second argument is the key without "story_", as std::size gives 6 here:
        // "story_intro" becomes "intro".
        storyCut::instance()->startStory(key, key.substr(std::size("story")), false);
        player().wait_seconds(1.5f);
        read(key);
    }
    // Leaves the last story, so that the notices and buttons below can be used.
    storyCut::instance()->next();

    for (const std::string& key : keys({"tut0_"})) {
        ui_gameNotice::show(localStr::getStr(key));
        settle_and_read(key);
    }
    for (const char* button : {"bt_option", "bt_bag", "bt_cards", "bt_skillDesc"}) visit(button);
    for (const char* popup : {"heroInfo", "nextFloor"}) visit_popup(popup);
    hero::instance()->set_stemina(0);
    settle_and_read("starving");

    for (const int runs : {5, 1}) {
        // Set before the pop-up opens, so that it is read once under each count.
        core::set_totalPlayCount(runs);
        visit_popup("gameOver");
    }
}

TEST_P(Languages, SkillsTalentsCardsAndEvents) {
    test::enter_run(player());

    // Opened first, because read_items fills slots of a pop-up that is already there.
    ui_skillup::instance()->open(3, 0);
    read_items("skillup", "equip/skill");
    ui_skillup::instance()->close();
    for (const auto& [popup, items] : {std::pair{"levelup", "equip/passive"}, {"shop/pop", "equip/skill"}}) {
        ui_manager::open(popup);
        read_items(popup, items);
        ui_manager::close(popup);
    }
    visit_popup("skillChange");

    for (const Template& card : all_in("equip/card")) {
        // The same card three times fills each place on offer with the text under test.
        ui_selectCard::instance()->open({card, card, card});
        ui_cardInfo::instance()->open(card);
        settle_and_read("card-" + card.name());
    }
    ui_cardInfo::instance()->close();
    ui_selectCard::instance()->close();

    for (const Template& source : all_in("object/incident")) {
        const auto* event = source.get<incident>();
        // Templates in the folder without an incident component are passed over.
        if (!event) continue;
        std::vector<std::string> choices;
        // The closing underscore keeps one code from picking up the keys of a longer one that
        // begins alike. An event without any choice text fails in keys().
        for (const std::string& key : keys({"inci_" + event->incident_code + '_'})) {
            choices.push_back(format(localStr::getStr(key), localStr::count(1250)));
        }
        ui_incident::instance()->open(hero::instance()->object(), event->str_content(), choices);
        settle_and_read(source.name());
    }
}

// Range leaves out its end, so the numbers run from 0 to the last language. GoogleTest allows no
// hyphen in a test's name, hence the underscore in its place.
INSTANTIATE_TEST_SUITE_P(In, Languages, testing::Range(0, static_cast<int>(localStr::languages().size())),
                         [](const testing::TestParamInfo<int>& number) {
                             return engine::replace_all(
                                 std::string(localStr::languages()[size_t(number.param)].code), "-", "_");
                         });

}  // namespace
}  // namespace murko
