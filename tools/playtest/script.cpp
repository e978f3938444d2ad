/*
 * Carries out a playtest script by turning each line into calls on the Driver. `run_script` reads
 * and counts the lines, and `run_command` picks the first branch whose name and operands both fit.
 * Most commands are plain touches or waits, but `play` and `walk camp` also read the game's own
 * objects to learn when to go on and whether it worked. Nothing is returned on failure: an
 * exception ends the script at the line that caused it.
 */
#include "playtest/script.h"

#include <istream>
#include <ostream>

#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/storage/json.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/hands.h"
#include "playtest/driver.h"
#include "run/events/incident_kinds.h"
#include "run/floor/map.h"
#include "run/game.h"
#include "ui/common/ui_manager.h"
#include "ui/run/ui_incident.h"
#include "units/hero/hero.h"

namespace playtest {
namespace {

using engine::Value;
using engine::Vec2;

/// What follows a command's name.
struct Operands {
    // The operands as written, without the space around them; a widget path is taken from here.
    std::string text;
    std::vector<float> numbers;  ///< empty unless every word is one

    // Tabs count as spaces, and the empty words between repeated spaces are skipped, so "10   20"
    // gives two numbers. One word that is no number empties the list: "10 20 x" leaves only
    // `text`, and no command mistakes it for a point.
    explicit Operands(std::string_view rest) : text(engine::trimmed(rest)) {
        for (const std::string& word : engine::split(engine::replace_all(text, "\t", " "), " ")) {
            if (word.empty()) continue;
            const auto number = engine::parse_number(word);
            if (!number) {
                numbers.clear();
                return;
            }
            numbers.push_back(static_cast<float>(*number));
        }
    }

