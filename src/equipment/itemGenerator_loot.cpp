// What chests, barrels and bosses spill. The routines are started on gameUtil, which dies with the game
// scene, and not on the generator, which would go on dropping into the lobby.
#include "equipment/itemGenerator.h"
#include "run/floor/map.h"
#include "run/game.h"
#include "run/gameUtil.h"

namespace murko {
namespace {

constexpr float pause = 0.1f;  ///< seconds between two drops
constexpr float pickupRadius = 0.1f;

float goldBetween(float low, float high) { return engine::rng().real(low, high) * map::goldFactor(); }

void dropWear(Vec2 pos, Object& item) { map::instance()->dropWearItem(pos, item); }

}  // namespace

void itemGenerator::dropItemForChest(Vec2 pos) { gameUtil::instance()->start(co_dropItemForChest(pos)); }

void itemGenerator::dropItemForBoss(Vec2 pos) { gameUtil::instance()->start(co_dropItemForBoss(pos)); }

void itemGenerator::dropGold(Vec2 pos, float totalGold, int splitNum) {
    gameUtil::instance()->start(co_dropGold(pos, totalGold, splitNum));
}

void itemGenerator::dropItemForBarrel(Vec2 pos) {
    // One draw serves both tests, so a barrel that gives gear also gives a coin: 0.0003 gives
    // both, 0.1 just the coin and 0.5 nothing.
    const float drawn = verse::rand();
    if (drawn < 0.0005f) dropWear(pos, makeDungeonItem());
    if (drawn < 0.2f) gameUtil::spawnCoin(pos, goldBetween(2, 8));
}

Routine itemGenerator::co_dropItemForChest(Vec2 pos) {
    // In the tutorial the gear is certain, and of grade 3. That is below the grades that can join
    // a set, so the -1 has no effect there.
    if (verse::randBool(0.5f) || game::bl_tut0()) {
        dropWear(pos, game::bl_tut0()
                          ? *makeRandomItem(nullptr, verse::GradeToRandomItemLv(3), -1, "", -1, -1)
                          : makeDungeonItem());
        co_await engine::seconds(pause);
    }
    gameUtil::spawnItem("skillBook", pos, pickupRadius);
    co_await engine::seconds(pause);

    if (!verse::randBool(0.2f)) {
        // Runs as a routine of its own, so this one ends while the coins are still falling.
        dropGold(pos, goldBetween(80, 144), 13);
        co_return;
    }
    for (int gems = engine::rng().integer(4, 7); gems > 0; --gems) {
        gameUtil::spawnDia(pos);
        co_await engine::seconds(pause);
    }
}

Routine itemGenerator::co_dropItemForBoss(Vec2 pos) {
    dropWear(pos, makeDungeonBossItem());
    co_await engine::seconds(pause);
    dropWear(pos, makeDungeonItem());
    co_await engine::seconds(pause);
    if (!game::bl_lastFloor()) gameUtil::spawnItem("card", pos, pickupRadius);
    dropGold(pos, goldBetween(176, 276), 20);
}

Routine itemGenerator::co_dropGold(Vec2 pos, float totalGold, int splitNum) {
    // Also keeps the division below from a split of 0.
    if (splitNum <= 0) co_return;
    const float each = totalGold / static_cast<float>(splitNum);
    for (int i = 0; i < splitNum; ++i) {
        gameUtil::spawnCoin(pos, each);
        totalGold -= each;
        // Ends without a pause after the last coin. If rounding leaves a remainder, the loop's
        // bound still stops at splitNum coins. A total of 0 spawns a single coin worth 0 and stops
        // here.
        if (totalGold <= 0) break;
        co_await engine::seconds(pause);
    }
}

}  // namespace murko
