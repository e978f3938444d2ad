/*
 * Rebuilds scene objects from an archive, a list with one record per object, in passes over the
 * whole list. Objects are found or made first and their components matched next. Only then are the
 * fields read, so a reference can resolve to an object of any record. Active flags follow, and the
 * new objects, dormant until then, are awakened last. Nearly every step runs through `attempt`, so
 * a bad entry costs a log line and its own effect, not the rest of the restore.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/content/codec.h"
#include "engine/storage/object_address.h"
#include "engine/storage/object_archive.h"

namespace engine {

namespace {

/// Walks of the scene recurse, and an archive may come from anywhere.
constexpr int max_scene_depth = 64;

/// No object holds more, and below it a sum of two stored numbers cannot overflow.
constexpr double largest_number = 1e9;

// Goes through nested lists too, so one number of 2e9 deep in a list fails the whole entry;
// exactly 1e9 still passes.
const Value& plausible(const Value& value) {
    if (value.is_number() && std::abs(value.as_number()) > largest_number) value.fail("it is out of range");
    if (value.is_list()) std::ranges::for_each(value.as_list(), plausible);
    return value;
}

// Null counts 0 and a root 1.
int depth_of(const Object* object) { return object ? 1 + depth_of(object->parent()) : 0; }

/// Runs one step of a restore. If it fails, only that step is lost.
template <class Step>
void attempt(std::string_view what, Step step) {
    // Nothing is rolled back: what the step did before it threw stays.
    try {
        step();
    } catch (const std::exception& error) {
        log_warning("cannot restore " + std::string(what) + ": " + error.what());
    }
}

// A missing key leaves the object's present value alone. Conversion and `apply` both run inside
// the attempt.
template <class T, class Apply>
void with_entry(const Value& record, const char* key, Apply apply) {
    if (const Value* value = record.find(key)) attempt(key, [&] { apply(from_value<T>(plausible(*value))); });
}

// A missing key, or a value that is not a list, counts as an empty list. Each item is its own
// attempt, so the ones after a bad one are still visited.
template <class Visit>
void each_in(const Value& record, const char* key, Visit visit) {
    const Value* list = record.find(key);
    if (!list || !list->is_list()) return;
    for (const Value& item : list->as_list()) attempt(key, [&] { visit(item); });
}

/// Takes the first component of that type out of `components`.
Component& take(std::vector<Component*>& components, const Value& type) {
    const auto found = std::ranges::find_if(components, [&](const Component* component) {
        return !component->destroyed() && component->type_info().name == type.as_text();
    });
    if (found == components.end()) type.fail("there is no " + type.as_text() + " on the object");
    Component& component = **found;
    // Erasing it lets repeated types pair up in order: with components A, B, A, two records of
    // type A get the first and the third.
    components.erase(found);
    return component;
}

void read_state(const Value& record, Object& object) {
    with_entry<std::string>(record, "name", [&](std::string name) { object.set_name(std::move(name)); });
    with_entry<std::string>(record, "tag", [&](std::string tag) { object.set_tag(std::move(tag)); });
    // A stored 40 becomes 31, and -1 becomes 0.
    with_entry<int>(record, "layer", [&](int layer) { object.set_layer(std::clamp(layer, 0, 31)); });
    with_entry<Vec3>(record, "position", [&](Vec3 position) { object.set_local_position(position); });
    with_entry<Vec3>(record, "scale", [&](Vec3 scale) { object.set_local_scale(scale); });
    with_entry<std::array<float, 4>>(record, "rotation", [&](auto q) {
        object.set_local_rotation({q[0], q[1], q[2], q[3]});
    });
}

// Good for one restore, since its lists only grow. `_components` points into the records, which
// must outlive the call.
class ArchiveReader final : public Reader {
public:
    explicit ArchiveReader(Object* loose_parent) : _loose_parent(loose_parent) {}

    std::vector<Object*> restore(const Value::List& records) {
        // Sized up front, so a record that fails, or has not been reached yet, reads as null.
        _objects.resize(records.size());
        for (size_t i = 0; i < records.size(); ++i) {
            attempt("an object", [&] {
                _objects[i] = &find_or_make(records[i]);
                read_state(records[i], *_objects[i]);
            });
        }
        each_object(records, [&](const Value& record, Object& object) { match_components(record, object); });
        for (const auto& [component, stored] : _components) read_component(*stored, *component);
        // Comes after the fields, so that an object switched on here already holds its stored
        // values.
        each_object(records, [](const Value& record, Object& object) {
            with_entry<bool>(record, "active", [&](bool active) { object.set_active(active); });
        });
        awaken(_made);
        // The caller gets no object that was destroyed along the way, awakening included.
        std::erase_if(_loose, [](const Object* object) { return object->destroyed(); });
        return _loose;
    }

    Object* find_object(const Value& reference) override { return find_by_address(reference, _objects); }

private:
    template <class Visit>
    void each_object(const Value::List& records, Visit visit) {
        for (size_t i = 0; i < records.size(); ++i) {
            if (_objects[i]) visit(records[i], *_objects[i]);
        }
    }

    // With a loose parent given, an address leading outside its tree is refused, so the restore
    // stays within that tree.
    Object& existing(const Value& address) {
        Object* object = find_object(address);
        if (!object) address.fail("its place is gone");
        if (_loose_parent && !object->is_within(*_loose_parent)) address.fail("its place is elsewhere");
        return *object;
    }

    // A record with "at" names an object that exists already; any other makes one from its
    // template, or from an empty one if the path is empty.
    Object& find_or_make(const Value& record) {
        if (const Value* address = record.find("at")) return existing(*address);

        const std::string& path = record.at("template").as_text();
        const Template source = path.empty() ? Template() : Template::find(path);
        if (!source && !path.empty()) record.fail("there is no template " + path);
        const Value* place = record.find("parent");
        // Without "parent" the object goes under the loose parent and is returned to the caller. A
        // null "parent" makes a root, but only when there is no loose parent; otherwise it is
        // looked up like any address.
        Object* parent = !place                               ? _loose_parent
                         : place->is_null() && !_loose_parent ? nullptr
                                                              : &existing(*place);
        // A parent at depth 63 is accepted and puts the new object at 64; a parent at 64 is
        // refused.
        if (depth_of(parent) >= max_scene_depth) record.fail("it is nested too deeply");

        Object& object = instantiate_dormant(source, parent);
        _made.push_back(&object);
        if (!place) _loose.push_back(&object);
        return object;
    }

    void match_components(const Value& record, Object& object) {
        // Copied before anything is added, so a record never matches a component that another
        // record has just added.
        std::vector<Component*> unmatched(object.components().begin(), object.components().end());
        each_in(record, "components", [&](const Value& stored) {
            const Value* added = stored.find("add");
            _components.emplace_back(
                added ? &add(object, *added, stored) : &take(unmatched, stored.at("type")), &stored);
        });
        // Runs on what the stored records left over: of two components of type A, one stored and
        // one removed, the first is kept and the second goes.
        each_in(record, "removed", [&](const Value& type) { take(unmatched, type).remove(); });
    }

    // Fields read here are read again by `read_component`, once the components of all records are
    // in place.
    Component& add(Object& object, const Value& type_name, const Value& stored) {
        const TypeInfo* type = find_component_type(type_name.as_text());
        if (!type || !type->create) type_name.fail("there is no component " + type_name.as_text());
        return object.add(*type, [&](Component& component) {
            // An object that is awake already creates the component at once.
            if (object.active()) read_fields(stored, component, true);
        });
    }

    void read_component(const Value& stored, Component& component) {
        read_fields(stored, component, stored.find("add") != nullptr);
        with_entry<bool>(stored, "enabled", [&](bool enabled) { component.set_enabled(enabled); });
    }

    // `all` is set for added components. One that the object already had takes only fields marked
    // `saved`, and names its type does not know are passed over.
    void read_fields(const Value& stored, Component& component, bool all) {
        const Value* fields = stored.find("fields");
        if (!fields || !fields->is_map()) return;
        for (const Value::Entry& entry : fields->as_map()) {
            const FieldInfo* field = component.type_info().find_field(entry.key);
            if (field && (all || field->saved))
                attempt(entry.key,
                        [&] { field->ops->read(plausible(entry.value), field->in(&component), *this); });
        }
    }

    Object* _loose_parent;
    std::vector<Object*> _objects;  ///< by record; null for one that was skipped
    std::vector<Object*> _made;
    std::vector<Object*> _loose;
    std::vector<std::pair<Component*, const Value*>> _components;
};

}  // namespace

// Returns just the objects whose records name neither an address nor a parent; anything but a list
// gives none.
std::vector<Object*> restore_objects(const Value& archive, Object* parent) {
    if (!archive.is_list()) return {};
    return ArchiveReader(parent).restore(archive.as_list());
}

}  // namespace engine
