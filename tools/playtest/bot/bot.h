#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/random.h"
#include "playtest/bot/answers.h"
#include "playtest/bot/survey.h"

namespace playtest {

struct Shot;

struct Habits {
    bool immortal = false;   ///< switches the game's own cheat on
    float curiosity = 0.5f;  ///< the share of map events that it enters; camps and merchants always count
};

enum class Outcome { playing, cleared, died, stuck };

struct Report {
    Outcome outcome = Outcome::playing;
    int floor = 0;
    int turns = 0;
    std::int64_t frames = 0;
    double seconds = 0;   ///< as they would have passed for a player
    std::string trouble;  ///< why it is stuck
};

/// The unit on turn, and any bullet that holds the turn up.
std::string whose_turn();

/// Plays the run that the driver is in. It sees the game's state, but acts through touches alone.
class Bot {
public:
    Bot(Driver& driver, Habits habits);

    /// Plays until the run has ended and the lobby is back, until it is stuck, or until `pause` holds.
    /// That is asked whenever the hero is free to act; the next call plays on.
    const Report& play(const std::function<bool()>& pause = {});
    const Report& report() const { return _report; }

private:
    struct Goal {
        enum class Kind { fight, fetch, visit, leave };

        Kind kind;
        Vec2 at;
        Ref<Object> object;
    };
    /// What it remembers of one floor.
    struct Memory {
        int turns = 0;
        int turns_in_vain = 0;  ///< since a boss was last brought to a new low
        float least_boss_hp = 0;
        std::vector<Ref<Object>> done_with;
        Ref<Object> pursued;
        int turns_pursued = 0;
    };

    bool hero_is_free();

    void give_up(const std::string& trouble);

    void take_turn();
    void count_turn(const Survey& survey);
    Goal choose_goal(const Survey& survey);
    std::optional<Goal> best_detour(const Survey& survey) const;
    bool is_curious_about(const Object& event) const;
    bool is_done_with(const Object& object) const;
    void pursue(const Goal& goal);
    bool walks(const Survey& survey, const Goal& goal, const Shot& shot) const;
    bool use_a_skill(const Survey& survey, const Shot& shot);

    Driver& _driver;
    Habits _habits;
    engine::Random _chance;  ///< not the game's, so that thinking changes nothing
    Answers _answers;
    Report _report;
    Memory _memory;
    Outcome _ending = Outcome::playing;
    double _last_turn_at = 0;
    bool _skipping = false;  ///< the present turn of the hero is lost
};

}  // namespace playtest
