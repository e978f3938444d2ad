#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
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
    // The saved objects share their few holders, so the set holds a few more than the saves (a floor's 80
    // to 170 saves had 2 or 3 more); it grows if it needs to. Room for four times as many was zeroed in vain.
    holders.reserve(AutoSave::all().size() + 32);
    for (const AutoSave* save : AutoSave::all()) {
        for (const Object* object = &save->object(); object && holders.emplace(object, true);)
            object = object->parent();
    }
    return holders;
}

/// A save's text, put together a piece at a time in a small block and added to the string a block at a
/// time: a save writes some thousands of short pieces, and each appended to the string on its own checked
/// the string's room and called a copy of its own.
class Text {
public:
    explicit Text(size_t expected) { _out.reserve(expected); }

    template <size_t N>
    void put(const char (&literal)[N]) {
        static_assert(N - 1 <= block_size);
        std::memcpy(room(N - 1), literal, N - 1);
        _used += N - 1;
    }
    /// Inlined: most of a save's pieces are keys and addresses some tens of bytes long.
    [[gnu::always_inline]] void put(std::string_view text) {
        if (text.size() > block_size) {
            put_long(text);
            return;
        }
        if (!text.empty()) std::memcpy(room(text.size()), text.data(), text.size());
        _used += text.size();
    }
    void put(char c) {
        *room(1) = c;
        ++_used;
    }
    /// As `append_json_text` writes it.
    void put_text(std::string_view text) {
        if (text.size() + 2 > block_size || !is_plain_json_text(text)) {
            flush();
            append_json_text(text, _out);
            return;
        }
        took(put_plain_json_text(text, room(text.size() + 2)));
    }
    void put_number(int number) {
        char* at = room(json_int_room);
        took(put_json_int(number, at, at + json_int_room));
    }
    void put_float(float number) { took(put_json_float(number, room(json_float_room))); }
    /// `[a,b,...]`, each as `put_float` writes it.
    void put_floats(std::initializer_list<float> numbers) {
        put('[');
        for (const float& number : numbers) {
            if (&number != numbers.begin()) put(',');
            put_float(number);
        }
        put(']');
    }
    void put_json(const Value& value) {
        flush();
        append_json(value, _out);
    }

    std::string take() && {
        flush();
        return std::move(_out);
    }

private:
    static constexpr size_t block_size = 1024;

    [[gnu::noinline]] void put_long(std::string_view text) {
        flush();
        _out.append(text);
    }

    /// Where the next `count` bytes go, `count` being at most a block.
    char* room(size_t count) {
        if (_used + count > block_size) flush();
        return _block + _used;
    }
    void took(const char* end) { _used = static_cast<size_t>(end - _block); }
    void flush() {
        _out.append(_block, _used);
        _used = 0;
    }

