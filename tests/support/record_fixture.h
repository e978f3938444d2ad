#pragma once

#include "engine/storage/memory_folder.h"
#include "record/core.h"
#include "support/play_fixture.h"

namespace test {

/// The whole game for a player who has been here before, so that neither the hero choice nor the tutorial
/// is in the way.
class RecordTest : public PlayTest {
protected:
    /// Opens the lobby. `main_file` is what the main save file holds, as JSON.
    playtest::Driver& arrive(const std::string& main_file = "{}") {
        folder->files[murko::core::path_saveFileName] = main_file;
        folder->files.try_emplace("prefs.json", R"({"prev_version": "1.0.0", "totalPlayCount": 5})");
        start({.data = folder, .scene = "lobby"}).step(2);
        return player();
    }

    void wait_for_scene(const std::string& name) {
        player().wait_until([&] { return engine::app().scene_name() == name; }, "the scene " + name);
    }

    static murko::core& record() { return *murko::core::instance(); }

    std::shared_ptr<engine::MemoryFolder> folder = std::make_shared<engine::MemoryFolder>();
};

}  // namespace test
