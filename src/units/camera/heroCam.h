#pragma once

#include "record/common.h"

namespace engine {
class Pixelation;
}

namespace murko {

class enemy;

/// The rig that the floor is seen from, with a second, free camera for close-ups.
class heroCam : public Component, public single<heroCam> {
public:
    static void describe(Type<heroCam>& type);

    Ref<engine::Camera> cam;
    Ref<Object> freeCam_anchor;  ///< the turn waits while it is active
    Ref<engine::Pixelation> pixelEf;

    /// How far it is zoomed out, softened above 1.
    float r_orth() const;
    void shake(float pow, bool forced = false);
    void lockCam();
    void toggleMode();
    void togglePixelEf();
    void rotAni(float degrees);
    void moveToCharacter();
    void moveToOrigin();
    void startBossKillAction(enemy& boss);
};

}  // namespace murko