    std::string _out;
    char _block[block_size];
    size_t _used = 0;  ///< of the block
};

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
        Text out(_records.size() * expected_record_length);
        out.put('[');
        for (const Record& record : _records) {
            if (&record != _records.data()) out.put(',');
            write(record, out);
        }
        out.put(']');
        return std::move(out).take();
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

    void write(const Record& record, Text& out) {
        const Object& object = *record.object;
        if (record.kind == Kind::loose || record.kind == Kind::placed) {
            out.put("{\"template\":");
            out.put_text(object.source().path());
            if (record.kind == Kind::placed) {
                out.put(",\"parent\":");
                out.put(text_of(record.place));
            }
            if (object.source()) write_removed(object, out);
        } else {
            out.put("{\"at\":");
            out.put(text_of(record.place));
        }
        if (record.kind != Kind::part) write_state(object, out);
        out.put(",\"components\":");
        write_components(object, out);
        out.put('}');
    }

    /// `,"removed":[...]`, the types of the template's components that the copy has lost, if any. Each
    /// component of the copy takes the first of the template's of its type that no other has taken.
    void write_removed(const Object& object, Text& out) {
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
            if (std::exchange(first, false)) {
                out.put(",\"removed\":[");
            } else {
                out.put(',');
            }
            out.put_text(originals[i]->type_info().name);
        }
        if (!first) out.put(']');
    }

    static void write_state(const Object& object, Text& out) {
        const Quat turn = object.local_rotation();
        out.put(",\"name\":");
        out.put_text(object.name());
        out.put(",\"tag\":");
        out.put_text(object.tag());
        out.put(",\"layer\":");
        out.put_number(object.layer());
        if (object.active_self()) {
            out.put(",\"active\":true,\"position\":");
        } else {
            out.put(",\"active\":false,\"position\":");
        }
        const Vec3 position = object.local_position();
        const Vec3 scale = object.local_scale();
        out.put_floats({position.x, position.y, position.z});
        // Nearly every object stands unturned at its own size: that text is written whole.
        const auto zero = [](float number) { return number == 0 && !std::signbit(number); };
        if (zero(turn.x) && zero(turn.y) && zero(turn.z) && turn.w == 1) {
            out.put(",\"rotation\":[0.0,0.0,0.0,1.0],\"scale\":");
        } else {
            out.put(",\"rotation\":");
            out.put_floats({turn.x, turn.y, turn.z, turn.w});
            out.put(",\"scale\":");
        }
        if (scale.x == 1 && scale.y == 1 && scale.z == 1) {
            out.put("[1.0,1.0,1.0]");
        } else {
            out.put_floats({scale.x, scale.y, scale.z});
        }
    }

    /// The fields of the commonest types, written without a Value in between; false for the others.
    static bool write_plain(const FieldInfo& field, const void* at, Text& out) {
        if (field.ops == &detail::value_ops<float>) {
            out.put_float(*static_cast<const float*>(at));
        } else if (field.ops == &detail::value_ops<int>) {
            out.put_number(*static_cast<const int*>(at));
        } else if (field.ops == &detail::value_ops<bool>) {
            if (*static_cast<const bool*>(at)) {
                out.put("true");
            } else {
                out.put("false");
            }
        } else if (field.ops == &detail::value_ops<std::string>) {
            out.put_text(*static_cast<const std::string*>(at));
        } else if (field.ops == &detail::value_ops<Vec2>) {
            const auto& vector = *static_cast<const Vec2*>(at);
            out.put_floats({vector.x, vector.y});
        } else if (field.ops == &detail::value_ops<Vec3>) {
            const auto& vector = *static_cast<const Vec3*>(at);
            out.put_floats({vector.x, vector.y, vector.z});
        } else {
            return false;
        }
        return true;
    }

    void write_components(const Object& object, Text& out) {
        out.put('[');
        bool first = true;
        for (const Component* component : object.components()) {
            if (!is_stored(*component)) continue;
            const TypeKeys& keys = keys_of(component->type_info());
            if (!std::exchange(first, false)) out.put(',');
            if (component->added_at_run_time()) {
                out.put("{\"add\":");
            } else {
                out.put("{\"type\":");
            }
            out.put(keys.name);
            if (component->enabled()) {
                out.put(",\"enabled\":true,\"fields\":");
            } else {
                out.put(",\"enabled\":false,\"fields\":");
            }
            // No template stands behind an added component, so all of it is stored.
            write_fields(*component, component->added_at_run_time() ? keys.all : keys.saved, out);
            out.put('}');
        }
        out.put(']');
    }

    void write_fields(const Component& component,
                      const std::vector<std::pair<const FieldInfo*, std::string>>& fields, Text& out) {
        out.put('{');
        for (const auto& [field, key] : fields) {
            if (&key != &fields.front().second) out.put(',');
            out.put(key);
            const void* at = field->in(&component);
            if (!write_plain(*field, at, out)) out.put_json(field->ops->write(at, *this));
        }
        out.put('}');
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
