#pragma once

#include "units/monsters/enemy.h"

namespace murko::nse {

class verb;

/// How an effect at the monster is turned: anyhow, the way it faces, or as the template has it.
enum class en_angleType { random, head, fix };

/// A component beside a monster that hears what happens to it.
class enemy_part : public Component {
public:
    static void describe(Type<enemy_part>& type);

    Ref<murko::enemy> enemy;

protected:
    void on_create() override { enemy = get<murko::enemy>(); }

    virtual void Enemy_OnActStart(verb& /*chosen*/) {}
    virtual void Enemy_OnTurnEnd() {}
    virtual void Enemy_OnDeath() {}
    virtual void Enemy_OnVisible(bool /*shown*/) {}
    virtual void Enemy_OnHeadTo(Vec2 /*direction*/) {}

    unitPathFollower& astarAi() const;
    engine::Animator& ani() const;
    static Vec2 heroPos();
    Vec2 toHero() const { return heroPos() - position().xy(); }
    float distToHero() const { return length(toHero()); }
    bool seesHero() const { return enemy->canSeePos(heroPos()); }
};

/// One thing that a monster can do with its turn. All are rated, and the best one acts.
class verb : public enemy_part {
public:
    /// The rating of a behaviour that has shown its hand and must follow through.
    static constexpr int committed = 999;

    static void describe(Type<verb>& type);

    int b_aiScore = 0;
    int coolTime = 0;       ///< it may act again in the coolTime-th rating after it has acted
    int maxCastCount = -1;  ///< 0 or less: any number of times

    int aiScore = 0;  ///< below 0 it may not act
    int coolTimer = 0;
    int castCount = 0;

    /// Rates it, at the start of the monster's turn.
    virtual void check() { rate(b_aiScore); }
    /// Runs co_act, then ends the monster's turn, even if co_act fails.
    void act() { start(co_takeTurn()); }

    /// Whether it announces itself at the end of the turn before it acts.
    virtual bool isReadyAct() const { return false; }
    /// Rates it for that announcement.
    virtual void check_ready();
    virtual void act_ready() {}

protected:
    void on_create() override;
    /// Stops its action. Overrides must call this.
    void Enemy_OnDeath() override { stop_routines(); }

    virtual Routine co_act() = 0;

    /// Takes that rating, less what the cool-down and the use limit say.
    void rate(int score);
    bool usedUp() const { return maxCastCount > 0 && castCount >= maxCastCount; }
    /// Counts a use and starts the cool-down.
    void spend();

    /// The frames that a walk may take.
    float moveBudget(float target_moveTick) const;
    /// Follows the present path for a frame; answers the share of a frame that it used.
    float walk();
    /// Walks until it is within `stopDist` of a hero that it sees, or the budget is spent.
    Routine co_approach(float stopDist, float target_moveTick);

private:
    Routine co_takeTurn();
};

/// Never chosen as an action: it only answers what happens to the monster.
class react : public enemy_part {};

/// Shows `pre`, if there is one, at the monster. A scale of 0 or less means the monster's own.
void showEffect(const murko::enemy& monster, const Template& pre, float scale, en_angleType angle);

}  // namespace murko::nse
