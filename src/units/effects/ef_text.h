#pragma once

#include "record/common.h"

namespace engine {
class WorldText;
}

namespace murko {

/// A text that floats up from the floor.
class ef_text : public Component {
public:
    static void describe(Type<ef_text>& type);

    Ref<engine::WorldText> tm_p;
    float move_speed = 0.2f;  ///< both its rise in units and its loss of alpha, each second

    /// Starts the fading, at the end of which it is destroyed.
    void setup(const std::string& text, Color color, float fontScale);

private:
    void on_create() override;
    void on_frame() override;

    float a = 1;
    bool bl_fade = false;
};

}  // namespace murko
