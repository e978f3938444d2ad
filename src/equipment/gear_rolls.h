#pragma once

#include "equipment/equip_stats.h"

namespace murko {

/// The stats that one part of armour, or one type of weapon, can be made with.
struct gear_rolls {
    /// A base between the bounds, with a fixed growth.
    struct roll {
        equip_stats::Pair stat;  ///< null: the percentage of whichever damage the weapon has
        float low, high, growth;

        void writeTo(equip_stats& stats) const;
    };

    /// Head 0, body, hand, foot, neck, ring 5.
    static const gear_rolls& ofArmor(int partType);
    static const gear_rolls& ofWeapon(int weaponType);

    std::string word;  ///< in the paths of its icons, names and attacks
    void (*rollMainStats)(equip_stats& stats);
    std::vector<roll> pool;

    /// Draws `count` different entries of the pool.
    void rollSubStats(equip_stats& stats, int count) const;
};

}  // namespace murko
