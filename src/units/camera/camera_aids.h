#pragma once

// Small components that keep things in step with a camera or with the hero.
#include "record/common.h"

namespace murko {

/// Marks a camera that looks at the floor. The one enabled last is the one that counts.
class MainCamera : public Component {
public:
    /// Null while none is enabled.
    static engine::Camera* cam();
    static Object* tr();

private:
    void on_enable() override;
    void on_disable() override;

    static inline PerApp<std::vector<Ref<engine::Camera>>> ar_cam;
};

/// Faces the way that the present MainCamera faces.
class Billboard : public Component {
    void on_frame() override;
};

/// Faces the way that the rig's camera faces, once everything has moved.
class BillboardLate : public Component {
    void on_create() override;
    void on_late_frame() override;

    Ref<Object> tr_cam;
};

/// Stays over the hero, at its own height.
class traceHero : public Component {
    void on_frame() override;
};

class gameCam : public traceHero {};

/// Gives a second camera the zoom of the first, so that what it draws lines up but escapes the pixel filter.
class cam_nonePixelate : public Component {
public:
    static void describe(Type<cam_nonePixelate>& type);

    Ref<engine::Camera> cam_main;

private:
    void on_create() override;
    void on_frame() override;

    Ref<engine::Camera> cam;
};

}  // namespace murko
