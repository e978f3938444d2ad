/*
 * Reads the scene into a Survey and works out the cost of travel between cells. Survey::take sorts
 * objects into foes, marks, events, hazards and loot, with positions copied and objects held by
 * plain pointer. Distances searches outward from the goal with Dijkstra's method, so one pass
 * prices the whole floor, and route then walks downhill from any start. The flights in best_shot
 * ask both many times a turn, so the scene is read once and not per question.
 */
#include "playtest/bot/survey.h"

#include <algorithm>
#include <queue>

#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "equipment/equip.h"
#include "record/verse.h"
#include "run/events/incident.h"
#include "run/floor/block.h"
#include "run/gameUtil.h"
#include "run/pickups/item.h"
#include "run/traps/trap.h"
#include "run/traps/trap_bomb.h"
#include "units/hero/hero.h"
#include "units/monsters/moving_attacks.h"

namespace playtest {
namespace {

using namespace murko;

// Both the price of a cell not reached and the toll of a hard wall. A way through such a wall is
// thus never cheaper than no way, and the search does not enter it.
constexpr float far_away = 1e4f;
constexpr float hazard_radius = 0.14f;
constexpr float shot_line_length = 6;  // the arrow that announces a shot is shorter than its flight
constexpr float mark_margin = 0.14f;
constexpr float ticks_per_unit_walked = 55;
constexpr Cell sides[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

Vec2 place(const Object& object) { return object.position().xy(); }
float share(int value, int maximum) { return static_cast<float>(value) / static_cast<float>(maximum); }

float worth_of(const Object& pickup, const Survey& survey) {
    // Worth grows with need: at half health a heart is worth 35 cells. A worth of 0 keeps the
    // pickup out of the survey.
    if (pickup.get<heart>())
        return hero::instance()->bl_canGetHp && survey.health < 0.85f ? 70 * (1 - survey.health) : 0;
    if (pickup.get<item_energy>()) return survey.stamina < 0.9f ? 60 * (1 - survey.stamina) : 0;
    if (pickup.get<equip>()) return 25;
    return pickup.get<item>() ? 50 : 0;
}

void add_marks(const Object& top, std::vector<Survey::Mark>& marks) {
    for (const auto* paint : top.get_all_below<engine::SpriteRenderer>()) {
        if (!paint->enabled() || !paint->sprite.path().starts_with("sprite/mark/")) continue;
        // The picture's rectangle in its own space, with the pivot at the origin: a size of 2 by 4
        // and a pivot of (0.5, 0) give (-1, 0) to (1, 4).
        Vec2 low = -(paint->size * paint->pivot), high = low + paint->size;
        if (paint->sprite.name() == "arrow") high.y = shot_line_length;
        const Vec3 scale = paint->object().world_scale();
        // The area is in local units, so a margin in world units is divided by the scale: at a
        // scale of 2, 0.14 becomes 0.07.
        const Vec2 margin{mark_margin / scale.x, mark_margin / scale.y};
        // A pivot at half the height marks a round area; others are tested as rectangles.
        marks.push_back({paint->object().world_matrix().affine_inverse(),
                         engine::Rect::between(low - margin, high + margin), paint->pivot.y == 0.5f});
    }
}

Survey::Threat blow_of(const enemy& monster) {
    const auto* attack = monster.get<nse::verb_moveAtk>();
    if (!attack) return {};
    // The foe walks before it strikes, so its reach is the walk plus the range of the attack. At a
    // speed of 2, 110 ticks add 4 units.
    const float walk = monster.moveSpeed() * attack->target_moveTick / ticks_per_unit_walked;
    return {walk + attack->atkRange, attack->dmgAmount() * static_cast<float>(attack->shotNum)};
}

Survey::Threat aimed_shot_of(const enemy& monster) {
    const auto* attack = monster.get<nse::verb_aimAtk>();
    // An empty Threat has a reach of 0, and no distance is below that, so it does no harm in
    // Flight::harm_from.
    if (!attack || attack->aimCount == 0) return {};
    return {attack->atkRange, attack->dmgAmount() * static_cast<float>(attack->shotNum)};
}

void add_foe(Object& object, Survey& survey) {
    // The object must carry an enemy, which is used here without a test; take passes what is
    // tagged as one.
    const enemy& monster = *object.get<enemy>();
    if (monster.bl_death()) return;
    const auto* body = object.get<engine::CircleCollider>();
    survey.foes.push_back({&object, place(object), normalized(monster.dir),
                           body ? body->radius() * object.world_scale().x : enemy::collSize,
                           static_cast<float>(monster.hp()), monster.alert(), monster.bl_veil(),
                           monster.isBoss(), blow_of(monster), aimed_shot_of(monster)});
    add_marks(object, survey.marks);
}

void add_thing(Object& object, Survey& survey) {
    if (!object.active()) return;
    const trap* snare = object.get<trap>();
    // The first matching kind wins. A trap that hurts only monsters is no hazard and falls through
    // to the test for items.
    if (object.source().path().starts_with("object/mark/")) {
        add_marks(object, survey.marks);
    } else if (const auto* event = object.get<incident>()) {
        if (event->isActive) survey.events.push_back(&object);
    } else if (object.get<trap_bomb>() || (snare && snare->team != dmgObj::hurts_monsters)) {
        survey.hazards.push_back({place(object), hazard_radius});
    } else if (object.tag() == "item") {
        if (const float worth = worth_of(object, survey); worth > 0)
            survey.loot.push_back({&object, place(object), worth});
    }
}

/// What it costs to enter the cell.
float toll(const map& floor, Cell cell) {
    const Ref<Object> occupant = floor.blockAt(cell);
    const block* wall = occupant ? occupant->get<block>() : nullptr;
    // Doors and destroyed blocks cost as much as open ground. A rock costs 6, so the way leads
    // through it when going round takes more than 5 extra cells.
    if (!wall || wall->isDoor || wall->isDestroyed) return 1;
    return wall->isHard ? far_away : 1 + Distances::rock_toll;
}

}  // namespace

Survey Survey::take() {
    const murko::hero& player = *murko::hero::instance();
    const map& floor = *map::instance();
    Survey survey;
    survey.hero = place(player.object());
    survey.exit = map::cellToPos(floor.cell_end);
    // Health and stamina must be set before add_thing runs, because worth_of prices hearts and
    // energy by them.
    survey.health = share(player.hp(), player.maxHp);
    survey.stamina = share(player.stemina(), player.maxStemina);
    for (Object* monster : engine::find_all_with_tag("enemy")) add_foe(*monster, survey);
    for (Object* thing : engine::scene_roots()) add_thing(*thing, survey);
    for (const Ref<Object>& box : {floor.box_item, floor.box_enemy}) {
        for (Object* thing : box->children_view()) add_thing(*thing, survey);
    }
    return survey;
}

bool Survey::Mark::covers(Vec2 point) const {
    // The point is moved into the mark's own space, so a turned or stretched mark needs no special
    // case.
    const Vec2 local = to_local.point(Vec3(point)).xy();
    return round ? distance(local, area.center()) < area.width / 2 : area.contains(local);
}

bool Survey::marked(Vec2 point) const {
    return std::ranges::any_of(marks, [&](const Mark& mark) { return mark.covers(point); });
}

bool Survey::hazard_between(Vec2 from, Vec2 to, float margin) const {
    return std::ranges::any_of(hazards, [&](const Hazard& hazard) {
        return distance_to_segment(hazard.at, from, to) < hazard.radius + margin;
    });
}

Distances::Distances(const map& floor, Vec2 goal) {
    for (auto& column : _cells) column.fill(far_away);
    const Cell start = map::posToCell(goal);
    // A goal off the floor leaves every cell at far_away, so reaches is false everywhere. The test
    // also guards the writing form of at, which does not check its index.
    if (!verse::isValidCell(start)) return;

    using Open = std::tuple<float, int, int>;
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    open.emplace(at(start) = 0, start.x, start.y);
    while (!open.empty()) {
        const auto [cost, x, y] = open.top();
        open.pop();
        for (const Cell side : sides) {
            const Cell next = Cell{x, y} + side;
            if (!verse::isValidCell(next)) continue;
            // A cell may be queued again at a lower cost. Its older entry stays in the queue and
            // does nothing when popped, as it can improve no neighbour.
            if (const float total = cost + toll(floor, next); total < at(next))
                open.emplace(at(next) = total, next.x, next.y);
        }
    }
}

float Distances::at(Cell cell) const {
    // Off the floor counts as out of reach, so from and route may ask about any point or
    // neighbour.
    return verse::isValidCell(cell) ? _cells[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)]
                                    : far_away;
}

float Distances::from(Vec2 point) const { return at(map::posToCell(point)); }
bool Distances::reaches(Vec2 point) const { return from(point) < far_away; }

std::vector<Cell> Distances::route(Vec2 start) const {
    std::vector<Cell> cells;
    for (Cell cell = map::posToCell(start);;) {
        const Cell next = cell + std::ranges::min(sides, {}, [&](Cell side) { return at(cell + side); });
        // Each step must be strictly cheaper, which ends the walk at the goal and rules out
        // circles. The start is not in the list, so a route from the goal itself is empty.
        if (at(next) >= at(cell)) return cells;
        cells.push_back(cell = next);
    }
}

float distance_to_segment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 span = to - from;
    // The floor of 1e-9 keeps a segment of no length from dividing by zero; the result is then the
    // distance to its one point.
    const float along = dot(point - from, span) / std::max(dot(span, span), 1e-9f);
    return distance(point, from + span * engine::clamp(along, 0.0f, 1.0f));
}

bool is_rock(const Object& object) {
    const block* wall = object.get<block>();
    return wall && !wall->isHard && !wall->isDoor;
}

}  // namespace playtest
