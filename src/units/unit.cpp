/*
 * Keeps the buffs that a hero or a monster carries and works out their joint effect. add_buff puts
 * a newcomer through immunity, resistance, the removal of a buff it displaces and the merging with
 * one of the same code, and only what is left is copied onto the unit. checkBuff multiplies into
 * the stat fields, so resetFinalStat has to run before it, or the carried buffs would be counted
 * twice.
 */
#include "units/unit.h"

#include <algorithm>

#include "engine/content/type.h"
#include "record/strings/localStr.h"
#include "run/gameUtil.h"
#include "units/buff.h"
#include "units/monsters/enemy.h"

namespace murko {
namespace {

constexpr float bossResistChance = 0.6666f;
constexpr int mostMergedTurns = 5;
constexpr float logFontScale = 0.85f;

}  // namespace

void unit::describe(Type<unit>& type) {
    type.base<obj>();
    type.field("ar_immune", &unit::ar_immune);
    type.saved("ar_buff", &unit::ar_buff);
}
ENGINE_COMPONENT(unit);

void unit::on_create() {
    box_ef_buff = Object::create("box_ef_buff", &object());
    box_ef_buff->set_local_position({0, 0, -0.15f});

    // A continued run brings the buffs back, but not their effects.
    std::erase(ar_buff, nullptr);
    for (const Ref<buff>& carried : ar_buff) {
        carried->gbj_ef = attachEf(carried->pre_ef, carried->use_ef_scaling);
    }
}

buff* unit::findBuff(std::string_view code) const {
    for (const Ref<buff>& carried : ar_buff) {
        if (carried->code == code) return carried.get();
    }
    return nullptr;
}

bool unit::resists(const buff& new_buff) const {
    const bool boss = type() == en_type::enemy && static_cast<const enemy*>(this)->isBoss();
    // A boss shakes off about two out of three buffs that would cost it a turn. Monsters that are
    // not bosses, and the hero, skip this draw.
    if (boss && new_buff.skipTurn && engine::rng().value() <= bossResistChance) return true;
    return new_buff.isDebuff && findBuff("rb");
}

buff* unit::displacedBy(const buff& new_buff) const {
    // Fire and ice replace each other: the old one goes, and add_buff still adds the new one.
    if (new_buff.code == "fire") return findBuff("ice");
    if (new_buff.code == "ice") return findBuff("fire");
    if (new_buff.code != "rb") return nullptr;
    // An arriving rb takes away one debuff, the first in the list. Later ones are kept out by
    // resists for as long as rb is carried.
    for (const Ref<buff>& carried : ar_buff) {
        if (carried->isDebuff) return carried.get();
    }
    return nullptr;
}

void unit::add_buff(const buff& new_buff, Ref<Object> attacker) {
    if (std::ranges::find(ar_immune, new_buff.code) != ar_immune.end()) {
        const std::string text = engine::format(localStr::getStr("log_immune"), new_buff.localName());
        gameUtil::ef_textLog(position().xy(), text, Color::white, logFontScale, &object());
        return;
    }
    if (resists(new_buff)) return;
    if (buff* displaced = displacedBy(new_buff)) remove_buff(*displaced);

    if (buff* same = findBuff(new_buff.code)) {
        // 4 turns left and 3 new ones make 5, not 7. The carried buff keeps its effect and its
        // attacker.
        same->turn = std::min(same->turn + new_buff.turn, mostMergedTurns);
        return;
    }
    // The unit counts down a copy of its own, so the turns of the source are not used up.
    buff& copy = gameUtil::CopyComponent(new_buff, object());
    copy.gbj_ef = attachEf(copy.pre_ef, copy.use_ef_scaling);
    copy.attacker = attacker;
    ar_buff.emplace_back(copy);
}

void unit::remove_buff(buff& old_buff) {
    // The effect hangs below box_ef_buff and not below the buff, so it has to be destroyed
    // separately. It is null when the buff has no effect template.
    if (old_buff.gbj_ef) old_buff.gbj_ef->destroy();
    std::erase(ar_buff, Ref<buff>(old_buff));
    old_buff.remove();
}

void unit::removeAll_badBuff() {
    // Goes through a copy of the list, because remove_buff erases from ar_buff and would
    // invalidate the loop's iterators. The turn counts below do the same.
    for (const Ref<buff>& carried : std::vector(ar_buff)) {
        if (carried->isDebuff) remove_buff(*carried);
    }
}

void unit::remove_allBuff() {
    while (hasBuff()) remove_buff(*ar_buff.back());
}

void unit::countDown(buff& counted) {
    if (--counted.turn <= 0) remove_buff(counted);
}

void unit::turnCount_buff() {
    for (const Ref<buff>& carried : std::vector(ar_buff)) countDown(*carried);
}

void unit::turnCount_goodBuff() {
    for (const Ref<buff>& carried : std::vector(ar_buff)) {
        if (!carried->isDebuff) countDown(*carried);
    }
}

void unit::turnCount_badBuff() {
    for (const Ref<buff>& carried : std::vector(ar_buff)) {
        if (carried->isDebuff) countDown(*carried);
    }
}

void unit::resetFinalStat() {
    bl_canGetHp = true;
    bl_skipTurn = false;
    dmgMultiply = getDmgMultiply = maxHpMultiply = buff_moveSpeed = buff_moveDist = 1;
}

void unit::checkBuff() {
    for (const Ref<buff>& carried : ar_buff) {
        if (carried->stopHealing) bl_canGetHp = false;
        if (carried->skipTurn) bl_skipTurn = true;
        // Factors multiply: one buff of 1.5 and one of 0.5 leave 0.75.
        dmgMultiply *= carried->dmgMultiply;
        getDmgMultiply *= carried->getDmgMultiply();
        maxHpMultiply *= carried->maxHpMultiply();
        buff_moveSpeed *= carried->moveSpeed();
        buff_moveDist *= carried->moveDist();
    }
}

void unit::skipTurn() {
    gameUtil::ef_textLog(position().xy(), localStr::getStr("log_cantAction"), Color::white, logFontScale,
                         &object());
}

Object* unit::attachEf(const Template& pre, bool sizeByBody) {
    if (!pre) return nullptr;
    Object& effect = engine::instantiate(pre, box_ef_buff.get());
    if (sizeByBody) effect.set_local_scale(effect.local_scale() * skinScale);
    return &effect;
}

}  // namespace murko
