#include "playtest/abuse/journal.h"

#include <ostream>

#include "engine/content/type.h"
#include "engine/storage/folder.h"
#include "engine/storage/json.h"
#include "engine/storage/save_file.h"
#include "equipment/equip.h"
#include "playtest/driver.h"
#include "record/core.h"

namespace playtest {
namespace {

using namespace murko;
using engine::to_value, engine::Value;

Value belongings(const core& record) {
    Value::List items;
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
    // The storage was made earlier, so it has committed by now.
    void on_commit() override {
        std::string now = state();
        if (!now.empty() && now != _told) *out << "holding " << now << std::endl;
        _told = std::move(now);
    }

    std::string _told;
};

class WatchedFolder final : public engine::Folder {
public:
    WatchedFolder(std::shared_ptr<Folder> folder, std::ostream& out)
        : _folder(std::move(folder)), _out(out) {}

    std::optional<std::size_t> size(const std::string& name) override { return _folder->size(name); }
    std::optional<std::string> read(const std::string& name) override { return _folder->read(name); }
    void write(const std::string& name, std::string_view bytes) override { _folder->write(name, bytes); }
    void append(const std::string& name, std::string_view bytes) override { _folder->append(name, bytes); }
    void duplicate(const std::string& from, const std::string& to) override { _folder->duplicate(from, to); }

    void rename(const std::string& from, const std::string& to) override {
        announce(to);
        _folder->rename(from, to);
    }
    void remove(const std::string& name) override {
        announce(name);
        _folder->remove(name);
    }

private:
    void announce(const std::string& name) {
        if (name != core::path_saveFileName && name != core::path_saveFileName_play) return;
        if (const std::string now = state(); !now.empty()) _out << "writing " << now << std::endl;
    }

    std::shared_ptr<Folder> _folder;
    std::ostream& _out;
};

}  // namespace

void keep_journal(Settings& settings, std::ostream& out) {
    settings.data = std::make_shared<WatchedFolder>(settings.data, out);
    settings.prepare = [&out](engine::Application& app) { app.system<FrameWatcher>().out = &out; };
}

}  // namespace playtest
