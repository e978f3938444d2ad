#pragma once

#include "record/common.h"
#include "record/verse.h"

namespace murko {

class equip;

/// Makes random gear, and spills loot onto the floor.
class itemGenerator : public Component, public single<itemGenerator> {
public:
    static void describe(Type<itemGenerator>& type);

    std::vector<std::string> ar_path_skill;        ///< below "equip/skill/"
    std::vector<std::string> ar_path_skillOption;  ///< what gear may roll, below "equip/itemOption/"
    std::vector<float> ar_skillOptionPerByGrade;   ///< the chance of one, indexed by grade
    Template pre_wearBase;
    int maxItemLv = 60;
    std::vector<float> partPerTable{8.5f, 8.5f, 8, 8.5f, 5.3f, 10.7f, 10.5f};  ///< weights by `partType`

    /// By weight. The last index when all weights are 0, and 0 for an empty table.
    static int getRandomIndex(const std::vector<float>& table);
    static int getRandomIndex(const std::vector<float>& table, float sum);
    static int getSpriteGrade(int gradeInt);
    static int getSubOptionN(int grade);
    int getItemRandomItemLv() const;

    /// `partType` is head 0, body, hand, foot, neck, ring, weapon 6; null beyond that.
    /// A negative level, part or weapon type is rolled. From grade 4 up it joins a set with the chance
    /// `seriesPer`; a negative one is the chance at grade 6, and lower grades get a share of it.
    Object* makeRandomItem(Object* parent, int lv, float seriesPer, const std::string& seriesCode,
                           int partType, int weaponType);
    Object& makeRandomWeapon(Object* parent, int lv, int weaponType);
    Object* makeGachaItem(Object* parent, const std::vector<float>& ar_gradePerTable, int partType,
                          float seriesPer, const std::string& seriesCode);
    Object* makeGachaItem(Object* parent, const std::vector<float>& ar_gradePerTable,
                          verse::en_wearType wearType, float seriesPer, const std::string& seriesCode);
    Object& makeDungeonItem();
    Object& makeDungeonBossItem();

    // What these spill over time stops with the game scene.
    void dropItemForChest(Vec2 pos);
    void dropItemForBarrel(Vec2 pos);
    void dropItemForBoss(Vec2 pos);
    void dropGold(Vec2 pos, float totalGold, int splitNum);

private:
    void on_create() override;

    equip& makeBase(Object* parent, int lv, int wearN) const;
    Object& makeArmor(Object* parent, int lv, int partType);
    Object& makeDropOfGrade(const std::vector<float>& weights, int lowestGrade);
    bool checkAddSkillOption(const equip& item) const;
    void addRandomSkillOption(equip& item) const;
    std::string getRandomSkillPath() const;

    Routine co_dropItemForChest(Vec2 pos);
    Routine co_dropItemForBoss(Vec2 pos);
    static Routine co_dropGold(Vec2 pos, float totalGold, int splitNum);

    std::vector<float> ar_per_itemLv;  ///< weights by level - 1
    float sum_ar_per_itemLv = 0;
};

}  // namespace murko
