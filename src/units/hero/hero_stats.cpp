// The hero's stats, its level, and its pools of HP, MP and shields.
#include <algorithm>

#include "engine/draw/prepare_drawing.h"
#include "equipment/equip.h"
#include "equipment/equip_stats.h"
#include "equipment/hero_equip.h"
#include "record/core.h"
#include "record/sound/sound_manager.h"
#include "record/strings/localStr.h"
#include "run/game.h"
#include "ui/common/ui_manager.h"
#include "ui/run/ui_heroInfo.h"
#include "units/hero/hero.h"
#include "units/hero/heroSkin.h"

namespace murko {
namespace {

// World reach with no weapon worn. It stands in for reach_b, and reach from equipment is still
// added on top of it.
constexpr float unarmedReach = 1.5f;
// Multiplied by the level being left, so the steps between levels grow steadily.
constexpr int extraExpPerLevel = 40;
constexpr int accountExpPerLevel = 100;

// Gives -1 when no weapon is worn, which resetToBaseStats() takes as unarmed. A destroyed object
// can still be among the children, so it is passed over. With several weapons in the box the last
// one counts.
int wornWeaponType() {
    int type = -1;
    for (const Object* item : core::instance()->box_wear_equip()->children_view()) {
        const equip* worn = item->destroyed() ? nullptr : item->get<equip>();
        if (worn && worn->bl_weapon) type = worn->weaponTypeN;
    }
    return type;
}

int scaled(int value, float factor) { return engine::floor_to_int(factor * static_cast<float>(value)); }

/// The same share of a new maximum, rounded down.
int rescaled(int value, int oldMax, int newMax) {
    // 33 of 100 becomes 16 when the maximum drops to 50. The product is taken as a double, so two
    // large ints cannot overflow. With no old maximum there is no share to keep, and the value
    // goes through unchanged.
    return oldMax > 0 ? engine::to_int(static_cast<double>(value) * newMax / oldMax) : value;
}

/// A shield follows its maximum point for point, so summing the stats again leaves it as it was.
void moveShieldMax(int& shield, int& maximum, int value) {
    // While a continued game is still loading, the maximum passes through its base and partial
    // sums, and the current shield must not be moved along with them.
    const bool restoring = !*game::loadComplete && core::instance()->bl_continueGame;
    // Needs the old maximum, so it comes before the assignment below. With 10 of 50 points and a
    // base of 20, the reset gives 10 + 20 - 50 = -20, and gear worth 30 brings it back to 10.
    // Cutting the passing negative value off at zero would hand out free points.
    if (!restoring) shield = std::min(value, shield + value - maximum);
    maximum = value;
}

}  // namespace

// Sums the stats from nothing on each call: base values, then equipment, then what the primary
// stats add, then percentages. Because nothing carries over from the last sum, it can be called
// again at any time without counting a piece twice. With bl_loading set, the current HP, MP and
// stamina are left as they are instead of being fitted to the new maxima.
void hero::checkStats(bool bl_loading, bool bl_checkLook) {
    engine::log("check stats");
    weaponTypeN = wornWeaponType();
    // Taken before the reset below overwrites the maxima, since rescalePools() needs them to work
    // out the share that was left.
    const int oldMaxHp = maxHp, oldMaxMp = maxMp, oldMaxStemina = maxStemina;

    resetToBaseStats();
    resetFinalStat();
    addEquipStats();
    // Comes after the equipment, so that strength or intelligence from gear earns its bonuses too,
    // and before the percentages, so that those bonuses are multiplied as well.
    addPrimaryBonuses();
    applyPercents();
    checkBuff();
    if (!bl_loading) rescalePools(oldMaxHp, oldMaxMp, oldMaxStemina);

    if (bl_checkLook) {
        engine::log("check look");
        heroSkin->showWornGear();
    }
    // An open sheet follows the stats; a closed one is written anew as it opens.
    if (const Ref<ui_heroInfo> sheet = ui_heroInfo::instance(); sheet && sheet->object().active())
        sheet->check();
    if (core::instance()->scene() == core::en_scene::lobby) core::instance()->checkMaxCombatPower();
}

// The current shields move here together with their maxima. The factors that equipment multiplies
// into are not set here; checkStats() calls resetFinalStat() straight afterwards, before any gear
// is added.
void hero::resetToBaseStats() {
    reach = weaponTypeN == -1 ? unarmedReach : reach_b;
    stat_str = stat_str_b;
    stat_dex = stat_dex_b;
    stat_int = stat_int_b;
    stat_con = stat_con_b;
    physicalDmg = physicalDmg_b;
    physicalDmgPer = physicalDmgPer_b;
    magicalDmg = magicalDmg_b;
    magicalDmgPer = magicalDmgPer_b;
    maxHp = maxHp_b;
    maxHpPer = maxHpPer_b;
    hp_regen = hp_regen_b;
    hp_regenPer = hp_regenPer_b;
    maxMp = maxMp_b;
    maxMpPer = maxMpPer_b;
    mp_regen = mp_regen_b;
    mp_regenPer = mp_regenPer_b;
    blockChance = blockChance_b;
    criticalChance = criticalChance_b;
    criticalMultiply = criticalMultiply_b;
    moveSpeedMultiply = moveSpeedMultiply_b;
    maxStemina = maxStemina_b;
    lifeSteal = lifeSteal_b;
    dmgReflection = dmgReflection_b;
    backAttackDmg = backAttackDmg_b;
    moreCoin = moreCoin_b;
    skillUseCount = skillUseCount_b;
    set_maxPhysicalProtect(maxPhysicalProtect_b);
    set_maxMagicalProtect(maxMagicalProtect_b);
}

// Two sources with different rules: what lies below the hero's own slots counts as it is, while
// worn gear, runes and series from the record count only while their component is enabled.
void hero::addEquipStats() {
    if (const Ref<hero_equip> slots = hero_equip::instance()) {
        for (const equip_stats* cp : slots->box_equip->get_all_below<equip_stats>())
            calculateEquipStatsCp(*cp);
    }
    const core& record = *core::instance();
    for (const Ref<Object>& holder : {record.box_wear_equip(), record.box_rune, record.box_series}) {
        for (const equip_stats* cp : holder->get_all_below<equip_stats>()) {
            if (cp->enabled()) calculateEquipStatsCp(*cp);
        }
    }
}

// Adds one piece to the running totals, so it must follow a reset. Nearly everything is summed,
// but the three factors at the end are multiplied: two pieces with a factor of 1.5 give 2.25, not
// 2.
void hero::calculateEquipStatsCp(const equip_stats& cp) {
    skillUseCount += cp.skillUseCount_b;
    reach += cp.reach();
    stat_str += cp.stat_str();
    stat_dex += cp.stat_dex();
    stat_int += cp.stat_int();
    stat_con += cp.stat_con();
    physicalDmg += cp.physicalDmg();
    physicalDmgPer += cp.physicalDmgPer();
    magicalDmg += cp.magicalDmg();
    magicalDmgPer += cp.magicalDmgPer();
    maxHp += cp.maxHp();
    maxHpPer += cp.maxHpPer();
    hp_regen += cp.hpRegen();
    hp_regenPer += cp.hpRegenPer();
    maxMp += cp.maxMp();
    maxMpPer += cp.maxMpPer();
    mp_regen += cp.mpRegen();
    mp_regenPer += cp.mpRegenPer();
    blockChance += cp.blockChance();
    maxStemina += cp.maxStemina();
    moveSpeedMultiply += cp.moveSpeedMultiply();
    criticalChance += cp.criticalChance();
    criticalMultiply += cp.criticalMultiply();
    lifeSteal += cp.lifeSteal();
    dmgReflection += cp.dmgReflection();
    backAttackDmg += cp.backAttackDmg();
    moreCoin += cp.moreCoin();
    // Goes through the setter so that the current shield rises with the maximum and regains what
    // the reset took from it.
    set_maxPhysicalProtect(_maxPhysicalProtect + cp.maxPhysicalProtect());
    set_maxMagicalProtect(_maxMagicalProtect + cp.maxMagicalProtect());
    dmgMultiply *= cp.f_dmgMultiply();
    getDmgMultiply *= cp.f_getDmgMultiply();
    maxHpMultiply *= cp.f_maxHpMultiply();
}

void hero::addPrimaryBonuses() {
    // The largest product is 120 * 1,000,000, well within an int. Dexterity is left out of the
    // clamp because it is used only as a float.
    constexpr int most = 1'000'000;  // keeps the products below in range
    for (int* stat : {&stat_str, &stat_int, &stat_con}) *stat = engine::clamp(*stat, -most, most);

    // 10 strength gives 200 physical damage and 200 maximum HP.
    physicalDmg += 20 * stat_str;
    maxHp += 20 * stat_str;

    const auto dexterity = static_cast<float>(stat_dex);
    criticalChance += 0.06f * dexterity;
    criticalMultiply += 0.2f * dexterity;
    backAttackDmg += 0.2f * dexterity;

    // Intelligence counts twice towards the maximum MP: as points here, and through maxMpPer when
    // applyPercents() multiplies the sum.
    magicalDmg += 20 * stat_int;
    maxMp += 20 * stat_int;
    maxMpPer += 0.4f * static_cast<float>(stat_int);
    mp_regen += 2 * static_cast<float>(stat_int);

    hp_regen += static_cast<float>(stat_con);
    maxHp += 120 * stat_con;
}

// The shares are fractions: 200 damage with a share of 0.25 becomes 250. Must run once per sum, as
// a second pass would multiply again. Damage and pools are rounded down to whole points, while the
// regeneration values stay fractional.
void hero::applyPercents() {
    physicalDmg = scaled(physicalDmg, 1 + physicalDmgPer);
    magicalDmg = scaled(magicalDmg, 1 + magicalDmgPer);
    // A maximum of 0 would let setHp() clamp a living hero to 0 HP, so at least one point remains
    // whatever the factors are.
    maxHp = std::max(1, scaled(maxHp, maxHpMultiply * (1 + maxHpPer)));
    hp_regen *= 1 + hp_regenPer;
    maxMp = scaled(maxMp, 1 + maxMpPer);
    mp_regen *= 1 + mp_regenPer;
}

// Expects the new maxima to be in place and the old ones as arguments. A living hero keeps at
// least 1 HP: 1 of 100 with a new maximum of 50 would round down to 0 and is raised to 1. MP and
// stamina go through their setters, which leave them alone in the lobby.
void hero::rescalePools(int oldMaxHp, int oldMaxMp, int oldMaxStemina) {
    // At 0 HP without a blow the hero could neither act nor die.
    if (_hp > 0) setHp(std::max(1, rescaled(_hp, oldMaxHp, maxHp)));
    set_mp(rescaled(_mp, oldMaxMp, maxMp));
    set_stemina(rescaled(_stemina, oldMaxStemina, maxStemina));
}

// A single weighted score. 100 physical damage adds 1000, a share of 0.1 adds 50, and a life steal
// of 0.1 adds 1500. The damage and pools become floats before they are weighted, so large values
// do not overflow an int. The speed includes the current buff.
int hero::stat_combat() const {
    const auto real = [](int value) { return static_cast<float>(value); };
    const float shares = physicalDmgPer + magicalDmgPer + maxHpPer + hp_regenPer + maxMpPer + mp_regenPer +
                         blockChance + criticalChance + criticalMultiply + dmgReflection + backAttackDmg +
                         moreCoin;
    return engine::to_int(10 * real(physicalDmg) + 10 * real(magicalDmg) + 500 * shares +
                          0.5f * (real(maxHp) + real(maxMp)) + 20 * (hp_regen + mp_regen) +
                          50 * real(_maxPhysicalProtect + _maxMagicalProtect) + 150 * moveSpeed() +
                          real(maxStemina) + 15000 * lifeSteal);
}

float hero::moveSpeed() const { return moveSpeedMultiply * 3 * buff_moveSpeed; }

// Experience is a running total that is not set back on a level-up; levelUp() moves minExp and
// maxExp upwards around it instead.
void hero::set_exp(int value) {
    _exp = value;
    if (_exp >= maxExp) levelUp();
}

void hero::levelUp() {
    minExp = maxExp;
    // Uses the level being left, so it must come before the increment. With a b_maxExp of 100,
    // leaving level 1 adds 140 and leaving level 2 adds 180.
    maxExp += b_maxExp + extraExpPerLevel * lv;
    ++lv;
    // Read and cleared by OnTurnChanged(), which opens the offer.
    wasLevelUp = true;
    // The level-up's offer opens on the hero's next turn and shows the passives, which share a page: it is
    // unpacked meanwhile, should the gear found since have pushed it out of the renderer.
    if (!ar_passive.empty() && ar_passive.front().built()) {
        if (const auto* passive = ar_passive.front().get<equip>())
            engine::prepare_picture_soon(passive->uiSprite());
    }
    // So are the offer's own pictures, such as the rays behind it.
    if (const Object* ui = ui_manager::box_ui()) {
        if (const Object* offer = ui->find("levelup")) engine::prepare_pictures_soon(*offer);
    }
    core::set_reward_accountExp(engine::saturating_add(core::reward_accountExp(), accountExpPerLevel));
    sound_manager::playOnHub(sound_levelUp);
}

// Death is final here: once bl_death() holds, neither healing nor a new maximum changes the HP.
void hero::setHp(int value) {
    if (!bl_death()) _hp = engine::clamp(value, 0, maxHp);
}

// Returns the amount asked for, even if the maximum cut it short, and 0 when healing is blocked.
// The sum saturates, so a huge heal ends at the maximum instead of wrapping to a negative value.
int hero::addHp(int amount) {
    if (!bl_canGetHp) return 0;
    setHp(engine::saturating_add(_hp, amount));
    return amount;
}

void hero::stealHp(int amount) {
    if (amount <= 0) return;
    addHp(amount);
    showLog(engine::format(localStr::getStr("log_lifeSteal"), amount), Color::red);
}

void hero::set_mp(int value) {
    // The lobby's hero has no run to ask, and looking for one went through the whole lobby each time.
    if (const Ref<core> record = core::instance(); record && record->scene() == core::en_scene::lobby) return;
    const Ref<game> run = game::instance();
    // A debug immortal hero's MP is frozen in both directions, not just kept from falling.
    if (run && !run->bl_debug_immortal) _mp = engine::clamp(value, 0, maxMp);
}

void hero::set_maxPhysicalProtect(int value) { moveShieldMax(_physicalProtect, _maxPhysicalProtect, value); }
void hero::set_maxMagicalProtect(int value) { moveShieldMax(_magicalProtect, _maxMagicalProtect, value); }
// Bounded from above only; a negative value is stored as it is.
void hero::set_physicalProtect(int value) { _physicalProtect = std::min(value, _maxPhysicalProtect); }
void hero::set_magicalProtect(int value) { _magicalProtect = std::min(value, _maxMagicalProtect); }

}  // namespace murko
