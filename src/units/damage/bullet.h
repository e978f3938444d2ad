#pragma once

#include "units/damage/dmgObj.h"

namespace engine {
struct Hit;
}

namespace murko {

/// Flies on its own as a circle. While it is tagged "bullet" the turn waits.
class bullet : public dmgObj {
public:
    enum class en_skinLookDir { head, up };

    static void describe(Type<bullet>& type);

    bool bl_direct = false;  ///< hits its target at once, without flying
    bool affectDmg = true;
    float radius = 0.045f;    ///< world units
    float speed = 6;          ///< a step is 0.02 of this, and there are 60 to the second
    LayerMask layer_physics;  ///< what it meets; setup sets it by team

    bool bl_reflection = true;
    bool bl_removeWhenHitUnit = false;
    int hitEnemyCount = 1;  ///< monsters that use it up, with bl_removeWhenHitUnit
    bool bl_removeWhenHitBlock = true;
    bool bl_canRushEnemy = false;  ///< passes through units
    bool bl_canRushBlock = false;  ///< ploughs through rocks
    bool bl_destroyHardBlock = false;

    float fuel = 1;
    bool bl_speedByFuel = false;  ///< the fuel runs down and ends it
    bool bl_fuel = false;         ///< with bl_speedByFuel, it also slows as the fuel goes
    float reduceFuelPerTick = 0.01f;
    bool bl_destroyTimer = true;     ///< off, it lasts 3 seconds
    Vec2 destroyTimeRange{1, 1.5f};  ///< least and most seconds of flight
    float destroyTimer = 0;
    float fadeTime = 1;  ///< seconds from its end to its removal, for trails to fade

    Ref<Object> tr_skin;
    en_skinLookDir skinLookDir = en_skinLookDir::head;
    Template pre_ef_tail, pre_spawn_tail;  ///< an effect and a damage object, left along the way
    float ef_tail_scale = 1;
    float ef_tail_delay = 0.1f;  ///< seconds
    Template pre_ef_hit;
    Sound sound_hit;
    float hitSoundDelay = 0.2f;  ///< least seconds between hit sounds
    Template pre_spawnWhenDestroy;

    en_type type() const override { return en_type::bullet; }
    using dmgObj::setup;
    /// A direct bullet hits `target` at once; any other ignores it.
    void setup(const murko::dmg& hit, int side, Vec2 direction, Ref<Object> target);
    void destroy();
    Routine co_dying(float delay);
    void checkAngle();

private:
    void on_create() override;
    void on_frame() override;

    void strike(Ref<Object> target);
    void step();
    void leaveTail();
    /// These two answer true when a rock has settled its course for this step.
    bool touch(const engine::Hit& contact);
    bool hitBlock(const engine::Hit& contact);
    void hitHero(const engine::Hit& contact);
    void hitEnemy(const engine::Hit& contact);
    void meetWall(Vec2 normal);
    void deliver(Object& victim);
    void playHitSound();
    void runDown();

    float ef_tail_timer = 0, hitSoundTimer = 0;
    int hitEvent_count = 0, hitBlockEvent_count = 0, hitEnemyEvent_count = 0;
    Ref<Object> checkedGbj;  ///< what it touched in the previous step
    bool _dying = false;
};

}  // namespace murko
