// How the run's depth scales monsters, items, gold and skills.
#include "record/core.h"
#include "record/verse.h"
#include "run/floor/map.h"
#include "run/game.h"

namespace murko {
namespace {

float floorNumber() { return static_cast<float>(game::offsetCurrentFloor()); }

// Not limited to 1: stage 5 on floor 5 gives (10 + 50) / 110, about 0.55, while stage 11 on floor
// 5 gives about 1.09. Callers that need a share of one clamp it themselves.
float linearDepth(float stage) { return (2 * floorNumber() + 10 * stage) / 110; }

}  // namespace

float map::diffR() { return static_cast<float>(game::currentDiffR()); }

float map::diffR_withOutWorld() {
    return static_cast<float>(verse::getDiffR_withOutWorld(core::data->currentDifficult, game::currentAct()));
}

float map::dungeonLv() {
    constexpr float firstOfLastDifficulty = 15;
    const float stage = diffR();
    const auto bossesPassed = static_cast<float>(game::currentSubAct() - 1);
    // The stage sets the base and also steepens the climb: at stage 5, floor 4, one boss passed,
    // it is 50 + 2 * (8 + 3) = 72.
    const float level = 10 * stage + (0.2f * stage + 1) * (2 * floorNumber() + 3 * bossesPassed);
    return stage >= firstOfLastDifficulty ? level * 1.1f : level;
}

float map::dLinearFactor() { return linearDepth(diffR()); }
float map::dLinearFactor_r() { return engine::clamp01(1 - dLinearFactor()); }
float map::dLinearFactor_withOutWorld() { return linearDepth(diffR_withOutWorld()); }
float map::dLinearFactor_r_withOutWorld() { return engine::clamp01(1 - dLinearFactor_withOutWorld()); }
// The clamped exponent keeps the factor between 1 and 2^2.6, about 6.06.
float map::goldFactor() { return std::pow(2.0f, engine::clamp01(dLinearFactor()) * 2.6f); }
float map::dungeon1floorLv() { return 10 * diffR() + (0.2f * diffR() + 2); }
float map::d1FloorFactor() { return engine::clamp((dungeon1floorLv() - 1) / 82, 0.0f, 2.0f); }
// With d1FloorFactor held to 0..2, this stays between 2 and 26.
float map::dSkillFactor() { return (d1FloorFactor() * 6 + 1) * 2; }
float map::dStartSkillFactor() { return dSkillFactor(); }

}  // namespace murko
