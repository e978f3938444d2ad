/*
 * Turns an item's level into damage, chances and turns, and builds from them the blow or buff that
 * a skill hands out. A trigger passes armed() first and then setOwner(), which settles the object
 * the effect fires from. The level methods feed the readers of (base, growth) pairs, and those
 * feed dmg() and drawBuff(). Stacking, combo and passing through monsters are switched on as flags
 * of the single hero instance, which the skills share.
 */
#include "equipment/skills/equip_skill.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/content/type.h"
#include "equipment/equip.h"
#include "record/verse.h"
#include "run/floor/map.h"
#include "run/game.h"
#include "run/gameUtil.h"
#include "units/buff.h"
#include "units/hero/hero.h"

namespace murko {

namespace {

// With this debug switch on, chanceAt() answers 1, so both affectPer() and buffPer() become
// certain. Critical hits are drawn from the hero's own chance and stay random. False when there is
// no game instance.
bool everyChanceIsSure() {
    const Ref<game> run = game::instance();
    return run && run->bl_debug_affact100;
}

}  // namespace

void equip_skill::describe(Type<equip_skill>& type) {
    type.base<equip_option>();
    type.field("bl_auto", &equip_skill::bl_auto);
    type.field("bl_stack", &equip_skill::bl_stack);
    type.field("bl_enemyHitCombo", &equip_skill::bl_enemyHitCombo);
    type.field("bl_ownerMustHero", &equip_skill::bl_ownerMustHero);
    type.field("bl_noneHeroCanLaunchSkill", &equip_skill::bl_noneHeroCanLaunchSkill);
    type.field("canPassEnemy", &equip_skill::canPassEnemy);
    type.field("tryAffactMultiEvent", &equip_skill::tryAffactMultiEvent);
    type.field("affectPer_b", &equip_skill::affectPer_b);
    type.field("hitRange", &equip_skill::hitRange);
    type.field("hitTime", &equip_skill::hitTime);
    type.field("dmgCamShake", &equip_skill::dmgCamShake);
    type.field("endCamShake", &equip_skill::endCamShake);
    type.field("sound_start", &equip_skill::sound_start);
    type.field("sound_end", &equip_skill::sound_end);
    type.field("lv_b", &equip_skill::lv_b);
    type.field("dmgType", &equip_skill::dmgType);
    type.field("dmgAmount_b", &equip_skill::dmgAmount_b);
    type.field("dmgRatioPower_b", &equip_skill::dmgRatioPower_b);
    type.field("bl_dmgAffectHardBlock", &equip_skill::bl_dmgAffectHardBlock);
    type.field("pre_buff", &equip_skill::pre_buff);
    type.field("buffLv_b", &equip_skill::buffLv_b);
    type.field("buffPer_b", &equip_skill::buffPer_b);
    type.field("buff_turn_b", &equip_skill::buff_turn_b);
    type.field("useDefaultBuffDesc", &equip_skill::useDefaultBuffDesc);
    type.message("useSkill", &equip_skill::useSkill);
    // A call through a pointer to a virtual method lands in the override, so moving_skill's own
    // OnStartShot() needs no second entry.
    type.message("OnStartShot", &equip_skill::OnStartShot);
}
ENGINE_COMPONENT(equip_skill);

void equip_skill::on_create() {
    engine::app().scene_loaded.add(*this, [this](const std::string&) { leaveScene(); });
}

// disarm() is virtual: for a moving skill it leads to stop(), which also closes the zone and
// destroys the effect.
void equip_skill::leaveScene() {
    stop_routines();
    disarm();
    bl_simulating = false;
}

void equip_skill::useSkill() {
    if (canPassEnemy) hero()->canPassEnemy = true;
    if (bl_enemyHitCombo) hero()->canEnemyHitCombo = true;
}

// An option with bl_auto is armed without useSkill(), so the combo flag has to be raised here as
// well.
void equip_skill::OnStartShot(const shot_event&) {
    if (!armed()) return;
    if (bl_stack) hero()->canStack = true;
    if (bl_enemyHitCombo) hero()->canEnemyHitCombo = true;
}

equip* equip_skill::equip() const { return get<murko::equip>(); }

Ref<hero> equip_skill::hero() { return murko::hero::instance(); }

bool equip_skill::onWear() const {
    const murko::equip* item = equip();
    return item && item->equipType == murko::equip::en_equipType::wear;
}

// The hero's own shot is accepted for any item. Another launcher is refused on worn gear or when
// bl_noneHeroCanLaunchSkill is off; otherwise the effect fires from the launcher, or from the hero
// with bl_ownerMustHero. A refusal also clears the previous owner, so do not call this while an
// earlier trigger still needs owner().
bool equip_skill::setOwner(Ref<Object> launcher) {
    const Ref<Object> player = hero() ? &hero()->object() : nullptr;
    if (launcher == player) {
        _owner = player;
    } else if (onWear() || !bl_noneHeroCanLaunchSkill) {
        _owner = nullptr;
    } else {
        _owner = bl_ownerMustHero ? player : launcher;
    }
    return static_cast<bool>(_owner);
}

int equip_skill::lv() const {
    const murko::equip* item = equip();
    return item ? lv(item->lv, item->reinforceLv) : 1;
}

// Worn gear counts at three tenths of its stat level, so a statLv() of 20 gives 6. Other items use
// the plain level and ignore reinforceLv. onWear() is false without an item, which is why equip()
// can be dereferenced after it.
int equip_skill::lv(int level, int reinforceLv) const {
    if (!onWear()) return level;
    return engine::to_int(0.3f * static_cast<float>(equip()->statLv(level, reinforceLv)));
}

int equip_skill::ownLv() const { return onWear() ? 1 : lv(); }

int equip_skill::relativeLv() const {
    const murko::equip* item = equip();
    return item ? relativeLv(item->lv, item->reinforceLv) : 1;
}

// The level is measured against the map's factor: level 12 with a factor of 4 reads as 3. Worn
// gear skips this division, and without a map the result is 1.
int equip_skill::relativeLv(int level, int reinforceLv) const {
    if (onWear()) return lv(level, reinforceLv);
    return map::instance() ? engine::round_to_int(static_cast<float>(level) / map::dSkillFactor()) : 1;
}

int equip_skill::relativeInt(Vec2 pair) const { return gameUtil::valueToIntByLv(pair, relativeLv()); }

// Growth counts from level 2 on: (0.2, 0.05) at relative level 3 gives 0.2 + 0.05 * 2 = 0.3. There
// is no upper limit here.
float equip_skill::chanceAt(Vec2 pair) const {
    return everyChanceIsSure() ? 1 : pair.x + pair.y * static_cast<float>(relativeLv() - 1);
}

float equip_skill::affectPer() const { return chanceAt(affectPer_b); }

bool equip_skill::bl_affectPer() const { return verse::randBool(affectPer()); }

float equip_skill::buffPer() const { return std::min(chanceAt(buffPer_b), 1.0f); }

float equip_skill::dmgAmount_desc(int level) const {
    return gameUtil::valueToFloatByLv(dmgAmount_b, level < 0 ? lv() : level);
}

// Zero is a valid setting and means no share of the hero's damage; just a negative value selects
// the default by item kind. A set bonus has no item and gets 0.03.
float equip_skill::dmgRatioPower() const {
    if (dmgRatioPower_b >= 0) return dmgRatioPower_b;
    const bool onCard = equip() && equip()->equipType == murko::equip::en_equipType::card;
    return onWear() || onCard ? 0.06f : 0.03f;
}

float equip_skill::addDmgMultiply() const { return hero() ? dmgAmount_b.x * dmgRatioPower() : 0; }

// With a base of 10, a ratio of 0.03 and 50 physical damage, this adds 10 * 0.03 * 50 = 15. Types
// other than physical and magical get nothing from the hero.
float equip_skill::addDmgAmount() const {
    if (!hero()) return 0;
    switch (dmgType) {
        case murko::dmg::en_type::physical: return addDmgMultiply() * static_cast<float>(hero()->physicalDmg);
        case murko::dmg::en_type::magical: return addDmgMultiply() * static_cast<float>(hero()->magicalDmg);
        default: return 0;
    }
}

// Needs a living hero instance. The order matters: the hero's share is added before the
// multipliers, so they scale it too. An amount of 10 with a stack of 1 becomes 30, a combo of 3
// makes it 90, and a dmgMultiply of 1.5 makes it 135 before rounding. A combo of 0 leaves no
// damage.
dmg equip_skill::dmg() const {
    const murko::hero& player = *hero();
    float amount = dmgAmount() + addDmgAmount();
    if (bl_stack) amount += amount * (player.stack() * 2);
    if (bl_enemyHitCombo) amount *= static_cast<float>(player.enemyHitCombo);

    murko::dmg hit{.attacker = player.object(),
                   .type = dmgType,
                   .camShake = dmgCamShake,
                   .affectHardBlock = bl_dmgAffectHardBlock || player.bl_deathFireMode};
    const bool mayBeCritical =
        dmgType == murko::dmg::en_type::physical || dmgType == murko::dmg::en_type::direct;
    hit.isCritical = mayBeCritical && verse::randBool(player.criticalChance);
    hit.amount = static_cast<float>(gameUtil::floatToFInt(amount * player.dmgMultiply));
    hit.buff = drawBuff();
    return hit;
}

// The pointer leads to the template itself, not to a new buff. Each successful draw overwrites lv
// and turn there, so whoever keeps the pointer sees the values of the latest draw.
buff* equip_skill::drawBuff() const {
    buff* given = pre_buff.get<buff>();
    if (!given || !verse::randBool(buffPer())) return nullptr;
    given->lv = buffLv();
    given->turn = buff_turn();
    return given;
}

// With a reach of 2, a range of (3, -1) becomes (3, 2).
Vec2 equip_skill::finalHitrange() const {
    const auto side = [](float value) { return value > 0 ? value : -value * hero()->reach; };
    return {side(hitRange.x), side(hitRange.y)};
}

void equip_skill::playSound(const Sound& clip) const {
    if (clip && equip()) equip()->cAudio().play_one_shot(clip);
}

Object* equip_skill::showOnHero(const Template& effect, float z) {
    if (!effect) return nullptr;
    Object& shown = engine::instantiate(effect, &hero()->object());
    shown.set_local_position({0, 0, z});
    return &shown;
}

void equip_skill::showAtHero(const Template& effect) {
    if (effect) engine::instantiate(effect, hero()->position());
}

}  // namespace murko
