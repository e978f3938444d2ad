// Well-formed saves with hostile values, met by the whole game. An input is a JSON object of files by name.
// The game starts on them, continues the run if it offers to, and is then left to the monkey.
#include <algorithm>
#include <limits>

#include "engine/base/random.h"
#include "engine/storage/json.h"
#include "engine/storage/memory_folder.h"
#include "fuzz.h"
#include "playtest/abuse/monkey.h"
#include "playtest/driver.h"
#include "record/core.h"

using engine::Random, engine::Value;

namespace {

constexpr int frames_to_load = 12;
constexpr int monkey_frames = 150;
constexpr int most_changes = 12;  // a start of the game is dear, so each tries several

Value parse(std::string_view bytes) {
    try {
        return engine::parse_json(bytes);
    } catch (const engine::ContentError&) {
        return {};
    }
}

template <class Items>
auto& any_of(Items& items, Random& chance) {
    return items[static_cast<size_t>(chance.integer(0, static_cast<int>(std::size(items))))];
}

/// The keys that say which objects and components there are belong to the `save` target.
bool is_structure(std::string_view key) {
    static constexpr std::string_view keys[] = {"template", "at",  "parent", "name",    "tag",    "layer",
                                                "active",   "add", "type",   "removed", "enabled"};
    return std::ranges::count(keys, key) > 0 || key.starts_with("pre_");
}

using ValuesByKey = std::map<std::string, std::vector<Value*>>;

void gather(Value& value, const std::string& key, ValuesByKey& found) {
    if (value.is_map()) {
        for (Value::Entry& entry : value.as_map()) {
            if (!is_structure(entry.key) || key == "data") gather(entry.value, entry.key, found);
        }
        return;
    }
    if (key != "components") found[key].push_back(&value);
    if (!value.is_list()) return;
    for (Value& item : value.as_list()) gather(item, item.is_map() ? "" : key + "[]", found);
}

void spoil_list(Value::List& list, Random& chance) {
    // Records of objects refer to each other by their numbers.
    if (list.empty() || list.front().find("components")) return;
    switch (chance.integer(0, 3)) {
        case 0: return list.clear();
        case 1: return list.pop_back();
        default: return list.push_back(Value(any_of(list, chance)));
    }
}

void spoil(Value& value, Random& chance) {
    using Limits = std::numeric_limits<int>;
    static constexpr int integers[] = {Limits::min(), -1000,     -1,           0, 1, 2, 3, 4, 7, 8, 16, 61,
                                       1000,          1'000'000, Limits::max()};
    static constexpr double numbers[] = {-3e38, -1e9, -1, 0, 1e-30, 100, 1e9, 3e38};
    static constexpr const char* texts[] = {"",     "nothing", "../..", "{0}", "boss",
                                            "camp", "tut",     "sewer", "2"};
    switch (value.kind()) {
        case Value::Kind::boolean: value = !value.as_bool(); break;
        case Value::Kind::integer: value = any_of(integers, chance); break;
        case Value::Kind::number: value = any_of(numbers, chance); break;
        case Value::Kind::text: value = any_of(texts, chance); break;
        case Value::Kind::list: spoil_list(value.as_list(), chance); break;
        default: break;
    }
}

void play(const std::shared_ptr<engine::Folder>& data, std::uint64_t seed) {
    playtest::Driver driver({.data = data, .scene = "lobby", .seed = seed});
    driver.step(frames_to_load);
    if (murko::core::canContinue() && seed % 4 != 0) {
        murko::core::instance()->continueGame();
        driver.wait_until([] { return engine::app().scene_name() == "game"; }, "the run");
        driver.step(frames_to_load);
    }
    playtest::Monkey monkey(driver);
    monkey.forgives_errors = true;
    monkey.play(monkey_frames);
}

}  // namespace

/// Every key is as likely as any other, or the grid's thousand cells would take all the changes.
extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t room, unsigned seed) {
    Value files = parse({reinterpret_cast<const char*>(data), size});
    Random chance(seed);
    for (int left = chance.integer(1, most_changes + 1); left > 0; --left) {
        ValuesByKey values;
        gather(files, "", values);
        if (values.empty()) break;
        auto& alike = std::next(values.begin(), chance.integer(0, static_cast<int>(values.size())))->second;
        spoil(*any_of(alike, chance), chance);
    }
    const std::string text = engine::to_json(files);
    if (text.size() > room) return size;
    std::ranges::copy(text, data);
    return text.size();
}

void fuzz::try_input(std::string_view bytes) {
    const Value files = parse(bytes);
    if (!files.is_map()) return;
    const auto data = std::make_shared<engine::MemoryFolder>();
    for (const auto& [name, contents] : files.as_map()) data->files[name] = engine::to_json(contents);
    play(data, bytes.size());
}
