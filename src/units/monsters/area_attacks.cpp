/*
 * Lets monsters mark spots on the floor over one or more turns and strike them on a later one. The
 * shared co_act() counts the marking turns in readyCount and collects spots from pickSpot(), until
 * strikesNow() lets it pass the list to co_strike(). One variant picks open cells anywhere on the
 * map and strikes them one after another; the other picks round the monster and strikes in waves.
 * The marks are separate objects, so they are removed after the strike, on death and on
 * destruction.
 */
#include "units/monsters/area_attacks.h"

#include "engine/content/type.h"
#include "record/verse.h"
#include "run/floor/map.h"
#include "units/damage/boom.h"

namespace murko::nse {
namespace {

/// For what is not an explosion.
constexpr float plainMarkRadius = 0.2f;
constexpr int radialTries = 29;
constexpr float waveShare = 0.34f;
// Seconds.
constexpr float spotInterval = 0.04f, waveInterval = 0.1f;

// The range check must come first, since the cell indexes the map directly.
bool isOpen(Cell cell) {
    if (!verse::isValidCell(cell)) return false;
    return map::instance()->ar_mapData[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)] ==
           map::BLOCKCODE_NONE;
}

}  // namespace

void verb_spots::describe(Type<verb_spots>& type) {
    type.base<verb_dmg>();
    type.field("activeRange", &verb_spots::activeRange);
    type.field("pre_ic", &verb_spots::pre_ic);
    type.field("readyTurn", &verb_spots::readyTurn);
}

void verb_spots::check() {
    // Once marking has begun the distance no longer matters, so a hero who steps away does not
    // call off the strike.
    if (readyCount > 0) return rate(committed);
    rate(activeRange <= 0 || distToHero() <= activeRange ? b_aiScore : -1);
}

// With a readyTurn of 2 and a shotNum of 3, two acts mark up to six spots and the third strikes
// them.
Routine verb_spots::co_act() {
    if (strikesNow()) {
        enemy->headTo(toHero());
        // The list goes by value, so the strike keeps its own copy while it waits, even if
        // ar_target is cleared.
        co_await co_strike(ar_target);
        removeAllTarget();
        readyCount = 0;
        spend();
        co_return;
    }
    ++readyCount;
    for (int i = 0; i < shotNum; ++i) {
        // Finding no spot is allowed: fewer are marked, but the turn still counts.
        if (const std::optional<Vec2> spot = pickSpot()) mark(*spot);
    }
}

void verb_spots::mark(Vec2 spot) {
    ar_target.push_back(spot);
    const boom* blast = pre_bullet.get<boom>();
    Object& marker = engine::instantiate(pre_ic, Vec3(spot));
    marker.set_local_scale(Vec3::all(blast ? blast->radius : plainMarkRadius));
    ar_ic.emplace_back(marker);
}

void verb_spots::removeAllTarget() {
    for (const Ref<Object>& marker : ar_ic) {
        if (marker) marker->destroy();
    }
    ar_ic.clear();
    ar_target.clear();
}

void verb_spots::Enemy_OnDeath() {
    verb_dmg::Enemy_OnDeath();
    removeAllTarget();
}

ENGINE_COMPONENT(verb_multiAreaAtk);

std::optional<Vec2> verb_multiAreaAtk::pickSpot() const {
    const std::vector<Cell> open = map::instance()->getRandomCellsByCode({map::BLOCKCODE_NONE}, false);
    if (open.empty()) return std::nullopt;
    return map::cellToPos(verse::getRandom(open));
}

Routine verb_multiAreaAtk::co_strike(std::vector<Vec2> spots) {
    swing();
    co_await engine::seconds(shotDelay);
    for (const Vec2 spot : spots) {
        co_await engine::seconds(spotInterval);
        spawn(spot);
        try_ef_shot();
    }
}

void verb_multiRadialAtk::describe(Type<verb_multiRadialAtk>& type) {
    type.base<verb_spots>();
    type.field("radialRadiusMinMax", &verb_multiRadialAtk::radialRadiusMinMax);
}
ENGINE_COMPONENT(verb_multiRadialAtk);

// Tries random directions and distances until an open cell turns up. In a cramped place it gives
// up after radialTries rather than looping forever.
std::optional<Vec2> verb_multiRadialAtk::pickSpot() const {
    for (int i = 0; i < radialTries; ++i) {
        const Vec2 direction = normalized(engine::rng().in_unit_circle());
        const Vec2 spot =
            position().xy() + direction * engine::rng().real(radialRadiusMinMax.x, radialRadiusMinMax.y);
        if (isOpen(verse::ToCell(spot))) return spot;
    }
    return std::nullopt;
}

Routine verb_multiRadialAtk::co_strike(std::vector<Vec2> spots) {
    // A share just above a third, rounded up, keeps it to three waves: 9 spots go as 4, 4 and 1,
    // and 3 spots as 2 and 1. An empty list would make the wave 0, but then the loop dividing by
    // it does not run.
    const auto wave = static_cast<size_t>(engine::ceil_to_int(static_cast<float>(spots.size()) * waveShare));
    for (size_t i = 0; i < spots.size(); ++i) {
        if (i % wave == 0) {
            swing();
            co_await engine::seconds(waveInterval);
        }
        spawn(spots[i]);
        try_ef_shot();
    }
}

}  // namespace murko::nse
