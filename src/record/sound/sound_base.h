#pragma once

#include <string>

#include "engine/scene/component.h"

namespace murko {

/// Names one of a hub's sounds.
class sound_base : public engine::Component {
public:
    static void describe(engine::Type<sound_base>& type);

    int arN = 0;  ///< the hub
    std::string code;
    int randomRange = 1;  ///< above 1, `code` is followed by a random number below this

    void playSound();
};

/// Plays on its first frame.
class sound_awake : public sound_base {
    void on_start() override { playSound(); }
};

/// Plays when its object is deactivated or destroyed.
class sound_destroy : public sound_base {
    void on_disable() override { playSound(); }
};

}  // namespace murko
