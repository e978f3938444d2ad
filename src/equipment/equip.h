#pragma once

#include "equipment/lvRange.h"
#include "record/common.h"

namespace murko {

class hero;

/// The record of an item of any kind. What the item does is in the equip_option components beside it.
class equip : public Component {
public:
    enum class en_equipType { wear, skill, passive, rune, card };
    enum class en_grade { none, normal, magic, rare, unique, hero, legend };
    enum class en_requireStat { stat_str, stat_dex, stat_int, stat_con };
    enum class en_requireWeapon { none, needWeapon_melee, needWeapon_bow };

    static void describe(Type<equip>& type);
    /// Grade, and the reinforce level reached.
    static inline Event<int, int> OnReinforceLvUp;

    en_equipType equipType = en_equipType::wear;
    int lv = 1;
    int belong = -1;  ///< the code of the hero it is bound to
    int exp = 0, minExp = 0, reinforceLv = 0;
    bool isNew = false;
    int basePrice = 0;
    std::string uiSpritePath;  ///< below "sprite/icon/"
    std::string namePath;      ///< text key; made from the object's name when empty
    std::string seriesType;

    int wearN = 0;  ///< weapon, head, body, hand, foot, neck, ring
    bool bl_weapon = false;
    int weaponTypeN = 0;  ///< axe, dagger, spear, staff, sword, bow

    int coolTimer = 0;
    int count = -1;  ///< uses left; -1 for no limit
    en_requireStat requireStat = en_requireStat::stat_str, requireStat2 = en_requireStat::stat_str;
    int requireStatPoint = 0, requireStatPoint2 = 0;
    en_requireWeapon requireWeaponType = en_requireWeapon::none;
    Vec2 coolTime_b{3, 0};  ///< turns, and how many fewer per relative level
    Vec2 mp_cost_b{0, 0.2f};
    std::vector<std::string> ar_path_mainOption, ar_path_option;  ///< "name.N", below "equip/itemOption/"

    bool isLoaded = false;     ///< those options have been attached
    bool useAutoSave = false;  ///< it lies on the floor, and is saved with the run

    Ref<Object> gbj_skin;         ///< its look in the world: the first child
    Ref<engine::Image> img_icon;  ///< for an item that is itself a widget

    bool isBelonged() const { return belong >= 0; }
    bool canEquip() const;
    bool isEquipped() const;
    int grade_int() const;
    en_grade grade() const;
    std::string str_grade() const;
    int statLv() const;
    int statLv(int level, int reinforceLevel) const;
    int relativeLv() const;
    int relativeLv(int level) const;

    int consumeExp() const;
    int lvExpGap() const;
    int maxExp() const;
    int sellPrice() const;
    int disassemblePrice() const;
    int price() const;
    void getReinforceExp(const Object& stuff);
    void reinforceLvUp();

    int mp_cost() const;
    int mp_cost(int level) const;
    int coolTime() const;
    float coolTime(int level) const;
    bool bl_haveMp() const;
    bool bl_requireStat() const;
    bool bl_requireStat2() const;
    bool bl_requireWeaponType() const;
    bool bl_requireOk() const;
    bool bl_canSkill() const;

    bool hasSeriesType() const { return !seriesType.empty(); }
    int currentSeriesNum() const;
    Template getSeriesOption_ghostPre(int pieces) const;

    Asset<engine::Sprite> uiSprite() const;
    std::string cName() const;
    std::string nameWithGrade() const;
    std::string updatedDesc(const lvRange* range = nullptr);

    engine::AudioSource& cAudio();
    /// Happens by itself before the item's first frame, and only once.
    void setupAll_optionComponent();
    void setup_optionComponent(const std::string& code);
    void use(hero& taker);
    void useSkill();
    void OnSteminaTurn();
    void hideSkin();
    void setAutoSave(bool on);

private:
    void on_create() override;
    void on_start() override;
    void showIcon();
};

}  // namespace murko
