// Sight spreads over open floor and stops at blocks. What it has revealed stays so until the next floor.
#include <algorithm>
#include <array>
#include <span>
#include <utility>
#include <vector>

#include "record/verse.h"
#include "run/floor/map.h"
#include "run/floor/neighbours.h"
#include "run/floor/veil.h"
#include "units/hero/hero.h"
#include "units/monsters/enemy.h"

namespace murko {
namespace {

bool letsSightThrough(int code) {
    return code == map::BLOCKCODE_NONE || code == map::BLOCKCODE_START || code == map::BLOCKCODE_END ||
           code == map::BLOCKCODE_BOSS;
}

}  // namespace

void map::createVeils() {
    // One cell more on every side, which nothing ever reveals: veilCount in all. Each is placed while it
    // sleeps, as instantiating it at its place would, with the fog's frame worked out once, and all wake
    // together.
    const Vec3 origin = box_veil->position();
    const engine::Mat4 toFog = box_veil->world_matrix().affine_inverse();
    const engine::Quat flat = engine::normalized(box_veil->rotation().inverse() * engine::Quat{});
    std::vector<Object*> made;
    made.reserve(veilCount);
    for (int x = -1; x <= maxCx + 1; ++x) {
        for (int y = -1; y <= maxCy + 1; ++y) {
            const Cell cell{x, y};
            Object& fog = engine::instantiate_dormant(pre_veil, &*box_veil);
            fog.set_local_position(toFog.point(origin + cellToPos(cell)));
            fog.set_local_rotation(flat);
            made.push_back(&fog);
            if (verse::isValidCell(cell)) stateOf(cell).fog = fog.get<veil>();
        }
    }
    engine::awaken(made);
}

// A covered cell's fog is on already: it is turned off only as the cell is revealed.
void map::coverAll() {
    for (cell_state& state : _cells) {
        if (!std::exchange(state.covered, true) && state.fog) state.fog->on();
    }
}

bool map::cellIsVeil(Cell cell) const { return !inGrid(cell) || _cells[indexOf(cell)].covered; }

void map::checkVeil_fromHero() {
    engine::log("checkVeil_fromHero");
    checkVeil(posToCell(hero::instance()->position().xy()), true);
}

void map::checkVeil(Cell cell, bool fullCheck) {
    if (fullCheck) {
        for (cell_state& state : _cells) state.visited = false;
    }
    checkVeil_loop(cell, true);
    checkEnemyVeil();
}

void map::checkVeil_loop(Cell cell, bool forcedUnveil) {
    if (!inGrid(cell) || (stateOf(cell).visited && !forcedUnveil)) return;
    unveilCell(cell, true);
    if (!forcedUnveil && !letsSightThrough(codeAt(cell))) return;
    eachNeighbour(cell, near4Offsets, [this](Cell side) { checkVeil_loop(side, false); });
    eachNeighbour(cell, diagonal4Offsets, [this](Cell corner) { unveilCell(corner, false); });
}

void map::unveilCell(Cell cell, bool check) {
    if (!inGrid(cell)) return;
    cell_state& state = stateOf(cell);
    state.visited = state.visited || check;
    if (std::exchange(state.covered, false)) {
        if (state.fog) state.fog->off();
        const Object* tile = tilemap_block->object_at(cell - Cell{cx, cy});
        if (TileGbj* look = tile ? tile->get<TileGbj>() : nullptr) look->setVisible(true);
    }
    if (isEmpty(cell)) return;
    // A copy, because a receiver may put something on the cell; the sight passes most cells several
    // times, and most hold a thing or two, so a few are copied without allocating.
    constexpr size_t few = 8;
    std::array<Ref<Object>, few> inPlace;
    std::vector<Ref<Object>> many;
    std::span<const Ref<Object>> receivers;
    if (state.placed.size() <= few) {
        std::ranges::copy(state.placed, inPlace.begin());
        receivers = std::span(inPlace).first(state.placed.size());
    } else {
        many = state.placed;
        receivers = many;
    }
    for (const Ref<Object>& placed : receivers) {
        if (placed) placed->send("unveil");
    }
}

void map::checkEnemyVeil() {
    for (const Object* found : engine::find_all_with_tag("enemy")) {
        enemy* monster = found->get<enemy>();
        if (monster && !cellIsVeil(found->position().xy())) monster->set_bl_veil(false);
    }
}

}  // namespace murko
