#pragma once

#include "units/unit.h"

namespace murko {

struct dmg;
class heroSkin;

/// The player's unit, in a run and on display in the lobby.
class hero : public unit, public single<hero> {
public:
    static void describe(Type<hero>& type);

    static inline Event<int> OnSkillCombo;
    static inline Event<> OnStartShot, OnRevive;
    static constexpr float radius = 0.045f;
    static constexpr int team = 0;

    std::string stat_class;
    std::vector<Template> ar_baseSkill, ar_passive;

    // What checkStats sums from the template's `_b` values, the gear, the runes and the run's items.
    int stat_str = 0, stat_dex = 0, stat_int = 0, stat_con = 0;
    int physicalDmg = 0, magicalDmg = 0, maxHp = 0, maxMp = 1, maxStemina = 1, skillUseCount = 0;
    float physicalDmgPer = 0, magicalDmgPer = 0, maxHpPer = 0, maxMpPer = 0;
    float hp_regen = 0, hp_regenPer = 0, mp_regen = 0, mp_regenPer = 0;
    float blockChance = 0, criticalChance = 0, criticalMultiply = 0, moveSpeedMultiply = 0;
    float lifeSteal = 0, dmgReflection = 0, backAttackDmg = 0, moreCoin = 0, reach = 0;
    int weaponTypeN = -1;

    int lv = 1, minExp = 0, maxExp = 0;

    int leftTurn = 1, leftSkillUseCount = 0;
    bool m_canControl = true;
    bool bl_equipChanged = false;  ///< the stats are summed again when its next turn starts
    bool bl_rush = false, bl_rush_oneTime = false;
    bool canStack = false, canEnemyHitCombo = false, canPassEnemy = false;
    int enemyHitCombo = 0;
    bool bl_aimMode = false, bl_targetMove = false, bl_startUse = true, bl_deathFireMode = false;
    std::vector<Ref<Object>> ar_usedGbj;  ///< what it has picked up or entered this turn

    Ref<murko::heroSkin> heroSkin;
    Ref<Object> tr_skin_anchor, tr_skin, tr_skin_style, tr_form;

    en_type type() const override { return en_type::hero; }
    void checkStats(bool bl_loading, bool bl_checkLook);
    int stat_combat() const;
    float moveSpeed() const;

    int exp() const { return _exp; }
    void set_exp(int value);
    int hp() const { return _hp; }
    void setHp(int value);
    /// What was added: 0 while it cannot heal.
    int addHp(int amount);
    void stealHp(int amount);
    int mp() const { return _mp; }
    void set_mp(int value);
    int maxPhysicalProtect() const { return _maxPhysicalProtect; }
    int maxMagicalProtect() const { return _maxMagicalProtect; }
    int physicalProtect() const { return _physicalProtect; }
    int magicalProtect() const { return _magicalProtect; }
    void set_physicalProtect(int value);
    void set_magicalProtect(int value);
    int stemina() const { return _stemina; }
    void set_stemina(int value);
    float steminaDecimal() const { return _steminaDecimal; }
    void getStemina(int amount);

    bool bl_myTurn() const;
    bool canControl() const;
    bool canUseSkill() const;
    bool canChangeWear() const;
    int skillComboCount() const { return skillUseCount - leftSkillUseCount; }

    float fuel() const { return _fuel; }
    void set_fuel(float value);
    float stack() const { return _stack; }
    void startShot(Vec2 direction, float shotFuel);
    void stopShot();
    void breakShot();
    void endTurn();
    void startTargetMove(Vec2 target);
    void endTargetMove();

    void getDmg(const dmg& hit);
    void add_buff(const buff& new_buff, Ref<Object> attacker) override;
    void OnEnemyGetDmgByHero(Object& monster, const dmg& hit);
    void revive(float per);
    void tryEquip(Object& item);

    Asset<engine::Sprite> spr_portrait() const;
    engine::Animator* ani() const;
    std::string aniWeaponCode() const;
    bool bl_formed() const;
    /// An empty template ends the form.
    void setForm(const Template& pre);
    void headTo(Vec2 direction) override;
    void headTo(Quat rotation) override;
    void headTo(float degrees) override;
    void playSound(const Sound& clip, bool forced);

private:
    int _exp = 0, _hp = 0, _mp = 0, _stemina = 0;
    int _maxPhysicalProtect = -1, _maxMagicalProtect = -1, _physicalProtect = 0, _magicalProtect = 0;
    float _steminaDecimal = 1, _fuel = 0, _stack = 0;
};

}  // namespace murko
