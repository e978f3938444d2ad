/*
 * Takes blocks through their life: hits wear a rock down, destroy() removes it or opens a door,
 * and revive() shuts a door again. The map holds the code and shadow of the cell, so both changes
 * are passed on to it. A boss door goes its own way: it keeps its code, puts the hero on the inner
 * side and shuts again after a moment if the boss lives. Two small components beside it clear
 * editor markers and tint the chips of broken rocks.
 */
#include "run/floor/block.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/draw/mesh.h"
#include "engine/draw/particle_system.h"
#include "engine/physics/collider.h"
#include "record/core.h"
#include "record/sound/sound_manager.h"
#include "record/verse.h"
#include "run/floor/map.h"
#include "run/game.h"
#include "units/damage/dmg.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

constexpr float bossDoorShutsAfter = 0.2f;  // seconds
constexpr float breakEffectLasts = 1.5f;

std::optional<Cell> bossDoorAround(const map& floor, Cell cell) {
    // The hero's own cell comes first, then its neighbours, since a hero who opens the door may
    // stand in front of it or already in it.
    if (verse::isValidCell(cell) && floor.codeAt(cell) == map::BLOCKCODE_BOSSDOOR) return cell;
    for (const Cell near : map::findNear8Cell(cell)) {
        if (floor.codeAt(near) == map::BLOCKCODE_BOSSDOOR) return near;
    }
    return std::nullopt;
}

/// The open side of the door that lies toward the boss or, without one, the way the hero faces.
Cell cellBehind(map& floor, Cell door, Vec2 heading) {
    const std::vector<Cell> lairs = floor.getRandomCellsByCode({map::BLOCKCODE_BOSS}, false);
    const Vec2 target =
        game::bl_bossAlive() && !lairs.empty() ? to_vec2(lairs.front()) : to_vec2(door) + normalized(heading);
    std::vector<Cell> sides = map::findNear4Cell(door);
    // Walled sides are no way in. For a door at (5, 5) with (5, 4) and (5, 6) open and the boss at
    // (5, 9), the distances are 5 and 3, so (5, 6) is taken. With no open side the door's own cell
    // is returned.
    std::erase_if(sides, [&](Cell side) { return floor.codeAt(side) != map::BLOCKCODE_NONE; });
    if (sides.empty()) return door;
    return std::ranges::min(sides, {}, [&](Cell side) { return distance(to_vec2(side), target); });
}

}  // namespace

void block::describe(Type<block>& type) {
    type.field("isHard", &block::isHard);
    type.field("isDoor", &block::isDoor);
    type.field("isBossDoor", &block::isBossDoor);
    type.field("maxHp", &block::maxHp);
    type.field("ar_doorSkin", &block::ar_doorSkin);
    type.field("ar_mat", &block::ar_mat);
    type.field("pre_ef_break", &block::pre_ef_break);
    type.message("getDmg", &block::getDmg);
}
ENGINE_COMPONENT(block);

void block::on_create() { _hp = std::max(maxHp, 0); }

void block::on_start() {
    if (!isDoor) return;
    const auto kept = static_cast<size_t>(map::instance()->getConnectDir(cell));
    // The skin that fits the door's direction provides the mesh, and the others are destroyed
    // below.
    mr = ar_doorSkin.at(kept)->get<engine::Mesh>();
    for (size_t i = ar_doorSkin.size(); i-- > 0;) {
        if (i != kept) ar_doorSkin[i]->destroy();
    }
    // The door may have been opened before this ran, when mr was still empty, so its look is
    // brought into line here.
    setOpen(isDestroyed);
}

void block::getDmg(const dmg& hit) {
    if (isDoor || (isHard && !hit.affectHardBlock)) return;
    // A hit costs one point whatever its amount: with a maxHp of 3, a rock takes three hits of 1
    // or three of 50. A hit with neither amount costs nothing.
    if (hit.amount > 0 || hit.amountPer > 0) set_hp(_hp - 1);
    if (_hp <= 0) destroy();
}

