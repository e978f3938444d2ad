#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <utility>

#include "engine/content/codec.h"
#include "engine/content/type.h"
#include "engine/content/type_info.h"
#include "engine/storage/auto_save.h"
#include "engine/storage/json.h"
#include "engine/storage/never_saved.h"
#include "engine/storage/object_address.h"
#include "engine/storage/object_archive.h"
#include "engine/storage/pointer_map.h"

namespace engine {

namespace {

bool is_stored(const Component& component) {
    if (component.destroyed()) return false;
    if (component.added_at_run_time()) return !dynamic_cast<const NeverSaved*>(&component);
    return std::ranges::any_of(component.type_info().fields, &FieldInfo::saved);
}

bool has_stored_component(const Object& object) {
    return std::ranges::any_of(object.components(), [](const Component* c) { return is_stored(*c); });
}

/// What every component of a type writes alike, as JSON text: its type's name, and the key of each field,
/// `"name":`, of those saved and of all. A floor's save writes the same few types some hundreds of times.
struct TypeKeys {
    std::string name;
    std::vector<std::pair<const FieldInfo*, std::string>> saved, all;
};

/// A type's fields are described once for the process, and so are their keys.
const TypeKeys& keys_of(const TypeInfo& type) {
    static std::unordered_map<const TypeInfo*, TypeKeys> known;
    const auto [found, made] = known.try_emplace(&type);
    TypeKeys& keys = found->second;
    if (!made) return keys;
    append_json_text(type.name, keys.name);
    for (const FieldInfo& field : type.fields) {
        std::string key;
        append_json_text(field.name, key);
        key += ':';
        if (field.saved) keys.saved.emplace_back(&field, key);
        keys.all.emplace_back(&field, std::move(key));
    }
    return keys;
}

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

using ObjectSet = PointerMap<const Object*, bool>;

/// The objects that carry an AutoSave and all that hold them: a tree without one of those holds nothing
/// that a search of the scene would store.
ObjectSet holders_of_saves() {
    ObjectSet holders;
    holders.reserve(AutoSave::all().size() * 4);
    for (const AutoSave* save : AutoSave::all()) {
        for (const Object* object = &save->object(); object && holders.emplace(object, true);)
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
        Place above;
        search(object, above);
    }

    /// The records as JSON, written straight from the objects: a save is the text of a list of maps.
    std::string write() {
        std::string out;
        out.reserve(_records.size() * expected_record_length);
        out += '[';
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
    /// A save of a floor is some hundreds of bytes a record, most of them a barrel's or a monster's.
    static constexpr size_t expected_record_length = 512;

    /// Where a record's address lies in `_places`, as JSON text.
    struct Place {
        size_t start = 0;
        size_t length = 0;
    };
    struct Record {
        const Object* object;
        Kind kind;
        Place place;
    };

    std::string_view text_of(Place place) const {
        return std::string_view(_places).substr(place.start, place.length);
    }

    Place address(const Object* object) {
        const size_t start = _places.size();
        if (object) {
            append_address(*object, _numbers, _places);
        } else {
            _places += "null";
        }
        return {start, _places.size() - start};
    }

    /// `above` is the parent's address for the records of its children, worked out for the first one
    /// that needs it: the records that a child's tree adds lie below the parent, never above it, so the
    /// way to the parent stays the same.
    void add(const Object& object, Kind kind, Place& above) {
        Place place;
        if (kind == Kind::present || kind == Kind::part) place = address(&object);
        if (kind == Kind::placed) {
            if (above.length == 0) above = address(object.parent());
            place = above;
        }
        _numbers.emplace(&object, static_cast<int>(_records.size()));
        _records.push_back({&object, kind, place});
    }

    void search(const Object& object, Place& above) {
        if (object.destroyed() || (_holders && !_holders->contains(&object))) return;
        if (const auto* save = find<AutoSave>(object)) {
            add_tree(object, object.came_with_template() ? Kind::present : Kind::placed, save->children,
                     above);
        } else {
            Place here;
            for (const Object* child : object.children_view()) search(*child, here);
        }
    }

    void add_tree(const Object& object, Kind kind, bool marked_children, Place& above) {
        if (kind != Kind::part || has_stored_component(object)) add(object, kind, above);
        Place here;
        for (const Object* child : object.children_view()) {
            if (child->destroyed()) continue;
            if (find<AutoSave>(*child)) {
                search(*child, here);
            } else if (child->came_with_template()) {
                add_tree(*child, Kind::part, marked_children, here);
            } else if (marked_children && find<SaveMarker>(*child)) {
                add_tree(*child, Kind::placed, true, here);
            }
        }
    }

    void add_tree(const Object& object, Kind kind, bool marked_children) {
        Place above;
        add_tree(object, kind, marked_children, above);
    }

    void write(const Record& record, std::string& out) {
        const Object& object = *record.object;
        if (record.kind == Kind::loose || record.kind == Kind::placed) {
            out += "{\"template\":";
            append_json_text(object.source().path(), out);
            if (record.kind == Kind::placed) out.append(",\"parent\":").append(text_of(record.place));
            if (object.source()) write_removed(object, out);
        } else {
            out.append("{\"at\":").append(text_of(record.place));
        }
        if (record.kind != Kind::part) write_state(object, out);
        out += ",\"components\":";
        write_components(object, out);
        out += '}';
    }

    /// `,"removed":[...]`, the types of the template's components that the copy has lost, if any. Each
    /// component of the copy takes the first of the template's of its type that no other has taken.
    void write_removed(const Object& object, std::string& out) {
        const auto originals = object.source().prototype().components();
        _taken.assign(originals.size(), false);
        for (const Component* component : object.components()) {
            if (component->destroyed() || component->added_at_run_time()) continue;
            for (size_t i = 0; i < originals.size(); ++i) {
                if (!_taken[i] && &originals[i]->type_info() == &component->type_info()) {
                    _taken[i] = true;
                    break;
                }
            }
        }
        bool first = true;
        for (size_t i = 0; i < originals.size(); ++i) {
            if (_taken[i]) continue;
            out += std::exchange(first, false) ? ",\"removed\":[" : ",";
            append_json_text(originals[i]->type_info().name, out);
        }
        if (!first) out += ']';
    }

    /// `,"key":number`, for a key that needs no escaping, without a Value in between.
    static void append_entry(std::string_view key, int number, std::string& out) {
        out.append(",\"").append(key).append("\":");
        char digits[16];
        out.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
    }

    static void write_state(const Object& object, std::string& out) {
        const Quat turn = object.local_rotation();
        out += ",\"name\":";
        append_json_text(object.name(), out);
        out += ",\"tag\":";
        append_json_text(object.tag(), out);
        append_entry("layer", object.layer(), out);
        out += object.active_self() ? ",\"active\":true,\"position\":" : ",\"active\":false,\"position\":";
        const Vec3 position = object.local_position();
        const Vec3 scale = object.local_scale();
        append_json_floats({position.x, position.y, position.z}, out);
        // Nearly every object stands unturned at its own size: that text is written whole.
        const auto zero = [](float number) { return number == 0 && !std::signbit(number); };
        if (zero(turn.x) && zero(turn.y) && zero(turn.z) && turn.w == 1) {
            out += ",\"rotation\":[0.0,0.0,0.0,1.0],\"scale\":";
        } else {
            out += ",\"rotation\":";
            append_json_floats({turn.x, turn.y, turn.z, turn.w}, out);
            out += ",\"scale\":";
        }
        if (scale.x == 1 && scale.y == 1 && scale.z == 1) {
            out += "[1.0,1.0,1.0]";
        } else {
            append_json_floats({scale.x, scale.y, scale.z}, out);
        }
    }

    /// The fields of the commonest types, written without a Value in between; false for the others.
    static bool write_plain(const FieldInfo& field, const void* at, std::string& out) {
        if (field.ops == &detail::value_ops<float>) {
            append_json_float(*static_cast<const float*>(at), out);
        } else if (field.ops == &detail::value_ops<int>) {
            char digits[16];
            out.append(digits, std::to_chars(digits, std::end(digits), *static_cast<const int*>(at)).ptr);
        } else if (field.ops == &detail::value_ops<bool>) {
            out += *static_cast<const bool*>(at) ? "true" : "false";
        } else if (field.ops == &detail::value_ops<std::string>) {
            append_json_text(*static_cast<const std::string*>(at), out);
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
            const TypeKeys& keys = keys_of(component->type_info());
            if (!std::exchange(first, false)) out += ',';
            out += component->added_at_run_time() ? "{\"add\":" : "{\"type\":";
            out += keys.name;
            out += component->enabled() ? ",\"enabled\":true,\"fields\":" : ",\"enabled\":false,\"fields\":";
            // No template stands behind an added component, so all of it is stored.
            write_fields(*component, component->added_at_run_time() ? keys.all : keys.saved, out);
            out += '}';
        }
        out += ']';
    }

    void write_fields(const Component& component,
                      const std::vector<std::pair<const FieldInfo*, std::string>>& fields, std::string& out) {
        out += '{';
        for (const auto& [field, key] : fields) {
            if (&key != &fields.front().second) out += ',';
            out += key;
            const void* at = field->in(&component);
            if (!write_plain(*field, at, out)) append_json(field->ops->write(at, *this), out);
        }
        out += '}';
    }

    std::vector<Record> _records;
    std::string _places;       ///< the records' addresses, one after the other
    std::vector<char> _taken;  ///< write_removed's, kept from record to record
    RecordNumbers _numbers;
    std::optional<ObjectSet> _holders;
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
