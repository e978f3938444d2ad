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
    // A pause commits too, between frames: each frame is noted once.
    void on_commit() override {
        const std::int64_t frame = engine::time().frame;
        if (std::exchange(_noted_frame, frame) == frame) return;
        if (engine::app().picture_held()) held.push_back(frame);
        if (_watched && std::exchange(_last, _watched()) != _last) changed.push_back(frame);
    }

    std::function<int()> _watched;
    int _last = 0;
    std::int64_t _noted_frame = -1;
};

}  // namespace test
