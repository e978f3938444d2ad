#pragma once

#include <cstdint>
#include <vector>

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
    bool has_tile(Vec2i cell) const { return find(cell) != nullptr; }
    /// What the cell's tile created, or null.
    Object* object_at(Vec2i cell) const;

    void draw(DrawList& list) override;

private:
    struct Cell {
        Tile tile;
        Ref<Object> object;
    };
    /// The map's place in the world, as placing a tile's object reads it.
    struct Frame {
        Mat4 world, inverse;
        Quat rotation;
        Quat turned_from, turned;  ///< a template's own rotation, and the one that it takes below the map
        bool turned_known = false;
    };

    void on_create() override {
        watch_transform();
        _watching = true;
    }
    void on_moved() override { _frame_known = false; }
    /// Worked out once while the map stays where it is, where each of a floor's hundreds of tiles worked it
    /// out again, twice over for its rotation.
    Frame& frame();
    /// Where instantiating the tile's object at the cell's place in the world would put it, to the bit.
    Object& place(const Template& from, Vec2i cell);

    // Each cell of a grid over the box that the cells held have reached so far, column by column (x, then y),
    // holds the index of its tile among `_held`, or -1; the grid's order is the order in which the map draws
    // and clears them. The box only grows, so a floor built again on the same map finds its cells where they
    // were.
    const Cell* find(Vec2i cell) const;
    std::int32_t& reach(Vec2i cell);
    Vec2i at_of(size_t index) const;

    std::vector<std::int32_t> _grid;
    Vec2i _first{0, 0};  ///< the box's lowest cell
    Vec2i _size{0, 0};
    std::vector<Cell> _held;
    std::vector<std::int32_t> _unused;  ///< of `_held`, by cells cleared one at a time
    Frame _frame;
    bool _frame_known = false;
    bool _watching = false;  ///< from its creation on: before, nothing says when the map moves
};

}  // namespace engine
