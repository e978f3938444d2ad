#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"

namespace engine {

struct Ray;
struct View;

/// A picture in its object's xy plane, which for an unrotated object is the floor. Unlit and two-sided.
class SpriteRenderer final : public Drawable {
public:
    static void describe(Type<SpriteRenderer>& type);

    Asset<Sprite> sprite;
    Color color;
    Vec2 size;               ///< local units; zero means 100 pixels to the unit
    Vec2 pivot{0.5f, 0.5f};  ///< the share of the picture that lies on the object
    Vec2 tiling{1, 1};       ///< how often the picture repeats across and up
    Vec2 offset;             ///< scrolls the picture, which wraps round, by shares of its size
    bool additive = false;
    bool opaque = false;     ///< ignores alpha, which is quicker for a floor
    bool billboard = false;  ///< faces the camera, turned by the object's local z angle
    bool on_top = false;     ///< models do not hide it

    void draw(DrawList& list) override;
    /// How far along the ray it meets the picture's rectangle, as the view draws it; infinity when it misses.
    float distance_along(const Ray& ray, const View& view) const;

private:
    Mat4 placement(const View& view) const;
    Vec2 extent() const;
};

}  // namespace engine
