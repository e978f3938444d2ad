#pragma once

#include "equipment/skills/skill_bases.h"

namespace murko {

struct aim_event;

/// Sends bullets in the hero's place. They fly on the shot's fuel and set other skills off as a shot would.
class aimed_skill : public bullet_skill {
public:
    static void describe(Type<aimed_skill>& type);

    void useSkill() override;

protected:
    void fireAsShot(Vec2 from, Vec2 direction, float fuel) const;

private:
    void OnAimShot(const aim_event& aim);
    Routine co_aim(Vec2 direction, float fuel);
    virtual Routine co_fire(Vec2 direction, float fuel) = 0;
};

/// One bullet after another along the aim.
class equip_aim_bullet : public aimed_skill {
public:
    static void describe(Type<equip_aim_bullet>& type);

    std::string updatedDesc(const lvRange* range) override;

private:
    Routine co_fire(Vec2 direction, float fuel) override;
};

/// A fan of bullets about the aim.
class equip_aim_multiBullet : public aimed_skill {
public:
    static void describe(Type<equip_aim_multiBullet>& type);

    float multiAngle = 10;  ///< degrees between neighbours

    std::string updatedDesc(const lvRange* range) override;

private:
    Routine co_fire(Vec2 direction, float fuel) override;
};

}  // namespace murko
