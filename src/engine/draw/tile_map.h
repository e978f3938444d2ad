#pragma once

#include <map>
#include <utility>

#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"

namespace engine {

/// What a cell of a tile map shows: a picture, a copy of a template, or both.
struct Tile {
    static void describe(Type<Tile>& type);
    /// The tile that creates the template at `path`. A missing one is logged and gives an empty tile.
    static Tile load(std::string_view path) { return {.object = Template::load(path)}; }

    Asset<Sprite> sprite;
    Template object;
    Color color;
    float scale = 1;  ///< of the picture, in cells

    explicit operator bool() const { return sprite || object; }
};

/// A grid of tiles in its object's xy plane. Cell (0, 0) is centred on the object.
class TileMap final : public Drawable {
public:
    static void describe(Type<TileMap>& type);

    Vec2 cell_size{0.25f, 0.25f};

    /// Replaces what the cell held; an empty tile clears it. The tile's object is created at once, as a
    /// child.
    void set_tile(Vec2i cell, const Tile& tile);
    void clear_tile(Vec2i cell);
    void clear();
    bool has_tile(Vec2i cell) const { return _cells.contains({cell.x, cell.y}); }
    /// What the cell's tile created, or null.
    Object* object_at(Vec2i cell) const;

    void draw(DrawList& list) override;

private:
    struct Cell {
        Tile tile;
        Ref<Object> object;
    };

    std::map<std::pair<int, int>, Cell> _cells;
};

}  // namespace engine
