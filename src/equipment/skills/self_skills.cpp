/*
 * Skills that act on the hero or the map instead of dealing a blow. The buff and the unveiling
 * start from useSkill() and need no later message. The form lasts for several turns: its turn
 * messages use the other skills on the same object and count down until it is taken back. The
 * health option compares the hero's health at the start of a turn and switches a stat option on or
 * off.
 */
#include "equipment/skills/self_skills.h"

#include "engine/content/type.h"
#include "equipment/equip_stats.h"
#include "record/core.h"
#include "record/verse.h"
#include "run/floor/map.h"
#include "run/gameUtil.h"
#include "units/buff.h"
#include "units/hero/hero.h"

namespace murko {

using engine::format;

void equip_self_buff::describe(Type<equip_self_buff>& type) {
    type.base<equip_skill>();
    type.field("pre_ef_use", &equip_self_buff::pre_ef_use);
}
ENGINE_COMPONENT(equip_self_buff);

// The chance is drawn inside drawBuff(), after the effect is shown, so the effect appears even
// when no buff is given.
void equip_self_buff::useSkill() {
    equip_skill::useSkill();
    showOnHero(pre_ef_use);
    if (const buff* given = drawBuff()) hero()->add_buff(*given, nullptr);
}

std::string equip_self_buff::updatedDesc(const lvRange* range) {
    useDefaultBuffDesc = false;  // the buff is the whole text
    return addSubDesc(buffDesc(range), range);
}

void equip_farSight::describe(Type<equip_farSight>& type) {
    type.base<equip_skill>();
    type.field("pre_ef_use", &equip_farSight::pre_ef_use);
}
ENGINE_COMPONENT(equip_farSight);

// The cell is fixed at the moment of use, so the circles do not follow a hero who moves on.
void equip_farSight::useSkill() {
    equip_skill::useSkill();
    showAtHero(pre_ef_use);
    start(co_reveal(verse::ToCell(hero()->position())));
}

Routine equip_farSight::co_reveal(Cell origin) {
    for (int cells = 1; cells <= radius; ++cells) {
        map& floor = *map::instance();
        for (const Cell cell : map::getCircle(origin, static_cast<float>(cells)))
            floor.unveilCell(cell, false);
        floor.checkEnemyVeil();
        co_await engine::seconds(0.2f);
    }
}

std::string equip_farSight::updatedDesc(const lvRange* range) {
    return addSubDesc(gameUtil::getOptionDesc("equip_farSight"), range);
}

void equip_form::describe(Type<equip_form>& type) {
    type.base<equip_skill>();
    type.field("code_form", &equip_form::code_form);
    type.field("pre_formEf", &equip_form::pre_formEf);
    type.field("turnDuration_b", &equip_form::turnDuration_b);
    type.message("OnStartTurn", &equip_form::OnStartTurn);
    type.message("OnEndTurn", &equip_form::OnEndTurn);
    type.message("OnForm", &equip_form::OnForm);
    type.message("OnDeath", &equip_form::OnDeath);
}
ENGINE_COMPONENT(equip_form);

// The change is announced before the new form is set, so that another active form can step down;
// this one ignores its own announcement. The list of the other skills is rebuilt at each use,
// which keeps a repeated use from entering them twice.
void equip_form::useSkill() {
    equip_skill::useSkill();
    bl_active = true;
    showOnHero(pre_formEf);
    gameUtil::event_OnForm(*this);
    hero()->setForm(pre_form());
    leftTurn = turnDuration();
    ar_equipSkill.clear();
    for (equip_skill* other : object().get_all<equip_skill>()) {
        if (other != this) ar_equipSkill.emplace_back(other);
    }
}

// Given up for another skill, it could never count its turns down.
void equip_form::on_destroy() {
    // The bl_active test keeps an idle option from removing a form that another one has set.
    if (bl_active && hero()) hero()->setForm({});
}

// The form itself is not in the list. If it were, its useSkill() would reset leftTurn every turn
// and the form would never end.
void equip_form::OnStartTurn() {
    if (!armed()) return;
    for (const Ref<equip_skill>& skill : ar_equipSkill) skill->useSkill();
}

// The count drops just while armed: a duration of 2 goes to 1 at the first end of turn and to 0 at
// the second, which changes the hero back.
void equip_form::OnEndTurn() {
    if (armed() && --leftTurn <= 0) changeBack();
}

// Only stopActive() is called here, since changeBack() would also clear the hero's form while
// another skill is taking it over.
void equip_form::OnForm(const form_event& change) {
    if (armed() && change.skill.get() != this) stopActive();
}

void equip_form::OnDeath() {
    if (armed()) changeBack();
}

void equip_form::changeBack() {
    leftTurn = 0;
    hero()->setForm({});
    stopActive();
}

// bl_auto has to be cleared too, because armed() would otherwise stay true after disarm(). The
// right to pass through monsters is withdrawn from the hero, where useSkill() had put it.
void equip_form::stopActive() {
    bl_active = false;
    for (const Ref<equip_skill>& skill : ar_equipSkill) {
        skill->disarm();
        skill->bl_auto = false;
        if (skill->canPassEnemy) hero()->canPassEnemy = false;
    }
}

std::string equip_form::updatedDesc(const lvRange* range) {
    return addSubDesc(
        format(gameUtil::getOptionDesc("equip_form"), nameDesc(pre_form()), countDesc(turnDuration_b, range)),
        range);
}

void equip_hpLower_getStats::describe(Type<equip_hpLower_getStats>& type) {
    type.base<equip_skill>();
    type.field("stat", &equip_hpLower_getStats::stat);
    type.field("hpPer", &equip_hpLower_getStats::hpPer);
    type.field("pre_ef_able", &equip_hpLower_getStats::pre_ef_able);
    type.message("OnStartTurn", &equip_hpLower_getStats::check);
}
ENGINE_COMPONENT(equip_hpLower_getStats);

// The base call must stay, as it subscribes leaveScene() to scene changes.
void equip_hpLower_getStats::on_create() {
    equip_skill::on_create();
    // The lobby shows gear at its best.
    core::OnSceneChanged.add(*this, [this] {
        if (core::instance()->scene() == core::en_scene::lobby) on();
    });
}

// The limit itself counts as low: with hpPer at 0.5 and 100 maximum health, 50 switches the stat
// on and 51 switches it off. Without the casts, integer division would turn 50 / 100 into 0.
void equip_hpLower_getStats::check() {
    if (hpPer >= static_cast<float>(hero()->hp()) / static_cast<float>(hero()->maxHp)) {
        on();
    } else {
        off();
    }
}

// May run on several turns in a row, so the effect is attached just when none is there. In the
// lobby it may run without a hero; the stat is then enabled and the effect left out.
void equip_hpLower_getStats::on() {
    if (stat) stat->set_enabled(true);
    if (!ef_able && hero()) ef_able = hero()->attachEf(pre_ef_able, true);
}

void equip_hpLower_getStats::off() {
    if (stat) stat->set_enabled(false);
    if (ef_able) ef_able->destroy();
}

std::string equip_hpLower_getStats::updatedDesc(const lvRange*) {
    return format(verse::Translate("ifHpLow"), verse::toStringPercent(hpPer, false, "#.#", true)) +
           (stat ? stat->updatedDesc(nullptr) : "");
}

}  // namespace murko