    // Does not check the range, so the caller has to test the count first: `point(2)` reads the
    // third and fourth number and needs four.
    Vec2 point(std::size_t first) const { return {numbers[first], numbers[first + 1]}; }
};

// One JSON object a line, with the rectangle as x, y, width and height in whole pixels. The flush
// lets a program that reads the output through a pipe see the tree before the next command runs.
void print_tree(Driver& driver, std::ostream& out) {
    for (const Widget& widget : driver.tree()) {
        Value::List rect;
        for (const float side : {widget.rect.x, widget.rect.y, widget.rect.width, widget.rect.height}) {
            rect.emplace_back(engine::round_to_int(side));
        }
        const Value::Map line{
            {"path", widget.path}, {"text", widget.text}, {"rect", rect}, {"button", widget.button}};
        out << engine::to_json(line) << '\n';
    }
    out.flush();
}

/// The bot plays the run on, unhurt, until the hero stands on the floor.
void play_to_floor(Driver& driver, int floor) {
    if (engine::app().scene_name() != "game") throw Failure("not in a run");
    Bot bot(driver, {.immortal = true});
    // A floor beyond the one asked for counts as well: `play 3` is content on floor 5. Only a run
    // that is still going is a success; being stuck and a run that ended are told apart for the
    // message.
    const Report& report = bot.play([floor] { return murko::game::offsetCurrentFloor() >= floor; });
    if (report.outcome == Outcome::stuck) throw Failure("the bot is stuck: " + report.trouble);
    if (report.outcome != Outcome::playing)
        throw Failure("the run ended on floor " + std::to_string(report.floor));
}

/// Waits for the floor to be laid out as far as that thing.
template <typename Kind>
engine::Object& the_one_on_the_floor(Driver& driver, const char* what) {
    // Filled in by the condition below. `wait_until` returns only once that holds and throws
    // otherwise, so the pointer is set when it is dereferenced. With several active matches the
    // last child wins.
    engine::Object* found = nullptr;
    driver.wait_until(
        [&] {
            const auto floor = murko::map::instance();
            if (!floor || !floor->box_item) return false;
            for (engine::Object* thing : floor->box_item->children()) {
                if (thing->active() && thing->get<Kind>()) found = thing;
            }
            return found != nullptr;
        },
        engine::format("the floor's {0}", what), 20);
    return *found;
}

/// One tap on what is drawn of the camp walks the hero in; it rests there, which uses the camp up.
void walk_into_camp(Driver& driver) {
    engine::Object& camp = the_one_on_the_floor<murko::incident_camp>(driver, "camp");
    const murko::hero& walker = *murko::hero::instance();
    // The tap below is made only once, so it has to wait until the hero can take an order.
    driver.wait_until([&] { return walker.bl_myTurn() && walker.canControl(); }, "the hero's turn", 20);
    tap_drawn(driver, camp);
    // Compares with this very camp, so a window opened by some other incident does not pass.
    driver.wait_until([&] { return murko::ui_incident::instance()->current_incidentObject.get() == &camp; },
                      "the camp to open on the first tap", 20);
    driver.tap("incident/pop/box/choices/bt_select0");
    driver.wait_until([] { return !murko::ui_manager::isOpen("incident/pop"); }, "the camp to close", 10);
    // Closing the window is not proof enough: a camp that is still active was not used.
    if (camp.get<murko::incident_camp>()->isActive) throw Failure("the camp is not used");
}

}  // namespace

void run_command(Driver& driver, std::string_view line, std::ostream& out) {
    line = engine::trimmed(line);
    if (line.empty() || line.starts_with('#')) return;
    // Without a space or tab the search finds nothing and the whole line is the name, which leaves
    // the operands empty.
    const std::string_view name = line.substr(0, line.find_first_of(" \t"));
    const Operands with(line.substr(name.size()));
    const bool bare = with.text.empty();

    // Text that is no whole number becomes -1 and falls through to the next branch: `wait 30`
    // steps 30 frames, while `wait incident/pop` waits for a widget.
    if (const int frames = engine::parse_int(with.text).value_or(-1); name == "wait" && frames >= 0) {
        driver.step(frames);
    } else if (name == "wait" && !bare) {
        driver.wait_for(with.text);
    } else if (const int floor = engine::parse_int(with.text).value_or(0); name == "play" && floor > 0) {
        play_to_floor(driver, floor);
    } else if (name == "walk" && with.text == "camp") {
        walk_into_camp(driver);
    } else if (name == "tap" && with.numbers.size() == 2) {
        driver.tap(with.point(0));
    } else if (name == "tap" && !bare) {
        driver.tap(with.text);
    } else if (name == "drag" && with.numbers.size() == 4) {
        driver.drag(with.point(0), with.point(2));
    } else if (name == "press" && with.numbers.size() == 2) {
        driver.press(with.point(0));
    } else if (name == "move" && with.numbers.size() == 2) {
        driver.move(with.point(0));
    } else if (name == "release" && bare) {
        driver.release();
    } else if (name == "back" && bare) {
        driver.back();
    } else if (name == "pause" && bare) {
        driver.pause();
    } else if (name == "shot" && !bare) {
        driver.screenshot().save_png(with.text);
    } else if (name == "tree" && bare) {
        print_tree(driver, out);
    } else {
        // Also reached by a known name with operands that do not fit, such as `drag 1 2 3` or
        // `back now`.
        throw Failure("not a command (try --help)");
    }
}

void run_script(Driver& driver, std::istream& script, std::ostream& out) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank lines and comments count too, so the number agrees with the one a text editor
        // shows.
        ++number;
        try {
            run_command(driver, line, out);
        } catch (const std::exception& error) {
            throw Failure(engine::format("line {0}: {1}: {2}", number, engine::trimmed(line), error.what()));
        }
    }
    // The loop stops at the end of the input and on a read error alike; only `bad` tells them
    // apart.
    if (script.bad()) throw Failure("cannot read the script");
}

// The view refers to a string literal, so it stays valid for the whole program. The text is kept
// by hand, so a new branch in `run_command` needs a line here.
std::string_view command_help() {
    return R"(Commands, one a line. Positions are pixels from the top left.

  wait FRAMES
  wait UI/PATH      until the widget is in sight, for 30 s at most
  play FLOOR        let the bot play the run, unhurt, until the hero is on that floor
  walk camp         tap the camp once, rest there, and fail unless that used it up
  tap UI/PATH       scroll the widget into view and tap it; fails if hidden or covered
  tap X Y
  drag X1 Y1 X2 Y2
  press X Y         put a finger down, and leave it there
  move X Y          move that finger
  release           lift it
  back              press the Back key
  pause             go to the background and return
  shot FILE.png     save a screenshot
  tree              print each visible widget as a line of JSON
)";
}

}  // namespace playtest
