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
    // sleeps, as instantiating it at its place would, and all wake together. Its place below the fog is
    // what the fog's frame makes of its column, of its row and of the floor's depth, each worked out once,
    // added up as the frame's own product adds them.
    Object& fogs = *box_veil;
    const Vec3 origin = fogs.position();
    const engine::Mat4 toFog = fogs.world_matrix().affine_inverse();
    const engine::Quat flat = engine::normalized(fogs.rotation().inverse() * engine::Quat{});
    const Vec3 depth = toFog.column(2) * (origin.z + 0.0f);
    std::array<Vec3, maxCy + 3> rows;
    for (int y = -1; y <= maxCy + 1; ++y)
        rows[static_cast<size_t>(y + 1)] = toFog.column(1) * (origin.y + cellToPos({0, y}).y);
    std::vector<Object*> made;
    made.reserve(veilCount);
    for (int x = -1; x <= maxCx + 1; ++x) {
        const Vec3 column = toFog.column(0) * (origin.x + cellToPos({x, 0}).x);
        for (int y = -1; y <= maxCy + 1; ++y) {
            Object& fog = engine::instantiate_dormant(pre_veil, &fogs);
            fog.set_local_position(column + rows[static_cast<size_t>(y + 1)] + depth + toFog.column(3));
            fog.set_local_rotation(flat);
            made.push_back(&fog);
            if (const Cell cell{x, y}; inGrid(cell)) stateOf(cell).fog = fog.get<veil>();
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
