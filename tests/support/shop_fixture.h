#pragma once

#include <gmock/gmock.h>

#include "equipment/equip.h"
#include "equipment/inventory.h"
#include "platform/local_services/network.h"
#include "record/strings/localStr.h"
#include "support/record_fixture.h"

namespace test {

/// The real lobby of a returning player, on the shop's page.
class ShopTest : public RecordTest {
protected:
    playtest::Driver& go_shopping(int coin, int dia) {
        arrive(R"({"coin": )" + std::to_string(coin) + R"(, "dia": )" + std::to_string(dia) + "}");
        tap("bt_shop");
        return player();
    }

    /// Leaves time for the services to answer and for a pop-up to settle.
    void tap(const std::string& path) {
        player().tap(path);
        player().step(20);
    }
    void watch_advertisement(const std::string& button) {
        tap(button);
        player().wait_seconds(3);
        tap("advertisement/buttons/accept");
    }

    /// Empty while the message box is closed.
    std::string message() {
        return player().visible("message/pop") ? player().text("message/pop/box/tx") : "";
    }
    void answer(int button) { tap("message/pop/box/buttons/bt_" + std::to_string(button)); }

    static std::string words(std::string_view key) { return murko::localStr::getStr(key); }
    static std::vector<murko::equip*> bag() { return murko::inventory::bagItems(); }
    static platform::Network::Conditions& conditions(platform::Server server) {
        return platform::network().conditions(server);
    }
};

}  // namespace test
