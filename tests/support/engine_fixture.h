#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/resources.h"
#include "engine/scene/application.h"
#include "engine/scene/component.h"

namespace test {

/// A headless application on a fixed clock and seed. A logged failure fails the test unless it is taken.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() { restart(); }
    explicit EngineTest(engine::AppConfig config) { restart(std::move(config)); }
    ~EngineTest() override {
        application.reset();
        for (const std::string& failure : _failures) ADD_FAILURE() << "logged: " << failure;
    }

    /// Ends the application, without the quit call, and starts another.
    void restart(engine::AppConfig config = {}) {
        application.reset();
        if (!config.seed) config.seed = 1;
        if (!config.clock) config.clock = clock;
        application = std::make_unique<engine::Application>(std::move(config));
        application->set_log_output(false);
        application->set_failure_output(false);
        application->logged.add(*application, [this](const engine::LogEntry& entry) {
            if (entry.is_failure())
                _failures.push_back(entry.message + (entry.where.empty() ? "" : " at " + entry.where));
        });
    }

    void frames(int count = 1) {
        while (count-- > 0) application->frame();
    }

    /// Adds a template, or a scene when the path starts with "scene/".
    engine::Template define(const std::string& path, std::string yaml) {
        application->resources().add_file(path + ".yaml", std::move(yaml));
        return engine::Template::load(path);
    }
    engine::Object& spawn(std::string yaml, engine::Object* parent = nullptr) {
        return engine::instantiate(define("test/object" + std::to_string(++_spawned), std::move(yaml)),
                                   parent);
    }

    /// The failures logged so far, which then no longer fail the test.
    std::vector<std::string> take_failures() { return std::exchange(_failures, {}); }

    std::shared_ptr<engine::FixedClock> clock = std::make_shared<engine::FixedClock>();
    std::unique_ptr<engine::Application> application;

private:
    std::vector<std::string> _failures;
    int _spawned = 0;
};

}  // namespace test
