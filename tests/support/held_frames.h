#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/application.h"

namespace test {

/// Notes the frames that held their picture, and those in which a watched number changed, such as the floor.
class HeldFrames : public engine::System {
public:
    std::vector<std::int64_t> held;
    std::vector<std::int64_t> changed;
    /// Called in each frame's drawing, which a held frame leaves out.
    std::function<void()> each_drawing;

    void watch(std::function<int()> number) {
        _watched = std::move(number);
        _last = _watched();
    }

private:
    void on_draw() override {
        if (each_drawing) each_drawing();
    }
    // A pause commits too, within a frame or between two: each frame is noted once in each list.
    void on_commit() override {
        const std::int64_t frame = engine::time().frame;
        const auto note = [frame](std::vector<std::int64_t>& frames) {
            if (frames.empty() || frames.back() != frame) frames.push_back(frame);
        };
        if (engine::app().picture_held()) note(held);
        if (!_watched) return;
        const int now = _watched();
        if (now != _last) note(changed);
        _last = now;
    }

    std::function<int()> _watched;
    int _last = 0;
};

}  // namespace test
