// A monster's life on the floor: its stats, its look and the fog. Turns and damage have files of their own.
#include "units/monsters/enemy.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/content/type.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/physics.h"
#include "record/core.h"
#include "record/verse.h"
#include "run/floor/map.h"
#include "run/game.h"
#include "run/gameUtil.h"
#include "ui/hud/ui_enemyHpBar.h"
#include "units/hero/hero.h"
#include "units/monsters/unitPathFollower.h"

namespace murko {
namespace {

// Beyond this distance from the hero, a monster's animations run faster by the factor below.
constexpr float hurryDistance = 2.5f;
constexpr float hurryFactor = 3;

/// The very first act eases the player in.
float earlyGameFactor() {
    const data_play& run = *core::data;
    if (run.currentWorld != 1 || run.currentDifficult != 0 || run.currentAct != 1) return 1;
    if (run.offsetFloor <= 5) return 0.6f;
    return run.offsetFloor <= 10 ? 0.8f : 1;
}

float shareOf(int value, int maximum) {
    // A maximum of 0 counts as full. This avoids a division by zero and lets set_maxHp() work on a
    // monster that has no maximum yet.
    return maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 1;
}

}  // namespace

void enemy::describe(Type<enemy>& type) {
    type.base<unit>();
    type.field("maxHp_b", &enemy::maxHp_b);
    type.field("exp_b", &enemy::exp_b);
    type.field("maxPhysicalProtect_b", &enemy::maxPhysicalProtect_b);
    type.field("maxMagicalProtect_b", &enemy::maxMagicalProtect_b);
    type.field("moveSpeed_b", &enemy::moveSpeed_b);
    type.field("hp_regen", &enemy::hp_regen);
    type.field("physicalProtect_regen", &enemy::physicalProtect_regen);
    type.field("magicalProtect_regen", &enemy::magicalProtect_regen);
    type.field("dmgReflection", &enemy::dmgReflection);
    type.field("immune_deathFire", &enemy::immune_deathFire);
    type.field("bl_itemDrop", &enemy::bl_itemDrop);
    type.field("layer_physics", &enemy::layer_physics);
    type.field("sound_attack", &enemy::sound_attack);
    type.field("sound_getHit", &enemy::sound_getHit);
    type.field("sound_death", &enemy::sound_death);
    type.field("fixedMapPath", &enemy::fixedMapPath);
    type.field("bossCount", &enemy::bossCount);
    type.field("customDeathCamPos", &enemy::customDeathCamPos);

    // The state that a save brings back. The raw members are bound, so loading them does not run
    // the setters and their side effects.
    type.saved("_isBoss", &enemy::_isBoss);
    type.saved("_isEventBoss", &enemy::_isEventBoss);
    type.saved("_alert", &enemy::_alert);
    type.saved("_lv", &enemy::_lv);
    type.saved("_hp", &enemy::_hp);
    type.saved("_maxHp", &enemy::_maxHp);
    type.saved("_rage", &enemy::_rage);
    type.saved("_tscale", &enemy::_tscale);
    type.saved("_maxPhysicalProtect", &enemy::_maxPhysicalProtect);
    type.saved("_maxMagicalProtect", &enemy::_maxMagicalProtect);
    type.saved("physicalProtect", &enemy::physicalProtect);
    type.saved("magicalProtect", &enemy::magicalProtect);
    type.saved("haveXp", &enemy::haveXp);
    type.saved("exp", &enemy::exp);
    type.saved("ar_itemDropCode", &enemy::ar_itemDropCode);
    type.saved("itemDropParter", &enemy::itemDropParter);
    type.saved("isLoaded", &enemy::isLoaded);
    type.saved("spos", &enemy::spos);

    type.message("getDmg", &enemy::getDmg);
    type.message("checkVeil", &enemy::checkVeil);
}
ENGINE_COMPONENT(enemy);

void enemySkin::describe(Type<enemySkin>& type) {
    // Empty handlers, so that these events find a receiver on the object that carries the
    // animator.
    for (const char* event : {"Hit", "FootL", "FootR", "Shoot"}) type.message(event, [](enemySkin&) {});
}
ENGINE_COMPONENT(enemySkin);

// A default that the described field of the same name can replace.
enemy::enemy() : layer_physics(gameUtil::layer_block) {}

// Gathers the parts that other methods use without checking, such as the animator, the skin and
// the shadow. They must be in place before headTo() and checkScale() run at the end. The HP bar
// may be missing and is tested wherever it is used.
void enemy::on_create() {
    unit::on_create();
    ani = object().get_below<engine::Animator>();
    ani->object().get_or_add<enemySkin>();
    ani->set_float("speed", aniSpeed());
    cAudio = object().add<engine::AudioSource>();
    if (const Ref<gameUtil> util = gameUtil::instance()) cAudio->group = util->amg;
    hpBar = object().get_below<ui_enemyHpBar>();
    tr_skin = object().find("skin");
    sr_sdw = object().find("sdw")->get<engine::SpriteRenderer>();
    astarAi = get<unitPathFollower>();
    coll = get<engine::Collider>();

    headTo(engine::rng().in_unit_circle());
    // Bosses do not sleep, and this also covers one whose flag was set without its setter.
    if (anyBoss()) set_alert(true);
    // A save keeps the factor, but not the sizes that it was applied to.
    checkScale();
}

// Paired with on_disable(), so a disabled monster does not hear of turns.
void enemy::on_enable() { game::OnTurnChanged.add(*this, &enemy::Game_OnTurnChanged); }

void enemy::on_disable() { game::OnTurnChanged.remove(*this); }

void enemy::on_start() {
    // set_bl_veil() acts only on a change, so a monster that starts out veiled has to be hidden
    // here.
    if (_bl_veil) visible(false);
    // isLoaded is saved: a new monster finds it false and records where it was placed, while a
    // restored one finds it true and goes back to spos. The veil is checked last because it
    // depends on that position.
    if (isLoaded) object().set_position(spos);
    spos = position();
    isLoaded = true;
    checkVeil();
}

// Renewed each frame, as the speed depends on the distance to the hero.
void enemy::on_frame() { ani->set_float("speed", aniSpeed()); }

// The level comes last and fills the HP, so any damage taken before this call is undone.
void enemy::setup(int level, bool boss, bool eventBoss) {
    if (boss) set_isBoss(true);
    if (eventBoss) set_isEventBoss(true);
    set_lv(level);
}

void enemy::set_isBoss(bool value) {
    _isBoss = value;
    // Becoming a boss wakes the monster, but losing the flag does not send it back to sleep.
    if (value) set_alert(true);
}

void enemy::set_isEventBoss(bool value) {
    _isEventBoss = value;
    if (value) set_alert(true);
}

// Waking removes the sleep effect at once. Setting this to false does not bring the effect back by
// itself; visible() attaches it the next time the monster is shown.
void enemy::set_alert(bool value) {
    _alert = value;
    if (_alert && gbj_ef_zzz) gbj_ef_zzz->destroy();
}

// Sets the maxima for the level and refills the HP. The HP and shields follow the monster's level,
// but its experience follows the current floor. The early factor applies to the HP alone, which is
// at least 1.
void enemy::set_lv(int value) {
    _lv = value;
    set_maxHp(std::max(1, engine::to_int(earlyGameFactor() * gameUtil::valueToFloatByLv(maxHp_b, _lv))));
    exp = gameUtil::valueToIntByLv(exp_b, game::offsetCurrentFloor());
    _hp = _maxHp;
    set_maxPhysicalProtect(gameUtil::valueToIntByLv(maxPhysicalProtect_b, _lv));
    set_maxMagicalProtect(gameUtil::valueToIntByLv(maxMagicalProtect_b, _lv));
}

void enemy::set_lv_offset(float value) { set_lv(gameUtil::floatToFInt(map::dungeonLv() * value)); }

void enemy::set_maxHp(int value) {
    // Reads the old maximum, so it must precede the assignment. 30 of 40 HP with a new maximum of
    // 60 becomes 1.5 * 30 = 45.
    const int kept = engine::floor_to_int(shareOf(value, _maxHp) * static_cast<float>(_hp));
    _maxHp = value;
    // A smaller maximum never kills: the HP stays at 1 or more as long as the maximum itself does.
    _hp = std::min(_maxHp, std::max(1, kept));
}

// The shield moves by the same number of points as its maximum: 10 of 20 becomes 20 of 30.
// std::exchange hands back the old maximum while storing the new one. Starting from zero, this
// fills the shield.
void enemy::set_maxPhysicalProtect(int value) {
    physicalProtect += value - std::exchange(_maxPhysicalProtect, value);
}

void enemy::set_maxMagicalProtect(int value) {
    magicalProtect += value - std::exchange(_maxMagicalProtect, value);
}

void enemy::addHp(int amount) {
    if (!bl_canGetHp) return;
    // The sum saturates, so a very large heal cannot wrap round to a negative value before
    // set_hp() gets it.
    set_hp(engine::saturating_add(_hp, amount));
    checkHpBar();
}

void enemy::add_physicalProtect(int points) {
    // Capped at the maximum, but not held above 0 when the points are negative.
    physicalProtect = std::min(physicalProtect + points, _maxPhysicalProtect);
    checkHpBar();
}

void enemy::add_magicalProtect(int points) {
    magicalProtect = std::min(magicalProtect + points, _maxMagicalProtect);
    checkHpBar();
}

float enemy::hp_per() const { return shareOf(_hp, _maxHp); }
float enemy::physicalProtect_per() const { return shareOf(physicalProtect, _maxPhysicalProtect); }
float enemy::magicalProtect_per() const { return shareOf(magicalProtect, _maxMagicalProtect); }

void enemy::checkHpBar() {
    if (hpBar) hpBar->check();
}

void enemy::setSkinScale(float factor) {
    _tscale = factor;
    checkScale();
}

// Multiplies the sizes that are there now, so it must run once per factor: two calls with 2 make
// the monster four times as large. The HP bar is not resized; its height is multiplied, so that it
// keeps its place relative to the skin.
void enemy::checkScale() {
    skinScale *= _tscale;
    for (Object* part : {tr_skin.get(), &sr_sdw->object()})
        part->set_local_scale(part->local_scale() * _tscale);
    if (hpBar) hpBar->object().set_local_position(hpBar->object().local_position() * Vec3{1, 1, _tscale});
}

void enemy::set_bl_veil(bool value) {
    // Passing the value it already has does nothing, which spares the message and a new sleep
    // effect each time the fog is checked.
    if (std::exchange(_bl_veil, value) != value) visible(!value);
}

void enemy::checkVeil() { set_bl_veil(map::instance()->cellIsVeil(verse::ToCell(position()))); }

// Hides or shows the parts one by one and leaves the object itself active, so it still gets turns
// and messages in the fog. The old sleep effect is destroyed in both cases, so showing a sleeper
// twice does not leave two of them.
void enemy::visible(bool shown) {
    object().send("Enemy_OnVisible", shown);
    tr_skin->set_active(shown);
    sr_sdw->object().set_active(shown);
    if (hpBar) hpBar->visible(shown);
    if (gbj_ef_zzz) gbj_ef_zzz->destroy();
    if (!shown) return;

    ani->set_float("speed", aniSpeed());
    if (!_alert) gbj_ef_zzz = attachEf(pre_sleepEf(), true);
}

Template enemy::pre_sleepEf() { return gameUtil::getEffectPre("unique/ef_zzz"); }

// Without a hero the normal speed applies. Far from the hero it is three times as fast, which
// shortens the wait for distant monsters.
float enemy::aniSpeed() const {
    const Ref<hero> player = hero::instance();
    const bool far = player && distance(position().xy(), player->position().xy()) > hurryDistance;
    return gameUtil::enemyMoveAniSpeed * (far ? hurryFactor : 1);
}

// True when nothing on layer_physics crosses the straight line from the monster's centre to the
// target.
bool enemy::canSeePos(Vec2 target) const {
    return !engine::physics().linecast(position().xy(), target, layer_physics);
}

// Keeps the direction in dir, turns the animator's object about its vertical axis and tells the
// other components. The overload below turns the skin instead and leaves dir as it was.
void enemy::headTo(Vec2 direction) {
    dir = direction;
    ani->object().set_local_euler({0, -90 - gameUtil::AngleTo({}, direction), 0});
    object().send("Enemy_OnHeadTo", direction);
}

void enemy::headTo(Quat rotation) { tr_skin->set_local_rotation(rotation); }

// A forced sound cuts off the one that is playing. An unforced one is dropped while another plays,
// so quick hits do not pile up.
void enemy::playSound(const Sound& clip, bool forced) {
    if (!clip) return;
    if (forced) cAudio->stop();
    if (!cAudio->is_playing()) cAudio->play_one_shot(clip);
}

}  // namespace murko
