#pragma once

#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// Back to front. Solid models come before all of these and hide whatever lies behind them.
enum class SortingLayer { ground, shadow, mark, standard, fog, effect, ingameUI };

/// A component that cameras draw while it is enabled. Drawables are ordered by sorting layer, then by
/// sorting order, then from far to near. docs/drawing.md says what belongs on which layer.
///
/// A subclass that overrides `on_enable` or `on_disable` must call these too.
class Drawable : public Component {
public:
    static void describe(Type<Drawable>& type);

    SortingLayer sorting_layer = SortingLayer::standard;
    int sorting_order = 0;

    /// Called once for each camera that sees the object's layer, and only when there is a renderer.
    /// Must not create, destroy, enable or disable anything.
    virtual void draw(DrawList& list) = 0;

    /// True for a canvas: cameras skip the drawables below it, and it draws them with `DrawList::nested`.
    virtual bool draws_descendants() const { return false; }
    /// True for what writes depth and can be drawn in any order.
    virtual bool solid() const { return false; }

protected:
    void on_enable() override;
    void on_disable() override;

private:
    friend class Drawing;
    size_t _slot = 0;           ///< in the list of live drawables
    std::uint64_t _serial = 0;  ///< among equals, the one enabled later is drawn later
};

}  // namespace engine
