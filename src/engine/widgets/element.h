#pragma once

#include "engine/widgets/widget.h"

namespace engine {

class DrawList;

/// How an object and everything below it is drawn. It never moves what can be touched.
struct Look {
    Color tint;
    Mat4 warp;  ///< applied in the world, after each object's own transform

    /// Scales what is drawn about a point in the world.
    void zoom(Vec3 center, float factor);
};

/// A component that its canvas draws or offers to touches.
class Element : public Component {
public:
    /// The Widget's rectangle, or the natural one when the object has no Widget.
    Rect rect() const;

    /// Runs before anything on the object is painted.
    virtual void restyle(Look&) {}
    virtual void paint(DrawList&, const Mat4& /*to_world*/, Color /*tint*/) {}
    /// Whether the objects below show, and are touched, only inside `rect`.
    virtual bool clips() const { return false; }
    /// Whether a touch at that point of the object's own space stops here.
    virtual bool takes_touch(Vec2) const { return false; }
    /// Whether the player sees something of it at that point of the object's own space. A touch there
    /// lets a control behind it have the touch, but is never one on the floor's InputArea.
    virtual bool shows(Vec2) const { return false; }

private:
    virtual Rect natural_rect() const { return {}; }
};

/// Calls `visit` for each live Element of the object.
template <class Visit>
void each_element(const Object& object, Visit visit) {
    for (Component* component : object.components()) {
        if (auto* element = component->live() ? dynamic_cast<Element*>(component) : nullptr) visit(*element);
    }
}

/// An element that takes the touches on its rectangle. Every component of its object then hears
/// on_pointer_down, on_pointer_up and on_pointer_click.
class Control : public Element {
public:
    static void describe(Type<Control>& type);

    float reach = 0;  ///< how far outside its rectangle a touch still counts

    /// One that is not interactable still stops touches, but nobody hears of them.
    bool interactable() const { return _interactable; }
    void set_interactable(bool interactable) { _interactable = interactable; }

    bool takes_touch(Vec2 point) const override;

private:
    friend class Pointers;

    virtual void set_held(bool) {}
    /// Comes after on_pointer_click, because it may well hide the object.
    virtual void clicked() {}

    bool _interactable = true;
};

/// The one control whose touches also reach the gestures, and do not count as being on the UI.
class InputArea : public Control {};

/// Cuts off what is below it at its rectangle.
class ClipRect : public Element {
    bool clips() const override { return true; }
};

/// Fades or switches off everything on and below its object.
class CanvasGroup : public Element {
public:
    static void describe(Type<CanvasGroup>& type);

    float alpha = 1;  ///< at 0 the group cannot be touched either
    bool interactable = true;
    bool blocks = true;  ///< off lets touches pass through

private:
    void restyle(Look& look) override { look.tint.a *= alpha; }
};

/// Fades and springs in whenever it is enabled, in real time.
class PopIn : public Element {
public:
    static void describe(Type<PopIn>& type);

    float from_scale = 0.8f;
    float duration = 0.22f;  ///< seconds

private:
    void on_enable() override;
    void restyle(Look& look) override;

    double _shown_at = 0;
};

}  // namespace engine
