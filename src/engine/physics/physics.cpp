/*
 * Answers queries from a shape index that is refreshed lazily, and derives trigger contacts from
 * it. Enabled or changed colliders wait in _stale until index() places them again, so queries must
 * go through index() and not read _index. on_contacts compares the new sorted contact list with
 * the previous one and announces exits, then entries.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <bit>

namespace engine {

Hit Physics::circle_cast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask layers) {
    // The sweep expects a unit vector or zero, while linecast passes the plain difference of its
    // points.
    direction = normalized(direction);
    const auto hit = index().sweep(origin, radius, direction, distance, layers);
    if (!hit) return {};
    Collider* collider = hit->body->collider;
    return {collider,     &collider->object(), hit->point, hit->normal, origin + direction * hit->distance,
            hit->distance};
}

std::vector<Collider*> Physics::overlap(const Shape& shape, LayerMask layers) {
    std::vector<Collider*> found;
    index().visit(shape.bounds(), layers, [&](const Body& body) {
        if (body.shape.overlaps(shape)) found.push_back(body.collider);
    });
    // Serials rise with each enabling, so the order does not hinge on how the index is walked.
    std::ranges::sort(found, {}, [](const Collider* collider) { return collider->_body.serial; });
    return found;
}

bool Physics::any_in_circle(Vec2 center, float radius, LayerMask layers) {
    bool found = false;
    index().visit(Bounds::around(center, center, radius), layers,
                  [&](const Body& body) { found = found || body.shape.overlaps_circle(center, radius); });
    return found;
}

std::uint64_t Physics::revision(LayerMask layers) {
    // Called for its effect: changes still waiting in _stale raise the counters first.
    index();
    std::uint64_t sum = 0;
    // Clears the lowest set bit each round: 0b1010 adds counters 1 and 3.
    for (unsigned bits = layers.bits; bits != 0; bits &= bits - 1) sum += _revisions[std::countr_zero(bits)];
    return sum;
}

void Physics::add(Collider& collider) {
    collider._body.collider = &collider;
    // A new serial each time makes a collider that was disabled and enabled again a new party, so
    // its old contacts end and new ones begin.
    collider._body.serial = ++_serials;
    update_later(collider);
    if (collider.senses().bits != 0) list_sensor(collider, true);
}

void Physics::remove(Collider& collider) {
    take_out(collider);
    if (collider.senses().bits != 0) list_sensor(collider, false);
}

void Physics::list_sensor(Collider& collider, bool listed) {
    std::erase(_sensors, &collider);
    if (listed) _sensors.push_back(&collider);
}

void Physics::update_later(Collider& collider) {
    if (!std::exchange(collider._stale, true)) _stale.emplace_back(collider);
}

void Physics::take_out(Collider& collider) {
    if (!std::exchange(collider._indexed, false)) return;
    _index.erase(collider._body);
    ++_revisions[collider._body.layer];
}

ShapeIndex& Physics::index() {
    if (_stale.empty()) return _index;
    _coming.clear();  // what a pass cut short by a throw had gathered is gathered again below
    for (const Ref<Collider>& stale : _stale) {
        Collider* collider = stale.get();
        if (!collider) continue;
        // Cleared before the live check, or a disabled collider could not be listed again when it
        // is enabled.
        collider->_stale = false;
        if (!collider->live()) continue;
        // Has to precede the new layer: a change from layer 2 to 5 then raises both counters.
        take_out(*collider);
        Body& body = collider->_body;
        collider->place(body.shape, collider->frame());
        body.layer = collider->object().layer();
        _coming.push_back(&body);
        collider->_indexed = true;
        ++_revisions[body.layer];
    }
    // All are taken out before any goes back in, which leaves the cells as they would be one by one.
    _index.insert(_coming);
    _coming.clear();
    _stale.clear();
    return _index;
}

void Physics::on_contacts() {
    std::swap(_contacts, _earlier_contacts);
    find_contacts();

    // Exits come first, so that a collider switched off and on again is left before it is entered.
    for (const Contact& earlier : _earlier_contacts) {
        // Its entry was never told, so neither is its exit.
        if (!earlier.announced) continue;
        const auto same = std::ranges::lower_bound(_contacts, earlier.serials, {}, &Contact::serials);
        if (same != _contacts.end() && same->serials == earlier.serials) {
            // Still touching: the mark is carried over, and the entry is not repeated below.
            same->announced = true;
        } else {
            notify(earlier, false);
        }
    }
    for (Contact& contact : _contacts) {
        if (contact.announced || !stands(contact)) continue;
        contact.announced = true;
        notify(contact, true);
    }
}

void Physics::find_contacts() {
    _contacts.clear();
    ShapeIndex& bodies = index();
    for (const Collider* sensor : _sensors) {
        const Body& own = sensor->_body;
        bodies.visit(own.shape.bounds(), sensor->senses(), [&](const Body& other) {
            if (&other.collider->object() == &sensor->object() || !other.shape.overlaps(own.shape)) return;
            // Lower serial first, so that colliders 7 and 3 sensing each other both give (3, 7),
            // which the unique step below merges.
            const Body& first = own.serial < other.serial ? own : other;
            const Body& second = own.serial < other.serial ? other : own;
            _contacts.push_back({{first.serial, second.serial}, first.collider, second.collider});
        });
    }
    std::ranges::sort(_contacts, {}, &Contact::serials);
    _contacts.erase(std::ranges::unique(_contacts, {}, &Contact::serials).begin(), _contacts.end());
}

/// False once the handler of an earlier contact has disabled either side.
bool Physics::stands(const Contact& contact) {
    const auto unbroken = [](const Ref<Collider>& collider, std::uint64_t serial) {
        // Live is not enough: a handler may have switched the collider off and on, which changes
        // its serial.
        return collider && collider->live() && collider->_body.serial == serial;
    };
    return unbroken(contact.first, contact.serials.first) && unbroken(contact.second, contact.serials.second);
}

void Physics::notify(const Contact& contact, bool entered) {
    if (!contact.first.entity() || !contact.second.entity()) return;
    Object& first = contact.first->object();
    Object& second = contact.second->object();
    if (first.active()) first.notify_trigger(second, entered);
    // Asked only now, as the first handler may have deactivated this object.
    if (second.active()) second.notify_trigger(first, entered);
}

}  // namespace engine
