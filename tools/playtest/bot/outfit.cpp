/*
 * Prepares the player's record in the lobby and starts a run from it. set_out() waits for the
 * record to exist, then sets hero, stage, gear and runes, and waits again until the game scene is
 * up. The hero comes first because the weapon type and the favourite runes are looked up by the
 * selected hero.
 */
#include "playtest/bot/outfit.h"

#include <algorithm>

#include "equipment/equip.h"
#include "equipment/inventory.h"
#include "equipment/itemGenerator.h"
#include "playtest/driver.h"
#include "record/core.h"

namespace playtest {
namespace {

using namespace murko;

constexpr int most_rune_levels = 10;
static_assert(Outfit::levels == core::maxLv);

// Splits a running number into world, difficulty and act, where difficulty counts from 0 and the
// others from 1. If a world had 3 difficulties of 3 acts, stage 13 would be world 2, difficulty 1,
// act 2.
void reach_stage(core& record, int stage) {
    constexpr int stages_per_world = (core::maxDifficult + 1) * core::maxAct;
    record.set_accountLastWorld(stage / stages_per_world + 1);
    record.set_accountLastDifficult(stage % stages_per_world / core::maxAct);
    record.set_accountLastAct(stage % core::maxAct + 1);
    record.selectAllToLast();
}

void wear_gear(core& record, int grade, int reinforce) {
    constexpr int parts[] = {0, 1, 2, 3, 4, 5, 5, 6};  // two rings, and the weapon last
    const int weapon_type = record.ar_heroWeaponN.at(static_cast<size_t>(record.selectedHeroCode()));
    for (const int part : parts) {
        Object& piece = *itemGenerator::instance()->makeRandomItem(
            &*record.box_wear_inven, verse::GradeToRandomItemLv(grade), -1, "", part, weapon_type);
        piece.get<equip>()->reinforceLv = reinforce;
        inventory::instance()->equip(piece);
    }
}

/// The numbers of the runes that suit the hero, best first, as listed in equip/runes.
std::vector<size_t> favourite_runes(const core& record) {
    const bool casts = record.ar_path_hero.at(static_cast<size_t>(record.selectedHeroCode())) == "mage";
    std::vector<size_t> runes;
    // The place among the children of `box_rune` serves as the index into `ar_runeSetting`, so
    // both must keep the same order.
    for (const char* name : {casts ? "wit" : "might", "grit", casts ? "spark" : "edge", "life", "mending"})
        runes.push_back(static_cast<size_t>(record.box_rune->find(name)->sibling_index()));
    return runes;
}

void carve_runes(core& record, int level) {
    record.set_accountLv(level);
    // The points left are asked for again before each rune, so the best are filled first: 23
    // points become 10, 10, 3, 0 and 0.
    for (const size_t rune : favourite_runes(record))
        record.ar_runeSetting.at(rune) = std::min(most_rune_levels, record.leftRunePoint());
    record.save_rune();
    record.updateRuneLv();
}

}  // namespace

void set_out(Driver& driver, const Outfit& outfit) {
    driver.wait_until([] { return static_cast<bool>(core::instance()); }, "the lobby");
    driver.step(2);
    core& record = *core::instance();
    // The very first run is the tutorial.
    core::set_totalPlayCount(std::max(core::totalPlayCount(), 1));
    record.selectHero(outfit.hero);
    reach_stage(record, outfit.stage);
    if (outfit.gear > 0) wear_gear(record, outfit.gear, outfit.reinforce);
    if (outfit.runes > 0) carve_runes(record, outfit.runes);
    driver.step(2);
    record.startGame();
    driver.wait_until([] { return engine::app().scene_name() == "game"; }, "the run");
}

}  // namespace playtest
