#include <benchmark/benchmark.h>

#include "engine/storage/storage.h"
#include "equipment/equip.h"
#include "equipment/itemGenerator.h"
#include "playtest/driver.h"
#include "record/core.h"

namespace murko {
namespace {

/// A full bag of gear of one level, up to the bytes handed to a folder in memory. The part is rolled when it
/// is negative. Weapons of the top grade carry the most options.
void SaveFullBag(benchmark::State& state) {
    playtest::Driver player({.scene = "lobby"});
    player.step(2);
    Object& bag = *core::instance()->box_wear_inven;
    for (int i = 0; i < 120; ++i) {
        itemGenerator::instance()->makeRandomItem(&bag, static_cast<int>(state.range(0)), -1, "",
                                                  static_cast<int>(state.range(1)), -1);
    }
    player.step();
    for (auto _ : state) {
        ++bag.child(0).get<equip>()->exp;
        core::instance()->save_wear();
        engine::storage().commit();
    }
}
BENCHMARK(SaveFullBag)
    ->ArgNames({"lv", "part"})
    ->Args({25, -1})
    ->Args({60, -1})
    ->Args({60, 6})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace murko
