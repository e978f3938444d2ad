#include "engine/storage/object_address.h"

#include <algorithm>
#include <span>

#include "engine/scene/object.h"

namespace engine {

namespace {

std::vector<Object*> namesakes(const Object* parent, const std::string& name) {
    std::vector<Object*> objects = parent ? parent->children() : scene_roots();
    std::erase_if(objects,
                  [&](const Object* object) { return object->destroyed() || object->name() != name; });
    return objects;
}

/// Its name, with how many namesakes come before it among its parent's children. A save asks this for
/// every object that it stores below a parent, which may hold hundreds: counted in place.
Value step_to(const Object& object) {
    const auto earlier_namesakes = [&](std::span<Object* const> siblings) {
        int earlier = 0;
        for (const Object* sibling : siblings) {
            if (sibling == &object && !object.destroyed()) break;
            if (!sibling->destroyed() && sibling->name() == object.name()) ++earlier;
        }
        return earlier;
    };
    const int earlier = object.parent() ? earlier_namesakes(object.parent()->children_view())
                                        : earlier_namesakes(scene_roots());
    return earlier == 0 ? Value(object.name()) : Value(Value::List{object.name(), earlier});
}

Object* element(std::span<Object* const> objects, const Value& number) {
    const auto index = static_cast<size_t>(number.as_integer());
    return index < objects.size() ? objects[index] : nullptr;
}

Object* follow(const Object* parent, const Value& step) {
    if (step.is_text()) return element(namesakes(parent, step.as_text()), 0);
    const Value::List& pair = step.as_list();
    if (pair.size() != 2) step.fail("expected a name and a number");
    return element(namesakes(parent, pair[0].as_text()), pair[1]);
}

}  // namespace

Value address_of(const Object& object, const RecordNumbers& records) {
    if (const auto record = records.find(&object); record != records.end())
        return Value::List(1, Value(record->second));
    Value address = object.parent() ? address_of(*object.parent(), records) : Value(Value::List(1));
    address.as_list().push_back(step_to(object));
    return address;
}

Object* find_by_address(const Value& address, std::span<Object* const> records) {
    const Value::List& steps = address.as_list();
    if (steps.empty()) address.fail("an address is empty");
    Object* object = steps[0].is_null() ? nullptr : element(records, steps[0]);
    if (!object && !steps[0].is_null()) return nullptr;
    for (const Value& step : std::span(steps).subspan(1)) {
        object = follow(object, step);
        if (!object) return nullptr;
    }
    return object;
}

}  // namespace engine
