#pragma once

// The small components that effect templates carry.
#include "record/common.h"

namespace murko {

/// Destroys its object after a while.
class ef : public Component {
public:
    static void describe(Type<ef>& type);

    bool timeDestroy = true;
    float destroyTime = 1;  ///< seconds

    void kill() { object().destroy(); }

private:
    void on_start() override;
};

/// Switches its object off a while after each activation, so that it can be shown again.
class ef_active : public Component {
public:
    static void describe(Type<ef_active>& type);

    float destroyTime = 1;  ///< seconds

private:
    void on_enable() override { start(co_hide()); }
    Routine co_hide();
};

/// Switches for the events of the animator beside it.
class ef_anim : public Component {
public:
    static void describe(Type<ef_anim>& type);

    void play();
    void stop();
    void hide() { object().set_active(false); }

private:
    void on_create() override;
    void on_enable() override { play(); }

    Ref<engine::Animator> anim;
};

/// Slides from where it is created to a local position.
class ef_move_time : public Component {
public:
    static void describe(Type<ef_move_time>& type);

    float time = 1;  ///< seconds
    Vec3 tpos;

private:
    void on_create() override { spos = object().local_position(); }
    void on_frame() override;

    float timer = 0;
    Vec3 spos;
};

class ef_randomRotation : public Component {
    void on_create() override { object().set_rotation(Quat::about_z(engine::rng().real(0, 360))); }
};

}  // namespace murko
