#pragma once

#include <optional>

#include "units/unit.h"

namespace murko {

struct dmg;
class ui_enemyHpBar;
class unitPathFollower;

/// A monster. Its behaviours are the nse::verb components beside it.
class enemy : public unit {
public:
    static void describe(Type<enemy>& type);

    static inline Event<> OnDeath, OnBossClear, OnGetBackAttack;
    static constexpr float collSize = 0.1f;
    /// What a monster that has not noticed the hero wears above its head while in sight.
    static Template pre_sleepEf();

    // (base, growth). Experience grows with the floor, the others with the monster's level.
    Vec2 maxHp_b{80, 0.3f}, exp_b{14, 0.1f}, maxPhysicalProtect_b, maxMagicalProtect_b;
    float moveSpeed_b = 1;
    float hp_regen = 0;  ///< share of its maximum, after each of its turns
    int physicalProtect_regen = 0, magicalProtect_regen = 0;
    float dmgReflection = 0;  ///< share of each blow that goes back
    bool immune_deathFire = false;
    bool bl_itemDrop = true;
    LayerMask layer_physics;  ///< what it cannot see through
    Sound sound_attack, sound_getHit, sound_death;

    std::string fixedMapPath;  ///< a boss's arena below "map/boss/"; empty for the default one
    int bossCount = 1;
    Vec2 customDeathCamPos{-1, -1};

    bool haveXp = true;
    int exp = 0;
    int myTurnN = 1;
    std::optional<std::vector<std::string>> ar_itemDropCode;  ///< pickups that replace the random loot
    int itemDropParter = -1;                                  ///< of a group, only the last to die drops
    int physicalProtect = 0, magicalProtect = 0;              ///< blows of that type that it shrugs off

    Ref<Object> tr_skin;
    Ref<ui_enemyHpBar> hpBar;
    Ref<engine::Animator> ani;
    Ref<engine::Collider> coll;
    Ref<unitPathFollower> astarAi;

    enemy();

    en_type type() const override { return en_type::enemy; }
    void setup(int level, bool boss, bool eventBoss);
    bool isBoss() const { return _isBoss; }
    void set_isBoss(bool value);
    bool isEventBoss() const { return _isEventBoss; }
    void set_isEventBoss(bool value);
    /// False while it sleeps.
    bool alert() const { return _alert; }
    void set_alert(bool value);
    bool bl_veil() const { return _bl_veil; }
    void set_bl_veil(bool value);
    void checkVeil();
    float tscale() const { return _tscale; }
    /// Multiplies its present size.
    void setSkinScale(float factor);

    int lv() const { return _lv; }
    /// Also fills its hit points.
    void set_lv(int value);
    void set_lv_offset(float value);
    int hp() const { return _hp; }
    void set_hp(int value) { _hp = engine::clamp(value, 0, _maxHp); }
    int maxHp() const { return _maxHp; }
    void set_maxHp(int value);
    void addHp(int amount);
    int maxPhysicalProtect() const { return _maxPhysicalProtect; }
    void set_maxPhysicalProtect(int value);
    int maxMagicalProtect() const { return _maxMagicalProtect; }
    void set_maxMagicalProtect(int value);
    void add_physicalProtect(int points);
    void add_magicalProtect(int points);
    // Shares of the maximum; 1 where that is 0.
    float hp_per() const;
    float physicalProtect_per() const;
    float magicalProtect_per() const;
    /// Quarters of its hit points that a boss has lost.
    int rage() const { return _rage; }

    float moveSpeed() const { return moveSpeed_b * buff_moveSpeed * buff_moveDist; }
    /// Higher far from the hero, so that turns out of sight are short.
    float aniSpeed() const;
    bool canSeePos(Vec2 target) const;
    bool canMoveToPos(Vec2 target) const { return canSeePos(target); }
    using unit::headTo;
    void headTo(Vec2 direction) override;
    void headTo(Quat rotation) override;
    /// Unless forced, it keeps quiet while another of its sounds plays.
    void playSound(const Sound& clip, bool forced);

    bool bl_myTurn() const;
    /// Closes its action and passes the turn. Does nothing once it is dead: dying has passed the turn.
    void actEnd();

    void getDmg(const dmg& hit);
    void forcedDeath();

private:
    void on_create() override;
    void on_enable() override;
    void on_start() override;
    void on_frame() override;
    void on_disable() override;

    bool anyBoss() const { return _isBoss || _isEventBoss; }
    void checkScale();
    void checkHpBar();
    void visible(bool shown);

    void Game_OnTurnChanged();
    Routine co_action();
    bool wakes();
    void startTurnBuff();
    void chooseAction();
    void announceAttack();
    void passTurn();

    bool ignores(const dmg& hit) const;
    bool isBackAttack(const dmg& hit) const;
    /// Spends shield points; true when they stop the blow.
    bool absorb(const dmg& hit);
    float weigh(const dmg& hit, bool byHero, bool fromBehind) const;
    void reflectDmg(const dmg& hit, float amount);
    void set_rage(int value);

    void death();
    bool endsBossFight() const;
    bool partnerLives() const;
    Routine co_dropItems();
    Routine co_dropBossItems();
    Routine co_rot();
    Routine co_fadeSkin();

    Ref<engine::SpriteRenderer> sr_sdw;
    Ref<engine::AudioSource> cAudio;
    Ref<Object> gbj_ef_zzz;

    bool _isBoss = false, _isEventBoss = false, _alert = false, _bl_veil = true;
    int _lv = 1, _hp = 0, _maxHp = 0, _rage = 0, _maxPhysicalProtect = 0, _maxMagicalProtect = 0;
    float _tscale = 1;
    bool _holdsTurn = false;  ///< false from the moment it passes the turn, which changes some frames later
    bool isLoaded = false;
    Vec3 spos;  ///< where it first stood, and stands again in a continued run
};

/// Gives the animation events of a monster's model a receiver.
class enemySkin : public Component {
public:
    static void describe(Type<enemySkin>& type);
};

}  // namespace murko
