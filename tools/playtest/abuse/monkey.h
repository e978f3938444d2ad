#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/random.h"

namespace playtest {

class Driver;

/// Touches the game at random, wherever it is, and starts it again whenever it quits.
class Monkey {
public:
    /// `trace` hears of every move.
    explicit Monkey(Driver& driver, std::ostream* trace = nullptr);

    /// For spoilt saves, where a missing picture is rightly logged: of what is logged, only exceptions count.
    bool forgives_errors = false;

    /// Plays for at least that many frames. Throws Failure at the first logged error, at a screen without a
    /// way out, and at a turn that never passes.
    void play(std::int64_t frames);
    /// How far it got, as a line of JSON.
    std::string summary() const;

private:
    struct Move;
    struct Target {
        std::string path;
        engine::Vec2 at;
    };

    const Move& choose_move();
    void make(const Move& move);
    void restart(bool crash);
    void check_errors();
    void check_for_dead_ends();

    engine::Vec2 anywhere();
    std::optional<Target> choose_button();
    bool may_give_up() const;
    float appeal(const std::string& path) const;
    void note(const std::string& what) const;

    void tap_button();
    void tap_twice();
    void tap_two_buttons();
    void tap_anywhere();
    void drag();
    void pan();
    void hold();
    void lose_focus();
    void press_back();
    void pause();
    void wait();
    void draw();
    void skip_hours();
    void toggle_network();
    void play_sensibly();
    void quit_or_crash();

    Driver& _driver;
    std::ostream* _trace;
    engine::Random _chance;            ///< not the game's
    std::map<std::string, int> _taps;  ///< by the button's path
    std::int64_t _frames = 0, _last_frame = 0;
    std::int64_t _frames_in_runs = 0;
    int _restarts = 0;
    int _deepest_floor = 0;
    double _seconds_astray = 0;   ///< since a run could last be started, or the hero moved
    double _seconds_on_turn = 0;  ///< of the game's own time, in which the hero was not the one to move
};

}  // namespace playtest
