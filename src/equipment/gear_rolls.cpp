/*
 * Sets the random stats of armour and weapons. Each gear_rolls entry joins a name, a function that
 * writes the main stats and a pool of possible sub stats. ofArmor() and ofWeapon() pick the entry
 * by index, and rollSubStats() then draws from its pool without repeats. The main stats must be
 * written before the sub stats, because a weapon's damage roll looks at which damage it already
 * has.
 */
#include "equipment/gear_rolls.h"

#include "record/verse.h"

namespace murko {
namespace {

using S = equip_stats;
using roll = gear_rolls::roll;

constexpr float magicalWeaponChance = 0.1f;

// A roll lists the stat, the lowest and highest base, and the growth. Here the base falls between
// 0.05 and 0.15 and the growth is always 0.1.
constexpr roll hpPer{&S::maxHpPer_b, 0.05f, 0.15f, 0.1f};
constexpr roll hpRegenPer{&S::hpRegenPer_b, 0.04f, 0.09f, 0.05f};
constexpr roll mp{&S::maxMp_b, 1, 2, 0.05f};
constexpr roll physicalShield{&S::maxPhysicalProtect_b, 1, 1.5f, 0.01f};
constexpr roll magicalShield{&S::maxMagicalProtect_b, 1, 1.5f, 0.01f};
constexpr roll blocking{&S::blockChance_b, 0.008f, 0.021f, 0.024f};
constexpr roll reflection{&S::dmgReflection_b, 0.04f, 0.1f, 0.03f};
constexpr roll gold{&S::moreCoin_b, 0.02f, 0.04f, 0.025f};
constexpr roll critChance{&S::criticalChance_b, 0.014f, 0.035f, 0.02f};
constexpr roll highCritChance{&S::criticalChance_b, 0.18f, 0.27f, 0.003f};
constexpr roll critDamage{&S::criticalMultiply_b, 0.1f, 0.15f, 0.05f};
constexpr roll backAttack{&S::backAttackDmg_b, 0.1f, 0.15f, 0.05f};
constexpr roll lifeSteal{&S::lifeSteal_b, 0.002f, 0.005f, 0.01f};
constexpr roll speed{&S::moveSpeedMultiply_b, 0, 0.15f, 0};
// The null stat means that writeTo() chooses between physical and magical damage from the weapon
// itself.
constexpr roll weaponDamagePer{nullptr, 0.1f, 0.15f, 0.1f};

// Only the base is random; the growth is passed through, so two items of one kind differ in base
// but not in growth.
Vec2 between(float low, float high, float growth) { return {engine::rng().real(low, high), growth}; }

void head(S& stats) { stats.maxHp_b = between(4, 6, 0.1f); }

void body(S& stats) { stats.maxHp_b = between(8, 12, 0.1f); }

// One of the two becomes the main stat. Neither is in the hand pool, so a sub stat cannot
// overwrite it.
void hand(S& stats) { (verse::randBool(0.5f) ? critDamage : backAttack).writeTo(stats); }

void foot(S& stats) {
    // Gives either a fixed 0.05 or a whole number of tenths, and no growth in both cases.
    stats.moveSpeedMultiply_b = {
        verse::randBool(0.5f) ? 0.05f : static_cast<float>(engine::rng().integer(1, 5)) * 0.1f, 0};
}

void neck(S& stats) { stats.maxMp_b = between(2, 4, 0.05f); }

void ring(S& stats) {
    if (verse::randBool(0.5f)) {
        stats.hpRegen_b = between(0.2f, 0.5f, 0.05f);
    } else {
        stats.mpRegen_b = between(0.2f, 0.5f, 0.025f);
    }
}

// Writes the same damage range to either the magical or the physical pair, never to both. The
// other keeps its base, which writeTo() later relies on.
void meleeWeapon(S& stats, float reach, float low, float high) {
    stats.reach_b = {reach, 0};
    const Vec2 damage = between(low, high, 1);
    (verse::randBool(magicalWeaponChance) ? stats.magicalDmg_b : stats.physicalDmg_b) = damage;
}

void axe(S& stats) { meleeWeapon(stats, 2.2f, 0.8f, 1.2f); }

void dagger(S& stats) {
    stats.reach_b = {1.9f, 0};
    highCritChance.writeTo(stats);
    stats.criticalMultiply_b = between(0.3f, 0.45f, 0.05f);
}

void spear(S& stats) { meleeWeapon(stats, 2.6f, 0.8f, 1.2f); }

void staff(S& stats) {
    stats.reach_b = {2.2f, 0};
    stats.magicalDmg_b = between(0.8f, 1.2f, 1);
}

void sword(S& stats) {
    // The damage range is lower than that of axe and spear, and a block chance is added to it.
    meleeWeapon(stats, 2.2f, 0.6f, 0.9f);
    stats.blockChance_b = between(0.014f, 0.021f, 0.024f);
}

void bow(S& stats) {
    stats.reach_b = {1.7f, 0};
    const Vec2 damage = between(0.6f, 0.9f, 1);
    if (verse::randBool(magicalWeaponChance)) {
        stats.magicalDmg_b = damage;
    } else {
        // The factor scales base and growth alike: a base of 0.6 to 0.9 becomes 0.42 to 0.63, and
        // the growth 0.7. High critical chance comes with this physical form only.
        stats.physicalDmg_b = damage * 0.7f;
        highCritChance.writeTo(stats);
    }
}

}  // namespace

const gear_rolls& gear_rolls::ofArmor(int partType) {
    // Built once, at the first call, and handed out by reference afterwards. No pool holds a stat
    // that its own main function writes, which matters because writeTo() replaces a pair and does
    // not add to it.
    static const std::vector<gear_rolls> parts{
        {"head", head, {hpPer, physicalShield, magicalShield, blocking, reflection, gold}},
        {"body", body, {hpPer, physicalShield, magicalShield, blocking, reflection, hpRegenPer}},
        {"hand",
         hand,
         {{&S::physicalDmgPer_b, 0.1f, 0.15f, 0.1f},
          {&S::magicalDmgPer_b, 0.1f, 0.15f, 0.1f},
          critChance,
          lifeSteal,
          gold}},
        {"foot", foot, {{&S::maxHp_b, 4, 6, 0.1f}, critChance, critDamage, backAttack, gold}},
        {"neck",
         neck,
         {{&S::maxMpPer_b, 0.1f, 0.15f, 0.1f},
          {&S::mpRegen_b, 0.4f, 1, 0.025f},
          {&S::mpRegenPer_b, 0.05f, 0.1f, 0.05f},
          magicalShield,
          {&S::moreCoin_b, 0.02f, 0.03f, 0.025f}}},
        {"ring",
         ring,
         {{&S::physicalDmgPer_b, 0.03f, 0.045f, 0.1f},
          {&S::magicalDmgPer_b, 0.03f, 0.045f, 0.1f},
          hpRegenPer,
          {&S::mpRegenPer_b, 0.04f, 0.09f, 0.05f},
          mp,
          {&S::maxMpPer_b, 0.06f, 0.09f, 0.05f},
          {&S::lifeSteal_b, 0.001f, 0.0025f, 0.01f},
          {&S::dmgReflection_b, 0.02f, 0.05f, 0.03f}}},
    };
    // Index 0 is the head and 5 the ring, so the count starts after the weapon, unlike
    // equip::wearN. An index out of range throws, and so does a negative one, which turns into a
    // huge size_t.
    return parts.at(static_cast<size_t>(partType));
}

const gear_rolls& gear_rolls::ofWeapon(int weaponType) {
    static const std::vector<roll> usual{weaponDamagePer, mp, critChance, lifeSteal, critDamage, backAttack};
    // The order must match equip::weaponTypeN, from 0 for the axe to 5 for the bow.
    static const std::vector<gear_rolls> types{
        {"axe", axe, usual},
        {"dagger", dagger, {weaponDamagePer, mp, lifeSteal, backAttack, gold, speed}},
        {"spear", spear, usual},
        {"staff", staff, usual},
        {"sword", sword, usual},
        {"bow", bow, {weaponDamagePer, mp, lifeSteal, backAttack, critDamage, speed}},
    };
    return types.at(static_cast<size_t>(weaponType));
}

void gear_rolls::roll::writeTo(equip_stats& stats) const {
    // A physical base above 0 selects the physical share; otherwise the magical one is taken. Used
    // only when the roll names no stat.
    const S::Pair ownDamage = stats.physicalDmg_b.x > 0 ? &S::physicalDmgPer_b : &S::magicalDmgPer_b;
    stats.*(stat ? stat : ownDamage) = between(low, high, growth);
}

// Works on a copy, so the shared pool stays whole for the next item. A count above the pool size
// simply uses up the pool: 10 asked from 6 gives 6. Zero or less writes nothing.
void gear_rolls::rollSubStats(equip_stats& stats, int count) const {
    std::vector<roll> left = pool;
    for (; count > 0 && !left.empty(); --count) {
        // The upper bound has to be exclusive here: with six rolls left, the offset runs from 0 to
        // 5.
        const auto drawn = left.begin() + engine::rng().integer(0, static_cast<int>(left.size()));
        drawn->writeTo(stats);
        // Comes after writeTo(), since erasing makes the iterator invalid. Removing the roll is
        // what keeps a stat from being drawn twice and overwriting itself.
        left.erase(drawn);
    }
}

}  // namespace murko
