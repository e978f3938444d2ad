#pragma once

#include "equipment/skills/skill_bases.h"

namespace murko {

/// Strikes again and again while a shot is under way. It never holds the turn.
class moving_skill : public bullet_skill {
public:
    static void describe(Type<moving_skill>& type);

    float shotDelayTime = 0;  ///< seconds between strikes

    bool nowShooting() const { return _nowShooting; }
    void disarm() override { stop(); }
    virtual void stop();

protected:
    explicit moving_skill(float delay) : shotDelayTime(delay) {}

private:
    void OnStartShot(const shot_event& shot) override;
    void OnEndShot(const shot_event& shot);
    void OnDeath();
    Routine co_shotLoop();
    virtual void begin() {}
    virtual void strike(Object& mover) = 0;

    Ref<Object> _mover;
    bool _nowShooting = false;
};

/// Hurts everything in a zone that travels with the shot.
class equip_moving_areaAtk : public moving_skill {
public:
    static void describe(Type<equip_moving_areaAtk>& type);

    enum class en_ef_shot_dir { head, Random, up };

    equip_moving_areaAtk() : moving_skill(0.166f) {}

    Template pre_detector;
    Template pre_ef_shot;  ///< follows the shot, scaled like the zone
    en_ef_shot_dir ef_shot_dir = en_ef_shot_dir::head;
    float heroRotateSpeed = 0;  ///< degrees a frame
    std::string heroAniName;    ///< with the weapon type appended, the state that the hero is held in
    float heroAniTimePer = 0;   ///< where in that state, 0 to 1

    void useSkill() override;
    void stop() override;
    std::string updatedDesc(const lvRange* range) override;

private:
    void on_start() override { _zone.make(pre_detector, object()); }
    /// Late, since every step of the shot turns the hero along its flight.
    void on_late_frame() override;
    void begin() override;
    void strike(Object& mover) override { start(co_strike(launcher(mover))); }
    Routine co_strike(launcher source);
    void moveEffect() const;
    void poseHero();

    strike_zone _zone;
    Ref<Object> gbj_ef;
    float heroAngle = 0;
};

/// Shoots bullets, or drops booms and traps, along the way.
class equip_moving_bullet : public moving_skill {
public:
    static void describe(Type<equip_moving_bullet>& type);

    enum class en_shot_dir { head, random, autoTarget, drop };

    equip_moving_bullet() : moving_skill(0.3f) {}

    en_shot_dir shot_dir = en_shot_dir::autoTarget;

    std::string updatedDesc(const lvRange* range) override;

private:
    void strike(Object& mover) override;
    void shoot(Vec2 from) const;
};

}  // namespace murko
