#include "engine/physics/collider.h"
#include "run/game.h"
#include "run/gameUtil.h"
#include "units/buff.h"
#include "units/hero/hero.h"
#include "units/monsters/enemy.h"
#include "units/monsters/verb.h"

namespace murko {
namespace {

/// Seconds for the player to take in what its buffs do to it.
constexpr float buffPause = 0.5f;

/// The earlier one keeps a tie, and a negative rating never wins.
nse::verb* better(nse::verb* best, nse::verb* rival) {
    return rival->aiScore > (best ? best->aiScore : -1) ? rival : best;
}

}  // namespace

bool enemy::bl_myTurn() const { return game::instance()->currentTurnUnit().get() == &object(); }

void enemy::Game_OnTurnChanged() {
    _holdsTurn = bl_myTurn();
    if (_holdsTurn) start(co_action());
}

void enemy::passTurn() {
    if (std::exchange(_holdsTurn, false) && bl_myTurn()) game::instance()->tryNextTurn();
}

Routine enemy::co_action() {
    if (bl_death() || _bl_veil || !wakes()) {
        passTurn();
        co_return;
    }
    if (hasBuff()) co_await engine::seconds(buffPause);
    startTurnBuff();
    if (bl_death()) co_return;

    if (bl_skipTurn) {
        skipTurn();
        turnCount_buff();
        passTurn();
    } else {
        chooseAction();
    }
}

bool enemy::wakes() {
    if (!_alert && canSeePos(hero::instance()->position().xy())) set_alert(true);
    return _alert;
}

void enemy::startTurnBuff() {
    // By index: a fatal buff empties the list.
    for (size_t i = 0; i < ar_buff.size(); ++i) ar_buff[i]->turn_affect(object());
    resetFinalStat();
    checkBuff();
}

void enemy::chooseAction() {
    // It would stand in the way of its own path.
    coll->set_enabled(false);
    nse::verb* best = nullptr;
    for (nse::verb* behaviour : object().get_all<nse::verb>()) {
        behaviour->check();
        best = better(best, behaviour);
    }
    if (!best) return actEnd();
    object().send("Enemy_OnActStart", *best);
    best->act();
}

void enemy::actEnd() {
    if (bl_death()) return;
    coll->set_enabled(true);
    addHp(gameUtil::floatToFInt(hp_regen * static_cast<float>(_maxHp)));
    add_physicalProtect(physicalProtect_regen);
    add_magicalProtect(magicalProtect_regen);
    turnCount_buff();
    announceAttack();
    object().send("Enemy_OnTurnEnd");
    passTurn();
}

void enemy::announceAttack() {
    nse::verb* best = nullptr;
    for (nse::verb* behaviour : object().get_all<nse::verb>()) {
        behaviour->check_ready();
        if (behaviour->isReadyAct()) best = better(best, behaviour);
    }
    if (best) best->act_ready();
}

}  // namespace murko
