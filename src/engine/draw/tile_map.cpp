#include "engine/draw/tile_map.h"

#include <cstring>
#include <utility>

#include "engine/content/type.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"

namespace engine {

void Tile::describe(Type<Tile>& type) {
    type.field("sprite", &Tile::sprite);
    type.field("object", &Tile::object);
    type.field("color", &Tile::color);
    type.field("scale", &Tile::scale);
}

void TileMap::describe(Type<TileMap>& type) {
    type.base<Drawable>();
    type.field("cell_size", &TileMap::cell_size);
}
ENGINE_COMPONENT(TileMap);

namespace {

// How far the grid reaches past a cell that it has to grow for, so that a floor laid cell by cell grows it a
// few times rather than once a row.
constexpr int grid_margin = 8;

bool inside(Vec2i at, Vec2i size) { return at.x >= 0 && at.y >= 0 && at.x < size.x && at.y < size.y; }

size_t index_in(Vec2i at, Vec2i size) {
    return static_cast<size_t>(at.x) * static_cast<size_t>(size.y) + static_cast<size_t>(at.y);
}

/// The span of `size` from `first`, widened to hold `wanted`, with the margin on the side that it grew to.
std::pair<int, int> widened(int first, int size, int wanted) {
    if (size == 0) return {wanted, 1};
    const int low = wanted < first ? wanted - grid_margin : first;
    const int high = wanted >= first + size ? wanted + grid_margin + 1 : first + size;
    return {low, high - low};
}

}  // namespace

const TileMap::Cell* TileMap::find(Vec2i cell) const {
    const Vec2i at = cell - _first;
    if (!inside(at, _size)) return nullptr;
    const std::int32_t held = _grid[index_in(at, _size)];
    return held < 0 ? nullptr : &_held[static_cast<size_t>(held)];
}

Vec2i TileMap::at_of(size_t index) const {
    const auto rows = static_cast<size_t>(_size.y);
    return _first + Vec2i{static_cast<int>(index / rows), static_cast<int>(index % rows)};
}

std::int32_t& TileMap::reach(Vec2i cell) {
    if (!inside(cell - _first, _size)) {
        const auto [first_x, size_x] = widened(_first.x, _size.x, cell.x);
        const auto [first_y, size_y] = widened(_first.y, _size.y, cell.y);
        const Vec2i first{first_x, first_y}, size{size_x, size_y};
        std::vector<std::int32_t> grid(static_cast<size_t>(size.x) * static_cast<size_t>(size.y), -1);
        for (size_t index = 0; index < _grid.size(); ++index) {
            if (_grid[index] >= 0) grid[index_in(at_of(index) - first, size)] = _grid[index];
        }
        _grid = std::move(grid);
        _first = first;
        _size = size;
    }
    return _grid[index_in(cell - _first, _size)];
}

void TileMap::set_tile(Vec2i cell, const Tile& tile) {
    clear_tile(cell);
    if (!tile) return;
    Ref<Object> created;
    if (tile.object) created = &place(tile.object, cell);
    // Reached only now: what the new object did as it woke may have grown the grid.
    std::int32_t& held = reach(cell);
    if (held < 0) {
        if (_unused.empty()) {
            held = static_cast<std::int32_t>(_held.size());
            _held.emplace_back();
        } else {
            held = _unused.back();
            _unused.pop_back();
        }
    }
    // Assigned in place: a floor sets some thousands of tiles, and a whole cell made to be moved in copies
    // the tile's handles twice.
    Cell& taking = _held[static_cast<size_t>(held)];
    taking.tile = tile;
    taking.object = created;
}

TileMap::Frame& TileMap::frame() {
    if (!_frame_known) {
        _frame.world = object().world_matrix();
        _frame.inverse = _frame.world.affine_inverse();
        _frame.rotation = object().rotation();
        _frame.turned_known = false;
        _frame_known = _watching;
    }
    return _frame;
}

// The steps of instantiating it at `to_world(cell)` with the map's rotation, in their order, so that the tile
// gets the place, the rotation and the calls that instantiating it would give.
Object& TileMap::place(const Template& from, Vec2i cell) {
    Frame& map = frame();
    // A map lays the same few templates over and over, most of them unturned: the turn in the map is
    // worked out again only for a template turned otherwise, to the bit, than the last one.
    const Quat own = from.prototype().local_rotation();
    if (!map.turned_known || std::memcmp(&own, &map.turned_from, sizeof own) != 0) {
        const Quat rotation = map.rotation * own;
        map.turned = normalized(map.rotation.inverse() * rotation);
        map.turned_from = own;
        map.turned_known = true;
    }
    Object& made = instantiate_dormant(from, &object());
    made.set_local_position(map.inverse.point(map.world.point(to_vec2(cell) * cell_size)));
    made.set_local_rotation(map.turned);
    Object* const tree[] = {&made};
    awaken(tree);
    return made;
}

void TileMap::clear_tile(Vec2i cell) {
    const Vec2i at = cell - _first;
    if (!inside(at, _size)) return;
    std::int32_t& held = _grid[index_in(at, _size)];
    if (held < 0) return;
    const std::int32_t index = std::exchange(held, -1);
    Cell& leaving = _held[static_cast<size_t>(index)];
    const Ref<Object> created = std::exchange(leaving.object, {});
    leaving.tile = {};
    _unused.push_back(index);
    if (created) created->destroy();
}

void TileMap::clear() {
    // The map is empty before the first of its objects hears that it is destroyed, and they go as one, as
    // the children of one object would.
    std::vector<Object*> created;
    for (std::int32_t& held : _grid) {
        if (held < 0) continue;
        if (const Ref<Object>& made = _held[static_cast<size_t>(std::exchange(held, -1))].object)
            created.push_back(&*made);
    }
    _held.clear();
    _unused.clear();
    app().world().destroy(created);
}

Object* TileMap::object_at(Vec2i cell) const {
    const Cell* held = find(cell);
    return held && held->object ? &*held->object : nullptr;
}

void TileMap::draw(DrawList& list) {
    for (size_t index = 0; index < _grid.size(); ++index) {
        if (_grid[index] < 0) continue;
        const Tile& tile = _held[static_cast<size_t>(_grid[index])].tile;
        if (!tile.sprite) continue;
        const Vec2 center = to_vec2(at_of(index)) * cell_size;
        const Vec2 half = cell_size * (tile.scale / 2);
        list.quad({.texture = tile.sprite->texture.get(), .depth_test = true}, object().world_matrix(),
                  center - half, center + half, tile.sprite->uv, tile.color);
    }
}

}  // namespace engine
