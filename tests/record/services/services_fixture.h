/*
 * Gives the service tests a small lobby, written as a template in the source, and the helpers to
 * read and answer its popups. Every launch adds that template under the lobby's usual path, starts
 * on the given device folder and hands back the driver. Tests then act on the services directly
 * and look at the overlays by widget path.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/content/resources.h"
#include "engine/storage/memory_folder.h"
#include "engine/storage/storage.h"
#include "platform/local_services/network.h"
#include "record/core.h"
#include "support/play_fixture.h"

namespace test {

/// A lobby with the record, the services and the overlays, but none of the screens.
class ServicesTest : public PlayTest {
protected:
    using Device = std::shared_ptr<engine::MemoryFolder>;

    // Stands in for the lobby scene. The screen for changing heroes is an empty inactive object,
    // so that its name can be found without the real screen.
    static constexpr char lobby[] = R"yaml(
children:
  localStr: {localStr: {}}
  core: {extends: object/core}
  inventory: {extends: object/inventory}
  itemGenerator: {extends: object/itemGenerator}
  quests: {tag: restartRemove, quest_manager: {}}
  services: {extends: object/services}
  ui:
    extends: ui/kit/screen
    ui_manager: {cam: camera, gbj_ef_point: overlays/point}
    children:
      changeHero: {active: false}
      overlays: {extends: ui/common/overlays}
)yaml";

    /// With no device given, on a new one.
    playtest::Driver& launch(Device device = std::make_shared<engine::MemoryFolder>()) {
        // Run on the application before the scene is loaded, since the template has to be there by
        // then.
        const auto prepare = [](engine::Application& app) {
            app.resources().add_file("scene/lobby.yaml", lobby);
        };
        // The default argument is evaluated at each call, so a launch without a device gets a
        // fresh folder, but always with the same cloud. Five frames let the services start up.
        start({.data = std::move(device), .cloud = cloud, .scene = "lobby", .prepare = prepare}).step(5);
        return player();
    }

    static murko::core& record() { return *murko::core::instance(); }
    static platform::Network::Conditions& conditions(platform::Server server) {
        return platform::network().conditions(server);
    }
    bool loading() { return player().visible("loading/pop"); }
    /// Empty while the message box is closed.
    std::string message() {
        // Checks visibility first, because the label may still hold the text of a closed message.
        return player().visible("message/pop") ? player().text("message/pop/box/tx") : "";
    }
    void answer(int button) {
        player().tap("message/pop/box/buttons/bt_" + std::to_string(button));
        // Ten frames for the box to close and for what the answer sets off.
        player().step(10);
    }

    // Made anew for each test and kept across its launches, which is how two devices come to share
    // a copy.
    Device cloud = std::make_shared<engine::MemoryFolder>();
};

}  // namespace test
