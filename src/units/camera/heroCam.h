#pragma once

#include "record/common.h"

namespace engine {
class Pixelation;
}

namespace murko {

class enemy;

/// The rig that the floor is seen from, with a second, free camera for close-ups. Close-ups run in real
/// time, because the game is paused or slowed while they last.
class heroCam : public Component, public single<heroCam> {
public:
    static void describe(Type<heroCam>& type);

    static constexpr Vec3 real_back{0, -1, 0}, real_up{0, 0, -1};

    Ref<engine::Camera> cam;
    Ref<Object> freeCam_anchor;  ///< the turn waits while it is active
    Ref<Object> freeCam;
    Ref<Object> tr_anchor;  ///< shakes
    Ref<Object> subPos;     ///< carries the offset of an aim
    Ref<engine::Pixelation> pixelEf;
    float fixedAddAngle = 20;  ///< it rests at this heading plus a multiple of 45 degrees

    float subZoom = 0;  ///< extra size while aiming
    Vec2 tSubPos;
    bool bl_lock = true;  ///< it follows the hero

    /// The rig's turn about z, 0 to 360.
    float heading() const;
    void set_heading(float degrees);
    /// How far it is zoomed out, softened above 1.
    float r_orth() const;
    /// The size of the view over the one it was made with: 2 at twice the reference size.
    float zoomRatio() const;
    /// The point of the floor that shows at that screen position.
    Vec2 floorAt(Vec2 pixels) const;
    /// The floor at the middle of the screen, where the player is looking.
    Vec2 lookedAt() const;

    /// A weaker shake gives way to the running one unless `forced`.
    void shake(float pow, bool forced = false);
    /// Above 1 zooms in.
    void zoom(float factor);
    void zoomTo(float size);
    /// Drags the floor that many pixels across the screen, whatever the heading and the zoom.
    void move(Vec2 pixels);
    void moveTo(Vec2 point);
    void rot(float degrees);
    void rotAni(float degrees);
    void lockCam() { bl_lock = true; }
    /// Back to the hero; from there, to the overview and back.
    void toggleMode();
    void reset();
    void setSubPos(Vec2 offset) { tSubPos = offset; }
    void resetSubPos() { tSubPos = {}; }
    void saveCam();
    void loadCam();
    void togglePixelEf();
    void checkPixelEf();

    void moveToCharacter();
    void moveToOrigin();
    /// Circles the boss and then the hero, and opens the boss doors.
    void startBossKillAction(enemy& boss);

private:
    /// Where the free camera stands in its anchor.
    struct Framing {
        float back, up;
        Vec3 euler;
        LayerMask leftOut;
    };

    void on_create() override;
    void on_frame() override;
    void on_late_frame() override { followHero(); }

    void followHero();
    void set_bl_move(bool value);
    void set_bl_rot(bool value);
    Routine co_shake(float pow);

    void showFreeCam();
    void frameFreeCam(Framing framing, float seconds);
    Routine co_bossKill(Ref<enemy> boss);
    Routine co_circle(Ref<Object> subject, float subjectHeading, Framing framing);

    float s_orth = 0, t_orth = 0;  ///< the size that it was made with, and the one wanted
    int s_pixelEf_size = 0;
    LayerMask freeCamLayers;  ///< before a framing leaves any out
    bool _bl_move = false, _bl_rot = false;
    bool movedThisFrame = false;
    float lastShakePow = 0;
    RoutineHandle cor_shake, cor_bossKill;
    float saved_orth = 0;
    Vec3 saved_pos;
    bool saved_bl_lock = false;
};

}  // namespace murko
