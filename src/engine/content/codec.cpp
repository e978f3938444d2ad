/*
 * Converts between plain data and the basic types that fields are made of. Each read checks the
 * kind, size and range of what was written and throws at its origin, so a wrong number is reported
 * and not silently cut. Each write produces a form that the matching read accepts, with floats in
 * their shortest decimals.
 */
#include "engine/content/codec.h"

#include <charconv>
#include <limits>

#include "engine/base/strings.h"

namespace engine {

// This reader knows no objects, so every reference fails at the place it was written.
Object* Reader::find_object(const Value& reference) { reference.fail("no object can be named here"); }

Value Writer::reference_to(const Object&) { return {}; }

// Returns the position in names. An empty name marks a number that cannot be chosen: with "left",
// "", "right" the text "right" gives 2, and a wrong text is told the choices are "left, right".
int detail::read_enum(const Value& from, std::span<const std::string_view> names) {
    std::string choices;
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i].empty()) continue;
        if (names[i] == from.as_text()) return static_cast<int>(i);
        choices.append(choices.empty() ? "" : ", ").append(names[i]);
    }
    from.fail("'" + from.as_text() + "' is none of " + choices);
}

const Value::List& detail::list_of_size(const Value& from, size_t size) {
    if (from.as_list().size() != size) from.fail(format("expected a list of {0}", size));
    return from.as_list();
}

void detail::fail_missing_resource(const Value& path) {
    path.fail("there is no resource '" + path.as_text() + "'");
}

void detail::fail_missing_component(const Value& reference, const std::type_info& type) {
    reference.fail("the object named here has no " + TypeInfo(type).name);
}

static float real(const Value& from) {
    // The comparison is negated so that NaN, for which every comparison is false, fails along with
    // infinity and numbers too large for a float. An integer passes as well, since as_number takes
    // both.
    if (!(std::fabs(from.as_number()) <= std::numeric_limits<float>::max()))
        from.fail("the number is out of range");
    return static_cast<float>(from.as_number());
}

/// The shortest decimal that reads back as the same float, so that a save says 0.1, not 0.10000000149.
static Value shortest(float number) {
    char text[32];
    // to_chars writes no terminating zero, so the end it returns is what bounds the text.
    const char* end = std::to_chars(text, text + sizeof text, number).ptr;
    // Widening 0.1f directly would give 0.10000000149; going through the text "0.1" gives the
    // double nearest to 0.1. Should the text not parse, the widened float is used.
    return parse_number({text, end}).value_or(number);
}

static Value list_of(std::initializer_list<float> numbers) {
    Value::List list;
    list.reserve(numbers.size());
    for (const float number : numbers) list.push_back(shortest(number));
    return list;
}

void Codec<bool>::read(const Value& from, bool& to, Reader&) { to = from.as_bool(); }
Value Codec<bool>::write(const bool& from, Writer&) { return from; }

void Codec<int>::read(const Value& from, int& to, Reader&) {
    // Checked before the cast, which would otherwise turn 2147483648 into a negative number.
    if (!std::in_range<int>(from.as_integer())) from.fail("the number is out of range");
    to = static_cast<int>(from.as_integer());
}
Value Codec<int>::write(const int& from, Writer&) { return from; }

void Codec<std::int64_t>::read(const Value& from, std::int64_t& to, Reader&) { to = from.as_integer(); }
Value Codec<std::int64_t>::write(const std::int64_t& from, Writer&) { return from; }

void Codec<std::uint64_t>::read(const Value& from, std::uint64_t& to, Reader&) {
    // A negative number would wrap round to a huge one in the cast.
    if (from.as_integer() < 0) from.fail("the number is out of range");
    to = static_cast<std::uint64_t>(from.as_integer());
}
Value Codec<std::uint64_t>::write(const std::uint64_t& from, Writer&) {
    // A Value holds signed integers, so anything above 9223372036854775807 is written as that
    // number and reads back as it.
    return std::in_range<std::int64_t>(from) ? static_cast<std::int64_t>(from)
                                             : std::numeric_limits<std::int64_t>::max();
}

void Codec<float>::read(const Value& from, float& to, Reader&) { to = real(from); }
Value Codec<float>::write(const float& from, Writer&) { return shortest(from); }

void Codec<double>::read(const Value& from, double& to, Reader&) { to = from.as_number(); }
Value Codec<double>::write(const double& from, Writer&) { return from; }

