/*
 * Implements the angle, rotation and matrix functions that the header only declares. Angles enter
 * and leave in degrees and become radians around the trigonometric calls. The quaternion builders
 * rest on from_axis: from_euler multiplies three of its results, and looking adds a roll to what
 * from_euler gives. Neither from_pose nor euler normalizes its quaternion, so both need one of
 * unit length.
 */
#include "engine/base/math.h"

#include <ostream>

namespace engine {

Vec2 rotated(Vec2 v, float degrees) {
    const float c = std::cos(degrees * deg_to_rad), s = std::sin(degrees * deg_to_rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float signed_angle(Vec2 from, Vec2 to) {
    const float angle = angle_between(from, to);
    // The cross product supplies the side: from (0, 1) to (1, 0) it is -1, so 90 becomes -90.
    return cross(from, to) < 0 ? -angle : angle;
}

float angle_between(Vec3 a, Vec3 b) {
    if (dot(a, a) * dot(b, b) < 1e-30f) return 0;
    // Both arguments carry the same factor, the product of the lengths, so neither vector needs
    // normalizing. Near 0 and 180 degrees this stays precise where an arc cosine would not.
    const double radians =
        std::atan2(static_cast<double>(length(cross(a, b))), static_cast<double>(dot(a, b)));
    return static_cast<float>(radians * (180 / M_PI));
}

Quat Quat::from_axis(Vec3 unit_axis, float degrees) {
    const float half = degrees * deg_to_rad / 2;
    const Vec3 v = unit_axis * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
}

Quat Quat::from_euler(Vec3 degrees) {
    return from_axis({0, 1, 0}, degrees.y) * from_axis({1, 0, 0}, degrees.x) * about_z(degrees.z);
}

Quat Quat::looking(Vec3 forward, Vec3 up) {
    const Vec3 f = normalized(forward);
    // A direction too short to normalize yields the identity.
    if (f == Vec3{}) return {};
    // Rounding can push f.y just past 1, where asin gives NaN. The pitch is negated because a
    // positive turn about x takes +z toward -y.
    const Quat aim =
        from_euler({-std::asin(clamp(f.y, -1.0f, 1.0f)) * rad_to_deg, std::atan2(f.x, f.z) * rad_to_deg, 0});
    // Seen from the aimed frame, the error left in `up` is a plain roll about z.
    const Vec3 local_up = aim.inverse() * up;
    return aim * about_z(signed_angle({0, 1}, local_up.xy()));
}

Vec3 Quat::euler() const {
    const auto wrapped = [](float radians) {
        const float degrees = radians * rad_to_deg;
        // Rounding noise just below zero becomes a tiny positive angle instead of almost 360.
        return degrees < -1e-4f ? degrees + 360 : std::fabs(degrees);
    };
    const float sin_x = 2 * (w * x - y * z);
    if (std::fabs(sin_x) > 0.999999f) {
        // Looking straight up or down, y and z turn about the same axis: y takes it all.
        return {wrapped(std::copysign(pi / 2, sin_x)),
                wrapped(std::atan2(2 * (w * y - x * z), 1 - 2 * (y * y + z * z))), 0};
    }
    return {wrapped(std::asin(sin_x)), wrapped(std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y))),
            wrapped(std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z)))};
}

Quat normalized(Quat q) {
    const float size = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return size > 1e-6f ? Quat{q.x / size, q.y / size, q.z / size, q.w / size} : Quat{};
}

Quat slerp(Quat from, Quat to, float t) {
    const float cosine = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    float a = 1 - t, b = t;
    // Nearly equal rotations have a sine close to zero, so they keep the linear weights and rely
    // on the final normalizing.
    if (std::fabs(cosine) < 0.9995f) {
        const float angle = std::acos(std::fabs(cosine)), sine = std::sin(angle);
        a = std::sin(a * angle) / sine;
        b = std::sin(b * angle) / sine;
    }
    // q and -q are the same rotation; flipping one weight takes the shorter way round.
    if (cosine < 0) b = -b;
    return normalized(
        Quat{from.x * a + to.x * b, from.y * a + to.y * b, from.z * a + to.z * b, from.w * a + to.w * b});
}

static Mat4 from_columns(Vec3 x, Vec3 y, Vec3 z, Vec3 origin) {
    return {{x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, origin.x, origin.y, origin.z, 1}};
}

Mat4 Mat4::from_pose(Vec3 position, Quat rotation, Vec3 scale) {
    const auto [x, y, z, w] = rotation;
    // Each column is a rotated axis times its scale, so points are scaled first, then rotated,
    // then moved.
    return from_columns(Vec3{1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)} * scale.x,
                        Vec3{2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)} * scale.y,
                        Vec3{2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)} * scale.z,
                        position);
}

Mat4 Mat4::affine_inverse() const {
    const Vec3 x = column(0), y = column(1), z = column(2), origin = column(3);
    const float determinant = dot(x, cross(y, z));
    if (std::fabs(determinant) < 1e-30f) return from_columns({}, {}, {}, {});
    const Vec3 a = cross(y, z) / determinant, b = cross(z, x) / determinant, c = cross(x, y) / determinant;
    // The cross products are the rows of the inverse, hence the transposed order here. The last
    // column undoes the translation in the new axes.
    return from_columns({a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z},
                        {-dot(a, origin), -dot(b, origin), -dot(c, origin)});
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 product;
    for (int c = 0; c < 16; c += 4) {
        for (int r = 0; r < 4; ++r) {
            // Column c of the product is `a` applied to column c of `b`, so `b` acts first on a
            // point.
            product.m[c + r] = a.m[r] * b.m[c] + a.m[4 + r] * b.m[c + 1] + a.m[8 + r] * b.m[c + 2] +
                               a.m[12 + r] * b.m[c + 3];
        }
    }
    return product;
}

std::ostream& operator<<(std::ostream& out, Vec2 v) { return out << '(' << v.x << ", " << v.y << ')'; }
std::ostream& operator<<(std::ostream& out, Vec2i v) { return out << '(' << v.x << ", " << v.y << ')'; }
std::ostream& operator<<(std::ostream& out, Vec3 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
std::ostream& operator<<(std::ostream& out, Color c) {
    return out << '(' << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

}  // namespace engine
