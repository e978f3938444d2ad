#pragma once

#include "record/common.h"
#include "record/verse.h"

namespace murko {

/// Makes random gear, and spills loot onto the floor.
class itemGenerator : public Component, public single<itemGenerator> {
public:
    static void describe(Type<itemGenerator>& type);

    std::vector<std::string> ar_path_skill;  ///< below "equip/skill/"

    /// `partType` is head 0, body, hand, foot, neck, ring, weapon 6; null beyond that.
    /// A negative level, part or weapon type is rolled.
    Object* makeRandomItem(Object* parent, int lv, float seriesPer, const std::string& seriesCode,
                           int partType, int weaponType);
    Object& makeRandomWeapon(Object* parent, int lv, int weaponType);
    Object* makeGachaItem(Object* parent, const std::vector<float>& ar_gradePerTable, int partType,
                          float seriesPer, const std::string& seriesCode);
    Object* makeGachaItem(Object* parent, const std::vector<float>& ar_gradePerTable,
                          verse::en_wearType wearType, float seriesPer, const std::string& seriesCode);
    Object& makeDungeonItem();
    Object& makeDungeonBossItem();
    std::string getRandomSkillPath() const;

    void dropItemForChest(Vec2 pos);
    void dropItemForBarrel(Vec2 pos);
    void dropItemForBoss(Vec2 pos);
    void dropGold(Vec2 pos, float totalGold, int splitNum);
};

}  // namespace murko
