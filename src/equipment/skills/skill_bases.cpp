/*
 * Arms skills, fires their bullets and finds their victims. Use marks a skill active and puts its
 * aura on the hero, and disarming takes the aura off again. A launcher remembers where its source
 * last was, so that a skill can outlast it. A strike zone needs make() before open() or
 * occupants(), which use the detector without checking for it.
 */
#include "equipment/skills/skill_bases.h"

#include "engine/content/type.h"
#include "engine/physics/physics.h"
#include "record/verse.h"
#include "run/gameUtil.h"
#include "units/damage/bullet.h"
#include "units/damage/detector.h"
#include "units/hero/hero.h"
#include "units/monsters/enemy.h"

namespace murko {

void armed_skill::describe(Type<armed_skill>& type) {
    type.base<equip_skill>();
    type.field("pre_aura", &armed_skill::pre_aura);
}

void armed_skill::useSkill() {
    equip_skill::useSkill();
    bl_active = true;
    showAura();
}

void armed_skill::disarm() {
    equip_skill::disarm();
    removeAura();
}

void armed_skill::showAura(float z) {
    // A hero who walked instead of shooting still wears the aura of the last use.
    removeAura();
    gbj_aura = showOnHero(pre_aura, z);
}

void armed_skill::removeAura() {
    // Nothing is there to destroy when a skill is disarmed before its first use.
    if (gbj_aura) gbj_aura->destroy();
}

void bullet_skill::describe(Type<bullet_skill>& type) {
    type.base<armed_skill>();
    type.field("pre_bullet", &bullet_skill::pre_bullet);
}

// Damage is worked out once per shot, here, so shots of the same use can differ if dmg() changes
// between them.
bullet& bullet_skill::fire(Vec2 from, Vec2 direction, Ref<Object> target) const {
    const Ref<bullet> shot = engine::instantiate(pre_bullet, verse::ToVector3(from)).get<bullet>();
    shot->setup(dmg(), dmgObj::hurts_monsters, direction, target);
    return *shot;
}

std::string bullet_skill::bulletDesc(std::string_view key, Vec2 count, const lvRange* range,
                                     read_at level) const {
    return engine::format(gameUtil::getOptionDesc(key), nameDesc(pre_bullet), dmgDesc(range),
                          countDesc(count, range, level));
}

bool launcher::isHero() const { return _source && _source->get<hero>(); }

void launcher::headTo(Vec2 direction) const {
    if (isHero()) _source->get<hero>()->headTo(direction);
}

// Once the source is gone, both values stay as last read. A source without an obj still updates
// the position, but keeps the old facing.
launcher& launcher::follow() {
    if (!_source) return *this;
    _position = floorPos(*_source);
    if (const obj* body = _source->get<obj>()) _facing = body->dir;
    return *this;
}

// Later calls return at once, so one detector serves every strike. It is closed right away and
// stays inactive until open().
void strike_zone::make(const Template& pre_detector, Object& item) {
    if (gbj_detector) return;
    gbj_detector = engine::instantiate(pre_detector, {}, {}, &item);
    close();
}

// Activation comes last, so that the detector never becomes active at the previous strike's place,
// angle or size.
void strike_zone::open(Vec2 position, float angle, Vec2 size) const {
    gbj_detector->set_position(verse::ToVector3(position));
    gbj_detector->set_euler({0, 0, angle});
    gbj_detector->set_local_scale(verse::ToVector3(size, 1));
    gbj_detector->set_active(true);
}

void strike_zone::close() const {
    if (gbj_detector) gbj_detector->set_active(false);
}

std::vector<Ref<Object>> strike_zone::occupants() const { return gbj_detector->get<detector>()->ar_obj(); }

std::vector<Ref<Object>> visibleMonsters(Vec2 from, float radius) {
    std::vector<Ref<Object>> seen;
    for (const engine::Collider* body :
         engine::physics().overlap_circle(from, radius, gameUtil::layer_enemy)) {
        const enemy* monster = body->get<enemy>();
        if (!monster || monster->bl_death()) continue;
        // The line ends at the monster's own position, so one whose collider sticks out from
        // behind a block still counts as hidden.
        if (engine::physics().linecast(from, floorPos(body->object()), gameUtil::layer_block)) continue;
        seen.emplace_back(body->object());
    }
    return seen;
}

Ref<Object> nearestVisibleMonster(Vec2 from, float radius) {
    Ref<Object> nearest;
    float least = 999;
    for (const Ref<Object>& monster : visibleMonsters(from, radius)) {
        const float gap = engine::distance(from, floorPos(*monster));
        // Ties keep the earlier monster: with gaps of 5, 3 and 3, the second is returned. The
        // result is empty if none is seen.
        if (gap >= least) continue;
        nearest = monster;
        least = gap;
    }
    return nearest;
}

Vec2 randomDirection() { return engine::normalized(engine::rng().in_unit_circle()); }

}  // namespace murko
