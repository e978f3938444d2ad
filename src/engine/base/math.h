/*
 * Supplies the value types for positions, rotations, transforms, colours, rectangles and layer
 * sets, with small operations defined inline and mostly constexpr. Operators take their operands
 * by value and return new values, while the compound assignments change the left side. Vec2
 * converts to Vec3 implicitly, so floor positions can go straight into functions on space.
 * Rotations are composed as quaternions, and Mat4::from_pose turns one into a matrix together with
 * a position and a scale. Equality is exact, with no tolerance for rounding.
 */
#pragma once

#include <cmath>
#include <iosfwd>

// Space: the floor is the xy plane and -z is up, toward the viewer. Angles are degrees.
namespace engine {

inline constexpr float pi = 3.14159265358979f;
inline constexpr float deg_to_rad = pi / 180;
inline constexpr float rad_to_deg = 180 / pi;

/// Unlike std::clamp, defined for low > high: the lower bound is tested first.
template <class T>
constexpr T clamp(T value, T low, T high) {
    // A NaN value fails both comparisons and comes back as NaN.
    return value < low ? low : (value > high ? high : value);
}
constexpr float clamp01(float value) { return clamp(value, 0.0f, 1.0f); }

/// Not clamped: t outside 0..1 extrapolates.
template <class T>
constexpr T lerp(const T& from, const T& to, float t) {
    // Works for any type with +, - and a product with float, such as Vec2, Vec3 and Color.
    // Rounding can make t = 1 miss `to` by a little.
    return from + (to - from) * t;
}

constexpr float move_towards(float from, float to, float max_step) {
    // Clamping the target to the reachable range prevents overshoot: from 2 to 10 by 3 gives 5,
    // and from 2 to 4 by 3 gives 4.
    return clamp(to, from - max_step, from + max_step);
}

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = {x + v.x, y + v.y}; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = {x - v.x, y - v.y}; }
    constexpr Vec2& operator*=(float s) { return *this = {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
};
constexpr Vec2 operator+(Vec2 a, Vec2 b) { return a += b; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return a -= b; }
constexpr Vec2 operator*(Vec2 v, float s) { return v *= s; }
constexpr Vec2 operator*(float s, Vec2 v) { return v *= s; }
constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
// There is no check for a zero divisor; normalized tests the length before it divides.
constexpr Vec2 operator/(Vec2 v, float s) { return {v.x / s, v.y / s}; }
constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// The z component of the cross product in space: positive when b lies counter-clockwise of a, as
// for (1, 0) and (0, 1), and zero when they are parallel.
constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
// Removes the part along the normal twice. (1, -1) on the normal (0, 1) has a dot of -1 and
// becomes (1, 1). A normal of another length would give a wrong size.
constexpr Vec2 reflect(Vec2 v, Vec2 unit_normal) { return v - unit_normal * (2 * dot(v, unit_normal)); }
inline float length(Vec2 v) { return std::sqrt(dot(v, v)); }
inline float distance(Vec2 a, Vec2 b) { return length(a - b); }
/// The zero vector for one too short to have a direction.
inline Vec2 normalized(Vec2 v) {
    const float size = length(v);
    return size > 1e-5f ? v / size : Vec2{};
}
/// Counter-clockwise.
Vec2 rotated(Vec2 v, float degrees);
/// Counter-clockwise positive, -180..180; 0 when either vector is zero.
float signed_angle(Vec2 from, Vec2 to);

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x, float y, float z) : x(x), y(y), z(z) {}
    /// A floor position is a point in space.
    constexpr Vec3(Vec2 v, float z = 0) : x(v.x), y(v.y), z(z) {}
    static constexpr Vec3 all(float v) { return {v, v, v}; }

    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3& operator*=(float s) { return *this = {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;
};
constexpr Vec3 operator+(Vec3 a, Vec3 b) { return a += b; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return a -= b; }
constexpr Vec3 operator*(Vec3 v, float s) { return v *= s; }
constexpr Vec3 operator*(float s, Vec3 v) { return v *= s; }
constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vec3 operator/(Vec3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    // Swapping the operands flips the sign. The x, y and z axes follow each other in a cycle: x
    // cross y is z.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float length(Vec3 v) { return std::sqrt(dot(v, v)); }
inline float distance(Vec3 a, Vec3 b) { return length(a - b); }
inline Vec3 normalized(Vec3 v) {
    const float size = length(v);
    // As for Vec2, the zero vector stands for having no direction, and Quat::looking tests for
    // exactly that.
    return size > 1e-5f ? v / size : Vec3{};
}
/// Unsigned, 0..180; 0 when either vector is zero.
float angle_between(Vec3 a, Vec3 b);

struct Vec2i {
    int x = 0, y = 0;

    constexpr bool operator==(const Vec2i&) const = default;
};
constexpr Vec2i operator+(Vec2i a, Vec2i b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2i operator-(Vec2i a, Vec2i b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 to_vec2(Vec2i v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

/// A rotation. Euler angles compose as Ry * Rx * Rz.
struct Quat {
    // The default is the identity, which turns nothing.
    float x = 0, y = 0, z = 0, w = 1;

    static Quat from_euler(Vec3 degrees);
    static Quat from_axis(Vec3 unit_axis, float degrees);
    static Quat about_z(float degrees) { return from_axis({0, 0, 1}, degrees); }
    /// Turns +z to `forward` and +y as near to `up` as it goes.
    static Quat looking(Vec3 forward, Vec3 up);

    /// Each angle in 0..360.
    Vec3 euler() const;
    // The conjugate, which is the inverse only while the quaternion has unit length.
    constexpr Quat inverse() const { return {-x, -y, -z, w}; }
    // Compares components, so q and -q differ here although they turn a vector alike.
    constexpr bool operator==(const Quat&) const = default;
};
// The right operand acts first: (a * b) * v equals a * (b * v) for unit quaternions. The order
// therefore matters.
constexpr Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
constexpr Vec3 operator*(Quat q, Vec3 v) {
    const Vec3 axis{q.x, q.y, q.z};
    // Equals q * v * inverse(q) for a unit quaternion, with two cross products in place of two
    // full quaternion products.
    const Vec3 t = cross(axis, v) * 2;
    return v + t * q.w + cross(axis, t);
}
Quat normalized(Quat q);
/// Along the shorter arc.
Quat slerp(Quat from, Quat to, float t);

/// Column-major, as OpenGL takes it: m[column * 4 + row].
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 from_pose(Vec3 position, Quat rotation, Vec3 scale);

    // Columns 0 to 2 are the images of the axes, and column 3 is the translation. The fourth row
    // is left out.
    constexpr Vec3 column(int c) const { return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2]}; }
    // For directions and offsets: the translation does not take part, unlike in point().
    constexpr Vec3 vector(Vec3 v) const { return column(0) * v.x + column(1) * v.y + column(2) * v.z; }
    /// Affine only: no perspective division.
    constexpr Vec3 point(Vec3 p) const { return vector(p) + column(3); }
    /// Of an affine matrix. One that flattens space has none and yields all zeroes.
    Mat4 affine_inverse() const;
};
Mat4 operator*(const Mat4& a, const Mat4& b);

/// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static const Color white, black, clear, grey, red, green, blue, yellow;

    constexpr Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};
// Defined out here because Color is still incomplete inside its own body, where a constexpr member
// of that type cannot be initialized.
inline constexpr Color Color::white{1, 1, 1, 1}, Color::black{0, 0, 0, 1}, Color::clear{0, 0, 0, 0},
    Color::grey{0.5f, 0.5f, 0.5f, 1}, Color::red{1, 0, 0, 1}, Color::green{0, 1, 0, 1},
    Color::blue{0, 0, 1, 1}, Color::yellow{1, 0.92f, 0.016f, 1};
// The arithmetic treats alpha like the other channels and does not clamp: white + white has 2
// everywhere, and halving a colour halves its opacity too. Use with_alpha to set opacity alone.
constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }

