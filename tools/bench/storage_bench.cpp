#include <benchmark/benchmark.h>

#include "engine/content/resources.h"
#include "engine/content/type.h"
#include "engine/storage/storage.h"

namespace storage_bench {

using namespace engine;

/// As many fields as a piece of gear saves, or as one of its options declares.
struct Stats : Component {
    int level = 1;
    Vec2 growth{1.5f, 0.1f};
    std::string code = "weapon1_sword0.1";

    static void describe(Type<Stats>& type) {
        for (int i = 0; i < 10; ++i) {
            type.saved(("level" + std::to_string(i)).c_str(), &Stats::level);
            type.saved(("growth" + std::to_string(i)).c_str(), &Stats::growth);
            type.saved(("code" + std::to_string(i)).c_str(), &Stats::code);
        }
    }
};
ENGINE_COMPONENT(Stats);

/// A full bag with three options on each item, up to the bytes handed to a folder in memory.
void Save120Items(benchmark::State& state) {
    Application application;
    resources().add_file("item.yaml", "{Stats: {}, children: {skin: {}}}");
    Object& bag = Object::create("bag");
    for (int i = 0; i < 120; ++i) {
        Object& item = instantiate(Template::load("item"), &bag);
        for (int option = 0; option < 3; ++option) item.add<Stats>();
    }
    for (auto _ : state) {
        ++bag.child(0).get<Stats>()->level;
        save_file("main.json").set_objects("bag", bag.children());
        storage().commit();
    }
}
BENCHMARK(Save120Items)->Unit(benchmark::kMillisecond);

}  // namespace storage_bench
