/*
 * Plays the game by weighted chance and throws a Failure when it logs an error or reaches a dead
 * end. Each round of play() draws a move, makes it, takes the logged errors, restarts the game if
 * it has quit, and looks at two clocks: the time since the monkey was last at home, and the time
 * since the hero last had the turn. The same clocks steer the choice of buttons, so that a monkey
 * long astray stops leaving and looks for a way back. Rarely tapped buttons are favoured.
 */
#include "playtest/abuse/monkey.h"

#include <algorithm>
#include <numeric>
#include <ostream>

#include "engine/base/strings.h"
#include "engine/draw/drawing.h"
#include "engine/storage/save_file.h"
#include "platform/local_services/network.h"
#include "playtest/bot/bot.h"
#include "playtest/driver.h"
#include "playtest/widget_search.h"
#include "record/core.h"
#include "run/game.h"
#include "units/control/playerControl.h"
#include "units/hero/hero.h"

namespace playtest {
namespace {

using namespace murko;
using engine::format;

// Seconds.
constexpr double longest_astray = 300;
constexpr double longest_turn = 90;
// The unit for growing doubt: after a third of it, 5 seconds, at_home() is asked; after 15 seconds
// giving up is barred; after four times as much, 60 seconds, buttons that lead home are favoured.
constexpr double suspicious = 15;

constexpr int most_sensible_turns = 25;

/// A restore from the cloud takes the record away a frame before the run.
bool in_run() {
    return engine::app().scene_name() == "game" && core::instance() && game::instance() && hero::instance();
}

// Call this only where in_run() holds, as it dereferences the hero and the game. A dead hero
// counts as being on turn, so waiting after a death does not run into longest_turn.
bool hero_is_on_turn() {
    const hero& player = *hero::instance();
    return player.bl_death() || (player.canControl() && !game::instance()->getIsSimulating());
}

/// Whether a player could get on with the game: start a run, or launch the hero.
bool at_home(Driver& driver) {
    if (engine::app().paused()) return false;
    if (!in_run()) return driver.can_tap("bt_start");
    // The hero is launched by touching the field, so a window that covers the middle of the screen
    // means the player is not at home, even if the hero could be controlled.
    const Object* target = target_at(engine::to_vec2(engine::app().device().screen_size) / 2);
    return hero::instance()->canControl() && target == &playerControl::instance()->object();
}

// The slash makes the whole last name match: "menu/bt_exit" does, "menu/my_bt_exit" does not.
bool gives_up(const std::string& path) { return path.ends_with("/bt_exit") || path.ends_with("/bt_quit"); }

bool leads_home(const std::string& path) { return path.ends_with("/bt_close") || path.ends_with("/bt_home"); }

/// The index of one of the weights, by their proportions; nothing when all are 0.
std::optional<size_t> choose(engine::Random& chance, const std::vector<float>& weights) {
    // With weights 2, 0 and 3, a draw of 1 stops after the first, while 2.5 leaves 0.5, passes
    // over the 0 and picks the third. Should rounding leave something over at the end, the last
    // weight above 0 stands.
    float left = chance.real(0, std::accumulate(weights.begin(), weights.end(), 0.0f));
    std::optional<size_t> chosen;
    for (size_t index = 0; index < weights.size() && left >= 0; left -= weights[index++]) {
        if (weights[index] > 0) chosen = index;
    }
    return chosen;
}

}  // namespace

struct Monkey::Move {
    const char* name;
    void (Monkey::*make)();
    float weight_in_lobby, weight_in_run;
};

// The seed's bits are flipped so that the monkey does not draw the same numbers as a generator
// started from the seed itself, yet its draws still follow from that one seed.
Monkey::Monkey(Driver& driver, std::ostream* trace)
    : _driver(driver), _trace(trace), _chance(~driver.settings().seed) {}

void Monkey::play(std::int64_t frames) {
    // Kept in a member because play_sensibly() needs it to stop the bot in time. Other moves are
    // not cut short and may run a little past it.
    _last_frame = _frames + frames;
    while (_frames < _last_frame) {
        make(choose_move());
        check_errors();
        if (!_driver.running()) restart(false);
        check_for_dead_ends();
    }
}

std::string Monkey::summary() const {
    // The outer braces stay out of the pattern, since format() reads braces as places to fill in.
    return '{' +
           format(R"("seed": {0}, "frames": {1}, "in_runs": {2}, "deepest_floor": {3}, "buttons": {4}, )"
                  R"("restarts": {5})",
                  std::to_string(_driver.settings().seed), std::to_string(_frames),
                  std::to_string(_frames_in_runs), _deepest_floor, static_cast<int>(_taps.size()),
                  _restarts) +
           '}';
}

const Monkey::Move& Monkey::choose_move() {
    // The weights for the lobby and for a run each add up to a little over 100, so each is roughly
    // a percentage. "play" has 0 in the lobby and is not drawn there.
    static constexpr Move moves[] = {{"button", &Monkey::tap_button, 55, 28},
                                     {"double tap", &Monkey::tap_twice, 5, 3},
                                     {"two buttons", &Monkey::tap_two_buttons, 5, 3},
                                     {"tap", &Monkey::tap_anywhere, 8, 15},
                                     {"drag", &Monkey::drag, 10, 25},
                                     {"pan", &Monkey::pan, 1, 2},
                                     {"hold", &Monkey::hold, 1, 1},
                                     {"lose focus", &Monkey::lose_focus, 1, 1},
                                     {"back", &Monkey::press_back, 6, 3},
                                     {"pause", &Monkey::pause, 1, 1},
                                     {"wait", &Monkey::wait, 5, 12},
                                     {"draw", &Monkey::draw, 2, 2},
                                     {"skip hours", &Monkey::skip_hours, 0.2f, 0.05f},
                                     {"network", &Monkey::toggle_network, 0.3f, 0.2f},
                                     {"play", &Monkey::play_sensibly, 0, 4},
                                     {"restart", &Monkey::quit_or_crash, 0.1f, 0.25f}};
    std::vector<float> weights;
    for (const Move& move : moves) weights.push_back(in_run() ? move.weight_in_run : move.weight_in_lobby);
    // The result is used unchecked, so each of the two columns must keep at least one weight above
    // 0.
    return moves[*choose(_chance, weights)];
}

void Monkey::make(const Move& move) {
    note(move.name);
    // A copy, as the clock moves on during the move.
    const engine::Time before = engine::time();
    const int restarts = _restarts;
    try {
        (this->*move.make)();
    } catch (const Failure&) {
        // The game may quit under a finger.
        if (_driver.running()) throw;
    }
    // After a restart the time taken before belongs to a game that is gone, so the difference
    // would mean nothing, and restart() has already cleared the clocks.
    if (_restarts != restarts) return;
    // Moves such as draw and toggle_network step no frame themselves; without this one they would
    // not bring play() nearer to its end.
    _driver.step();

    const engine::Time& now = engine::time();
    _frames += now.frame - before.frame;
    _seconds_astray += now.real_elapsed - before.real_elapsed;
    if (!in_run()) return;
    _frames_in_runs += now.frame - before.frame;
    _seconds_on_turn += now.elapsed - before.elapsed;
    _deepest_floor = std::max(_deepest_floor, game::realCurrentFloor());
}

void Monkey::restart(bool crash) {
    crash ? _driver.kill_and_restart() : _driver.restart();
    ++_restarts;
    _seconds_astray = _seconds_on_turn = 0;
}

void Monkey::check_errors() {
    auto errors = _driver.take_errors();
    // Even when forgiving, exceptions still count; only other kinds of log entry are dropped.
    if (forgives_errors)
        std::erase_if(errors, [](const auto& entry) { return entry.type != engine::LogType::exception; });
    if (errors.empty()) return;
    throw Failure(
        format("frame {0} logged: {1} {2}", std::to_string(_frames), errors[0].message, errors[0].where));
}

void Monkey::check_for_dead_ends() {
    if (!in_run() || hero_is_on_turn()) _seconds_on_turn = 0;
    // at_home() may ask what a touch would hit, which is slow, so it is left out while the clock
    // is still low.
    if (_seconds_astray > suspicious / 3 && at_home(_driver)) _seconds_astray = 0;
    if (_seconds_on_turn > longest_turn) throw Failure("the turn does not pass; it is with " + whose_turn());
    if (_seconds_astray > longest_astray) {
        const auto button = choose_button();
        throw Failure("a screen has no way out; it offers " + (button ? button->path : "no button"));
    }
}

void Monkey::note(const std::string& what) const {
    // Flushed at each line, so that the trace shows the last move even if the process dies in it.
    if (_trace) *_trace << _frames << ' ' << what << std::endl;
}

Vec2 Monkey::anywhere() {
    const Vec2 size = engine::to_vec2(_driver.settings().size);
    return {_chance.real(0, size.x - 1), _chance.real(0, size.y - 1)};
}

/// Leaving is no way out of a dead end.
bool Monkey::may_give_up() const { return _seconds_astray < suspicious && _seconds_on_turn < suspicious; }

/// What it has seldom tapped draws it most, which is what takes it to the far screens.
float Monkey::appeal(const std::string& path) const {
    if (gives_up(path)) return may_give_up() ? 0.01f : 0;
    if (_seconds_astray > 4 * suspicious && leads_home(path)) return 20;
    if (!in_run() && core::playFile().exists() && path.ends_with("/bt_1")) return 5;  // continues the run
    const auto taps = _taps.find(path);
    // An untapped button weighs 1.1, one tapped nine times 0.2. The 0.1 keeps well-worn buttons
    // possible, and above the 0.01 of those that give up.
    return 0.1f + 1 / (1 + (taps == _taps.end() ? 0 : static_cast<float>(taps->second)));
}

std::optional<Monkey::Target> Monkey::choose_button() {
    const std::vector<engine::WidgetInfo> widgets = engine::visible_widgets();
    std::vector<float> weights;
    for (const engine::WidgetInfo& widget : widgets)
        weights.push_back(widget.button ? appeal(widget.path) : 0);

    // Each miss sets at least the chosen weight to 0, so the loop ends, with nothing chosen once
    // no button can be reached.
    while (const auto index = choose(_chance, weights)) {
        const engine::WidgetInfo& button = widgets[*index];
        const Vec2 middle = button.visible_rect.center();
        const Object* target = target_at(middle);
        if (target == button.object) {
            // Counted when chosen, whether or not the caller goes on to tap it.
            ++_taps[button.path];
            note("  " + button.path);
            const auto height = static_cast<float>(engine::app().device().screen_size.y);
            return Target{button.path, _driver.touch_position({middle.x, height - middle.y})};
        }
        // Asking what a touch would hit is slow, so all else that lies behind this cover is ruled out too.
        weights[*index] = 0;
        // Widgets listed before the cover are taken to lie behind it. If the touch hits nothing in
        // the list, only the button just tried is ruled out.
        const auto cover = std::ranges::find(widgets, target, &engine::WidgetInfo::object);
        for (auto behind = widgets.begin(); cover != widgets.end() && behind != cover; ++behind) {
            if (cover->visible_rect.contains(behind->visible_rect.center()))
                weights[static_cast<size_t>(behind - widgets.begin())] = 0;
        }
    }
    return std::nullopt;
}

void Monkey::tap_button() {
    if (const auto button = choose_button()) _driver.tap(button->at);
    _driver.step(_chance.integer(0, 12));
}

void Monkey::tap_twice() {
    const auto button = choose_button();
    // The button is not looked up again, so the second tap lands on whatever the first has brought
    // to that place.
    for (int taps = 0; button && taps < 2; ++taps) _driver.tap(button->at);
}

/// Both are let go in the same frame.
void Monkey::tap_two_buttons() {
    const auto first = choose_button(), second = choose_button();
    if (!first || !second) return;
    _driver.send(
        engine::input_event::Finger{1, engine::TouchPhase::began, _driver.screen_position(first->at)});
    _driver.press(second->at);
    _driver.send(
        engine::input_event::Finger{1, engine::TouchPhase::ended, _driver.screen_position(first->at)});
    _driver.release();
}

void Monkey::tap_anywhere() { _driver.tap(anywhere()); }

/// Anything else may happen while the finger is down.
void Monkey::drag() {
    const Vec2 from = anywhere(), to = anywhere();
    _driver.press(from);
    for (int step = 1, steps = _chance.integer(1, 8); step <= steps; ++step)
        _driver.move(engine::lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    // The upper bound is not drawn, so each of the three cases comes up once in twenty drags.
    switch (_chance.integer(0, 20)) {
        case 0: press_back(); break;
        case 1: pause(); break;
        case 2:
            if (const auto button = choose_button()) {
                // The first finger is still down, so this tap needs a finger of its own.
                _driver.press(button->at, 1);
                _driver.release(1);
            }
    }
    _driver.release();
}

void Monkey::pan() {
    const Vec2 from = anywhere();
    _driver.pan(from, anywhere());
}

void Monkey::hold() {
    const auto button = choose_button();
    const Vec2 at = button ? button->at : anywhere();
    _driver.hold(at, _chance.real(0.2f, 1.2f));
}

void Monkey::lose_focus() {
    _driver.press(anywhere());
    _driver.move(anywhere());
    _driver.send(engine::input_event::FocusLost{});
    // The finger is still down when the focus goes, and is let go only after this step.
    _driver.step();
    _driver.release();
}

void Monkey::press_back() { _driver.back(); }

void Monkey::pause() { _driver.pause(); }

void Monkey::wait() { _driver.step(_chance.integer(1, 60)); }

void Monkey::draw() { engine::app().system<engine::Drawing>().compose(); }

void Monkey::skip_hours() { _driver.pass_time(_chance.integer(1, 30) * 3600); }

// Does not depend on the state before: online for 1 and 2, offline for 0.
void Monkey::toggle_network() { platform::network().online = _chance.integer(0, 3) > 0; }

/// Chance alone would seldom find the stairs, so the bot takes over for some turns.
void Monkey::play_sensibly() {
    if (!at_home(_driver)) return;
    const bool tutorial = game::bl_tut0();  // which the bot does not read, so it may wait in vain
    const int turns = _chance.integer(1, most_sensible_turns);
    // Turns the frames left into the engine's own count, as _frames stands still until the move is
    // over: at engine frame 5000 with 700 of 900 played, the bot stops at 5200.
    const std::int64_t last_frame = engine::time().frame + _last_frame - _frames;
    // Switched off so that the bot's own option, on in three of four draws, decides. It is put
    // back only if the game still exists, as the run may have ended meanwhile.
    const bool immortal = std::exchange(game::instance()->bl_debug_immortal, false);
    Bot bot(_driver, {.immortal = _chance.integer(0, 4) > 0});
    const Report& report =
        bot.play([&] { return bot.report().turns >= turns || engine::time().frame >= last_frame; });
    if (report.outcome == Outcome::stuck && !tutorial) throw Failure("the bot is stuck: " + report.trouble);
    if (game::instance()) game::instance()->bl_debug_immortal = immortal;
    _seconds_astray = _seconds_on_turn = 0;
}

void Monkey::quit_or_crash() {
    // A restart clears both clocks, so it is barred once they look suspicious; otherwise it would
    // hide a dead end. Half of the restarts are kills.
    if (may_give_up()) restart(_chance.integer(0, 2) == 0);
}

}  // namespace playtest
