#pragma once

#include <optional>

#include "playtest/bot/survey.h"

namespace engine {
class Random;
}

namespace playtest {

struct Shot {
    Vec2 direction;
    float fuel = 1;
    float score = 0;
    float damage = 0;  ///< expected, in all
    Vec2 end;
};

struct Mood {
    float zeal = 1;  ///< how much wounds on monsters count
    float whim = 0;  ///< the most that chance adds to a score, which gets a bot out of a rut
};

/// Flies shots in thought, in every direction and at every strength, and answers the best: the one that
/// hurts monsters, gathers loot, gains on the goal and ends on safe ground.
Shot best_shot(const Survey& survey, const Distances& goal, engine::Random& chance, Mood mood);

/// The nearest monster that a bullet can reach in a straight line.
std::optional<Vec2> clear_target(const Survey& survey);

}  // namespace playtest
