#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "playtest/driver.h"

namespace test {

/// For tests of the whole game: real content, saves in memory, and a player's touches. An error in the
/// log fails the test unless the test collects it with `take_errors`.
///
///     TEST_F(Options, BackClosesThem) {
///         playtest::Driver& player = start();
///         player.wait_for("bt_option");
///         player.tap("bt_option");
///         player.back();
///         EXPECT_FALSE(player.visible("option/pop"));
///     }
class PlayTest : public testing::Test {
protected:
    playtest::Driver& start(playtest::Settings settings = {}) {
        finish();
        return _driver.emplace(std::move(settings));
    }
    playtest::Driver& player() { return _driver.value(); }

    void TearDown() override { finish(); }

private:
    void finish() {
        if (!_driver) return;
        _driver->quit();
        for (const engine::LogEntry& error : _driver->take_errors()) {
            ADD_FAILURE() << "logged: " << error.message << ' ' << error.where;
        }
        _driver.reset();
    }

    std::optional<playtest::Driver> _driver;
};

}  // namespace test
