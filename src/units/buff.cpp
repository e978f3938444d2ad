/*
 * Works out a buff's values for its level from (base, growth) pairs, and sends its bearer the
 * damage of a turn.
 */
#include "units/buff.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/draw/sprite.h"

namespace murko {
namespace {

// Keeps the multipliers for damage taken and maximum HP above zero: (1, -0.3) at level 5 would
// give -0.2 and becomes 0.05. Speed and distance have no such floor.
constexpr float leastFactor = 0.05f;

// Level 1 gives the base alone; (1, 0.2) at level 3 gives 1 + 0.2 * 2 = 1.4.
float atLevel(Vec2 pair, int lv) { return pair.x + pair.y * static_cast<float>(lv - 1); }

}  // namespace

void buff::describe(Type<buff>& type) {
    type.base<info>();
    type.field("lv", &buff::lv);
    type.field("isDebuff", &buff::isDebuff);
    type.field("code", &buff::code);
    type.field("pre_ef", &buff::pre_ef);
    type.field("use_ef_scaling", &buff::use_ef_scaling);
    type.field("icon", &buff::icon);
    type.field("turn", &buff::turn);
    type.field("attacker", &buff::attacker);
    type.field("dmg_type", &buff::dmg_type);
    type.field("dmg_amountPer", &buff::dmg_amountPer);
    type.field("stopHealing", &buff::stopHealing);
    type.field("skipTurn", &buff::skipTurn);
    type.field("moveSpeed_b", &buff::moveSpeed_b);
    type.field("moveDist_b", &buff::moveDist_b);
    type.field("dmgMultiply", &buff::dmgMultiply);
    type.field("getDmgMultiply_b", &buff::getDmgMultiply_b);
    type.field("maxHpMultiply_b", &buff::maxHpMultiply_b);
}
ENGINE_COMPONENT(buff);

float buff::moveSpeed() const { return atLevel(moveSpeed_b, lv); }
float buff::moveDist() const { return atLevel(moveDist_b, lv); }
float buff::getDmgMultiply() const { return std::max(atLevel(getDmgMultiply_b, lv), leastFactor); }
float buff::maxHpMultiply() const { return std::max(atLevel(maxHpMultiply_b, lv), leastFactor); }

dmg buff::dmg() const { return {.attacker = attacker, .amountPer = dmg_amountPer, .type = dmg_type}; }

void buff::turn_affect(Object& owner) const {
    // A buff with no damage sends nothing, so the owner is not told of a hit of zero.
    if (dmg_amountPer > 0) owner.send("getDmg", dmg());
}

}  // namespace murko
