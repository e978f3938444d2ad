#pragma once

#include <vector>

#include "engine/base/math.h"

namespace engine {

struct View;

/// The light that comes from everywhere: from above, from the sides and from below.
struct Ambient {
    Color sky{0.57f, 0.58f, 0.66f};
    Color equator{0.52f, 0.50f, 0.60f};
    Color ground{0.30f, 0.26f, 0.36f};
};

/// The light on the models of one camera. Amounts of light are red, green and blue in a `Vec3`.
struct Lighting {
    struct Sun {
        Vec3 toward;  ///< from the surface to the light
        Vec3 light;
    };
    struct Lamp {
        Vec3 position;
        Vec3 light;
        float range = 1;

        Vec3 falling_on(Vec3 point, Vec3 normal) const;
    };

    /// A warm key light over the viewer's left shoulder, which flatters a model from every side.
    static Sun key_light(const View& view);
    /// For models shown among widgets, which look the same whatever the scene's lights do.
    static Lighting studio(const View& view);

    /// Ambient and sunlight; lamps differ from point to point and are added by the caller.
    Vec3 falling_on(Vec3 normal) const;

    Ambient ambient;
    Vec3 sky{0, 0, -1};  ///< which way is up
    std::vector<Sun> suns;
    std::vector<Lamp> lamps;
};

constexpr Vec3 rgb(Color color) { return {color.r, color.g, color.b}; }

}  // namespace engine