void Codec<std::string>::read(const Value& from, std::string& to, Reader&) { to = from.as_text(); }
Value Codec<std::string>::write(const std::string& from, Writer&) { return from; }

// Keeps the tree as written, origins included, so whoever reads it later can still name the file
// and line.
void Codec<Value>::read(const Value& from, Value& to, Reader&) { to = from; }
Value Codec<Value>::write(const Value& from, Writer&) { return from; }

void Codec<Vec2>::read(const Value& from, Vec2& to, Reader&) {
    // One number fills both axes: 2 means (2, 2).
    if (from.is_number()) {
        to = {real(from), real(from)};
    } else {
        const Value::List& list = detail::list_of_size(from, 2);
        to = {real(list[0]), real(list[1])};
    }
}
Value Codec<Vec2>::write(const Vec2& from, Writer&) { return list_of({from.x, from.y}); }

void Codec<Vec3>::read(const Value& from, Vec3& to, Reader&) {
    if (from.is_number()) {
        to = Vec3::all(real(from));
    } else {
        const Value::List& list = detail::list_of_size(from, 3);
        to = {real(list[0]), real(list[1]), real(list[2])};
    }
}
Value Codec<Vec3>::write(const Vec3& from, Writer&) { return list_of({from.x, from.y, from.z}); }

// Unlike Vec2 this has no short form: a single number fails as not being a list.
void Codec<Vec2i>::read(const Value& from, Vec2i& to, Reader&) {
    const Value::List& list = detail::list_of_size(from, 2);
    to = {from_value<int>(list[0]), from_value<int>(list[1])};
}
Value Codec<Vec2i>::write(const Vec2i& from, Writer&) { return Value::List{from.x, from.y}; }

void Codec<Rect>::read(const Value& from, Rect& to, Reader&) {
    const Value::List& list = detail::list_of_size(from, 4);
    to = {real(list[0]), real(list[1]), real(list[2]), real(list[3])};
}
Value Codec<Rect>::write(const Rect& from, Writer&) {
    return list_of({from.x, from.y, from.width, from.height});
}

void Codec<Color>::read(const Value& from, Color& to, Reader&) {
    if (from.is_list()) {
        // Three numbers leave the alpha out, and it becomes 1. Any other size is held against 4,
        // so a list of five is told that four were expected.
        const Value::List& list = detail::list_of_size(from, from.as_list().size() == 3 ? 3 : 4);
        to = {real(list[0]), real(list[1]), real(list[2]), list.size() == 4 ? real(list[3]) : 1};
    } else if (const auto color = parse_color(from.as_text())) {
        to = *color;
    } else {
        from.fail("'" + from.as_text() + "' is not a colour");
    }
}
Value Codec<Color>::write(const Color& from, Writer&) { return list_of({from.r, from.g, from.b, from.a}); }

void Codec<LayerMask>::read(const Value& from, LayerMask& to, Reader&) {
    // "all" is the only text accepted. Another one falls through to as_list and fails there.
    if (from.is_text() && from.as_text() == "all") {
        to = LayerMask::all();
        return;
    }
    // Filled on the side, so a bad layer leaves the target untouched. An empty list gives the
    // default mask.
    LayerMask mask;
    for (const Value& layer : from.as_list()) {
        // Tested on the full 64-bit number, before the cast to int could cut it down to one that
        // looks valid.
        if (layer.as_integer() < 0 || layer.as_integer() > 31) layer.fail("a layer runs from 0 to 31");
        mask = mask | LayerMask::of(static_cast<int>(layer.as_integer()));
    }
    to = mask;
}
Value Codec<LayerMask>::write(const LayerMask& from, Writer&) {
    // Always a list, even for a full mask, which comes out as the numbers 0 to 31 and not as
    // "all".
    Value::List layers;
    for (int layer = 0; layer < 32; ++layer) {
        if (from.has(layer)) layers.emplace_back(layer);
    }
    return layers;
}

void Codec<Template>::read(const Value& from, Template& to, Reader&) {
    // Null stands for no template and is accepted; only a path that leads nowhere is an error.
    to = from.is_null() ? Template() : Template::find(from.as_text());
    if (!to && !from.is_null()) detail::fail_missing_resource(from);
}
// An empty handle is written as null, which reads back as empty.
Value Codec<Template>::write(const Template& from, Writer&) { return from ? Value(from.path()) : Value(); }

}  // namespace engine
