#pragma once

#include "units/unit.h"

namespace engine {
class PathFollower;
}

namespace murko {

struct dmg;
class equip_stats;
class heroSkin;

/// The player's unit, in a run and on display in the lobby. Its code is split by topic: hero_stats,
/// hero_turn, hero_shot, hero_walk, hero_damage and hero_look.
class hero : public unit, public single<hero> {
public:
    static void describe(Type<hero>& type);

    static inline Event<int> OnSkillCombo;
    static inline Event<> OnStartShot, OnRevive;
    static constexpr float radius = 0.045f;
    static constexpr int team = 0;

    std::string stat_class;
    std::vector<Template> ar_baseSkill, ar_passive;

    int stat_str_b = 0, stat_dex_b = 0, stat_int_b = 0, stat_con_b = 0;
    int physicalDmg_b = 0, magicalDmg_b = 0, maxHp_b = 80, maxMp_b = 80, maxStemina_b = 30;
    int maxPhysicalProtect_b = 0, maxMagicalProtect_b = 0, skillUseCount_b = 2;
    float physicalDmgPer_b = 0, magicalDmgPer_b = 0, maxHpPer_b = 0, maxMpPer_b = 0;
    float hp_regen_b = 0, hp_regenPer_b = 0, mp_regen_b = 2,
          mp_regenPer_b = 0;  ///< per point of stamina spent
    float blockChance_b = 0, criticalChance_b = 0.05f, criticalMultiply_b = 1, moveSpeedMultiply_b = 1;
    float lifeSteal_b = 0, dmgReflection_b = 0, backAttackDmg_b = 1, moreCoin_b = 0;
    float reach_b = 0;  ///< world units
    int b_maxExp = 200;

    LayerMask layer_physics;  ///< what a shot runs into
    Color color_guide;
    Ref<engine::SpriteRenderer> sr;  ///< the guide sprite
    Sound sound_death;
    std::vector<Sound> ar_sound_getHit;
    // Names in the scene's sound hub.
    std::string sound_launch, sound_levelUp;
    std::vector<std::string> ar_sound_bounce;  ///< played in turn

    // What checkStats sums from the template's `_b` values, the gear, the runes and the run's items.
    int stat_str = 0, stat_dex = 0, stat_int = 0, stat_con = 0;
    int physicalDmg = 0, magicalDmg = 0, maxHp = 0, maxMp = 1, maxStemina = 1, skillUseCount = 0;
    float physicalDmgPer = 0, magicalDmgPer = 0, maxHpPer = 0, maxMpPer = 0;
    float hp_regen = 0, hp_regenPer = 0, mp_regen = 0, mp_regenPer = 0;
    float blockChance = 0, criticalChance = 0, criticalMultiply = 0, moveSpeedMultiply = 0;
    float lifeSteal = 0, dmgReflection = 0, backAttackDmg = 0, moreCoin = 0, reach = 0;
    int weaponTypeN = -1;

    int lv = 1, minExp = 0, maxExp = 0;
    bool wasLevelUp = false;  ///< the choice of a passive opens when its next turn starts
    bool isLoaded = false;    ///< it has had its first frame, perhaps before the run was saved
    int hungryTurnCount = 0;

    int leftTurn = 1, leftSkillUseCount = 0;
    bool m_canControl = true;
    bool bl_equipChanged = false;  ///< the stats are summed again when its next turn starts
    bool bl_rush = false, bl_rush_oneTime = false;
    bool canStack = false, canEnemyHitCombo = false, canPassEnemy = false;
    int enemyHitCombo = 0;
    int hitEvent_count = 0, hitBlockEvent_count = 0, hitEnemyEvent_count = 0, getHitEvent_count = 0;
    bool bl_aimMode = false, bl_targetMove = false, bl_startUse = true, bl_deathFireMode = false;
    std::vector<Ref<Object>> ar_usedGbj;  ///< what it has picked up or entered this turn

    Ref<murko::heroSkin> heroSkin;
    Ref<Object> shadow, tr_skin_anchor, tr_skin, tr_skin_style, tr_form;

