#pragma once

#include "record/strings/localStr.h"
#include "support/gear_fixture.h"

namespace test {

/// The lobby, worked by touches.
class LobbyTest : public GearTest {
protected:
    /// Waits after each tap for whatever it opened to settle.
    void tap(std::initializer_list<std::string> paths) {
        for (const std::string& path : paths) {
            player().tap(path);
            player().step(3);
        }
    }
    void tap(const std::string& path) { tap({path}); }

    /// What the message box says; empty while it is closed.
    std::string message() {
        return player().visible("message/pop/box/tx") ? player().text("message/pop/box/tx") : "";
    }
    void answer(int button) { tap("message/pop/box/buttons/bt_" + std::to_string(button)); }
    void dismiss_notice(const std::string& key) {
        EXPECT_EQ(message(), murko::localStr::getStr(key));
        answer(0);
    }

    void crash() {
        player().kill_and_restart();
        player().step(3);
    }
};

}  // namespace test
