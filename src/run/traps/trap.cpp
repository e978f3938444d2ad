/*
 * Hurts what enters its trigger when the victim's tag fits the trap's team. The damage is the one
 * that set_dmg stored or, as long as none was accepted, a hit built from the trap's own fields on
 * each call, so the buff is rolled anew for each victim. A trap with a limited life also counts
 * turn cycles and destroys itself.
 */
#include "run/traps/trap.h"

#include "engine/content/type.h"
#include "record/verse.h"
#include "run/game.h"
#include "units/buff.h"
#include "units/hero/hero.h"

namespace murko {

void trap::describe(Type<trap>& type) {
    type.base<dmgObj>();
    type.field("bl_destroyHit", &trap::bl_destroyHit);
    type.field("destroyTurn", &trap::destroyTurn);
    type.field("removeFuel", &trap::removeFuel);
    type.field("ignoreDmgSetup", &trap::ignoreDmgSetup);
    type.field("dmgType", &trap::dmgType);
    type.field("dmgAmountPer", &trap::dmgAmountPer);
    type.field("dmgCamShake", &trap::dmgCamShake);
    type.field("pre_buff", &trap::pre_buff);
    type.field("buffPer", &trap::buffPer);
    type.field("buff_turn", &trap::buff_turn);
}
ENGINE_COMPONENT(trap);

void trap::on_create() {
    if (destroyTurn <= 0) return;
    ++destroyTurn;  // the round in which it is laid does not count
    game::OnTurnCycle.add(*this, &trap::countTurn);
}

void trap::on_disable() { game::OnTurnCycle.remove(*this); }

void trap::countTurn() {
    // A trap given 2 starts at 3 and goes at the third cycle: the one in which it was laid, then
    // two more.
    if (--destroyTurn <= 0) object().destroy();
}

dmg trap::dmg() const {
    if (bl_dmgSetuped) return _dmg;
    // The method dmg hides the type of that name, hence the qualified name.
    murko::dmg hit{.amountPer = dmgAmountPer, .type = dmgType, .camShake = dmgCamShake};
    if (pre_buff && verse::randBool(buffPer)) {
        hit.buff = pre_buff.get<buff>();
        hit.buff->turn = buff_turn;
    }
    return hit;
}

void trap::set_dmg(const murko::dmg& value) {
    // With the flag on, bl_dmgSetuped stays false and dmg() keeps building the trap's own hit.
    if (ignoreDmgSetup) return;
    _dmg = value;
    bl_dmgSetuped = true;
}

void trap::setup(const murko::dmg& hit, int side, Vec2 direction) {
    setup(hit, side);
    dir = engine::normalized(direction);
    if (object().child_count() > 0) object().child(0).set_euler({0, 0, angle()});
}

// With team hurts_hero, whoever passes the first test is the hero, so the instance whose fuel is
// cut is the victim. A trap that hurts both sides leaves the fuel alone.
void trap::check(Object& other) {
    const bool monsterHit = other.tag() == "enemy" && (team == hurts_monsters || team == hurts_both);
    const bool heroHit = other.tag() == "hero" && (team == hurts_hero || team == hurts_both);
    if (!monsterHit && !heroHit) return;
    // A hero who is not in flight must not be set moving.
    if (team == hurts_hero && removeFuel && hero::instance()->fuel() > 0) hero::instance()->set_fuel(0.1f);
    other.send("getDmg", dmg());
    if (bl_destroyHit) object().destroy();
}

}  // namespace murko
