/*
 * Moves a circle through the level in fixed steps and turns what it meets into blows, bounces,
 * sounds and its own end. Each step casts ahead, lets the contact change the direction or finish
 * the flight, then moves and runs down the timer and fuel. The ways to end lead through destroy(),
 * which acts once and leaves the object standing for a while. A direct bullet skips the flight:
 * setup() strikes and ends it at once.
 */
#include "units/damage/bullet.h"

#include "engine/audio/audio_source.h"
#include "engine/content/type.h"
#include "engine/physics/physics.h"
#include "run/floor/block.h"
#include "run/gameUtil.h"

namespace murko {
namespace {

constexpr Vec3 flightHeight{0, 0, -0.15f};
constexpr float longestFlight = 3;  // seconds
constexpr float stepsPerSecond = 60;

}  // namespace

void bullet::describe(Type<bullet>& type) {
    type.base<dmgObj>();
    type.field("bl_direct", &bullet::bl_direct);
    type.field("affectDmg", &bullet::affectDmg);
    type.field("radius", &bullet::radius);
    type.field("speed", &bullet::speed);
    type.field("layer_physics", &bullet::layer_physics);
    type.field("bl_reflection", &bullet::bl_reflection);
    type.field("bl_removeWhenHitUnit", &bullet::bl_removeWhenHitUnit);
    type.field("hitEnemyCount", &bullet::hitEnemyCount);
    type.field("bl_removeWhenHitBlock", &bullet::bl_removeWhenHitBlock);
    type.field("bl_canRushEnemy", &bullet::bl_canRushEnemy);
    type.field("bl_canRushBlock", &bullet::bl_canRushBlock);
    type.field("bl_destroyHardBlock", &bullet::bl_destroyHardBlock);
    type.field("fuel", &bullet::fuel);
    type.field("bl_speedByFuel", &bullet::bl_speedByFuel);
    type.field("bl_fuel", &bullet::bl_fuel);
    type.field("reduceFuelPerTick", &bullet::reduceFuelPerTick);
    type.field("bl_destroyTimer", &bullet::bl_destroyTimer);
    type.field("destroyTimeRange", &bullet::destroyTimeRange);
    type.field("fadeTime", &bullet::fadeTime);
    type.field("tr_skin", &bullet::tr_skin);
    type.field("skinLookDir", &bullet::skinLookDir);
    type.field("pre_ef_tail", &bullet::pre_ef_tail);
    type.field("pre_spawn_tail", &bullet::pre_spawn_tail);
    type.field("ef_tail_scale", &bullet::ef_tail_scale);
    type.field("ef_tail_delay", &bullet::ef_tail_delay);
    type.field("pre_ef_hit", &bullet::pre_ef_hit);
    type.field("sound_hit", &bullet::sound_hit);
    type.field("hitSoundDelay", &bullet::hitSoundDelay);
    type.field("pre_spawnWhenDestroy", &bullet::pre_spawnWhenDestroy);
}
ENGINE_COMPONENT(bullet);

void bullet::on_create() {
    destroyTimer =
        bl_destroyTimer ? engine::rng().real(destroyTimeRange.x, destroyTimeRange.y) : longestFlight;
}

void bullet::setup(const murko::dmg& hit, int side, Vec2 direction, Ref<Object> target) {
    setup(hit, side);
    // A zero direction would leave it hanging in place, so a random one is drawn until it is not
    // zero.
    dir = normalized(direction);
    while (dir == Vec2{}) dir = normalized(engine::rng().in_unit_circle());
    // A team with no victim layers keeps the mask of the template.
    if (const LayerMask victims = victimLayers(); victims != LayerMask{}) {
        layer_physics = victims | gameUtil::layer_block | gameUtil::layer_deco;
    }
    object().set_position(position() + flightHeight);
    if (bl_direct) strike(target);
    checkAngle();
}

void bullet::strike(Ref<Object> target) {
    playHitSound();
    if (target) {
        if (pre_ef_hit) engine::instantiate(pre_ef_hit, target->position() + flightHeight);
        _dmg.dir = dir;
        deliver(*target);
    }
    destroy();
}

void bullet::on_frame() {
    if (gameUtil::physicsTimeScale() <= 0) return;
    // Speed and lifetime are counted in steps, 60 to the second, so a game held to 30 frames takes
    // two per frame. The bl_death() test stops the second when the first has ended the flight.
    const int steps = engine::time().target_frame_rate <= 30 ? 2 : 1;
    for (int i = 0; i < steps && !bl_death(); ++i) {
        if (!bl_direct) step();
        // Even a direct bullet that nobody set up must give the turn back.
        runDown();
    }
}

void bullet::step() {
    if (hitSoundTimer > 0) hitSoundTimer -= engine::time().delta;
    leaveTail();

    // At speed 6 a step is 0.12 units, so 60 of them cover 7.2 units in a second. The casts look a
    // full stride ahead even when the time scale shortens the move itself.
    const float stride = speed * 0.02f * (bl_fuel && bl_speedByFuel ? fuel : 1);
    const Vec2 from = position().xy();
    const engine::Hit contact =
        engine::physics().circle_cast(from + dir * radius * 0.5f, radius, dir, stride, layer_physics);
    // Comparing with the previous step makes a long overlap count as one hit. After a step that
    // met something else, the same object can be hit again.
    const bool isNew = contact && contact.object != checkedGbj.get();
    checkedGbj = contact.object;
    const bool settled = isNew && touch(contact);

    // A bounce may have turned it straight at another wall.
    const engine::Hit ahead = engine::physics().raycast(from, dir, stride + radius, layer_physics);
    // A rock that gave way can still lie on this ray, and settled keeps it from also acting as a
    // wall. The ray also catches a block that the circle goes on touching, for which touch() is
    // not called again.
    if (ahead && !settled && ahead.object->tag() == "block") meetWall(ahead.normal);

    object().set_position(position() + normalized(dir) * stride * gameUtil::physicsTimeScale());
    checkAngle();
}

// With scale 1 a timer of 1.5 lasts about 90 steps, and a fuel of 1 losing 0.01 a step about 100,
// so with the default numbers the timer runs out first.
void bullet::runDown() {
    const float scale = gameUtil::physicsTimeScale();
    if (bl_speedByFuel) fuel -= reduceFuelPerTick * scale;
    destroyTimer -= scale / stepsPerSecond;
    if (destroyTimer <= 0 || (bl_speedByFuel && fuel <= 0)) destroy();
}

void bullet::leaveTail() {
    if (!pre_ef_tail && !pre_spawn_tail) return;
    if (ef_tail_timer > 0) ef_tail_timer -= engine::time().delta;
    if (ef_tail_timer > 0) return;
    // Adding the delay, instead of setting it, carries the overshoot along: with a delay of 0.1 a
    // timer at -0.006 becomes 0.094, which keeps the average spacing at 0.1.
    ef_tail_timer += ef_tail_delay;
    if (pre_ef_tail) {
        Object& puff =
            engine::instantiate(pre_ef_tail, position(), Quat::about_z(engine::rng().real(0, 360)));
        puff.set_local_scale(Vec3::all(ef_tail_scale));
    }
    leaveBehind(pre_spawn_tail);
}

bool bullet::touch(const engine::Hit& contact) {
    if (pre_ef_hit) engine::instantiate(pre_ef_hit, Vec3(contact.point));
    if (hitSoundTimer <= 0) {
        hitSoundTimer = hitSoundDelay;
        playHitSound();
    }
    // Stored before any bounce, so the victim gets the direction in which the bullet came.
    _dmg.dir = dir;

    const std::string tag = contact.object->tag();
    if (tag == "block" || tag == "frameBlock") return hitBlock(contact);
    if (tag == "hero") hitHero(contact);
    if (tag == "enemy") hitEnemy(contact);
    if (tag == "deco" && affectDmg) contact.object->send("use");
    return false;
}

void bullet::hitHero(const engine::Hit& contact) {
    deliver(*contact.object);
    if (bl_removeWhenHitUnit) {
        destroy();
    } else if (bl_reflection && !bl_canRushEnemy) {
        dir = reflect(dir, contact.normal);
    }
}

void bullet::hitEnemy(const engine::Hit& contact) {
    ++hitEvent_count;
    ++hitEnemyEvent_count;
    if (bl_makeEvent) {
        gameUtil::event_OnHit(object(), *contact.object, hitEvent_count);
        gameUtil::event_OnHitEnemy(object(), *contact.object, hitEnemyEvent_count);
    }
    deliver(*contact.object);
    // The count goes down only with bl_removeWhenHitUnit: at 3, the third monster brings it to 0
    // and ends the flight.
    if (bl_removeWhenHitUnit && --hitEnemyCount <= 0) destroy();
    if (bl_reflection && !bl_canRushEnemy) dir = reflect(dir, contact.normal);
}

bool bullet::hitBlock(const engine::Hit& contact) {
    ++hitEvent_count;
    ++hitBlockEvent_count;
    if (bl_makeEvent) {
        gameUtil::event_OnHit(object(), *contact.object, hitEvent_count);
        gameUtil::event_OnHitBlock(object(), *contact.object, hitBlockEvent_count);
    }

    // What has no block component, a door, or a hard rock without bl_destroyHardBlock acts as a
    // wall. The hard rock still takes the blow below when affectDmg is set.
    block* struck = contact.object->get<block>();
    const bool takesDamage = struck && !struck->isDoor;
    const bool givesWay = takesDamage && (!struck->isHard || bl_destroyHardBlock);
    if (!givesWay) {
        meetWall(contact.normal);
    } else if (bl_canRushBlock) {
        struck->destroy();
    } else if (bl_reflection) {
        dir = reflect(dir, contact.normal);
    } else {
        destroy();
    }
    if (takesDamage && affectDmg) struck->getDmg(_dmg);
    return givesWay;
}

void bullet::meetWall(Vec2 normal) {
    if (bl_reflection) {
        dir = reflect(dir, normal);
    } else if (bl_removeWhenHitBlock) {
        destroy();
    }
}

void bullet::deliver(Object& victim) {
    if (affectDmg) victim.send("getDmg", _dmg);
}

void bullet::playHitSound() {
    if (!sound_hit) return;
    auto& speaker = object().get_or_add<engine::AudioSource>();
    if (const Ref<gameUtil> util = gameUtil::instance()) speaker.group = util->amg;
    speaker.play_one_shot(sound_hit);
}

void bullet::checkAngle() {
    if (tr_skin && skinLookDir == en_skinLookDir::head) tr_skin->set_rotation(Quat::about_z(angle()));
}

void bullet::destroy() {
    // Skills answer the end of a shot before the death flag is stored, so that flag cannot guard this.
    if (std::exchange(_dying, true)) return;
    // on_frame() stops stepping once this is set, while the object stays for fadeTime seconds with
    // its skin off.
    set_bl_death(true);
    object().set_tag("Finish");
    leaveBehind(pre_spawnWhenDestroy);
    if (tr_skin) tr_skin->set_active(false);
    object().destroy_after(fadeTime);
}

Routine bullet::co_dying(float delay) {
    co_await engine::seconds(delay);
    destroy();
}

}  // namespace murko
