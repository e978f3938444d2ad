/*
 * Reads shapes from parsed content into Primitive values. The first entry of a shape's map names
 * its kind and holds its size or outline; the other entries are optional and leave the defaults
 * when absent. The form is read before the place, because placing a shape by its end points uses
 * and replaces its height. One Keys object goes through all the readers and notes each key they
 * ask for, so the check for unknown keys has to come last.
 */
#include "engine/draw/primitive_reader.h"

#include <algorithm>

#include "engine/content/codec.h"

namespace engine {
namespace {

using Kind = Primitive::Kind;

constexpr int most_sides = 64;
constexpr int most_copies = 256;

/// The entries of one shape. Remembers which were asked for, so that a misspelt key is an error.
class Keys {
public:
    // Keeps a reference to the shape and views of the key names, so both must outlive it.
    explicit Keys(const Value& shape) : _shape(shape) {}

    // Notes the key even when it is missing. A null counts as missing, so it leaves the default.
    const Value* find(std::string_view key) {
        _known.push_back(key);
        const Value* value = _shape.find(key);
        return value != nullptr && !value->is_null() ? value : nullptr;
    }
    template <class T>
    void read(std::string_view key, T& to) {
        if (const Value* value = find(key)) to = from_value<T>(*value);
    }
    // The range binds only a value that is written: leaving out 'sides' keeps 0, the kind's usual
    // number, while writing 0 is an error.
    void read_count(std::string_view key, int& to, int least, int most) {
        const Value* value = find(key);
        if (value == nullptr) return;
        to = from_value<int>(*value);
        if (to < least || to > most) {
            value->fail(std::string(key) + " runs from " + std::to_string(least) + " to " +
                        std::to_string(most));
        }
    }
    // Call it after every read, or a valid key that has not been asked for yet is refused.
    void reject_the_rest() const {
        for (const Value::Entry& entry : _shape.as_map()) {
            if (std::ranges::find(_known, entry.key) == _known.end()) {
                entry.value.fail("this shape has no field '" + entry.key + "'");
            }
        }
    }

private:
    const Value& _shape;
    std::vector<std::string_view> _known;
};

/// One number is every side; two are the width and the height; three are width, height and depth.
Vec3 read_size(const Value& value, bool is_band) {
    Vec3 size;
    if (value.is_list() && value.as_list().size() == 2) {
        const auto pair = from_value<Vec2>(value);
        // For [1, 0.2] a band becomes 1, 0.2, 0.2, as thick as it is wide, and any other shape 1,
        // 0.2, 1, as deep as it is wide.
        size = {pair.x, pair.y, is_band ? pair.y : pair.x};
    } else {
        if (is_band && !value.is_list())
            value.fail("expected [diameter, thickness] or [diameter, height, width]");
        size = from_value<Vec3>(value);
    }
    if (size.x < 0 || size.y < 0 || size.z < 0) value.fail("a size cannot be negative");
    return size;
}

void read_form(const Value& value, Keys& keys, Primitive& shape) {
    const bool is_band = shape.kind == Kind::torus || shape.kind == Kind::ring;
    if (shape.kind == Kind::lathe || shape.kind == Kind::extrude) {
        shape.outline = from_value<std::vector<Vec2>>(value);
        if (shape.outline.size() < (shape.kind == Kind::lathe ? 2U : 3U)) value.fail("too few points");
        shape.size = {0, 0, 0.02f};
        // Asked for only here, so 'depth' on any other kind is reported as an unknown field; 'arc'
        // below works the same way for bands.
        if (shape.kind == Kind::extrude) keys.read("depth", shape.size.z);
    } else {
        shape.size = read_size(value, is_band);
    }
    if (is_band) keys.read("arc", shape.arc);
    // An arc out of range is clamped rather than refused; 360 is what makes the band close on
    // itself.
    shape.arc = clamp(shape.arc, 0.0f, 360.0f);
    keys.read_count("sides", shape.sides, 3, most_sides);
    keys.read("bevel", shape.bevel);
    keys.read("taper", shape.taper);
    keys.read("bend", shape.bend);
    keys.read("rough", shape.rough);
    keys.read("seed", shape.seed);
}

/// Makes the shape as tall as the way from one point to the other, with its top at the second.
void span(Primitive& shape, Vec3 from, Vec3 to) {
    const Vec3 up{0, 1, 0};
    // The axis that turns up toward the target. It is zero when the two are parallel, and then x
    // serves for the angle of 0 or 180 degrees: from the origin to (0, -2, 0) is a half turn about
    // x, with height 2 and centre (0, -1, 0).
    const Vec3 axis = normalized(cross(up, normalized(to - from)));
    const Quat tilt = Quat::from_axis(axis == Vec3{} ? Vec3{1, 0, 0} : axis, angle_between(up, to - from));
    shape.size.y = distance(from, to);
    shape.position = (from + to) / 2;
    // The shape's own rotation comes first, so a 'rot' about y spins it around its length.
    shape.rotation = tilt * shape.rotation;
}

void read_place(const Value& value, Keys& keys, Primitive& shape) {
    Vec3 euler;
    keys.read("rot", euler);
    shape.rotation = Quat::from_euler(euler);
    const Value* at = keys.find("at");
    const Value* from = keys.find("from");
    const Value* to = keys.find("to");
    if (at != nullptr && from != nullptr) value.fail("a shape has either 'at' or 'from'");
    if (to != nullptr && from == nullptr) value.fail("'to' needs a 'from'");
    if (to != nullptr) {
        span(shape, from_value<Vec3>(*from), from_value<Vec3>(*to));
    } else if (from != nullptr) {
        // Puts the middle of the bottom on the point: with height 2 and no rotation, 'from' at the
        // origin gives a centre of (0, 1, 0). A lathe or an extrusion has height 0 here, so its
        // own origin lands on the point.
        shape.position = from_value<Vec3>(*from) + shape.rotation * Vec3{0, shape.size.y / 2, 0};
    } else if (at != nullptr) {
        shape.position = from_value<Vec3>(*at);
    }
    keys.read_count("copies", shape.copies, 0, most_copies);
    keys.read("step", shape.step);
    keys.read_count("around", shape.around, 1, most_copies);
    keys.read("mirror", shape.mirror);
    // A single number makes the bottom and the top follow the same bone.
    if (const Value* bone = keys.find("bone")) {
        shape.bones = bone->is_list() ? from_value<Vec2i>(*bone)
                                      : Vec2i{from_value<int>(*bone), from_value<int>(*bone)};
    }
}

void read_look(Keys& keys, Primitive& shape) {
    keys.read("color", shape.color);
    keys.read("top", shape.top);
    keys.read("low", shape.low);
    keys.read("high", shape.high);
    keys.read("emissive", shape.emissive);
    keys.read("shine", shape.shine);
    keys.read("speckle", shape.speckle);
}

Primitive read_primitive(const Value& value) {
    if (value.as_map().empty()) value.fail("a shape starts with its kind, such as 'box'");
    const Value::Entry& first = value.as_map().front();
    Value kind(first.key);
    // The key is wrapped in a value of its own to be converted, and takes over the shape's origin
    // so that an unknown kind can be traced to its place.
    kind.origin = value.origin;

    Primitive shape;
    shape.kind = from_value<Kind>(kind);
    Keys keys(value);
    // Only marks the kind's key as known; otherwise the final check would refuse it.
    keys.find(first.key);
    read_form(first.value, keys, shape);
    read_place(value, keys, shape);
    read_look(keys, shape);
    keys.reject_the_rest();
    return shape;
}

// Lists may be nested to any depth and are flattened in order; an empty one adds nothing.
void append(const Value& shapes, std::vector<Primitive>& result) {
    if (shapes.is_list()) {
        for (const Value& item : shapes.as_list()) append(item, result);
    } else {
        result.push_back(read_primitive(shapes));
    }
}

}  // namespace

std::vector<Primitive> read_primitives(const Value& shapes) {
    std::vector<Primitive> result;
    append(shapes, result);
    return result;
}

}  // namespace engine
