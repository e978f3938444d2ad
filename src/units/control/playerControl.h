#pragma once

#include "engine/input/gestures.h"
#include "record/common.h"

namespace murko {

class hero;
class heroAimLine;

/// Turns touches on the floor into shots, walks and camera moves. It lies on the scene's input area.
class playerControl : public Component, public single<playerControl> {
public:
    /// Whether letting go would shoot.
    enum class en_mode { cancel, move };
    /// `top` shoots against the pull; `back` turns the camera and shoots up the screen.
    enum class en_camMode { top, back };

    static void describe(Type<playerControl>& type);
    static Ref<playerControl> instance() { return find_instance(); }
    static inline Event<> OnTap;

    Ref<Object> fx_pointer;  ///< the tap marker
    Ref<heroAimLine> aimLine;
    Ref<engine::Camera> inputCamera;  ///< pulls are measured in its world, so its size sets their length
    float minDist = 0.1f;             ///< a shorter pull does not shoot
    LayerMask guideLine_reflLayer, guideLine_reflLayerPassEnemy;
    en_camMode camMode = en_camMode::top;
    bool canControlCam = true;

    bool bl_dragHero = false;
    en_mode shotMode = en_mode::cancel;
    Vec2 shotDir;
    float dragFuel = 0;

    Vec2 worldMousePoint() const;
    /// Where a tap at those pixels sends the hero. The tilted camera draws a model over the floor behind
    /// it, so a tap on an exit, a map event or a pickup goes to the thing itself rather than that floor.
    Vec2 tapTarget(Vec2 pixels) const;
    /// Plays the tap marker there.
    void set_fx_pointer(Vec2 point);

private:
    void on_create() override;
    void on_start() override;
    void on_frame() override;
    void on_destroy() override;
    void on_pointer_down(const engine::Pointer& pointer) override;
    void on_pointer_up(const engine::Pointer& pointer) override;

    void endDrag();
    void aim(hero& shooter);
    /// The distance to the first thing in the way; 0 when there is none.
    float drawGuide(const hero& shooter);
    void tapped(engine::GestureState state);
    void longPressed(engine::GestureState state);
    bool movesCamera(engine::GestureState state) const;

    Vec2 startDragPos;
    float startDragAngle = 0;
    engine::PanGesture panGesture;
    engine::PinchGesture scaleGesture;
    engine::LongPressGesture longPressGesture;
    engine::TapGesture tapGesture;
};

}  // namespace murko
