/*
 * Prints the player's belongings as a line of JSON when they change between frames. keep_journal
 * hooks a system into the game as it is prepared; at each commit that system builds the text anew
 * from the record and the saved run, and compares it with the last one.
 */
#include "playtest/abuse/journal.h"

#include <ostream>

#include "engine/content/type.h"
#include "engine/storage/json.h"
#include "engine/storage/storage.h"
#include "equipment/equip.h"
#include "playtest/driver.h"
#include "record/core.h"

namespace playtest {
namespace {

using namespace murko;
using engine::to_value, engine::Value;

Value belongings(const core& record) {
    Value::List items;
    // The name of the item's parent is part of its entry, as in "bag:3:5:20", so moving an item to
    // another parent changes the text too.
    for (const equip* item : record.getAllWear()) {
        items.emplace_back(engine::format("{0}:{1}:{2}:{3}", item->object().parent()->name(), item->wearN,
                                          item->lv, item->exp));
    }
    return Value::Map{{"coin", record.coin()},
                      {"dia", record.dia()},
                      {"level", record.accountLv()},
                      {"exp", to_value(record.accountExp())},
                      {"stage", Value::List{record.accountLastWorldData(), record.accountLastDifficult(),
                                            record.accountLastAct()}},
                      {"hero", record.selectedHeroCode()},
                      {"runes", to_value(record.ar_runeSetting)},
                      {"items", items}};
}

Value saved_run() {
    if (!core::playFile().exists()) return {};
    return Value::Map{{"floor", core::playFile().get<data_play>("data").offsetFloor},
                      {"gold", core::play_coin()}};
}

/// Empty until the record has been loaded.
std::string state() {
    const Ref<core> record = core::instance();
    if (!record || record->getAllWear().empty()) return {};
    return engine::to_json(Value::Map{{"scene", engine::app().scene_name()},
                                      {"floor", core::data->offsetFloor},
                                      {"run", saved_run()},
                                      {"record", belongings(*record)}});
}

class FrameWatcher final : public engine::System {
public:
    std::ostream* out = nullptr;

private:
    // The storage was made earlier, so it has committed by now. What it has handed to its writer is on
    // its way to the disk, and is held there only once the writer is done.
    void on_commit() override {
        std::string now = state();
        const bool settled = engine::storage().settled();
        // A change that takes two frames to settle gives "writing X" and then "holding X", though
        // X is the same; one settled at once gives only "holding X".
        if (!now.empty() && (now != _told || settled != _settled))
            *out << (settled ? "holding " : "writing ") << now << std::endl;
        // An empty state is remembered as well, so a record that goes and comes back unchanged is
        // told again.
        _told = std::move(now);
        _settled = settled;
    }

    std::string _told;
    bool _settled = true;
};

}  // namespace

// The stream is captured by reference and must outlive the game. Any earlier settings.prepare is
// replaced.
void keep_journal(Settings& settings, std::ostream& out) {
    settings.prepare = [&out](engine::Application& app) { app.system<FrameWatcher>().out = &out; };
}

}  // namespace playtest