/// Axis-aligned, from its corner with the smallest coordinates.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    // Expects `min` to be the smaller corner in both axes. Swapped corners give negative sizes,
    // and contains() is then false for every point.
    static constexpr Rect between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool contains(Vec2 p) const {
        // The lower edges belong to the rectangle and the upper ones do not, so a point on the
        // border shared by two neighbours is in just one. With x = 0 and width = 10, 0 is inside
        // and 10 is not.
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// Bit n stands for objects on layer n (0..31).
struct LayerMask {
    unsigned bits = 0;

    // The layer must be within 0..31, since a shift by the width of the type or more is undefined.
    // Layer 3 gives 8.
    static constexpr LayerMask of(int layer) { return {1u << layer}; }
    static constexpr LayerMask all() { return {~0u}; }

    // The shift binds tighter than the &, so this brings the layer's bit to the bottom and then
    // isolates it.
    constexpr bool has(int layer) const { return (bits >> layer & 1u) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr bool operator==(const LayerMask&) const = default;
};

std::ostream& operator<<(std::ostream& out, Vec2 v);
std::ostream& operator<<(std::ostream& out, Vec3 v);
std::ostream& operator<<(std::ostream& out, Vec2i v);
std::ostream& operator<<(std::ostream& out, Color c);

}  // namespace engine
