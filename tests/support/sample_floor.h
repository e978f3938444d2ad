/*
 * Builds the same scene on each call from YAML held in the code. Templates are registered under
 * sample/ and loaded back, the floor with its camera and two tile maps is instantiated, and one
 * pass over the grid fills it: fog first, then a wall, a rock or now and then a prop. Placement
 * depends on the cell's coordinates and running counts, with no chance in it.
 */
#pragma once

#include "engine/base/build_settings.h"
#include "engine/content/resources.h"
#include "engine/draw/tile_map.h"
#include "engine/scene/application.h"

namespace test {

/// A dungeon floor of 23 by 41 cells under the run's camera: rooms of walls and rocks with their shadows,
/// fog over every cell (the worst case), and 60 props, every sixth with a flame and a light. Needs the cooked
/// sprites.
inline void build_sample_floor() {
    using namespace engine;
    const auto define = [](const std::string& name, const char* yaml) {
        resources().add_file("sample/" + name + ".yaml", yaml);
        return Template::load("sample/" + name);
    };
    const Object& floor = instantiate(define("floor", R"(
SpriteRenderer: {sprite: sprite/fx/square, size: [5.8, 10.3], color: "#2b2838", opaque: true, sorting_layer: ground}
children:
  rig:
    rotation: [0, 0, 20]
    children: {camera: {rotation: [-45, 0, 0], Camera: {size: 4, near: -20}}}
  blocks: {TileMap: {}}
  shadows: {TileMap: {sorting_layer: shadow}}
)"));
    const Tile wall{.object = define("wall", R"(
rotation: [90, -180, 0]
Mesh: {shapes: {box: [0.25, 0.24], from: 0, bevel: 0.02, color: "#4d4866", low: "#2b2838", top: "#8d87ad"}}
)")};
    const Tile rock{.object = define("rock", R"(
rotation: [90, -180, 0]
Mesh: {shapes: {dome: [0.24, 0.18], from: 0, sides: 6, rough: 0.015, speckle: 0.08, color: "#a08468"}}
)")};
    const Tile shadow{.sprite = Asset<Sprite>::load("sprite/fx/shadow_square"), .scale = 1.7f};
    const Template fog = define("fog", R"(
SpriteRenderer: {sprite: sprite/fx/soft_square, size: 0.42, color: "#08060d", sorting_layer: fog}
)");
    const Template prop = define("prop", R"(
SpriteRenderer: {sprite: sprite/fx/shadow, size: 0.3, sorting_layer: shadow}
children:
  skin:
    rotation: [90, -180, 0]
    Mesh:
      shapes:
        - {box: [0.16, 0.14, 0.12], from: [0, 0.05, 0], bevel: 0.02, taper: 0.8, color: "#3f7fe0"}
        - {cylinder: 0.05, from: [0.04, 0, 0], mirror: x, sides: 6, color: "#96603a"}
    children:
      head:
        position: [0, 0.28, 0]
        Mesh:
          shapes:
            - {sphere: 0.2, color: "#f0c8a0"}
            - {cone: 0.05, from: [0.07, 0.05, 0], to: [0.15, 0.15, 0], mirror: x, color: "#f6ecd6"}
)");
    // Extends the prop by its resource name, so sample/prop has to be registered before this.
    const Template torch = define("torch", R"(
extends: sample/prop
children:
  flame:
    position: [0, 0, -0.45]
    Light: {color: "#ffb84a", intensity: 1.5, range: 1}
    ParticleSystem: {loop: true, prewarm: true, rate_over_time: 20, shape: cone, life: 0.5, speed: 0.4, size: 0.12,
                     color_over_life: ["#ffe080", "#ff6020"], sprite: sprite/fx/flame, additive: true}
)");

    int open_cells = 0;
    int props = 0;
    // The loops go one cell beyond the floor on each side: 25 by 43 cells, so 1075 fog sprites,
    // while blocks and props keep to 23 by 41.
    for (int x = -12; x <= 12; ++x) {
        for (int y = -21; y <= 21; ++y) {
            const Vec2 at = to_vec2({x, y}) * 0.25f;
            const bool border = std::abs(x) == 12 || std::abs(y) == 21;
            // Walls run 4 and 11 cells from the centre in x, and 4, 12 and 20 in y: 11 % 7 and 12
            // % 8 both leave 4.
            const bool is_wall = std::abs(x) % 7 == 4 || std::abs(y) % 8 == 4;
            instantiate(fog, at);
            if (border) continue;
            // Cell (1, 1) gives 10 and gets a rock; (1, 0) gives 7 and stays open.
            if (is_wall || (x * 7 + y * 3) % 5 == 0) {
                floor.find("blocks")->get<TileMap>()->set_tile({x, y}, is_wall ? wall : rock);
                floor.find("shadows")->get<TileMap>()->set_tile({x, y}, shadow);
            } else if (++open_cells % 8 == 0 && props < 60) {
                // Every eighth open cell qualifies. The 532 open cells would allow 66 props, so
                // the limit of 60 is reached. Counting from 0, props 0, 6, 12 and so on are
                // torches, ten in all.
                instantiate(props++ % 6 == 0 ? torch : prop, at);
            }
        }
    }
}

}  // namespace test
