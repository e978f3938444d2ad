// The shot: the hero flies as a small circle, in fixed steps, until its fuel is spent.
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/physics/physics.h"
#include "record/sound/sound_manager.h"
#include "run/floor/block.h"
#include "run/floor/map.h"
#include "run/game.h"
#include "run/gameUtil.h"
#include "units/camera/heroCam.h"
#include "units/hero/hero.h"
#include "units/monsters/enemy.h"

namespace murko {
namespace {

constexpr float stepPerSpeed = 0.02f;
// At normal time scale a fuel of 1 lasts 100 steps.
constexpr float fuelPerStep = 0.01f;
constexpr float glideFuel = 0.2f;   // below this the hero slows down
constexpr float fuelDregs = 1e-5f;  // what rounding leaves of a tank that should be empty
constexpr float stackPerSpeed = 0.002f;
constexpr float maxStack = 2;
constexpr float probeOffset = 0.01f;
constexpr float blockDamage = 100;
constexpr int unarmedStrikes = 7;
constexpr float bounceShake = 0.18f;  // weaker than any blow's, which it therefore never cuts short

/// Casts from a little ahead, and backs up while the contact is too close to trust.
engine::Hit probe(Vec2 from, Vec2 direction, float length, LayerMask layers) {
    engine::Hit hit;
    // Tries 0.01 ahead, then on the spot, then 0.01 behind. It stops at a miss or at a contact at
    // least one radius away; otherwise the last cast stands, however close.
    for (const float offset : {probeOffset, 0.0f, -probeOffset}) {
        hit = engine::physics().circle_cast(from + normalized(direction) * offset, hero::radius, direction,
                                            length, layers);
        if (!hit || hit.distance >= hero::radius) break;
    }
    return hit;
}

}  // namespace

// Notes on one step, filled in by checkJam and the touch methods and finally carried out by
// advance.
struct hero::Step {
    float length = 0;
    engine::Hit contact;
    bool same = false;      ///< the previous step touched it too
    bool replaced = false;  ///< the contact is the block behind the monster that a jammed hero met first
    bool buried = false;    ///< there is no bouncing out of the frame from here
    bool bounce = false;
};

void hero::set_fuel(float value) { _fuel = std::max(value, 0.0f); }
void hero::set_stack(float value) { _stack = engine::clamp(value, 0.0f, maxStack); }
// Does not halt the hero at once: it leaves at most 0.2 of fuel, a glide of about 20 slowing
// steps.
void hero::breakShot() { _fuel = std::min(_fuel, glideFuel); }

void hero::startShot(Vec2 direction, float shotFuel) {
    bl_startUse = false;
    --leftTurn;
    // The hit counters number the hits within one shot, and unarmed strikes are limited by them.
    hitEvent_count = hitBlockEvent_count = hitEnemyEvent_count = getHitEvent_count = 0;
    OnSkillCombo.raise(skillComboCount());
    if (_hp <= 0) return;

    set_stemina(_stemina - 1);
    dir = direction;
    // In aim mode the hero stays where it is: the attack goes out as an event and the turn ends
    // here, with no fuel set.
    if (bl_aimMode) {
        playAction("attack");
        gameUtil::event_OnAimShot(dir, shotFuel);
        endTurn();
    } else {
        heroCam::instance()->lockCam();
        set_fuel(shotFuel);
        ani()->play(rollState(), 0);
        sound_manager::playOnHub(sound_launch);
        gameUtil::event_OnStartShot(object());
    }
    OnStartShot.raise();
}

// Serves walks as well, hence the stopped routine; the end-of-shot event is raised only when no
// walk is on.
void hero::stopShot() {
    _fuel = 0;
    cor_startTargetMove.stop();
    bl_rush_oneTime = false;
    if (!bl_targetMove) gameUtil::event_OnEndShot(object());
    endTurn();
}

void hero::tickPhysics() {
    if (bl_targetMove) return;
    if (_fuel <= 0) {
        velocity = {};
        // Forgotten between shots, so that the next shot's first contact counts as new even with
        // the same object.
        lastHitGbj = {};
        return;
    }
    // Paused against a monster, it would strike and turn round in every frame.
    const float timeScale = engine::time().scale;
    if (timeScale <= 0) return;

    Step step;
    // At speed 3 a step is 0.06 long; with 0.1 of fuel left, half the glide threshold, it is 0.03.
    step.length = moveSpeed() * stepPerSpeed * timeScale * std::min(_fuel / glideFuel, 1.0f);
    step.contact = probe(position().xy(), dir, step.length, layer_physics);
    checkJam(step);
    if (step.contact) {
        step.same = step.contact.object == lastHitGbj.get();
        touch(step);
    }
    // After a replaced contact the memory stays as it was, so a monster already held there is not
    // counted as a new hit in the next step.
    if (!step.replaced) lastHitGbj = step.contact.object;
    advance(step);

    _fuel -= fuelPerStep * timeScale;
    if (canStack) set_stack(_stack + moveSpeed() * stackPerSpeed * timeScale);
    if (_fuel < fuelDregs) stopShot();
    headTo(dir);
}

void hero::checkJam(Step& step) {
    const Vec2 at = position().xy();
    // A ray of no length asks whether the centre itself lies in something solid. The jam ends
    // later, only once the whole circle is clear.
    step.buried = static_cast<bool>(engine::physics().raycast(at, dir, 0, layer_physics));
    if (step.buried) {
        ++jammCount;
    } else if (isJammed() && !engine::physics().any_in_circle(at, radius, layer_physics)) {
        jammCount = 0;
        map::instance()->checkVeil_fromHero();
    }
}

void hero::touch(Step& step) {
    const std::string& tag = step.contact.object->tag();
    if (tag == "deco") {
        if (!step.same) useDeco(*step.contact.object);
    } else if (tag == "enemy") {
        touchEnemy(step);
    } else if (tag == "block") {
        if (!step.same) touchBlock(step);
    } else if (tag == "frameBlock" && step.buried) {
        // Turns toward the world's origin: from (3, -2) the heading becomes (-3, 2). Its length
        // does not matter, as advance normalizes it.
        dir = -position().xy();
        step.bounce = false;
    } else {
        step.bounce = true;
    }
}

void hero::useDeco(Object& deco) {
    if (deco.active() && !deco.send("use")) engine::log_error(deco.path() + " has no use");
}

void hero::touchEnemy(Step& step) {
    Object& monster = *step.contact.object;
    if (!step.same) {
        if (canEnemyHitCombo) ++enemyHitCombo;
        ++hitEnemyEvent_count;
        ++hitEvent_count;
        gameUtil::event_OnHit(object(), monster, hitEvent_count);
        gameUtil::event_OnHitEnemy(object(), monster, hitEnemyEvent_count);
        ani()->play(rollState());
        gameUtil::ef_hit(step.contact.point);
    }
    if (!canPassEnemy) step.bounce = true;
    // The count was raised above, so the seventh monster hit is the last to be struck bare-handed.
    // With 20 physical damage the blow is 0.4 * 20 + 3 = 11.
    if (weaponTypeN == -1 && hitEnemyEvent_count <= unarmedStrikes) {
        const int amount = gameUtil::floatToFInt(0.4f * static_cast<float>(physicalDmg)) + 3;
        if (enemy* foe = monster.get<enemy>())
            foe->getDmg({.attacker = object(), .amount = static_cast<float>(amount)});
    }
    // The `replaced` test also ends the recursion, as the touch call below could otherwise lead
    // back here.
    if (!isJammed() || step.replaced) return;

    // From inside a monster every cast finds that monster, which would hide the wall beyond it.
    const engine::Hit wall = probe(position().xy(), dir, step.length, gameUtil::layer_block);
    if (!wall) {
        // Nothing blocks the way, so the bounce set above is withdrawn and the hero flies on out
        // of the monster.
        step.bounce = false;
        return;
    }
    step.contact = wall;
    // `buried` makes touch turn the hero inward if the wall is the frame; `same` must be false
    // below, or touch would skip a block.
    step.replaced = step.buried = true;
    step.same = false;
    touch(step);
}

void hero::touchBlock(Step& step) {
    map::instance()->unveilCell(map::posToCell(position().xy()), true);
    if (!isJammed()) ani()->play(rollState(), 0);
    strikeBlock(step);
    gameUtil::ef_hit(step.contact.point);
    // A hero jammed in blocks keeps its course, since bouncing could hold it inside; a wall found
    // beyond a monster may still turn it.
    if (isJammed() && !step.replaced) step.bounce = false;
}

void hero::strikeBlock(Step& step) {
    Object& struck = *step.contact.object;
    block* wall = struck.get<block>();
    if (!wall) {
        step.bounce = true;
        return;
    }
    wall->getDmg({.attacker = object(), .amount = blockDamage, .type = dmg::en_type::direct});
    if (wall->isDoor) {
        // A door that holds the hero turns it back; any other is destroyed and flown through.
        // Neither raises the hit events below.
        if (wall->holdsHero()) {
            step.bounce = true;
        } else {
            wall->destroy();
        }
        return;
    }
    gameUtil::event_OnHit(object(), struck, ++hitEvent_count);
    gameUtil::event_OnHitBlock(object(), struck, ++hitBlockEvent_count);
    // A soft block goes in one strike, whatever damage it took. The hero still bounces off it
    // unless it ploughs, and a hard block turns it back in either case.
    if (!wall->isHard) wall->destroy();
    const bool ploughs = bl_rush_oneTime || bl_rush || bl_deathFireMode;
    if (wall->isHard || !ploughs) step.bounce = true;
}

void hero::advance(const Step& step) {
    const Vec2 at = position().xy();
    if (!step.bounce) {
        velocity = normalized(dir) * step.length;
        object().set_position(at + velocity);
        return;
    }
    // What is left of the step is flown in the new direction: of 0.06, with 0.02 used to reach the
    // contact, 0.04 remains. The floor of 0 is needed because the cast may start ahead of the
    // hero, so the contact can lie beyond the step.
    const float rest = std::max(0.0f, step.length - distance(at, step.contact.centroid));
    dir = engine::reflect(dir, step.contact.normal);
    object().set_position(step.contact.centroid + normalized(dir) * rest);
    // Repeated contact with one object still turns the hero, but without another shake or sound.
    if (step.same) return;
    heroCam::instance()->shake(bounceShake);
    if (!ar_sound_bounce.empty())
        sound_manager::playOnHub(ar_sound_bounce[bounceCount++ % ar_sound_bounce.size()]);
}

}  // namespace murko
