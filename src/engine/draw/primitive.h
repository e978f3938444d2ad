#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace engine {

/// One primitive of a model, y up and facing +z. docs/drawing.md shows how they are written.
struct Primitive {
    enum class Kind { box, wedge, sphere, dome, capsule, cylinder, cone, torus, ring, lathe, extrude };
    enum class Mirror { none, x, y, z, xz };

    Kind kind = Kind::box;
    /// Full width, height and depth around the centre. For a torus or ring, x is the outer diameter and z
    /// the width of the band. A lathe ignores it and an extrusion uses z alone.
    Vec3 size{1, 1, 1};
    std::vector<Vec2> outline;  ///< (radius, y) of a lathe, (x, y) of an extrusion
    int sides = 0;              ///< around the y axis; 0 for the kind's usual number
    float arc = 360;            ///< degrees of a torus or ring, centred on +z
    float bevel = 0;            ///< cut off the edges of a box, cylinder or extrusion

    Vec2 taper{1, 1};  ///< width and depth at the top, as shares of those at the bottom
    Vec2 bend;         ///< how far the top curves away in x and z
    float rough = 0;   ///< how far corners stray
    int seed = 0;

    Vec3 position;
    Quat rotation;
    int copies = 1;  ///< each one `step` further than the last
    Vec3 step;
    int around = 1;  ///< copies spread evenly about the model's y axis
    Mirror mirror = Mirror::none;

    Color color{0.8f, 0.8f, 0.8f, 1};
    std::optional<Color> top;   ///< of the faces that look up
    std::optional<Color> low;   ///< what the colour fades to at the bottom
    std::optional<Color> high;  ///< and at the top
    float emissive = 0;         ///< 1 ignores the lights
    float shine = 0;            ///< 1 glints like metal or a gem
    float speckle = 0;          ///< how much faces differ in brightness

    /// The bones that the bottom and the top follow in a skinned mesh; -1 for none.
    Vec2i bones{-1, -1};
};

/// A convex, flat piece of a surface. Its normal by the cross product of its edges points outward.
using Facet = std::vector<Vec3>;

/// The closed surface of one copy of a shape, tapered, bent and roughened but not yet placed.
std::vector<Facet> surface_of(const Primitive& shape);

/// Twice the polygon's area long.
Vec3 area_normal(std::span<const Vec3> polygon);

/// From -1 to 1 on each axis, and always the same for the same point and seed.
Vec3 noise_at(Vec3 point, int seed);

}  // namespace engine
