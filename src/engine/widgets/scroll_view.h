#pragma once

#include "engine/widgets/element.h"

namespace engine {

/// A window on a larger child that is dragged, flung or turned with the wheel, in real time. A drag that
/// begins on a control inside takes the touch away from that control.
///
/// It works on the content's position itself, so code may move the content too.
class ScrollView : public Control {
public:
    static void describe(Type<ScrollView>& type);

    Ref<Widget> content;  ///< a direct child
    Ref<Widget> thumb;    ///< optional: shows the vertical position along its parent's height
    bool horizontal = false;
    bool vertical = true;
    bool bounded = true;  ///< off lets the content rest anywhere
    bool masked = true;   ///< off shows the content beyond the view too

    /// x runs from 0 at the left end to 1, y from 1 at the top to 0 at the bottom. Content that fits is at
    /// (0, 1).
    Vec2 normalized_position() const;
    /// Lays the content out first, and stops a fling.
    void set_normalized_position(Vec2 position);
    /// Flung, or springing back from beyond an end.
    bool moving() const;

private:
    friend class Pointers;

    void on_late_frame() override;
    void on_disable() override;
    bool clips() const override { return masked; }

    // Steps are in the view's own space.
    void grab();
    void drag(Vec2 step);
    void release() { _held = false; }
    void turn(float notches);

    Vec2 on_axes(Vec2 v) const { return {horizontal ? v.x : 0, vertical ? v.y : 0}; }
    /// The local positions of the content that leave no gap in the view.
    Rect travel() const;
    Vec2 overshoot() const;
    void move(Vec2 step);
    void coast(float seconds);
    void place_thumb();

    Vec2 _velocity;
    bool _held = false;
};

}  // namespace engine
