#pragma once

#include "units/monsters/attack.h"

namespace murko {
class detector;
}

namespace murko::nse {

/// An attack that is marked on the floor at the end of one turn and made on the next.
class verb_telegraph : public verb_dmg {
public:
    static void describe(Type<verb_telegraph>& type);

    float activeRange = -1;  ///< it is announced only to a hero nearer than this; below 0, at any distance

    Vec2 savedDir;
    bool bl_ready = false;

    void check() override { rate(bl_ready ? committed : -1); }
    bool isReadyAct() const override { return true; }
    void check_ready() override;
    void act_ready() override;

protected:
    /// The turn about z that points a mark along savedDir.
    float markAngle() const;

private:
    void Enemy_OnActStart(verb& chosen) override;
    void Enemy_OnDeath() override;
    Routine co_act() override;

    virtual void showMarks(bool shown) = 0;
    virtual void aimMarks() = 0;
    virtual Routine co_strike() = 0;
};

/// Strikes a hero that is still in the marked zone.
class verb_detectAtk : public verb_telegraph {
public:
    static void describe(Type<verb_detectAtk>& type);

    bool melee = true;           ///< runs up to the hero first
    bool useEmptyAction = true;  ///< swings at an empty zone too
    Ref<Object> tr_detect;       ///< turned toward the hero; has a detector below it

    verb_detectAtk() { activeRange = 1; }

private:
    void on_create() override;
    void on_start() override { showMarks(false); }
    void showMarks(bool shown) override;
    void aimMarks() override;
    Routine co_strike() override;
    void shoot() override;

    bool heroInZone() const;
    Routine co_runToHero();

    Ref<murko::detector> detector;
};

/// Shoots along a fan of marked lines.
class verb_fixShot : public verb_telegraph {
public:
    static void describe(Type<verb_fixShot>& type);

    int multiShotNum = 1;
    float multiShotAngle = 25;  ///< degrees between neighbours
    Ref<Object> gbj_display;    ///< one line, along its +y; the others are copies

    std::vector<Ref<Object>> ar_display;

private:
    void on_create() override;
    void showMarks(bool shown) override;
    void aimMarks() override;
    Routine co_strike() override;
    void shoot() override;
};

/// Charges along a marked line, riding its own bullet.
class verb_rushDmg : public verb_telegraph {
public:
    static void describe(Type<verb_rushDmg>& type);

    Ref<Object> gbj_display;  ///< points along its +y

private:
    void on_create() override;
    void showMarks(bool shown) override { gbj_display->set_active(shown); }
    void aimMarks() override;
    Routine co_strike() override;
};

}  // namespace murko::nse
