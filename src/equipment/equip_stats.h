/*
 * Holds the stats an item gives as (base, growth) pairs and offers a getter for each. A getter
 * hands its pair to whole() or scaled(), which pick the level and compute the number on every
 * call, so nothing is cached and a level change shows at once. The pairs are public because
 * registration, description and the gear rolls reach them through the Pair member pointer. A new
 * stat needs a pair and a getter here, and a row in the table of the source file to be registered
 * and described.
 */
#pragma once

#include <optional>

#include "equipment/equip_option.h"

namespace murko {

/// Stats that the hero adds to its own. Each is a (base, growth) pair, read at the item's stat level.
class equip_stats : public equip_option {
public:
    using Pair = Vec2 equip_stats::*;

    static void describe(Type<equip_stats>& type);

    int skillUseCount_b = 0;  ///< extra skill uses a turn, whatever the level
    // Growth is 0, so unless the data says otherwise, reach has only its base.
    Vec2 reach_b{0, 0};
    // The base of 0 keeps an unset stat out of the description, even though the growth beside it
    // is 1.
    Vec2 stat_str_b{0, 1};
    Vec2 stat_dex_b{0, 1};
    Vec2 stat_int_b{0, 1};
    Vec2 stat_con_b{0, 1};
    Vec2 physicalDmg_b{0, 1};
    Vec2 physicalDmgPer_b{0, 1};
    Vec2 magicalDmg_b{0, 1};
    Vec2 magicalDmgPer_b{0, 1};
    Vec2 maxHp_b{0, 1};
    Vec2 maxHpPer_b{0, 1};
    Vec2 hpRegen_b{0, 1};
    Vec2 hpRegenPer_b{0, 1};
    Vec2 maxMp_b{0, 1};
    Vec2 maxMpPer_b{0, 1};
    Vec2 mpRegen_b{0, 1};
    Vec2 mpRegenPer_b{0, 1};
    Vec2 maxPhysicalProtect_b{0, 0.1f};
    Vec2 maxMagicalProtect_b{0, 0.1f};
    Vec2 blockChance_b{0, 1};
    Vec2 maxStemina_b{0, 0.1f};
    Vec2 moveSpeedMultiply_b{0, 1};
    Vec2 criticalChance_b{0, 1};
    Vec2 criticalMultiply_b{0, 1};
    Vec2 lifeSteal_b{0, 0.1f};
    Vec2 dmgReflection_b{0, 0.1f};
    Vec2 backAttackDmg_b{0, 0.1f};
    Vec2 moreCoin_b{0, 1};
    // Factors start at 1, which changes nothing, and their description shows only what differs
    // from 1.
    Vec2 f_dmgMultiply_b{1, 0};
    Vec2 f_getDmgMultiply_b{1, 0};
    Vec2 f_maxHpMultiply_b{1, 0};

    /// 1 on an object that is no item.
    int statLv() const;
    // Takes no level, since the count is a plain int without growth.
    int skillUseCount() const { return skillUseCount_b; }

    // At the given stat level, or else at its own.
    using Level = std::optional<int>;
    // An empty level means the item's own stat level. A given one, 0 included, is used as it is,
    // which lets a caller ask about another level without changing the item.
    float reach(Level lv = {}) const { return scaled(reach_b, lv); }
    int stat_str(Level lv = {}) const { return whole(stat_str_b, lv); }
    int stat_dex(Level lv = {}) const { return whole(stat_dex_b, lv); }
    int stat_int(Level lv = {}) const { return whole(stat_int_b, lv); }
    int stat_con(Level lv = {}) const { return whole(stat_con_b, lv); }
    int physicalDmg(Level lv = {}) const { return whole(physicalDmg_b, lv); }
    // A fraction, not a percentage number: 0.1 stands for 10 percent. The same holds for the other
    // shares below.
    float physicalDmgPer(Level lv = {}) const { return scaled(physicalDmgPer_b, lv); }
    int magicalDmg(Level lv = {}) const { return whole(magicalDmg_b, lv); }
    float magicalDmgPer(Level lv = {}) const { return scaled(magicalDmgPer_b, lv); }
    int maxHp(Level lv = {}) const { return whole(maxHp_b, lv); }
    float maxHpPer(Level lv = {}) const { return scaled(maxHpPer_b, lv); }
    float hpRegen(Level lv = {}) const { return scaled(hpRegen_b, lv); }
    float hpRegenPer(Level lv = {}) const { return scaled(hpRegenPer_b, lv); }
    int maxMp(Level lv = {}) const { return whole(maxMp_b, lv); }
    float maxMpPer(Level lv = {}) const { return scaled(maxMpPer_b, lv); }
    float mpRegen(Level lv = {}) const { return scaled(mpRegen_b, lv); }
    float mpRegenPer(Level lv = {}) const { return scaled(mpRegenPer_b, lv); }
    int maxPhysicalProtect(Level lv = {}) const { return whole(maxPhysicalProtect_b, lv); }
    int maxMagicalProtect(Level lv = {}) const { return whole(maxMagicalProtect_b, lv); }
    float blockChance(Level lv = {}) const { return scaled(blockChance_b, lv); }
    // Read as a whole number, though its growth may be a fraction such as 0.1.
    int maxStemina(Level lv = {}) const { return whole(maxStemina_b, lv); }
    float moveSpeedMultiply(Level lv = {}) const { return scaled(moveSpeedMultiply_b, lv); }
    float criticalChance(Level lv = {}) const { return scaled(criticalChance_b, lv); }
    float criticalMultiply(Level lv = {}) const { return scaled(criticalMultiply_b, lv); }
    float lifeSteal(Level lv = {}) const { return scaled(lifeSteal_b, lv); }
    float dmgReflection(Level lv = {}) const { return scaled(dmgReflection_b, lv); }
    float backAttackDmg(Level lv = {}) const { return scaled(backAttackDmg_b, lv); }
    float moreCoin(Level lv = {}) const { return scaled(moreCoin_b, lv); }
    // The three factors are returned as factors, with 1 as neutral, not as the distance from 1
    // that the text shows.
    float f_dmgMultiply(Level lv = {}) const { return scaled(f_dmgMultiply_b, lv); }
    float f_getDmgMultiply(Level lv = {}) const { return scaled(f_getDmgMultiply_b, lv); }
    float f_maxHpMultiply(Level lv = {}) const { return scaled(f_maxHpMultiply_b, lv); }

    std::string updatedDesc(const lvRange* range) override;

private:
    // Limits the result to ten million either way, so that sums over several items stay within an
    // int.
    int whole(Vec2 pair, Level lv) const;
    // Gives the unrounded, unlimited value.
    float scaled(Vec2 pair, Level lv) const;
};

}  // namespace murko
