#pragma once

#include <array>
#include <string>

#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace engine {
struct Sprite;
}

namespace murko {

/// Shows a flag on its object's image.
class toggle : public engine::Component {
public:
    static void describe(engine::Type<toggle>& type);

    std::array<engine::Asset<engine::Sprite>, 2> ar_spr;  ///< off, on

    bool isOn() const { return _isOn; }
    void set_isOn(bool on);

private:
    void on_create() override;

    bool _isOn = false;
};

/// Spins its object about its own axes.
class rotate : public engine::Component {
public:
    static void describe(engine::Type<rotate>& type);

    engine::Vec3 rot;  ///< hundreds of degrees a second, at speed 1
    float speed = 1;
    bool realTime = false;  ///< goes on while the run is paused

private:
    void on_frame() override;
};

class btSound : public engine::Component {
public:
    static void describe(engine::Type<btSound>& type);

    std::string soundName = "click";

private:
    void on_pointer_click(const engine::Pointer&) override;
};

/// The button of the quit dialog.
class ui_quit : public engine::Component {
public:
    static void describe(engine::Type<ui_quit>& type);

    void quit();
};

struct ui_pointerState {
    /// Whether any finger, or the mouse with a button down, is on a button, a panel or a pop-up.
    static bool isPointerOnUI();
};

}  // namespace murko
