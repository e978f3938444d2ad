/*
 * Builds the daily and the standing quests as plain records, which the quest manager wraps, stores
 * and scores. The daily list is fixed but for its experience amount, while the standing list is
 * put together group by group, in an order that the manager's sorting keeps. Parameters have to
 * stand in the order in which the manager passes them when it counts an event.
 */
#include "record/quests/quest_lists.h"

#include <array>

#include "record/core.h"
#include "record/verse.h"

namespace murko {
namespace {

using enum quest::en_type;

reward gold(int amount) { return {reward::en_type::gold, amount}; }
reward gems(int amount) { return {reward::en_type::dia, amount}; }

quest task(quest::en_type type, int times, reward pay, engine::Value::List param = {}) {
    return {.type = type, .maxScore = times, .param = std::move(param), .reward = pay};
}

/// To +3, +6, +9 and +12.
void addReinforcing(std::vector<quest>& quests, int grade, reward (*currency)(int), std::array<int, 4> pay) {
    // `currency` is gold or gems, so the same four levels can pay in either.
    int level = 0;
    for (const int amount : pay)
        quests.push_back(task(reinforceGrade, 1, currency(amount), {grade, level += 3}));
}

void addFirstBosses(std::vector<quest>& quests) {
    constexpr int heroes = 4;
    for (int boss = 1; boss <= core::bossNum; ++boss) {
        for (int hero = 0; hero < heroes; ++hero) {
            // One quest for each hero code from 0 to 3; boss 2 asks for floor 2 * bossFloorGap.
            quests.push_back(task(bossClear, 1, gems(10), {hero, boss * core::bossFloorGap}));
        }
    }
}

void addStages(std::vector<quest>& quests) {
    for (int world = 1; world <= core::maxWorld; ++world) {
        for (int difficult = 0; difficult <= core::maxDifficult; ++difficult) {
            for (int act = 1; act <= core::maxAct; ++act) {
                const int stage = verse::getDiffR(world, difficult, act);
                // Stage 1 pays 5 * 1 + 10 = 15 gems, stage 4 pays 30.
                quests.push_back(task(clearAct, 1, gems(5 * stage + 10), {world, difficult, act}));
            }
        }
    }
}

}  // namespace

std::vector<quest> dailyQuests(int experience) {
    const reward xp{reward::en_type::xp, experience};
    return {task(playCount, 1, gold(1000)),
            task(playCount, 4, xp),
            task(backAttack, 160, gold(1000)),
            task(gacha, 3, xp, {static_cast<int>(core::en_gachaType::unique)}),
            task(reinforce, 1, gold(1000), {3}),
            task(reinforce, 1, xp, {6}),
            task(killEnemy, 80, gold(1000)),
            task(revive, 3, xp),
            task(ingameChest, 18, gold(1000))};
}

std::vector<quest> standingQuests() {
    std::vector<quest> quests{
        task(buyDia, 1, gems(25), {"crystal1"}), task(buyDia, 1, gems(250), {"crystal2"}),
        task(buyDia, 1, gems(1250), {"crystal3"}), task(buyDia, 1, gems(2500), {"crystal4"})};
    addReinforcing(quests, 2, gold, {1000, 2000, 4000, 8000});
    addFirstBosses(quests);
    addReinforcing(quests, 3, gold, {2000, 4000, 8000, 10000});
    addReinforcing(quests, 4, gems, {10, 20, 30, 40});
    addReinforcing(quests, 5, gems, {20, 40, 60, 80});
    addReinforcing(quests, 6, gems, {30, 60, 90, 120});
    addStages(quests);
    // Thirty quests, listed together and all scored by the same kills: the 200th kill completes
    // the second.
    for (int kills = 100; kills <= 3000; kills += 100) quests.push_back(task(killEnemy, kills, gems(15)));
    return quests;
}

}  // namespace murko
