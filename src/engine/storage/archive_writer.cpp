#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <type_traits>
#include <unordered_set>
#include <utility>

#include "engine/content/codec.h"
#include "engine/content/type.h"
#include "engine/content/type_info.h"
#include "engine/storage/auto_save.h"
#include "engine/storage/json.h"
#include "engine/storage/never_saved.h"
#include "engine/storage/object_address.h"
#include "engine/storage/object_archive.h"

namespace engine {

namespace {

/// The same as `object.get<T>()` for these two, in a search that asks every object of the scene: the
/// registered type is one pointer to compare, where comparing the language's type names costs more.
template <class T>
    requires std::is_same_v<T, AutoSave> || std::is_same_v<T, SaveMarker>
const T* find(const Object& object) {
    const TypeInfo& wanted = type_of<T>();
    for (const Component* component : object.components()) {
        if (&component->type_info() == &wanted && (!component->destroyed() || object.destroyed()))
            return static_cast<const T*>(component);
    }
    return nullptr;
}

bool is_stored(const Component& component) {
    if (component.destroyed()) return false;
    if (component.added_at_run_time()) return !dynamic_cast<const NeverSaved*>(&component);
    return std::ranges::any_of(component.type_info().fields, &FieldInfo::saved);
}

bool has_stored_component(const Object& object) {
    return std::ranges::any_of(object.components(), [](const Component* c) { return is_stored(*c); });
}

/// The types of the template's components that the copy has lost.
Value::List removed_components(const Object& object) {
    std::vector<const TypeInfo*> missing;
    for (const Component* original : object.source().prototype().components())
        missing.push_back(&original->type_info());
    for (const Component* component : object.components()) {
        if (component->destroyed() || component->added_at_run_time()) continue;
        const auto kept = std::ranges::find(missing, &component->type_info());
        if (kept != missing.end()) missing.erase(kept);
    }
    Value::List names;
    for (const TypeInfo* type : missing) names.emplace_back(type->name);
    return names;
}

/// The objects that carry an AutoSave and all that hold them: a tree without one of those holds nothing
/// that a search of the scene would store.
std::unordered_set<const Object*> holders_of_saves() {
    std::unordered_set<const Object*> holders;
    holders.reserve(AutoSave::all().size() * 4);
    for (const AutoSave* save : AutoSave::all()) {
        for (const Object* object = &save->object(); object && holders.insert(object).second;)
            object = object->parent();
    }
    return holders;
}

class ArchiveWriter final : public Writer {
public:
    /// Limits `search` to the trees that hold an AutoSave. What it stores is the same, in the same order.
    void search_only_holders() { _holders = holders_of_saves(); }

    void add_loose(const Object& object) {
        if (!object.destroyed()) add_tree(object, Kind::loose, true);
    }

    /// Looks for objects that carry an AutoSave.
    void search(const Object& object) {
        if (object.destroyed() || (_holders && !_holders->contains(&object))) return;
        if (const auto* save = find<AutoSave>(object)) {
            add_tree(object, object.came_with_template() ? Kind::present : Kind::placed, save->children);
        } else {
            for (const Object* child : object.children_view()) search(*child);
        }
    }

    /// The records as JSON, written straight from the objects: a save is the text of a list of maps.
    std::string write() {
        std::string out = "[";
        for (const Record& record : _records) {
            if (&record != _records.data()) out += ',';
            write(record, out);
        }
        out += ']';
        return out;
    }

    Value reference_to(const Object& target) override { return address_of(target, _numbers); }

private:
    enum class Kind {
        loose,    ///< made anew, wherever the reader wants it
        placed,   ///< made anew below its present parent
        present,  ///< comes with a template or the scene, and takes its state back
        part,     ///< the same, but only its components' state
    };
    struct Record {
        const Object* object;
        Kind kind;
        Value place;
    };

    void add(const Object& object, Kind kind) {
        Value place;
        if (kind == Kind::present || kind == Kind::part) place = reference_to(object);
        if (kind == Kind::placed) place = object.parent() ? reference_to(*object.parent()) : Value();
        _numbers.emplace(&object, static_cast<int>(_records.size()));
        _records.push_back({&object, kind, std::move(place)});
    }

    void add_tree(const Object& object, Kind kind, bool marked_children) {
        if (kind != Kind::part || has_stored_component(object)) add(object, kind);
        for (const Object* child : object.children_view()) {
            if (child->destroyed()) continue;
            if (find<AutoSave>(*child)) {
                search(*child);
            } else if (child->came_with_template()) {
                add_tree(*child, Kind::part, marked_children);
            } else if (marked_children && find<SaveMarker>(*child)) {
                add_tree(*child, Kind::placed, true);
            }
        }
    }

