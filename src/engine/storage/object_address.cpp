/*
 * Turns an object into a path through the scene and back again. Writing climbs from the object to
 * the nearest ancestor with a record number, or to the top, and adds the steps on the way back
 * down; reading starts there and descends a step at a time. Both directions must count namesakes
 * alike, leaving out destroyed objects, and the two writers must yield the same text.
 */
#include "engine/storage/object_address.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <span>

#include "engine/scene/object.h"
#include "engine/storage/json.h"

namespace engine {

namespace {

std::vector<Object*> namesakes(const Object* parent, const std::string& name) {
    std::vector<Object*> objects = parent ? parent->children() : scene_roots();
    std::erase_if(objects,
                  [&](const Object* object) { return object->destroyed() || object->name() != name; });
    return objects;
}

/// How many namesakes come before it among its parent's children. A save asks this for every object
/// that it stores below a parent, which may hold hundreds: counted in place.
int earlier_namesakes(const Object& object) {
    const auto count = [&](std::span<Object* const> siblings) {
        int earlier = 0;
        for (const Object* sibling : siblings) {
            // A destroyed object does not stop the count, so its number is that of all its living
            // namesakes: with two of them it gets 2, where `follow` finds nothing.
            if (sibling == &object && !object.destroyed()) break;
            if (!sibling->destroyed() && sibling->name() == object.name()) ++earlier;
        }
        return earlier;
    };
    return object.parent() ? count(object.parent()->children_view()) : count(scene_roots());
}

/// Its name, with how many namesakes come before it.
Value step_to(const Object& object) {
    const int earlier = earlier_namesakes(object);
    return earlier == 0 ? Value(object.name()) : Value(Value::List{object.name(), earlier});
}

void append_number(std::int64_t number, std::string& out) {
    char digits[24];
    out.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
}

/// The address without its closing bracket.
void append_steps(const Object& object, const RecordNumbers& records, std::string& out) {
    // For the second "leg" below record 5, the parent's call writes `[5` and this one adds
    // `,["leg",1]`.
    if (const int* record = records.find(&object)) {
        out += '[';
        append_number(*record, out);
        return;
    }
    if (object.parent()) {
        append_steps(*object.parent(), records, out);
    } else {
        out += "[null";
    }
    out += ',';
    const int earlier = earlier_namesakes(object);
    if (earlier != 0) out += '[';
    append_json_text(object.name(), out);
    if (earlier == 0) return;
    out += ',';
    append_number(earlier, out);
    out += ']';
}

Object* element(std::span<Object* const> objects, const Value& number) {
    // A negative number wraps to a huge index, so the one comparison below refuses it too.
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
    if (const int* record = records.find(&object)) return Value::List(1, Value(*record));
    // The parentheses make a list of one default Value, the null that stands for the top of the
    // scene.
    Value address = object.parent() ? address_of(*object.parent(), records) : Value(Value::List(1));
    address.as_list().push_back(step_to(object));
    return address;
}

void append_address(const Object& object, const RecordNumbers& records, std::string& out) {
    append_steps(object, records, out);
    out += ']';
}

Object* find_by_address(const Value& address, std::span<Object* const> records) {
    const Value::List& steps = address.as_list();
    if (steps.empty()) address.fail("an address is empty");
    Object* object = steps[0].is_null() ? nullptr : element(records, steps[0]);
    // To `follow`, a null parent means the top, so an unknown record must end the search here or
    // its steps would be looked up among the roots.
    if (!object && !steps[0].is_null()) return nullptr;
    for (const Value& step : std::span(steps).subspan(1)) {
        object = follow(object, step);
        if (!object) return nullptr;
    }
    return object;
}

}  // namespace engine
