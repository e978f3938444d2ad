/*
 * Copies object trees and brings the copies to life in two stages. A copy is built with its root
 * dormant, so callers can still place or fill it, and awakening then clears that flag and has the
 * world refresh the tree's activity. While a tree is copied, each original points to its
 * counterpart through `_twin`, which lets references inside the tree be moved over to the copy.
 * Copies of a template use up a spare from the world before a new tree is built.
 */
#include "engine/scene/cloner.h"

#include <stdexcept>

#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

Object& Cloner::copy(const Object& original, Object* parent) {
    // Otherwise the new tree would grow inside the one being walked.
    if (parent && parent->is_within(original))
        throw std::logic_error(original.path() + " cannot be copied into itself");
    Object& root = copy_tree(original, parent);
    root._dormant = true;
    root._came_with_template = false;
    // Needs the whole tree copied, since a reference may point to an object or component further
    // on, and the twins still in place.
    redirect_references(root);
    forget_twins(original);
    return root;
}

Object& Cloner::copy(const Template& from, Object* parent) {
    // A destroyed parent takes no spare from the world and gets a fresh copy.
    Object* spare = parent && parent->_destroyed ? nullptr : app().world().take_spare(from);
    if (spare) {
        // Where a fresh copy would have been put: last among the parent's children.
        spare->_parent = parent;
        (parent ? parent->_children : app().world().roots).push_back(spare);
        spare->mark_moved();
        return *spare;
    }
    Object& root = copy(from.prototype(), parent);
    root._source = from;
    return root;
}

void Cloner::make_spare(const Template& from, World::SpareFor whom) {
    // Copies the prototype directly: the template overload would take a spare already kept, so a
    // second call would leave one spare instead of two.
    Object& root = copy(from.prototype(), nullptr);
    root._source = from;
    app().world().keep_spare(from, root, whom);
}

Object& Cloner::create_empty(Object* parent) {
    auto* object = new Object({}, parent);
    object->_dormant = true;
    return *object;
}

Object& Cloner::copy_tree(const Object& original, Object* parent) {
    auto* copy = new Object(original._name, parent);
    original._twin = copy;
    copy->_tag = original._tag;
    copy->_layer = original._layer;
    copy->_active_self = original._active_self;
    copy->_source = original._source;
    copy->_came_with_template = original._came_with_template;
    copy->_local_position = original._local_position;
    copy->_local_rotation = original._local_rotation;
    copy->_local_scale = original._local_scale;

    copy->_components.reserve(original._components.size());
    for (const Component* component : original._components) {
        // Gets no twin, so a copied reference to it keeps pointing at the original.
        if (component->destroyed()) continue;
        Component& twin = copy->attach(component->type_info());
        component->_twin = &twin;
        twin._enabled = component->_enabled;
        twin._added_at_run_time = component->_added_at_run_time;
        component->type_info().copy(component, &twin);
    }
    copy->_children.reserve(original._children.size());
    for (const Object* child : original._children) {
        if (!child->destroyed()) copy_tree(*child, copy);
    }
    return *copy;
}

void Cloner::redirect_references(const Object& copy) {
    for (Component* component : copy._components) {
        component->type_info().each_ref(component, [](AnyRef& ref) {
            // A target outside the copied tree has no twin and stays shared with the original.
            if (const Entity* target = ref.entity(); target && target->_twin) ref = AnyRef(target->_twin);
        });
    }
    for (const Object* child : copy._children) redirect_references(*child);
}

// A twin left behind would make a later copy of another tree redirect its references into this
// one.
void Cloner::forget_twins(const Object& original) {
    original._twin = nullptr;
    for (const Component* component : original._components) component->_twin = nullptr;
    for (const Object* child : original._children) forget_twins(*child);
}

void Cloner::awaken(std::span<Object* const> dormant_roots) {
    for (Object* root : dormant_roots) root->_dormant = false;
    app().world().refresh_activity(dormant_roots);
}

void Cloner::enter_scene(Object& holder) {
    // A list of its own, because reparenting takes the children out of the holder.
    const std::vector<Object*> roots = holder.children();
    for (Object* root : roots) {
        // Only the holder was marked by the copy; each child now becomes a root that `awaken` must
        // find dormant.
        root->_dormant = true;
        root->set_parent(nullptr, Keep::local);
    }
    app().world().discard(holder);
    awaken(roots);
}

static Object& awakened(Object& root) {
    Object* const tree[] = {&root};
    Cloner::awaken(tree);
    return root;
}

Object& instantiate(const Template& from, Object* parent) { return awakened(Cloner::copy(from, parent)); }

Object& instantiate(const Template& from, Vec3 position, Quat rotation, Object* parent) {
    Object& root = Cloner::copy(from, parent);
    // Placed before awakening, so the tree becomes active where it belongs.
    root.set_position(position);
    root.set_rotation(rotation);
    return awakened(root);
}

Object& duplicate(const Object& original, Object* parent) { return awakened(Cloner::copy(original, parent)); }

Object& instantiate_dormant(const Template& from, Object* parent) {
    // An empty template gives a nameless object, dormant too, so the caller awakens either result
    // alike.
    return from ? Cloner::copy(from, parent) : Cloner::create_empty(parent);
}

void awaken(std::span<Object* const> dormant_roots) { Cloner::awaken(dormant_roots); }

void make_spare(const Template& from) { Cloner::make_spare(from, World::SpareFor::this_scene); }

void make_spare_for_next_scene(const Template& from) {
    Cloner::make_spare(from, World::SpareFor::next_scene);
}

size_t spare_count(const Template& from) { return app().world().spare_count(from); }

void discard_spares() { app().world().discard_spares(); }

}  // namespace engine
