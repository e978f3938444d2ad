/*
 * Arms a spear on a wall with two triggers: three rays cast each frame, and a circle tested at
 * each turn change. Both lead to shot, which lets only the first call through and starts the
 * routine that gives the spear its wall and damage and then sets it going. From there the spear
 * moves, hits and ends by itself.
 */
#include "run/traps/trap_spear.h"

#include "engine/audio/audio_source.h"
#include "engine/content/type.h"
#include "engine/physics/physics.h"
#include "record/verse.h"
#include "run/floor/map.h"
#include "run/game.h"
#include "run/gameUtil.h"

namespace murko {
namespace {

constexpr float eyeOffset = 0.05f;  // keeps the rays clear of its own wall
constexpr float sideRayAngle = 25;
constexpr float nearRadius = 0.5f;

bool isWall(const Object& object) { return object.tag() == "block" || object.tag() == "frameBlock"; }

}  // namespace

void trap_spear::describe(Type<trap_spear>& type) {
    type.field("gbj_spear", &trap_spear::gbj_spear);
    type.field("layer_detect", &trap_spear::layer_detect);
    type.field("layer_hero", &trap_spear::layer_hero);
    type.field("dmgType", &trap_spear::dmgType);
    type.field("dmgAmountPer", &trap_spear::dmgAmountPer);
    type.field("sound_shot", &trap_spear::sound_shot);
    type.message("OnBlockDestroy", &trap_spear::OnBlockDestroy);
}
ENGINE_COMPONENT(trap_spear);

void trap_spear::on_create() {
    cAudio = get<engine::AudioSource>();
    game::OnTurnChanged.add(*this, &trap_spear::checkNear);
}

void trap_spear::on_disable() { game::OnTurnChanged.remove(*this); }

void trap_spear::setup(Object& wall, Vec2 direction, int level) {
    ownerBlock = wall;
    lv = level;
    dir = direction;
    object().set_euler(verse::To2dEulerAngles(dir));
}

void trap_spear::on_frame() {
    if (wasShot) return;
    const Vec2 eye = position().xy() + dir * eyeOffset;
    // Looks straight ahead, then 25 degrees to either side; the first ray that meets something
    // other than a wall fires the spear.
    for (const float turn : {0.0f, sideRayAngle, -sideRayAngle}) {
        const Vec2 way = (Quat::from_euler({0, 0, turn}) * object().up()).xy();
        const engine::Hit seen = engine::physics().raycast(eye, way, detectDist, layer_detect);
        // A ray reports what it meets first, so a block shields whoever stands behind it.
        if (seen && !isWall(*seen.object)) return shot(0);
    }
}

void trap_spear::checkNear() {
    // The circle lies map::sx out along dir and uses the hero's own mask, so a bullet there does
    // not count.
    if (engine::physics().any_in_circle(position().xy() + dir * map::sx, nearRadius, layer_hero)) shot(0);
}

void trap_spear::shot(float delay) {
    // The flag is set before the routine starts, so a second call during the delay does nothing. A
    // negative delay counts as zero.
    if (!std::exchange(wasShot, true)) start(co_shot(std::max(delay, 0.0f)));
}

Routine trap_spear::co_shot(float delay) {
    co_await engine::seconds(delay);
    // The spear is spent, so later turn changes need no check.
    game::OnTurnChanged.remove(*this);
    game::instance()->startSlowMotion(30, 0.3f);
    trap_spear_bullet& spear = *gbj_spear->get<trap_spear_bullet>();
    // Must come before active, which turns the collider on: the first contact may be with the
    // spear's own wall, and the wall and damage have to be known by then.
    spear.setup(ownerBlock,
                {.attacker = object(), .amountPer = dmgAmountPer, .type = dmgType, .camShake = 1});
    spear.active();
    cAudio->play_one_shot(sound_shot);
}

void trap_spear_bullet::describe(Type<trap_spear_bullet>& type) {
    type.field("pre_ef_hit", &trap_spear_bullet::pre_ef_hit);
    type.field("speed", &trap_spear_bullet::speed);
}
ENGINE_COMPONENT(trap_spear_bullet);

void trap_spear_bullet::on_create() {
    coll = get<engine::Collider>();
    // Stays off until active, so a waiting spear hurts nobody.
    coll->set_enabled(false);
}

void trap_spear_bullet::setup(Ref<Object> wall, const murko::dmg& hit) {
    ownerBlock = wall;
    dmg = hit;
}

void trap_spear_bullet::active() {
    isActive = true;
    coll->set_enabled(true);
}

void trap_spear_bullet::on_frame() {
    if (isActive) object().set_position(position() + object().up() * (speed * gameUtil::timeScale()));
}

void trap_spear_bullet::on_trigger_enter(Object& other) {
    // The spear starts at its own wall and would otherwise break there.
    if (&other == ownerBlock.get()) return;
    // Judged before the damage goes out, so that nothing the struck object does in answer can
    // change it.
    const bool stops = isWall(other);
    // The frame's origin lies far off the floor.
    const Vec3 struck = other.tag() == "frameBlock" ? position() : other.position();
    other.send("getDmg", dmg);
    if (pre_ef_hit) engine::instantiate(pre_ef_hit, struck);
    if (stops) object().destroy();
}

}  // namespace murko
