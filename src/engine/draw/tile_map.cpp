#include "engine/draw/tile_map.h"

#include "engine/content/type.h"
#include "engine/draw/draw_list.h"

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

void TileMap::set_tile(Vec2i cell, const Tile& tile) {
    clear_tile(cell);
    if (!tile) return;
    Ref<Object> created;
    if (tile.object) {
        const Quat rotation = object().rotation() * tile.object.prototype().local_rotation();
        created =
            &instantiate(tile.object, object().to_world(to_vec2(cell) * cell_size), rotation, &object());
    }
    _cells[{cell.x, cell.y}] = {tile, created};
}

void TileMap::clear_tile(Vec2i cell) {
    const auto removed = _cells.extract({cell.x, cell.y});
    if (removed && removed.mapped().object) removed.mapped().object->destroy();
}

void TileMap::clear() {
    for (const auto& [at, cell] : std::exchange(_cells, {})) {
        if (cell.object) cell.object->destroy();
    }
}

Object* TileMap::object_at(Vec2i cell) const {
    const auto found = _cells.find({cell.x, cell.y});
    return found != _cells.end() && found->second.object ? &*found->second.object : nullptr;
}

void TileMap::draw(DrawList& list) {
    for (const auto& [at, cell] : _cells) {
        const Tile& tile = cell.tile;
        if (!tile.sprite) continue;
        const Vec2 center = to_vec2({at.first, at.second}) * cell_size;
        const Vec2 half = cell_size * (tile.scale / 2);
        list.quad({.texture = tile.sprite->texture.get(), .depth_test = true}, object().world_matrix(),
                  center - half, center + half, tile.sprite->uv, tile.color);
    }
}

}  // namespace engine
