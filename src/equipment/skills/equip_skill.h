#pragma once

#include "equipment/equip_option.h"
#include "units/damage/dmg.h"

namespace murko {

class equip;
class hero;
struct shot_event;

/// An option that answers the equipment broadcast: the base of every kind of skill.
///
/// Pairs are (base, growth). Damage is read at lv(); chances, counts and turns at relativeLv().
class equip_skill : public equip_option {
public:
    static void describe(Type<equip_skill>& type);

    bool bl_auto = false;                   ///< armed without being used, as gear, passives and cards must be
    bool bl_stack = false;                  ///< the damage grows with the length of the shot
    bool bl_enemyHitCombo = false;          ///< the damage is multiplied by this turn's hits on monsters
    bool bl_ownerMustHero = false;          ///< set off by a bullet, it still fires from the hero
    bool bl_noneHeroCanLaunchSkill = true;  ///< a bullet that reports like a shot may set it off
    bool canPassEnemy = false;              ///< its use lets the hero through monsters for the turn
    bool tryAffactMultiEvent = false;       ///< lifts a kind's once-a-turn rule
    Vec2 affectPer_b{1, 0};                 ///< the chance to fire; grows by adding
    Vec2 hitRange{1, 1};                    ///< world units; a negative side counts in the hero's reach
    float hitTime = 0;                      ///< seconds before it fires
    float dmgCamShake = 1, endCamShake = 0;
    Sound sound_start, sound_end;
    int lv_b = 1;

    murko::dmg::en_type dmgType = murko::dmg::en_type::physical;
    Vec2 dmgAmount_b{0, 0.3f};
    float dmgRatioPower_b =
        -1;  ///< share of the hero's damage added per point of base; negative: by item kind
    bool bl_dmgAffectHardBlock = false;

    Template pre_buff;
    int buffLv_b = 1;      ///< the relative level when it is 0 or less
    Vec2 buffPer_b{1, 0};  ///< grows by adding
    Vec2 buff_turn_b{1, 0};
    bool useDefaultBuffDesc = true;

    // These last no longer than the scene, and are never stored.
    bool bl_active = false;      ///< used, and waiting for its trigger
    bool bl_simulating = false;  ///< holds the turn

    bool armed() const { return bl_active || bl_auto; }
    virtual void useSkill();
    /// Takes back a use, with whatever it shows.
    virtual void disarm() { bl_active = false; }

    /// Null on a set bonus, which is no item and has level 1.
    murko::equip* equip() const;
    int lv() const;
    int lv(int level, int reinforceLv) const;
    int lv1(const lvRange& range) const { return lv(range.lv1, range.rf1); }
    int lv2(const lvRange& range) const { return lv(range.lv2, range.rf2); }
    int relativeLv() const;
    int relativeLv(int level, int reinforceLv) const;
    int relativeLv1(const lvRange& range) const { return relativeLv(range.lv1, range.rf1); }
    int relativeLv2(const lvRange& range) const { return relativeLv(range.lv2, range.rf2); }

    float affectPer() const;
    float buffPer() const;
    int buff_turn() const { return relativeInt(buff_turn_b); }
    int buffLv() const { return buffLv_b > 0 ? buffLv_b : relativeLv(); }
    float dmgAmount() const { return dmgAmount_desc(); }
    /// At the option's own level when `level` is negative.
    float dmgAmount_desc(int level = -1) const;
    float dmgRatioPower() const;
    float addDmgAmount() const;
    float addDmgMultiply() const;
    /// A new blow; the critical hit, the rounding and the buff are drawn each time.
    murko::dmg dmg() const;
    Vec2 finalHitrange() const;

protected:
    /// The level at which a kind reads a pair, which its description has to follow.
    enum class read_at { relativeLv, ownLv };

    /// Where auras and swings are drawn: about the hero's chest.
    static constexpr float effect_z = -0.15f;

    /// Holds the turn for as long as it lives, so that no way out of a routine leaves the game stuck.
    class turn_hold {
    public:
        explicit turn_hold(equip_skill& skill) : _skill(skill) { skill.bl_simulating = true; }
        turn_hold(const turn_hold&) = delete;
        turn_hold& operator=(const turn_hold&) = delete;
        ~turn_hold() {
            if (_skill) _skill->bl_simulating = false;
        }

    private:
        Ref<equip_skill> _skill;
    };

    void on_create() override;
    /// Worn gear outlives the run: this forgets all that the option was doing in it.
    virtual void leaveScene();
    virtual void OnStartShot(const shot_event& shot);

    static Ref<murko::hero> hero();
    Ref<Object> owner() const { return _owner; }
    /// Decides where a trigger from `launcher` fires from. False when it does not fire this option.
    bool setOwner(Ref<Object> launcher);

    bool bl_affectPer() const;
    /// The buff's template with its level and turns set, or null when there is none or the chance fails.
    buff* drawBuff() const;
    int relativeInt(Vec2 pair) const;
    /// lv(), but 1 on gear.
    int ownLv() const;
    void playSound(const Sound& clip) const;
    /// Puts an effect on the hero; null for an empty template.
    static Object* showOnHero(const Template& effect, float z = effect_z);
    /// Leaves an effect where the hero stands, if the template is not empty.
    static void showAtHero(const Template& effect);

    // Pieces of descriptions. With a range, a value that grows is shown before and after.
    static std::string highlighted(const std::string& text);
    static std::string nameDesc(const Template& pre);
    static std::string maxTimesDesc(int times);
    std::string dmgDesc(const lvRange* range) const;
    std::string countDesc(Vec2 pair, const lvRange* range, read_at level = read_at::relativeLv) const;
    std::string relativeIntDesc(Vec2 pair, const lvRange* range) const;
    std::string relativeFloatDesc(Vec2 pair, const lvRange* range, read_at level = read_at::relativeLv) const;
    std::string relativePercentDesc(Vec2 pair, const lvRange* range, bool usePlus, std::string_view rule,
                                    bool usePerMark, read_at level) const;
    /// Adds the chance, the flags and the buff to a kind's own text.
    std::string addSubDesc(std::string text, const lvRange* range) const;
    std::string buffDesc(const lvRange* range) const;
    std::string buffDesc_noDetail(const lvRange* range) const;

private:
    bool onWear() const;
    bool showBuffDetailDesc() const { return equip() && !onWear(); }
    float chanceAt(Vec2 pair) const;
    template <class Print>
    std::string relativeDesc(Vec2 pair, const lvRange* range, read_at level, Print print) const;
    std::string buffLevelDesc(const lvRange* range) const;

    Ref<Object> _owner;
};

}  // namespace murko
