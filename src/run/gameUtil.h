#pragma once

#include "engine/audio/mixer_group.h"
#include "record/common.h"
#include "units/damage/dmg.h"

namespace murko {

class equip_skill;
struct lvRange;

// What the equipment broadcast's messages carry.

/// "OnStartShot", "OnEndShot": the hero, or a damage object that reports like a shot.
struct shot_event {
    Ref<Object> owner;
};
/// "OnHit", "OnHitBlock", "OnHitEnemy"; for "OnGetHit" `other` is the attacker, if any.
struct hit_event {
    Ref<Object> owner, other;
    int count = 0;
};
/// "OnAimShot".
struct aim_event {
    Vec2 dir;
    float fuel = 0;
};
/// "OnEnemyDmg".
struct enemy_dmg_event {
    Ref<Object> owner, monster;
    dmg hit;
};
/// "OnForm".
struct form_event {
    Ref<equip_skill> skill;
};

/// The game scene's toolbox, and the sender of the equipment broadcast.
class gameUtil : public Component, public single<gameUtil> {
public:
    static constexpr LayerMask layer_bullet = LayerMask::of(9), layer_block = LayerMask::of(10),
                               layer_item = LayerMask::of(11), layer_hero = LayerMask::of(13),
                               layer_enemy = LayerMask::of(16), layer_deco = LayerMask::of(17);
    static constexpr float backAttackAngle = 120;
    static constexpr float enemyMoveAniSpeed = 2;

    static constexpr Color color_physical{1, 0.6470588f, 0, 1}, color_magical{0, 1, 1, 1},
        color_hungry{1, 0.1f, 1, 1}, color_deathFire{1, 0.1f, 1, 1};
    static constexpr const char* colorCode_physical = "<color=#ffa500ff>";
    static constexpr const char* colorCode_magical = "<color=#00ffffff>";
    static constexpr const char* colorCode_direct = "<color=#c0c0c0ff>";
    static constexpr const char* colorCode_deathFire = "<color=#ff19ffff>";

    static void describe(Type<gameUtil>& type);

    Asset<engine::MixerGroup> amg;
    Template pre_deathFire, pre_ef_hit, pre_ef_text, pre_ef_textDmg;

    static Color getDmgColor(dmg::en_type type);
    /// The factor for movement that is counted per frame at 60 frames a second.
    static float timeScale();
    static float physicsTimeScale();

    static Object& spawnItem(const std::string& code, Vec2 position, float hitRadius);
    static void spawnCoin(Vec2 position, float amount, bool scaleWithFloor = true);
    static void spawnDia(Vec2 position, bool scaleWithFloor = true);
    /// One a frame.
    static void spawnItems(std::vector<std::string> codes, Vec2 position);
    static void spawnDeathFire(Vec2 position, const dmg& hit);
    static Template getItemPre(const std::string& name);
    static Template getEffectPre(const std::string& path);

    /// The origin itself when nothing near it is free.
    static Vec2 findEmptyPos(Vec2 origin, LayerMask mask, float hitRadius);
    static Vec2 findItemDropPos(Vec2 origin, float hitRadius);
    static Vec2 findEnemySpawnPos(Vec2 origin, float hitRadius);

    static void ef_hit(Vec2 position);
    /// The texts of one `stackOn` stand in a column above it, and numbers of the same look add up. Without
    /// it a number lands a little off the position, at random.
    static void ef_textNum(Vec2 position, const std::string& text, Color color, float fontScale,
                           Object* stackOn = nullptr);
    static void ef_textDmg(Vec2 position, const dmg& hit, int amount, bool isBackAttack,
                           Object* stackOn = nullptr);
    static void ef_textLog(Vec2 position, const std::string& text, Color color, float fontScale,
                           Object* stackOn = nullptr);
    /// Follows the target, in its column.
    static void ef_textLog(Vec2 position, const std::string& text, Color color, Object& target,
                           float fontScale);

    /// Rounds up with a chance equal to the fraction.
    static int floatToFInt(float value);
    /// `pair` is (base, growth).
    static float valueToFloatByLv(Vec2 pair, int lv);
    static int valueToIntByLv(Vec2 pair, int lv);

    static float gapAngle(Vec3 fwd, Vec3 targetDir);
    static int AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up);
    /// From the +x axis, -180..180.
    static float AngleTo(Vec2 pos, Vec2 target);

    static std::string getOptionDesc(std::string_view key);
    static std::string getSkillDmgDesc(const equip_skill& skill, const lvRange* range, float descDmgMultiply);
    static bool isHeroEquipSkill(std::string_view name);

    template <class T>
    static T& CopyComponent(const T& source, Object& destination) {
        return destination.add_copy(source);
    }
    static void DrawLine(Vec2 start, Vec2 end, float z, float width, Color color, float duration);

    static void event_OnHit(Object& owner, Object& target, int count);
    static void event_OnHitBlock(Object& owner, Object& target, int count);
    static void event_OnHitEnemy(Object& owner, Object& target, int count);
    static void event_OnStartShot(Object& owner);
    static void event_OnEndShot(Object& owner);
    static void event_OnAimShot(Vec2 dir, float fuel);
    static void event_OnStartTurn();
    static void event_OnEndTurn();
    static void event_OnSteminaTurn();
    static void event_OnDeath();
    static void event_OnGetHit(Object& owner, Ref<Object> attacker, int count);
    static void event_OnEnemyDmg(Object& owner, Object& monster, const dmg& hit);
    static void event_OnForm(equip_skill& skill);

private:
    void on_create() override { become_instance(); }
    static Routine co_spawnItems(std::vector<std::string> codes, Vec2 position);
};

}  // namespace murko
