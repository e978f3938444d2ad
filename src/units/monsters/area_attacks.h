#pragma once

#include "units/monsters/attack.h"

namespace murko::nse {

/// Marks spots on the floor on one turn, and spawns something on each of them on a later one.
class verb_spots : public verb_dmg {
public:
    static void describe(Type<verb_spots>& type);

    float activeRange = -1;  ///< 0 or less: at any distance from the hero
    Template pre_ic;         ///< the mark, drawn for a radius of 1
    int readyTurn = 1;       ///< turns of marking, each adding `shotNum` spots

    int readyCount = 0;
    std::vector<Vec2> ar_target;

    bool bl_ready() const { return readyCount >= readyTurn; }
    void check() override;
    void removeAllTarget();

private:
    // The marks are not its children, and the floor may be left with them showing.
    void on_destroy() override { removeAllTarget(); }
    void Enemy_OnDeath() override;
    Routine co_act() override;
    void mark(Vec2 spot);

    virtual bool strikesNow() const { return bl_ready(); }
    virtual std::optional<Vec2> pickSpot() const = 0;
    virtual Routine co_strike(std::vector<Vec2> spots) = 0;

    std::vector<Ref<Object>> ar_ic;
};

/// Its spots are open cells anywhere on the floor.
class verb_multiAreaAtk : public verb_spots {
    std::optional<Vec2> pickSpot() const override;
    Routine co_strike(std::vector<Vec2> spots) override;
};

/// Its spots lie round the monster, and are struck in up to three waves.
class verb_multiRadialAtk : public verb_spots {
public:
    static void describe(Type<verb_multiRadialAtk>& type);

    Vec2 radialRadiusMinMax{1, 1};

private:
    bool strikesNow() const override { return bl_ready() && !ar_target.empty(); }
    std::optional<Vec2> pickSpot() const override;
    Routine co_strike(std::vector<Vec2> spots) override;
};

}  // namespace murko::nse
