#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/scene/application.h"

namespace engine {

/// The answer to a cast; false when it met nothing. Not to be kept across a wait.
struct Hit {
    Collider* collider = nullptr;
    Object* object = nullptr;
    Vec2 point;          ///< where the two touch
    Vec2 normal;         ///< unit, out of the collider
    Vec2 centroid;       ///< the cast circle's centre at that moment
    float distance = 0;  ///< from the origin to the centroid

    explicit operator bool() const { return collider != nullptr; }
};

/// Exact questions about the colliders on the floor, and their trigger contacts. Every query sees moves,
/// disabling and destruction at once. Directions need not be unit vectors.
class Physics : public System {
public:
    /// The first collider that a moving circle touches.
    ///
    /// A collider that holds the circle's centre is reported at distance 0, its normal against the
    /// direction. One that the circle merely overlaps is reported at distance 0 with the true normal,
    /// unless the circle is moving along it or out of it. Where boxes stand flush, the seam is flat.
    Hit circle_cast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers);
    /// A ray of length 0 tests a point.
    Hit raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
        return circle_cast(origin, 0, direction, distance, layers);
    }
    Hit linecast(Vec2 from, Vec2 to, LayerMask layers) {
        return raycast(from, to - from, distance(from, to), layers);
    }

    /// In the order in which they were enabled. Those destroyed while the list is walked stay readable.
    std::vector<Collider*> overlap_circle(Vec2 center, float radius, LayerMask layers) {
        return overlap(Shape::circle(center, radius), layers);
    }
    std::vector<Collider*> overlap(const Shape& shape, LayerMask layers);
    bool any_in_circle(Vec2 center, float radius, LayerMask layers);

    /// For whoever keeps a picture of the colliders: `visitor(shape)` once for each shape whose bounds touch
    /// `area`. The visitor must not query.
    template <class Visitor>
    void for_each_shape(const Bounds& area, LayerMask layers, Visitor&& visitor) {
        index().visit(area, layers, [&](const Body& body) { visitor(body.shape); });
    }
    /// Grows whenever a collider on those layers comes, goes or moves.
    std::uint64_t revision(LayerMask layers);

private:
    friend class Collider;

    struct Contact {
        std::pair<std::uint64_t, std::uint64_t> serials;  ///< the lower first
        Ref<Collider> first, second;
        bool announced = false;
    };

    void add(Collider& collider);
    void remove(Collider& collider);
    void list_sensor(Collider& collider, bool listed);
    void update_later(Collider& collider);
    void take_out(Collider& collider);
    /// Brings the index up to date with the colliders that changed.
    ShapeIndex& index();

    void on_contacts() override;
    void find_contacts();
    static bool stands(const Contact& contact);
    static void notify(const Contact& contact, bool entered);

    ShapeIndex _index;
    std::vector<Ref<Collider>> _stale;
    std::vector<const Body*> _coming;  ///< into the index, while it is brought up to date
    std::vector<Collider*> _sensors;
    std::vector<Contact> _contacts, _earlier_contacts;
    std::array<std::uint64_t, 32> _revisions{};
    std::uint64_t _serials = 0;
};

inline Physics& physics() { return app().system<Physics>(); }

}  // namespace engine