    void write(const Record& record, std::string& out) {
        const Object& object = *record.object;
        if (record.kind == Kind::loose || record.kind == Kind::placed) {
            out += "{\"template\":";
            append_json_text(object.source().path(), out);
            if (record.kind == Kind::placed) append_entry("parent", record.place, out);
            Value::List removed = object.source() ? removed_components(object) : Value::List{};
            if (!removed.empty()) append_entry("removed", removed, out);
        } else {
            out += "{\"at\":";
            append_json(record.place, out);
        }
        if (record.kind != Kind::part) write_state(object, out);
        out += ",\"components\":";
        write_components(object, out);
        out += '}';
    }

    /// `,"key":value`, for a key that needs no escaping.
    static void append_entry(std::string_view key, const Value& value, std::string& out) {
        out.append(",\"").append(key).append("\":");
        append_json(value, out);
    }
    /// The same for the layer and the flags that every record has, without a Value in between.
    static void append_entry(std::string_view key, int number, std::string& out) {
        out.append(",\"").append(key).append("\":");
        char digits[16];
        out.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
    }
    static void append_entry(std::string_view key, bool flag, std::string& out) {
        out.append(",\"").append(key).append(flag ? "\":true" : "\":false");
    }

    static void write_state(const Object& object, std::string& out) {
        const Quat turn = object.local_rotation();
        out += ",\"name\":";
        append_json_text(object.name(), out);
        out += ",\"tag\":";
        append_json_text(object.tag(), out);
        append_entry("layer", object.layer(), out);
        append_entry("active", object.active_self(), out);
        const Vec3 position = object.local_position();
        const Vec3 scale = object.local_scale();
        out += ",\"position\":";
        append_json_floats({position.x, position.y, position.z}, out);
        out += ",\"rotation\":";
        append_json_floats({turn.x, turn.y, turn.z, turn.w}, out);
        out += ",\"scale\":";
        append_json_floats({scale.x, scale.y, scale.z}, out);
    }

    /// The fields of the commonest types, written without a Value in between; false for the others.
    static bool write_plain(const FieldInfo& field, const void* at, std::string& out) {
        if (field.ops == &detail::value_ops<float>) {
            append_json_float(*static_cast<const float*>(at), out);
        } else if (field.ops == &detail::value_ops<Vec2>) {
            const auto& vector = *static_cast<const Vec2*>(at);
            append_json_floats({vector.x, vector.y}, out);
        } else if (field.ops == &detail::value_ops<Vec3>) {
            const auto& vector = *static_cast<const Vec3*>(at);
            append_json_floats({vector.x, vector.y, vector.z}, out);
        } else {
            return false;
        }
        return true;
    }

    void write_components(const Object& object, std::string& out) {
        out += '[';
        bool first = true;
        for (const Component* component : object.components()) {
            if (!is_stored(*component)) continue;
            if (!std::exchange(first, false)) out += ',';
            out += component->added_at_run_time() ? "{\"add\":" : "{\"type\":";
            append_json_text(component->type_info().name, out);
            append_entry("enabled", component->enabled(), out);
            out += ",\"fields\":";
            write_fields(*component, out);
            out += '}';
        }
        out += ']';
    }

    void write_fields(const Component& component, std::string& out) {
        out += '{';
        bool first = true;
        for (const FieldInfo& field : component.type_info().fields) {
            // No template stands behind an added component, so all of it is stored.
            if (!field.saved && !component.added_at_run_time()) continue;
            if (!std::exchange(first, false)) out += ',';
            append_json_text(field.name, out);
            out += ':';
            const void* at = field.in(&component);
            if (!write_plain(field, at, out)) append_json(field.ops->write(at, *this), out);
        }
        out += '}';
    }

    std::vector<Record> _records;
    RecordNumbers _numbers;
    std::optional<std::unordered_set<const Object*>> _holders;
};

}  // namespace

std::string archive_objects(std::span<Object* const> objects) {
    ArchiveWriter writer;
    for (const Object* object : objects) writer.add_loose(*object);
    return writer.write();
}

std::string archive_scene() {
    ArchiveWriter writer;
    writer.search_only_holders();
    for (const Object* root : scene_roots()) {
        if (!root->kept_across_scenes()) writer.search(*root);
    }
    return writer.write();
}

}  // namespace engine
