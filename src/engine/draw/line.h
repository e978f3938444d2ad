#pragma once

#include <span>
#include <vector>

#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"

namespace engine {

/// A strip that faces the camera: what lines and trails share.
class Ribbon : public Drawable {
public:
    static void describe(Type<Ribbon>& type);

    Asset<Sprite> sprite;  ///< stretched along the strip; without one it is plain
    float width = 0.02f;   ///< world units, at the start
    float taper = 1;       ///< the end's width as a share of that
    Color start_color;
    Color end_color;
    bool additive = false;

protected:
    struct Knot {
        Vec3 position;  ///< in the world
        float along;    ///< 0 at the start, 1 at the end
    };

    void draw_through(DrawList& list, std::span<const Knot> knots) const;
};

class LineRenderer final : public Ribbon {
public:
    static void describe(Type<LineRenderer>& type);

    std::vector<Vec3> points;
    bool world_space = true;  ///< else the points move with the object

    void draw(DrawList& list) override;
};

/// Marks the way its object came. It starts at the object.
class Trail final : public Ribbon {
public:
    static void describe(Type<Trail>& type);

    Trail();

    float time = 0.25f;     ///< seconds that a place stays marked
    float spacing = 0.03f;  ///< least distance between its points
    bool emitting = true;

    /// Call after a jump, so that no trail spans it.
    void clear() { _marks.clear(); }

    void draw(DrawList& list) override;

private:
    struct Mark {
        Vec3 position;
        float age;
    };

    void on_late_frame() override;
    void on_disable() override;

    std::vector<Mark> _marks;  ///< oldest first
};

}  // namespace engine
