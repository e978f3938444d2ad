#pragma once

// The skills that act where a shot ends.
#include "equipment/skills/skill_bases.h"

namespace murko {

class aoe;

/// Fires bullets `hitTime` after the shot's end, and holds the turn until the last is away.
class end_bullet_skill : public bullet_skill {
public:
    static void describe(Type<end_bullet_skill>& type);

protected:
    virtual void OnEndShot(const shot_event& shot);
    /// Shots at one monster, or along the launcher's facing for none.
    Routine co_shootAt(launcher source, Vec2 from, Ref<Object> target, int shots);

private:
    Routine co_end(launcher source);
    virtual void announce() { playSound(sound_end); }
    virtual Routine co_fire(launcher source) = 0;
};

/// Bullets in every direction.
class equip_bulletExplosion : public end_bullet_skill {
public:
    static void describe(Type<equip_bulletExplosion>& type);

    std::string updatedDesc(const lvRange* range) override;

private:
    void announce() override;
    Routine co_fire(launcher source) override;
};

/// Shots straight ahead.
class equip_end_bullet : public end_bullet_skill {
public:
    static void describe(Type<equip_end_bullet>& type);

    std::string updatedDesc(const lvRange* range) override;

private:
    Routine co_fire(launcher source) override;
};

/// Shots at the nearest monster in sight.
class equip_end_auto_bullet : public end_bullet_skill {
public:
    static void describe(Type<equip_end_auto_bullet>& type);

    std::string updatedDesc(const lvRange* range) override;

private:
    Routine co_fire(launcher source) override;
};

/// Shots at each of several monsters in sight.
class equip_end_multiTarget_bullet : public end_bullet_skill {
public:
    static void describe(Type<equip_end_multiTarget_bullet>& type);

    int maxTargetCount = 3;

    std::string updatedDesc(const lvRange* range) override;

private:
    Routine co_fire(launcher source) override;
};

/// Volleys at random places nearby. It tries its chance once a turn.
class equip_end_randomPosBullet : public end_bullet_skill {
public:
    static void describe(Type<equip_end_randomPosBullet>& type);

    float randomRadius = 3;  ///< world units

    int shotNum() const override;
    std::string updatedDesc(const lvRange* range) override;

private:
    void OnEndShot(const shot_event& shot) override;
    void OnEndTurn() { wasTry = false; }
    void leaveScene() override;
    Routine co_fire(launcher source) override;

    bool wasTry = false;
};

/// Swings through a zone, handing a direct bullet to everything in it.
class equip_end_areaAtk : public bullet_skill {
public:
    static void describe(Type<equip_end_areaAtk>& type);

    Template pre_detector;    ///< points along +y, and is scaled by the range
    bool autoTarget = false;  ///< the hero turns to the nearest monster first
    Template pre_ef_shot;     ///< turned and scaled like the zone
    bool bl_ef_shot_randomDir = false;

    std::string updatedDesc(const lvRange* range) override;

private:
    void on_start() override { _zone.make(pre_detector, object()); }
    void leaveScene() override;
    void OnEndShot(const shot_event& shot);
    Routine co_swing(launcher source);
    Vec2 turnToNearest(launcher& source, Vec2 from) const;
    void showSwing(Vec2 at, float angle) const;

    strike_zone _zone;
};

/// Leaves areas that strike at the start of the hero's turns.
class equip_end_aoe : public armed_skill {
public:
    static void describe(Type<equip_end_aoe>& type);

    Template pre_aoe;
    float randomPosRange = 0;  ///< how far an area wanders from where it was made
    float shotDelay = 0.2f;    ///< seconds after each area's strike
    Vec2 areaCount_b{2, 0};
    Vec2 holdingTurn_b{1, 0};  ///< strikes of each area

    int areaCount() const { return relativeInt(areaCount_b); }
    int holdingTurn() const { return relativeInt(holdingTurn_b); }
    std::string updatedDesc(const lvRange* range) override;

private:
    void on_destroy() override;
    void OnEndShot(const shot_event& shot);
    void OnStartTurn();
    Routine co_strike();
    void wander();

    std::vector<Ref<aoe>> ar_aoe;
};

/// Lets the next shot plough through rocks.
class equip_rush : public armed_skill {
public:
    static void describe(Type<equip_rush>& type);

    void useSkill() override;
    void disarm() override;

private:
    void OnEndShot();

    bool _rushing = false;  ///< apart from bl_active, so that a rush arms neither the stack nor the hit count
};

}  // namespace murko
