#pragma once

#include <string>

#include "engine/scene/ref.h"

namespace engine {
class Object;
class Random;
}  // namespace engine

namespace playtest {

class Driver;

/// Answers whatever pops up in a run.
class Answers {
public:
    Answers(Driver& driver, engine::Random& chance) : _driver(driver), _chance(chance) {}

    bool descend = false;                  ///< the stairs were not merely on the way
    engine::Ref<engine::Object> visiting;  ///< any other map event is left alone
    engine::Ref<engine::Object> visited;   ///< set to `visiting` once its dialog has been answered

    /// Makes one touch on the front-most pop-up. False when none is open.
    bool answer();

private:
    void close_story();
    void leave_game_over();
    void replace_skill();
    void take_skill();
    void take_passive() { tap_any("bt_passive{0}", 3); }
    void take_card() { tap_any("card{0}/bt_pick", 4); }
    void take_stairs();
    void shop();
    void answer_event();
    void dismiss_message();
    void resume();

    int choose(const engine::Object& event, int last);
    /// One at random of the buttons that the pattern names with 0 to `count` - 1.
    void tap_any(const std::string& pattern, int count);

    Driver& _driver;
    engine::Random& _chance;
    engine::Ref<engine::Object> _browsed;
};

}  // namespace playtest
