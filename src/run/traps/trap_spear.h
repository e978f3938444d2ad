#pragma once

#include "units/damage/dmg.h"

namespace murko {

/// Sits on the face of a wall, and throws its one spear when the hero or a bullet comes before it.
class trap_spear : public Component {
public:
    static void describe(Type<trap_spear>& type);
    static constexpr float detectDist = 2.3f;

    Ref<Object> gbj_spear;
    LayerMask layer_detect;  ///< what sets it off, and the blocks that hide that
    LayerMask layer_hero;
    dmg::en_type dmgType = dmg::en_type::physical;
    float dmgAmountPer = 0.3f;  ///< of each victim's maximum HP
    Sound sound_shot;

    bool wasShot = false;
    Ref<Object> ownerBlock;
    int lv = 1;
    Vec2 dir;  ///< out of the wall

    void setup(Object& wall, Vec2 direction, int level);
    /// Only the first call counts. In seconds.
    void shot(float delay);
    /// Fires at a hero who stands right in front of it.
    void checkNear();
    void OnBlockDestroy() { object().destroy(); }

private:
    void on_create() override;
    void on_frame() override;
    void on_disable() override;
    Routine co_shot(float delay);

    Ref<engine::AudioSource> cAudio;
};

/// The spear. It flies along its up axis, through every unit, until it meets a block.
class trap_spear_bullet : public Component {
public:
    static void describe(Type<trap_spear_bullet>& type);

    Template pre_ef_hit;
    float speed = 0;  ///< world units a frame, at 60 frames a second

    void setup(Ref<Object> wall, const murko::dmg& hit);
    void active();

private:
    void on_create() override;
    void on_frame() override;
    void on_trigger_enter(Object& other) override;

    Ref<engine::Collider> coll;
    Ref<Object> ownerBlock;
    murko::dmg dmg;
    bool isActive = false;
};

}  // namespace murko
