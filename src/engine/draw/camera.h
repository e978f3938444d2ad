#pragma once

#include "engine/draw/view.h"
#include "engine/scene/component.h"

namespace engine {

/// Looks along its object's +z. Screen points are pixels from the bottom left, with z the distance ahead
/// of the camera. The conversions need no renderer.
class Camera final : public Component {
public:
    enum class Clear { color, depth, nothing };

    static void describe(Type<Camera>& type);

    /// The live camera tagged "MainCamera" that was enabled last, else the first live one, else null.
    static Camera* main();

    bool orthographic = true;
    float size = 5;            ///< half the height seen, when orthographic
    float field_of_view = 60;  ///< vertical, otherwise
    float near = 0.1f;         ///< may be negative when orthographic
    float far = 100;
    Rect viewport{0, 0, 1, 1};  ///< in shares of the screen
    LayerMask layers = LayerMask::all();
    float depth = 0;  ///< cameras draw from low to high
    Clear clear = Clear::color;
    Color background{0.03f, 0.025f, 0.05f};
    Vec3 sky{0, 0, -1};  ///< where the ambient sky colour comes from; [0, 1, 0] for a y-up stage

    PixelRect pixel_rect() const;
    int pixel_width() const { return pixel_rect().width; }
    int pixel_height() const { return pixel_rect().height; }
    float aspect() const;

    Vec3 world_to_screen(Vec3 world) const { return view().to_screen(world); }
    Vec3 screen_to_world(Vec3 screen) const { return view().to_world(screen); }
    Ray screen_ray(Vec2 screen) const { return view().ray_through(screen); }
    View view() const;

private:
    void on_enable() override;
    void on_disable() override;
};

/// While enabled, draws the camera on its object in big pixels.
class Pixelation final : public Component {
public:
    static void describe(Type<Pixelation>& type);

    int size = 4;  ///< of a big pixel, on a screen 1280 high

    /// A new `size` shows only after this.
    void recalculate() { _applied = size; }
    /// The applied size on the real screen; at least 1.
    int screen_pixels() const;

private:
    void on_enable() override { recalculate(); }

    int _applied = 1;
};

}  // namespace engine
