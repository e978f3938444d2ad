/*
 * Keeps the tree of scene objects, their cached world matrices and the components on them. An
 * object sits in one list, its parent's children or the world's roots, and deletes what is below
 * it. The local pose is what is stored: a change runs down the tree as stale marks, and reading a
 * matrix recomputes it up through the parents. Activity is worked out by the world, which is asked
 * to refresh it after creation, reparenting and set_active. Messages, triggers and pointer events
 * walk the component list while the code they call may change the scene.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/application.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

static World& world() { return app().world(); }

static void refresh_activity(Object* object) { world().refresh_activity({&object, 1}); }

Object::Object(std::string name, Object* parent) : _name(std::move(name)), _parent(parent) {
    (parent ? parent->_children : world().roots).push_back(this);
    // A child made under a destroyed parent counts as destroyed from the start, as the rest of
    // that tree does.
    _destroyed = parent && parent->_destroyed;
}

// The object is not erased from its parent's list or the roots here, so whoever deletes the top of
// a tree has to do that.
Object::~Object() {
    if (_tag_listed) world().unlist_tag(*this);
    for (Component* component : _components) delete component;
    for (Object* child : _children) delete child;
}

Object& Object::create(std::string name, Object* parent) {
    auto* object = new Object(std::move(name), parent);
    refresh_activity(object);
    return *object;
}

std::string Object::path() const { return _parent ? _parent->path() + "/" + _name : _name; }

void Object::set_tag(std::string tag) {
    if (tag == _tag) return;
    // Unlisted while _tag still holds the old tag.
    world().unlist_tag(*this);
    _tag = std::move(tag);
    if (_active) world().list_tag(*this);
}

void Object::set_layer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("a layer runs from 0 to 31");
    _layer = layer;
    mark_moved();
}

void Object::set_active(bool active) {
    // During creation a deactivation is only noted, and the last call decides: false then true
    // clears the note and leaves the object active.
    _deactivate_later = _creating && !active;
    if (_deactivate_later || active == _active_self) return;
    _active_self = active;
    refresh_activity(this);
}

void Object::destroy() { world().destroy(*this); }

void Object::destroy_after(float seconds) { world().destroy_at(*this, time().elapsed + seconds); }

void Object::keep_across_scenes() {
    if (_parent) set_parent(nullptr);
    _persistent = true;
}

void Object::set_parent(Object* parent, Keep keep) {
    if (parent == _parent || _destroyed) return;
    // is_within also answers true for the object itself, so it cannot become its own parent
    // either.
    if (parent && parent->is_within(*this))
        throw std::logic_error(path() + " cannot become its own descendant");
    // Read before the object is relinked, because these getters go through _parent.
    const Vec3 old_position = position(), old_scale = world_scale();
    const Quat old_rotation = rotation();

    std::erase(_parent ? _parent->_children : world().roots, this);
    _parent = parent;
    (parent ? parent->_children : world().roots).push_back(this);
    // Needed even for Keep::local, since the cached matrix was built on the old parent. It also
    // covers the scale below, which is written straight to its field without a mark.
    mark_moved();

    if (keep == Keep::world) {
        const Vec3 outer = parent ? parent->world_scale() : Vec3::all(1);
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. Under a parent of
        // scale 0 nothing can restore it, so the 2 is kept as the local scale.
        const auto ratio = [](float scale, float by) { return by != 0 ? scale / by : scale; };
        _local_scale = {ratio(old_scale.x, outer.x), ratio(old_scale.y, outer.y),
                        ratio(old_scale.z, outer.z)};
        set_rotation(old_rotation);
        set_position(old_position);
    }
    // Keeps the rule that nothing below a destroyed object is alive.
    if (parent && parent->_destroyed) destroy();
    refresh_activity(this);
}

bool Object::is_within(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->is_within(ancestor));
}

int Object::sibling_index() const {
    const std::vector<Object*>& siblings = _parent ? _parent->_children : world().roots;
    // Destroyed siblings still count until they are removed from the list.
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::set_sibling_index(int index) {
    std::vector<Object*>& siblings = _parent ? _parent->_children : world().roots;
    std::erase(siblings, this);
    // The size is taken after the erase. Among three siblings, index 5 is clamped to 2, which is
    // the last place, and -1 to 0.
    siblings.insert(siblings.begin() + clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Object* Object::find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (Object* child : _children) {
        if (child->_destroyed || child->_name != path.substr(0, slash)) continue;
        // The first living child of that name decides: for "a/b", a second child "a" is not tried
        // when the first has no "b".
        return slash == path.npos ? child : child->find(path.substr(slash + 1));
    }
    return nullptr;
}

Object* Object::find_descendant(std::string_view name) const {
    for (Object* child : _children) {
        if (child->_destroyed) continue;
        if (Object* found = child->_name == name ? child : child->find_descendant(name)) return found;
    }
    return nullptr;
}

std::vector<Object*> Object::tree(Search search) const {
    std::vector<Object*> objects;
    collect(search, objects);
    return objects;
}

void Object::collect(Search search, std::vector<Object*>& objects) const {
    // The starting object is included whatever its state; the search setting filters only what is
    // below it.
    objects.push_back(const_cast<Object*>(this));
    for (const Object* child : _children) {
        if (child->is_seen_by(search)) child->collect(search, objects);
    }
}

void Object::set_local_position(Vec3 position) {
    // Setting an equal value marks nothing, so watchers hear nothing.
    if (std::exchange(_local_position, position) != position) mark_moved();
}

void Object::set_local_rotation(Quat rotation) {
    if (std::exchange(_local_rotation, rotation) != rotation) mark_moved();
}

void Object::set_local_scale(Vec3 scale) {
    if (std::exchange(_local_scale, scale) != scale) mark_moved();
}

// Both of these read the matrix too: a watcher is told of a move only once until it has looked.
Quat Object::rotation() const {
    world_matrix();
    return _parent ? _parent->rotation() * _local_rotation : _local_rotation;
}

Vec3 Object::world_scale() const {
    world_matrix();
    return _parent ? _parent->world_scale() * _local_scale : _local_scale;
}

void Object::set_position(Vec3 position) {
    set_local_position(_parent ? _parent->to_local(position) : position);
}

void Object::set_rotation(Quat rotation) {
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left. Normalizing keeps rounding errors from building up over repeated calls.
    set_local_rotation(normalized(_parent ? _parent->rotation().inverse() * rotation : rotation));
}

void Object::mark_moved() {
    // A stale object has only stale descendants, because refreshing a child's matrix refreshes its
    // parents first. The walk can therefore stop here, and repeated moves between two reads cost
    // almost nothing.
    if (std::exchange(_stale, true)) return;
    if (_watched) {
        for (Component* component : _components) {
            if (component->_watches_transform) component->on_moved();
        }
    }
    for (Object* child : _children) child->mark_moved();
}

void Object::refresh_world() const {
    _world = Mat4::from_pose(_local_position, _local_rotation, _local_scale);
    if (_parent) _world = _parent->world_matrix() * _world;
    _stale = false;
}

// Only links the component to the object and its type; add() goes on to have it created and
// enabled.
Component& Object::attach(const TypeInfo& type) {
    if (!type.create) throw std::logic_error(type.name + " is abstract");
    Component* component = type.create();
    component->_object = this;
    component->_type = &type;
    component->_destroyed = _destroyed;
    _components.push_back(component);
    return *component;
}

Component& Object::add(const TypeInfo& type, const std::function<void(Component&)>& prepare) {
    Component& component = attach(type);
    component._added_at_run_time = true;
    try {
        // If prepare throws, the half-prepared component is destroyed before it reaches
        // World::create, and the caller gets the exception.
        if (prepare) prepare(component);
    } catch (...) {
        component.remove();
        throw;
    }
    // Creation comes before refresh, which is what may call on_enable.
    world().create(component);
    component.refresh();
    return component;
}

Component& Object::add_copy_of(const Component& original) {
    // The fields are copied in the prepare step, so on_create already finds them set.
    return add(original.type_info(), [&](Component& copy) { original.type_info().copy(&original, &copy); });
}

static void call_handler(const HandlerInfo& handler, Component& receiver, const Payload& payload) {
    // Types must match exactly, with no conversion: an int does not fit a float handler. A
    // read-only payload is also refused by a handler that may change it.
    const bool fits = !handler.parameter || (payload.type && *payload.type == *handler.parameter &&
                                             !(payload.read_only && handler.changes_payload));
    if (!fits) {
        throw std::logic_error(receiver.type_info().name + "." + handler.name + " takes " +
                               TypeInfo(*handler.parameter).name + ", not " +
                               (payload.read_only ? "const " : "") +
                               (payload.type ? TypeInfo(*payload.type).name : "nothing"));
    }
    handler.call(receiver, payload.data);
}

bool Object::deliver(std::string_view message, Payload payload) {
    bool handled = false;
    // The count is fixed first, so components added by a handler miss this message, and indexing
    // survives the list's reallocation. _active is tested on each round, so a handler that
    // deactivates the object ends the delivery.
    for (size_t i = 0, count = _components.size(); i < count && _active; ++i) {
        Component& receiver = *_components[i];
        const HandlerInfo* handler =
            receiver.destroyed() ? nullptr : receiver.type_info().find_handler(message);
        if (!handler) continue;
        handled = true;
        guarded(&receiver, [&] { call_handler(*handler, receiver, payload); });
    }
    return handled;
}

void Object::deliver_to_tree(std::string_view message, Payload payload) {
    // The list is complete before the first handler runs, so reparenting does not change who is
    // asked; an object deactivated meanwhile is passed over by deliver.
    for (Object* object : tree()) object->deliver(message, payload);
}

void Object::notify_trigger(Object& other, bool entered) {
    for (size_t i = 0, count = _components.size(); i < count && _active; ++i) {
        Component& receiver = *_components[i];
        // Being disabled does not matter here: only destroyed components are skipped.
        if (receiver.destroyed()) continue;
        guarded(&receiver,
                [&] { entered ? receiver.on_trigger_enter(other) : receiver.on_trigger_exit(other); });
    }
}

bool Object::notify_pointer(PointerEvent event, const Pointer& pointer) {
    // Indexed by the value of PointerEvent, so the rows must keep the order of that enum.
    static constexpr struct {
        Step step;
        void (Component::*call)(const Pointer&);
    } kinds[] = {{Step::pointer_down, &Component::on_pointer_down},
                 {Step::pointer_up, &Component::on_pointer_up},
                 {Step::pointer_click, &Component::on_pointer_click}};
    const auto& kind = kinds[static_cast<int>(event)];

    // Who listens is settled first: a button that closes its pop-up still makes its click sound.
    std::vector<Component*> receivers = _components;
    std::erase_if(receivers, [](const Component* component) { return !component->live(); });
    bool handled = false;
    for (Component* receiver : receivers) {
        guarded(receiver, [&] { (receiver->*kind.call)(pointer); });
        // Tested after the call, because the default body sets the bit as it runs. Thus even the
        // first event sent to a type without an override counts as not handled.
        handled |= !(receiver->type_info().unused_steps & bit(kind.step));
    }
    return handled;
}

std::vector<Object*> find_all_with_tag(std::string_view tag) {
    std::vector<Object*> objects;
    for (Object* object : world().tagged(tag)) {
        if (object->active()) objects.push_back(object);
    }
    return objects;
}

Object* find_with_tag(std::string_view tag) {
    for (Object* object : world().tagged(tag)) {
        if (object->active()) return object;
    }
    return nullptr;
}

static Object* find_named_among(std::span<Object* const> objects, std::string_view name) {
    for (Object* object : objects) {
        // An inactive object hides its whole subtree, as nothing below it can be active.
        if (!object->active()) continue;
        if (Object* found = object->name() == name ? object : find_named_among(object->children_view(), name))
            return found;
    }
    return nullptr;
}

Object* find_named(std::string_view name) { return find_named_among(world().roots, name); }

std::vector<Object*> scene_roots() {
    std::vector<Object*> roots = world().roots;
    std::erase_if(roots, [](const Object* root) { return root->destroyed(); });
    return roots;
}

}  // namespace engine