void block::destroy() {
    // The flag is set before anything else, so a second call returns at once, and the sound, the
    // effect and onDestroy come once.
    if (std::exchange(isDestroyed, true)) return;
    const Ref<map> floor = map::instance();
    // A rock loses its code, object and shadow, an ordinary door its code alone. A boss door is
    // left out because bossDoorAround() finds it by its code.
    if (!isBossDoor) floor->removeBlock(cell, !isDoor, !isDoor);
    if (isDoor) {
        setOpen(true);
        sound_manager::playOnHub(isBossDoor ? "door_metal0" : "door_wood0");
    } else {
        // The cell picks the sound, with no random draw: (4, 3) gives 7 % 3, which is "break1".
        sound_manager::playOnHub(engine::format("break{0}", (cell.x + cell.y) % 3));
    }
    floor->checkVeil(cell, false);
    if (pre_ef_break) engine::instantiate(pre_ef_break, position()).destroy_after(breakEffectLasts);
    if (isBossDoor) start(co_setHeroToBossFightPos());
    onDestroy.raise();
}

void block::revive() {
    // Lets destroy() work again on this door. The code is not set here, which suits a boss door,
    // whose code destroy() left in place.
    isDestroyed = false;
    setOpen(false);
    map::instance()->setSdw(cell, true);
}

bool block::holdsHero() const {
    if (!isBossDoor || !game::bl_bossFighting()) return false;
    // Points from the door to its inner side. If that is (0, 1), a hero whose y equals the door's
    // or is greater counts as held.
    const Vec2 inward = to_vec2(cellBehind(*map::instance(), cell, {}) - cell);
    return dot(hero::instance()->position().xy() - map::cellToPos(cell), inward) >= 0;
}

void block::setOpen(bool open) {
    // Looked up only here: of the hundreds of blocks on a floor, only doors open and shut.
    if (!coll) coll = get<engine::Collider>();
    if (coll) coll->set_enabled(!open);
    // Rocks have no mr, as on_start() sets it for doors alone.
    if (mr) mr->material = ar_mat.at(open ? 1 : 0);
}

Routine block::co_setHeroToBossFightPos() {
    const Ref<hero> player = hero::instance();
    const auto heroCell = [player] { return map::posToCell(player->position().xy()); };
    const std::optional<Cell> door = bossDoorAround(*map::instance(), heroCell());
    // Worked out before the wait and kept, so that the check afterwards measures against the same
    // side, wherever the hero has gone.
    const Cell inside = door ? cellBehind(*map::instance(), *door, player->dir) : Cell{};
    if (door) player->object().set_position(map::cellToPos(inside));

    co_await engine::seconds(bossDoorShutsAfter);
    // Without a living boss there is no fight to lock the hero into, so the door stays open.
    if (!game::bl_bossAlive()) co_return;
    // A hero that has bounced back out meanwhile would be locked out of the fight for good.
    if (door && dot(to_vec2(heroCell() - *door), to_vec2(inside - *door)) <= 0)
        player->object().set_position(map::cellToPos(inside));
    revive();
}

ENGINE_COMPONENT(block_start);

void block_start::on_start() {
    if (!map::instance() || !map::instance()->bl_designMode) object().destroy();
}

void block_chips::describe(Type<block_chips>& type) { type.field("colors", &block_chips::colors); }
ENGINE_COMPONENT(block_chips);

void block_chips::on_create() {
    const auto found = colors.find(core::data->conceptCode);
    // A concept without an entry keeps the colours the chips came with. Where there is one, each
    // system keeps its own alpha.
    if (found == colors.end()) return;
    for (auto* chips : object().get_all_below<engine::ParticleSystem>())
        chips->start_color = found->second.with_alpha(chips->start_color.a);
}

}  // namespace murko
