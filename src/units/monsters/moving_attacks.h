#pragma once

#include "units/monsters/attack.h"

namespace murko {
class aimLine;
}

namespace murko::nse {

/// An attack that comes after a walk or a jump.
class verb_moveDmg : public verb_dmg {
public:
    static void describe(Type<verb_moveDmg>& type);

    bool keepAway = false;  ///< holds a distance instead of closing in
    bool isTeleport = false;
    Template pre_ef_teleport;
    float stopDistToHero = 2;
    float target_moveTick = 60;  ///< the length of a walk; 60 is about four cells

    float maxMoveDist() const { return enemy->aniSpeed() * moveBudget(target_moveTick); }
    virtual float keepAwayDist() const { return maxMoveDist(); }

protected:
    Routine co_move();

private:
    Vec2 findStandingPlace() const;
    Routine co_teleport(Vec2 target);
    Routine co_walkTo(Vec2 target);
};

/// Closes in, and strikes in the same turn if it gets near enough.
class verb_moveAtk : public verb_moveDmg {
public:
    static void describe(Type<verb_moveAtk>& type);

    float atkRange = 0.5f;

private:
    Routine co_act() override;
};

/// Draws a line on the hero for a turn or more, then shoots.
class verb_aimAtk : public verb_moveDmg {
public:
    static void describe(Type<verb_aimAtk>& type);

    float atkRange = 3;
    int aimTurn = 1;
    bool forcedShot = false;  ///< shoots without range or sight
    bool movingShot = false;  ///< also moves on the turn of its shot
    Color color_display = Color::red;

    int aimCount = 0;  ///< turns aimed so far

    void check() override;
    float keepAwayDist() const override;

private:
    void on_create() override;
    void on_frame() override;
    void Enemy_OnTurnEnd() override;
    void Enemy_OnDeath() override;
    Routine co_act() override;
    void shoot() override;

    bool hasTarget() const { return distToHero() <= atkRange && seesHero(); }
    bool mayShoot() const { return forcedShot || hasTarget(); }
    bool aimComplete() const { return aimCount >= aimTurn; }
    void showLine(bool shown);
    void loseAim();
    Routine co_release();

    Ref<murko::aimLine> aimLine;
};

}  // namespace murko::nse
