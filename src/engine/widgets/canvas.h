#pragma once

#include <functional>
#include <vector>

#include "engine/draw/drawable.h"
#include "engine/scene/application.h"

namespace engine {

class Camera;

/// Draws the widgets below it in hierarchy order, along with any models, sprites and particles among them.
/// It needs a Widget on its own object.
///
/// With a camera it is a screen: it scales and resizes itself to cover that orthographic camera's view with
/// at least `layout_size`, and takes touches. The camera is either its own child, or stands elsewhere and
/// is followed. Without one it is a picture in the world, such as a health bar.
class Canvas : public Drawable {
public:
    static constexpr Vec2 layout_size{720, 1280};

    Canvas() { sorting_layer = SortingLayer::ingameUI; }
    static void describe(Type<Canvas>& type);

    Ref<Camera> camera;
    float distance = 10;  ///< world units in front of a camera that it follows

    /// Screens only: where a ray through those pixels (from the bottom left) meets the object's own plane.
    Vec2 to_local(const Object& object, Vec2 pixels) const;
    /// Screens only: the bounds, in pixels from the bottom left, of a rectangle in the object's space.
    Rect to_screen(const Object& object, const Rect& local) const;

private:
    friend class Canvases;

    void on_create() override { fit_to_camera(); }
    void on_enable() override;
    void on_disable() override;
    void draw(DrawList& list) override;
    bool draws_descendants() const override { return true; }

    void fit_to_camera();
    /// One inside another is drawn and laid out as part of the outer one.
    bool nested() const;
};

/// An active object on a screen, with what the objects above it impose.
struct Shown {
    Object* object = nullptr;
    const Canvas* canvas = nullptr;
    Rect clip;  ///< pixels from the bottom left
    bool interactable = true;
    bool blocks = true;
};

/// The live canvases. Lays them out before each frame is drawn.
class Canvases : public System {
public:
    void on_layout() override;

    /// Visits what is on the screens from back to front, leaving out groups faded to nothing.
    void walk_screens(const std::function<void(const Shown&)>& visit) const;

private:
    friend class Canvas;

    std::vector<Canvas*> _live;
};

}  // namespace engine
