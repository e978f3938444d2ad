#pragma once

#include <array>
#include <span>

#include "engine/draw/frame.h"

namespace engine {

class Camera;

struct Ray {
    Vec3 origin;
    Vec3 direction;  ///< of length 1

    Vec3 at(float distance) const { return origin + direction * distance; }
};

struct Lens {
    bool orthographic = true;
    float size = 5;            ///< half the height seen, when orthographic
    float field_of_view = 60;  ///< vertical, otherwise
    float near = 0.1f;
    float far = 100;
};

/// A camera at one moment. Screen points are pixels from the bottom left, with z the distance ahead.
struct View {
    View(Vec3 position, Quat rotation, const Lens& lens, PixelRect viewport);

    Vec3 to_screen(Vec3 world) const;
    Vec3 to_world(Vec3 screen) const;
    /// Starts on the near plane.
    Ray ray_through(Vec2 screen) const;
    float depth_of(Vec3 world) const { return dot(world - position, forward); }
    /// Whether any of a sphere may be in sight.
    bool sees(Vec3 center, float radius) const;
    /// The pixels that the points span; the whole viewport when one is behind the eye.
    PixelRect bounds_of(std::span<const Vec3> points) const;
    Mat4 world_to_clip() const;

    Vec3 position, right, up, forward;
    Lens lens;
    PixelRect viewport;
    const Camera* camera = nullptr;

private:
    /// Half the width and height seen at a distance.
    Vec2 extent_at(float depth) const { return lens.orthographic ? _extent : _extent * depth; }

    Vec2 _extent;
    Vec2 _slant;  ///< how much a sphere's reach grows against the slanted sides of a perspective view
};

}  // namespace engine
