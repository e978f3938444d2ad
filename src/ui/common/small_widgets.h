#pragma once

#include <array>

#include "record/common.h"

namespace murko {

/// Shows a flag on its object's image.
class toggle : public Component {
public:
    static void describe(Type<toggle>& type);

    std::array<Asset<engine::Sprite>, 2> ar_spr;  ///< off, on

    bool isOn() const { return _isOn; }
    void set_isOn(bool on);

private:
    void on_create() override;

    bool _isOn = false;
};

/// Spins its object about its own axes.
class rotate : public Component {
public:
    static void describe(Type<rotate>& type);

    Vec3 rot;  ///< hundreds of degrees a second, at speed 1
    float speed = 1;
    bool realTime = false;  ///< goes on while the run is paused

private:
    void on_frame() override;
};

class btSound : public Component {
public:
    static void describe(Type<btSound>& type);

    std::string soundName = "click";

private:
    void on_pointer_click(const engine::Pointer&) override;
};

/// The button of the quit dialog.
class ui_quit : public Component {
public:
    static void describe(Type<ui_quit>& type);

    void quit();
};

struct ui_pointerState {
    /// Whether any finger, or the mouse with a button down, is on a button, a panel or a pop-up.
    static bool isPointerOnUI();
};

}  // namespace murko
