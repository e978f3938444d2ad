#pragma once

#include <vector>

#include "engine/physics/shape_index.h"
#include "engine/scene/component.h"

namespace engine {

/// A flat shape on its object's layer that queries find while it is live. It follows the object's
/// position, scale and rotation about z. Colliders never push anything: whoever moves asks first.
class Collider : public Component {
public:
    static void describe(Type<Collider>& type);

    /// The layers whose colliders it watches for. Both objects get on_trigger_enter when an overlap
    /// begins and on_trigger_exit when it ends, so one of the two has to sense the other, not both.
    /// Disabling either collider ends the overlap; enabling it again begins a new one.
    LayerMask senses() const { return _senses; }
    void set_senses(LayerMask layers);

    /// The other colliders that overlap this one, in the order of Physics::overlap_circle.
    std::vector<Collider*> overlaps(LayerMask layers) const;

protected:
    /// With room for a shape of so many corners: a copy made ahead of a floor then allocates nothing as
    /// it is placed.
    explicit Collider(size_t corners = 0) { _body.shape.reserve(corners); }

    void reshape();

private:
    friend class Physics;

    /// From the shape's own space to the world.
    Mat4 frame() const;
    virtual void place(Shape& shape, const Mat4& world) const = 0;

    void on_create() override { watch_transform(); }
    void on_enable() override;
    void on_disable() override;
    void on_moved() override { reshape(); }

    Vec2 _offset;  ///< of the shape from the object's origin, in local units
    LayerMask _senses;
    Body _body;
    bool _indexed = false;
    bool _stale = false;
};

/// Stays a circle under an uneven scale: the larger factor counts.
class CircleCollider : public Collider {
public:
    static void describe(Type<CircleCollider>& type);

    float radius() const { return _radius; }
    void set_radius(float radius);

private:
    void place(Shape& shape, const Mat4& world) const override;

    float _radius = 0.5f;
};

class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(4) {}
    static void describe(Type<BoxCollider>& type);

    Vec2 size() const { return _size; }
    void set_size(Vec2 size);

private:
    void place(Shape& shape, const Mat4& world) const override;

    Vec2 _size{1, 1};
};

class PolygonCollider : public Collider {
public:
    /// In either winding; content that is not convex is refused.
    struct Outline {
        std::vector<Vec2> corners;
    };

    static void describe(Type<PolygonCollider>& type);

private:
    void place(Shape& shape, const Mat4& world) const override;

    Outline _points;
};

}  // namespace engine
