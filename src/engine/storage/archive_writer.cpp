#include <algorithm>

#include "engine/content/codec.h"
#include "engine/storage/auto_save.h"
#include "engine/storage/never_saved.h"
#include "engine/storage/object_address.h"
#include "engine/storage/object_archive.h"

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

class ArchiveWriter final : public Writer {
public:
    void add_loose(const Object& object) {
        if (!object.destroyed()) add_tree(object, Kind::loose, true);
    }

    /// Looks for objects that carry an AutoSave.
    void search(const Object& object) {
        if (object.destroyed()) return;
        if (const auto* save = object.get<AutoSave>()) {
            add_tree(object, object.came_with_template() ? Kind::present : Kind::placed, save->children);
        } else {
            for (const Object* child : object.children_view()) search(*child);
        }
    }

    Value write() {
        Value::List list;
        list.reserve(_records.size());
        for (const Record& record : _records) list.push_back(write(record));
        return list;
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
            if (child->get<AutoSave>()) {
                search(*child);
            } else if (child->came_with_template()) {
                add_tree(*child, Kind::part, marked_children);
            } else if (marked_children && child->get<SaveMarker>()) {
                add_tree(*child, Kind::placed, true);
            }
        }
    }

    Value write(const Record& record) {
        const Object& object = *record.object;
        Value::Map entries;
        entries.reserve(12);
        if (record.kind == Kind::loose || record.kind == Kind::placed) {
            entries.push_back({"template", object.source().path()});
            if (record.kind == Kind::placed) entries.push_back({"parent", record.place});
            Value::List removed = object.source() ? removed_components(object) : Value::List{};
            if (!removed.empty()) entries.push_back({"removed", std::move(removed)});
        } else {
            entries.push_back({"at", record.place});
        }
        if (record.kind != Kind::part) write_state(object, entries);
        entries.push_back({"components", write_components(object)});
        return entries;
    }

    static void write_state(const Object& object, Value::Map& entries) {
        const Quat turn = object.local_rotation();
        entries.push_back({"name", object.name()});
        entries.push_back({"tag", object.tag()});
        entries.push_back({"layer", object.layer()});
        entries.push_back({"active", object.active_self()});
        entries.push_back({"position", to_value(object.local_position())});
        entries.push_back({"rotation", to_value(std::array{turn.x, turn.y, turn.z, turn.w})});
        entries.push_back({"scale", to_value(object.local_scale())});
    }

    Value write_components(const Object& object) {
        Value::List list;
        for (const Component* component : object.components()) {
            if (!is_stored(*component)) continue;
            Value::Map entries;
            entries.reserve(3);
            entries.push_back({component->added_at_run_time() ? "add" : "type", component->type_info().name});
            entries.push_back({"enabled", component->enabled()});
            entries.push_back({"fields", write_fields(*component)});
            list.emplace_back(std::move(entries));
        }
        return list;
    }

    Value write_fields(const Component& component) {
        Value::Map entries;
        entries.reserve(component.type_info().fields.size());
        for (const FieldInfo& field : component.type_info().fields) {
            // No template stands behind an added component, so all of it is stored.
            if (field.saved || component.added_at_run_time())
                entries.push_back({field.name, field.ops->write(field.in(&component), *this)});
        }
        return entries;
    }

    std::vector<Record> _records;
    RecordNumbers _numbers;
};

}  // namespace

Value archive_objects(std::span<Object* const> objects) {
    ArchiveWriter writer;
    for (const Object* object : objects) writer.add_loose(*object);
    return writer.write();
}

Value archive_scene() {
    ArchiveWriter writer;
    for (const Object* root : scene_roots()) {
        if (!root->kept_across_scenes()) writer.search(*root);
    }
    return writer.write();
}

}  // namespace engine
