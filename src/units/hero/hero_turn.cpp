// How the hero's turn begins and ends, and the stamina that turns cost.
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "record/core.h"
#include "record/strings/localStr.h"
#include "run/game.h"
#include "run/gameUtil.h"
#include "ui/common/ui_manager.h"
#include "units/buff.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

constexpr float starveShare = 0.1f;  // of the maximum HP
// Hungry turns from one log to the next.
constexpr int turnsPerHungerLog = 5;

}  // namespace

// Compares identity, not equality, and is false when there is no run.
bool hero::bl_myTurn() const {
    const Ref<game> run = game::instance();
    return run && run->currentTurnUnit().get() == &object();
}

bool hero::canControl() const {
    return m_canControl && bl_myTurn() && leftTurn > 0 && !bl_skipTurn && _fuel <= 0 && _hp > 0 &&
           !bl_targetMove;
}

// Looser than canControl(): it asks nothing about _fuel or bl_skipTurn, so a skill can follow
// while _fuel is still above 0. A walk rules it out.
bool hero::canUseSkill() const {
    return !bl_death() && leftTurn > 0 && leftSkillUseCount > 0 && bl_myTurn() && !bl_targetMove;
}

// Gear can be changed only until the first skill of the turn, as startTurn() sets both counts
// equal.
bool hero::canChangeWear() const { return canControl() && leftSkillUseCount == skillUseCount; }

// Hears of turn changes in general, not just the hero's. If the hero's last turn is still open it
// is closed first, then a new one starts if it is the hero's. The flags are read and cleared in
// one go, so gear changes and level-ups are handled once.
void hero::OnTurnChanged() {
    if (turnIsOn) outTurn();
    if (!bl_myTurn()) return;
    turnIsOn = true;
    startTurn();
    if (std::exchange(bl_equipChanged, false)) checkStats(false, false);
    if (std::exchange(wasLevelUp, false)) ui_manager::open("levelup");
}

void hero::startTurn() {
    gameUtil::event_OnStartTurn();
    turnCount_goodBuff();
    actionEnded = false;
    leftTurn = 1;
    _stack = 0;
    enemyHitCombo = 0;
    leftSkillUseCount = skillUseCount;
    // Must stay last: a stun found here sets leftTurn back to 0, which the lines above would
    // otherwise overwrite.
    checkBuffEffect();
}

void hero::endTurn() {
    // The turn may take a while to pass: neither a second action nor a stun's timer may end it again.
    actionEnded = true;
    leftTurn = 0;
    cor_skipTurn.stop();

    // A walk has already paid for its turns, one for each point of stamina spent in set_stemina(),
    // so only other actions pay here.
    if (!bl_targetMove) checkSteminaTurnEffect();
    deathFireMode(_stemina <= 0);
    if (_stemina <= 0 && _hp <= 0 && !bl_death()) {
        death();
    } else if (!bl_skipTurn && !bl_death()) {
        bl_targetMove ? ani()->play("idle", 0) : playAction("attack");
    }
    bl_aimMode = false;
    bl_targetMove = false;
    ar_usedGbj.clear();
    // A walk switches it off for a frame at each end, and may have been cut short just then.
    coll_use->set_enabled(true);
    // The turn may have moved on already, and then it must not be passed a second time.
    if (bl_myTurn()) game::instance()->tryNextTurn();
}

void hero::outTurn() {
    turnIsOn = canStack = canEnemyHitCombo = canPassEnemy = false;
    _stack = 0;
    enemyHitCombo = 0;
}

void hero::checkBuffEffect() {
    if (cor_skipTurn.running()) return;
    // The order of the test matters: outside the hero's turn the flag is not cleared and waits for
    // the next check.
    if (bl_myTurn() && std::exchange(wasSteminaDcreased, false)) {
        // Walks over a copy, since a buff may remove itself or add others to ar_buff while it
        // takes effect.
        for (const Ref<buff>& carried : std::vector(ar_buff)) {
            if (carried) carried->turn_affect(object());
        }
    }
    checkStats(false, false);
    // A stun taken at any other time waits for the hero's next turn.
    if (bl_skipTurn && bl_myTurn() && !actionEnded) {
        // Takes control away during the second before the turn is skipped.
        leftTurn = 0;
        cor_skipTurn = start(co_skipTurn());
    }
}

Routine hero::co_skipTurn() {
    co_await engine::seconds(1);
    skipTurn();
    _fuel > 0 || bl_targetMove ? stopShot() : endTurn();
}

// Raising stamina stops at the maximum and has no further effect. Reaching 0 exactly costs no HP;
// trying to go below it does, except on the camp floor, and leaves stamina at 0. During a walk, a
// point spent also counts as a turn for regeneration and buffs.
void hero::set_stemina(int value) {
    if (value == _stemina || core::instance()->scene() == core::en_scene::lobby) return;
    if (value > _stemina) {
        _stemina = std::min(value, maxStemina);
        return;
    }
    if (value < 0) {
        if (!game::bl_campFloor()) getStarveDmg();
        _stemina = 0;
    } else if (!game::instance()->bl_debug_immortal && !game::bl_tut0() && !game::bl_campFloor()) {
        _stemina = value;
    }
    wasSteminaDcreased = true;
    if (bl_targetMove) checkSteminaTurnEffect();
}

// Keeps the fraction of the point in use. From 0.05, a cost of 0.07 gives -0.02, which is stored
// as 0.98 while one whole point is taken. The value must stay above -1, because one call takes one
// point at most.
void hero::set_steminaDecimal(float value) {
    _steminaDecimal = value > 0 ? value : value + 1;
    if (value <= 0) set_stemina(_stemina - 1);
}

void hero::getStemina(int amount) {
    set_stemina(_stemina + amount);
    showLog("<sprite name=stemina>+", Color::white);
    hungryTurnCount = 0;
}

// Hunger alone leaves 1 HP. With a maximum of 200 the bite is 20: at 50 HP it is dealt in full, at
// 15 HP only 14 is asked for, and at 1 HP nothing.
void hero::getStarveDmg() {
    const int bite = engine::round_to_int(starveShare * static_cast<float>(maxHp));
    if (_hp - bite >= 2) {
        getDmg({.amount = static_cast<float>(bite), .type = dmg::en_type::deathFire});
    } else if (_hp != 1) {
        getDmg(
            {.attacker = object(), .amount = static_cast<float>(_hp - 1), .type = dmg::en_type::deathFire});
    }
}

void hero::checkSteminaTurnEffect() {
    if (!isLoaded) return;
    gameUtil::event_OnSteminaTurn();
    // The count moves only at 0 stamina, and the log shows on hungry turns 1, 6, 11 and so on.
    // getStemina() sets it back, so the next hunger is announced at once.
    if (_stemina <= 0 && hungryTurnCount++ % turnsPerHungerLog == 0) {
        showLog(localStr::getStr("log_hungry1"), Color::red);
    }
    if (!bl_death() && _stemina > 0 && !game::bl_campFloor()) {
        if (bl_canGetHp) addHp(gameUtil::floatToFInt(hp_regen));
        set_mp(_mp + gameUtil::floatToFInt(mp_regen));
    }
    turnCount_badBuff();
}

}  // namespace murko