    en_type type() const override { return en_type::hero; }
    void checkStats(bool bl_loading, bool bl_checkLook);
    int stat_combat() const;
    float moveSpeed() const;

    int exp() const { return _exp; }
    void set_exp(int value);
    void levelUp();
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
    void set_steminaDecimal(float value);
    void getStemina(int amount);

    bool bl_myTurn() const;
    bool canControl() const;
    bool canUseSkill() const;
    bool canChangeWear() const;
    int skillComboCount() const { return skillUseCount - leftSkillUseCount; }

    float fuel() const { return _fuel; }
    void set_fuel(float value);
    float stack() const { return _stack; }
    void set_stack(float value);
    /// Its centre has been inside something solid, and it is not yet clear.
    bool isJammed() const { return jammCount > 0; }
    void startShot(Vec2 direction, float shotFuel);
    /// One step of a shot: a sixtieth of a second.
    void tickPhysics();
    /// Ends a shot or a walk, and the turn with it.
    void stopShot();
    void breakShot();
    void startTurn();
    void endTurn();
    void outTurn();
    void startTargetMove(Vec2 target);
    void endTargetMove();
    /// For a place that it has just touched: true once a turn, and only for a walk that began elsewhere.
    bool walksInto(Object& place);

    void getDmg(const dmg& hit);
    void add_buff(const buff& new_buff, Ref<Object> attacker) override;
    void OnEnemyGetDmgByHero(Object& monster, const dmg& hit);
    void deathFireMode(bool on);
    void death();
    /// `per` is the share of HP and MP that it comes back with.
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
    void setGuide();
    void playSound(const Sound& clip, bool forced);

private:
    struct Step;

    static constexpr float logScale = 0.85f;

    void on_create() override;
    void on_start() override;
    void on_frame() override;
    void on_disable() override;
    void on_trigger_enter(Object& other) override;

    void resetToBaseStats();
    void addEquipStats();
    void calculateEquipStatsCp(const equip_stats& cp);
    void addPrimaryBonuses();
    void applyPercents();
    void rescalePools(int oldMaxHp, int oldMaxMp, int oldMaxStemina);
    void set_maxPhysicalProtect(int value);
    void set_maxMagicalProtect(int value);

    void OnTurnChanged();
    void checkBuffEffect();
    Routine co_skipTurn();
    void checkSteminaTurnEffect();
    void getStarveDmg();

    void checkJam(Step& step);
    void touch(Step& step);
    void touchEnemy(Step& step);
    void touchBlock(Step& step);
    void strikeBlock(Step& step);
    void advance(const Step& step);
    void useDeco(Object& deco);

    Routine co_targetMove();
    bool walkOn(Vec2 previous);
    void openDoorsNearby();

    bool shieldAbsorbs(const dmg& hit);
    void flinch(const dmg& hit);
    void reflect(const dmg& hit, float amount);
    Routine co_death();

    void showDeathFire();
    void showForm();
    /// From its start, with the weapon's variant of the state.
    void playAction(std::string_view state);
    std::string rollState() const;
    void showLog(const std::string& text, Color color);
    /// Says why a walk is refused in the middle of the screen, as large at any zoom: the player may well
    /// be looking far from the hero.
    void refuseWalk(const char* key);

    Ref<engine::PathFollower> astarAi;
    Ref<engine::Collider> coll_use;
    Ref<engine::AudioSource> audioV;
    RoutineHandle cor_startTargetMove, cor_skipTurn, cor_death;

    bool turnIsOn = false;
    bool actionEnded = false;         ///< it may still be on turn, while its bullets fly
    bool wasSteminaDcreased = false;  ///< since its last turn began
    bool dying = false;               ///< inside death(), before the dead flag is up
    float fuel_targetMove = 1;
    int jammCount = 0;
    Ref<Object> lastHitGbj;
    size_t bounceCount = 0;
    int skinN = 0;

    int _exp = 0, _hp = 0, _mp = 0, _stemina = 0;
    int _maxPhysicalProtect = -1, _maxMagicalProtect = -1, _physicalProtect = 0, _magicalProtect = 0;
    float _steminaDecimal = 1, _fuel = 0, _stack = 0;
};

}  // namespace murko
