#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/batcher.h"
#include "engine/draw/lighting.h"
#include "engine/scene/application.h"

namespace engine {

class Camera;
class Drawable;
class Light;
class Object;

/// Puts each frame together from the live cameras, lights and drawables, and hands it to the `Renderer`.
class Drawing final : public System {
public:
    /// Outlasts scene changes.
    Ambient ambient;

    /// Draws the scene as it is now, if there is a renderer. Every frame ends with this.
    void render();
    void render(Renderer& renderer) { renderer.render(compose()); }
    /// What `render` would show. Valid until the next frame is put together.
    const Frame& compose();

    /// The live cameras, in the order in which they were enabled.
    const std::vector<Camera*>& cameras() const { return _cameras; }
    /// For looks alone, so that effects never change what the game's own generator draws.
    Random& cosmetic_rng() { return _cosmetic_rng; }

private:
    friend class Camera;
    friend class Drawable;
    friend class Light;

    /// By sorting layer, sorting order, nearness and serial, as whole numbers that sort as those do.
    struct Entry {
        Entry(int layer, int order, float nearness, std::uint64_t serial, Drawable* drawable);

        bool operator<(const Entry& other) const {
            if (rank != other.rank) return rank < other.rank;
            if (nearness != other.nearness) return nearness < other.nearness;
            return serial < other.serial;
        }

        std::uint64_t rank;  ///< the layer, then the order
        std::uint32_t nearness;
        std::uint64_t serial;
        Drawable* drawable;
    };

    void on_draw() override { render(); }

    void add(Drawable& drawable);
    void remove(Drawable& drawable);
    void gather_top_level();
    void draw_camera(const Camera& camera);
    Lighting lighting_for(const Camera& camera, const View& view) const;

    std::vector<Camera*> _cameras;
    std::vector<Light*> _lights;
    std::vector<Drawable*> _drawables;
    std::uint64_t _last_serial = 0;
    Random _cosmetic_rng;

    Batcher _batcher;
    std::vector<const Object*> _canvases;  ///< kept from frame to frame, as `_top_level`
    std::vector<Drawable*> _top_level;     ///< those that no canvas draws
    std::vector<Entry> _sorted;
};

}  // namespace engine
