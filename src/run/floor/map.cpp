// The grid itself: what stands on each cell, and what is registered there.
#include "run/floor/map.h"

#include <chrono>
#include <stdexcept>

#include "engine/content/type.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/nav/nav_grid.h"
#include "record/core.h"
#include "record/verse.h"
#include "run/floor/block.h"
#include "run/floor/layout.h"
#include "run/game.h"
#include "units/effects/ef_text.h"
#include "units/monsters/enemy.h"

namespace murko {
namespace {

// This cell lies at the world's origin, and both tilemaps count their cells from it.
constexpr Cell centre{map::cx, map::cy};

void destroyChildren(const Object& parent) {
    // Works on a copy of the list, so destroying a child cannot disturb the loop.
    const std::vector<Object*> children = parent.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->destroy();
}

}  // namespace

void map::describe(Type<map>& type) {
    type.field("bl_designMode", &map::bl_designMode);
    type.field("bl_needScan", &map::bl_needScan);
    type.field("box_block", &map::box_block);
    type.field("box_item", &map::box_item);
    type.field("box_enemy", &map::box_enemy);
    type.field("box_veil", &map::box_veil);
    type.field("Astar", &map::Astar);
    type.field("tilemap_block", &map::tilemap_block);
    type.field("tilemap_sdw", &map::tilemap_sdw);
    type.field("sr_bottom", &map::sr_bottom);
    type.field("ar_pre_block", &map::ar_pre_block);
    type.field("ar_pre_incident", &map::ar_pre_incident);
    type.field("pre_sdw", &map::pre_sdw);
    type.field("pre_veil", &map::pre_veil);
    type.field("pre_entrance", &map::pre_entrance);
    type.field("pre_exit", &map::pre_exit);
    type.field("pre_trap_spear", &map::pre_trap_spear);
    type.field("pre_trap_bomb", &map::pre_trap_bomb);
    type.field("pre_heart", &map::pre_heart);
    type.field("pre_energy", &map::pre_energy);
    type.field("pre_chest", &map::pre_chest);
    type.field("pre_barrel", &map::pre_barrel);
}
ENGINE_COMPONENT(map);

void map::on_create() {
    become_instance();
    resetAll();
    // Taken off again in on_disable().
    game::OnTurnChanged.add(*this, &map::Game_OnTurnChanged);
}

void map::on_start() {
    if (bl_designMode) {
        resetAll();
        loadResources();
    } else {
        loadBossResources();
        createVeils();
    }
}

// A block or tile takes some microseconds to copy; a floor needs some hundreds of each.
void map::on_frame() {
    // The share of one frame. Where the app does not spread its work by time, a fixed number of
    // copies takes its place, so that the share does not hang on the speed of the machine.
    constexpr auto slice = std::chrono::microseconds(250);
    constexpr int copiesOnFixedClock = 32;
    if (_sparesReady || game::bl_lastFloor()) return;
    // Spares are made for the kind of floor that comes next, going by the needs noted for that
    // kind.
    const auto needs = _spareNeeds.find(kindOfFloor(game::offsetCurrentFloor() + 1));
    if (needs == _spareNeeds.end()) {
        // Nothing to go by on this floor: asked again after the next floor change, not every frame.
        _sparesReady = true;
        return;
    }
    const bool timed = engine::app().spreads_work();
    const auto until = std::chrono::steady_clock::now() + slice;
    int made = 0;
    for (const auto& [from, count] : needs->second) {
        while (engine::spare_count(from) < count) {
            // Tested before each copy, so the last one may run a little over the slice. Returning
            // leaves _sparesReady false, and the next frame goes on from spare_count(), with no
            // progress to remember. On the fixed clock, 100 copies from one template take four
            // frames: 32, 32, 32 and 4.
            if (timed ? std::chrono::steady_clock::now() >= until : made == copiesOnFixedClock) return;
            engine::make_spare(from);
            ++made;
        }
    }
    _sparesReady = true;
}

void map::on_disable() { game::OnTurnChanged.remove(*this); }

void map::Game_OnTurnChanged() {
    // The flag is cleared as it is read, so however many changes asked for a scan during a turn,
    // one is made.
    if (std::exchange(bl_needScan, false)) scanAstar();
}

void map::scanAstar() { Astar->rescan(); }

Vec2 map::cellToPos(Cell cell) { return to_vec2(cell - centre) * Vec2{sx, sy}; }

Cell map::posToCell(Vec2 position) {
    // Rounds to the nearest cell centre: 1.4 * sx gives cx + 1. Saturating keeps a far-off
    // position from overflowing, but the cell may still lie outside the grid, so it has to be
    // checked before it is used as an index.
    return {engine::saturating_add(engine::round_to_int(position.x / sx), cx),
            engine::saturating_add(engine::round_to_int(position.y / sy), cy)};
}

void map::setCode(Cell cell, int code) {
    layout::at(ar_mapData, cell) = code;
    // A changed code can open or close a cell, so the kept list of open cells no longer holds.
    _openCellsKept = false;
}

void map::registObj(Object& placed, Cell cell) {
    if (verse::isValidCell(cell)) {
        stateOf(cell).placed.emplace_back(&placed);
        // Placing an object affects this one cell, so the kept list is told of it instead of being
        // given up as in setCode().
        if (_openCellsKept) noteTaken(cell);
    } else {
        engine::log_error("registObj - invalidCell - " + placed.name());
    }
}

void map::registObj(Object& placed) { registObj(placed, posToCell(placed.position().xy())); }

void map::registEnemy(Object& monster) {
    const Ref<game> run = game::instance();
    monster.get<enemy>()->myTurnN = run->totalUnitN();
    run->ar_turnUnit.emplace_back(&monster);
    registObj(monster);
}

bool map::forgetGone(std::vector<Ref<Object>>& placed) {
    // An object that has been destroyed leaves an empty reference behind. The result tells whether
    // anything still stands there.
    std::erase_if(placed, [](const Ref<Object>& entry) { return !entry; });
    return placed.empty();
}

Object* map::spawnBlock(int blockCode, Cell cell, bool changeData) {
    // Works out the frame for this one block. Code that places many can fetch blockFrame() once
    // and pass it to the overload, as long as box_block does not move meanwhile.
    return spawnBlock(blockCode, cell, changeData, blockFrame());
}

map::BlockFrame map::blockFrame() const {
    // toBox takes a world position into the box's space, and flat cancels the box's rotation, so
    // that a block stands upright in the world however the box is turned.
    return {box_block->world_matrix().affine_inverse(),
            engine::normalized(box_block->rotation().inverse() * engine::Quat{})};
}

// Placed as instantiating it at its place in the world would, without working out the frame for each.
Object* map::spawnBlock(int blockCode, Cell cell, bool changeData, const BlockFrame& frame) {
    // Open floor has no object. The code in the grid is left alone too, even with changeData, so
    // clearing a cell is a matter for removeBlock().
    if (blockCode == BLOCKCODE_NONE) return nullptr;
    const auto index = static_cast<size_t>(blockCode);
    const Template& pre = ar_pre_block.at(index);
    if (!pre) throw std::logic_error("use of an empty template");  // as instantiating it would
    // Created dormant, so that position and rotation are set before awaken() brings its components
    // to life.
    Object& made = engine::instantiate_dormant(pre, &*box_block);
    made.set_local_position(frame.toBox.point(Vec3{cellToPos(cell)}));
    made.set_local_rotation(frame.flat);
    Object* const tree[] = {&made};
    engine::awaken(tree);
    registObj(made, cell);
    stateOf(cell).block = &made;
    // block::on_start() asks for the door's direction by this cell, so it has to be set before
    // that runs.
    if (block* piece = made.get<block>()) piece->cell = cell;

    const engine::Tile& tile = ar_pre_tile.at(index);
    tilemap_block->set_tile(cell - centre, tile);
    if (castsShadow(index, tile)) setSdw(cell, true);
    // Without changeData the grid keeps what it holds, which suits building from codes that are in
    // ar_mapData already.
    if (changeData) setCode(cell, blockCode);
    return &made;
}

void map::removeBlock(Cell cell, bool destroyObj, bool removeSdw) {
    // The code changes at once, so the cell counts as open from here on, while its tile stays
    // until the end of the frame.
    setCode(cell, BLOCKCODE_NONE);
    start(co_removeBlock_setTile(cell - centre));
    if (removeSdw) setSdw(cell, false);
    const cell_state& state = stateOf(cell);
    for (const Ref<Object>& trap : state.attached) {
        // Traps fixed to the block are told while its object is still there. Some may be gone
        // already, hence the test.
        if (trap) trap->send("OnBlockDestroy");
    }
    // A door passes false for destroyObj: its object has to stay, to stand there open.
    if (destroyObj && state.block) state.block->destroy();
}

Routine map::co_removeBlock_setTile(Cell tilePos) {
    const Ref<Object> leaving = tilemap_block->object_at(tilePos);
    co_await engine::end_of_frame();
    // If it is gone already, another tile has taken its place.
    if (leaving) tilemap_block->clear_tile(tilePos);
}

bool map::castsShadow(size_t code, const engine::Tile& tile) {
    // Doors are named because they cast a shadow even where their code has no tile.
    return code != BLOCKCODE_NONE && (tile || code == BLOCKCODE_DOOR || code == BLOCKCODE_BOSSDOOR);
}

// The shadow map holds nothing but this one picture, so a shadow already there is the one asked for.
void map::setSdw(Cell cell, bool on) {
    // indexOf() is meant for cells of the grid, so anything outside is turned away before the
    // bitsets are touched.
    if (!inGrid(cell)) {
        engine::log_error(engine::format("setSdw - invalidCell - {0}, {1}", cell.x, cell.y));
        return;
    }
    const size_t index = indexOf(cell);
    // Whatever is asked for, the cell's shadow is now settled and no longer counts as left over
    // from the floor before.
    _shadowsLeft.reset(index);
    // A shadow tile that comes with an object is set anew even where one is there already; a plain
    // picture need not be.
    if (on && !pre_sdw.object && _shaded.test(index)) return;
    tilemap_sdw->set_tile(cell - centre, on ? pre_sdw : engine::Tile{});
    _shaded.set(index, on);
}

void map::dropStrayShadows() {
    for (size_t index = 0; index < cellCount; ++index) {
        // To be called once the new floor's shadows are set. If the old floor shaded A and B and
        // the new one has set A again, B alone is still marked and is cleared here.
        if (_shadowsLeft.test(index)) setSdw(cellAt(index), false);
    }
}

void map::resetAll() { resetAll(false); }

void map::resetAll(bool keepShadows) {
    ar_wall.clear();
    ar_wallDir.clear();
    // What a continued run finds here has just been restored.
    if (bl_designMode || !core::instance() || !core::instance()->bl_continueGame) destroyFloor();
    // Comes after destroyFloor(), which finds the blocks through these references. The placed
    // lists are not cleared here; forgetGone() weeds out entries whose objects are gone.
    for (cell_state& state : _cells) {
        state.block = {};
        state.attached.clear();
    }
    ar_mapData = layout::blank();
    coverAll();
    tilemap_block->clear();
    if (keepShadows) {
        // The old shadows stay drawn and are all marked as left over. setSdw() then unmarks those
        // the new floor uses again, which spares setting the same tiles twice.
        _shadowsLeft = _shaded;
    } else {
        tilemap_sdw->clear();
        _shaded.reset();
        _shadowsLeft.reset();
    }
}

void map::destroyFloor() {
    for (const cell_state& state : _cells) {
        if (state.block) state.block->destroy();
    }
    destroyChildren(*box_item);
    destroyChildren(*box_enemy);
    // Catches what carries these tags outside the two boxes emptied above.
    for (const char* tag : {"bullet", "trap", "mapObj"}) {
        for (Object* stray : engine::find_all_with_tag(tag)) stray->destroy();
    }
    ef_text::clearAll();
}

}  // namespace murko
