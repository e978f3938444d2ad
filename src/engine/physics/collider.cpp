/*
 * Connects colliders to the physics system: it describes their content fields, enters and
 * withdraws them as they are enabled and disabled, and places each kind as a world-space shape.
 * Setters and moves merely mark a collider through reshape; Physics calls place later, when a
 * query needs the index up to date.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/physics/physics.h"

namespace engine {

template <>
struct Codec<PolygonCollider::Outline> {
    static void read(const Value& from, PolygonCollider::Outline& to, Reader& reader) {
        Codec<std::vector<Vec2>>::read(from, to.corners, reader);
        // No points, or points all on one line, fail too, as none then lies to either side of a
        // side.
        if (!Shape::is_convex(to.corners)) from.fail("the points do not form a convex polygon");
    }
    static Value write(const PolygonCollider::Outline& from, Writer&) { return to_value(from.corners); }
};

void Collider::describe(Type<Collider>& type) {
    type.field("offset", &Collider::_offset);
    type.field("senses", &Collider::_senses);
}

void Collider::set_senses(LayerMask layers) {
    _senses = layers;
    // Otherwise Physics::add reads the stored mask when the collider is enabled.
    if (live()) physics().list_sensor(*this, _senses.bits != 0);
}

std::vector<Collider*> Collider::overlaps(LayerMask layers) const {
    Shape shape;
    place(shape, frame());
    std::vector<Collider*> found = physics().overlap(shape, layers);
    std::erase(found, this);
    return found;
}

Mat4 Collider::frame() const {
    const Mat4& world = object().world_matrix();
    // Multiplied on the right, the offset is scaled and turned with the object: (1, 0) under a
    // scale of 2 lies 2 units off.
    return _offset == Vec2{} ? world : world * Mat4::from_pose(_offset, {}, Vec3::all(1));
}

void Collider::reshape() {
    if (live()) physics().update_later(*this);
}

void Collider::on_enable() { physics().add(*this); }
void Collider::on_disable() { physics().remove(*this); }

void CircleCollider::describe(Type<CircleCollider>& type) {
    type.base<Collider>();
    type.field("radius", &CircleCollider::_radius);
}
ENGINE_COMPONENT(CircleCollider);

void CircleCollider::set_radius(float radius) {
    _radius = radius;
    reshape();
}

void CircleCollider::place(Shape& shape, const Mat4& world) const {
    // Columns 0 and 1 are the transformed axes: scale 2 by 3 with radius 0.5 gives a circle of
    // radius 1.5.
    const float scale = std::max(length(world.column(0).xy()), length(world.column(1).xy()));
    shape.set_circle(world.column(3).xy(), std::abs(_radius) * scale);
}

void BoxCollider::describe(Type<BoxCollider>& type) {
    type.base<Collider>();
    type.field("size", &BoxCollider::_size);
}
ENGINE_COMPONENT(BoxCollider);

void BoxCollider::set_size(Vec2 size) {
    _size = size;
    reshape();
}

void BoxCollider::place(Shape& shape, const Mat4& world) const { shape.set_box(_size / 2, world); }

void PolygonCollider::describe(Type<PolygonCollider>& type) {
    type.base<Collider>();
    type.field("points", &PolygonCollider::_points);
}
ENGINE_COMPONENT(PolygonCollider);

void PolygonCollider::place(Shape& shape, const Mat4& world) const {
    shape.set_polygon(_points.corners, world);
}

}  // namespace engine
