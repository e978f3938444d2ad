/*
 * Adds up the light that falls on a surface. `Lighting::falling_on` needs only the normal, while a
 * lamp also needs the point, and both use `facing` for the angle.
 */
#include "engine/draw/lighting.h"

#include "engine/draw/view.h"

namespace engine {
namespace {

/// Light wraps a little round the edge, so the facets of a shaded side can still be told apart.
float facing(Vec3 normal, Vec3 toward_light) {
    // A surface edge-on to the light still gets 0.25 / 1.25 = 0.2, and light ends where the dot
    // product reaches -0.25.
    constexpr float wrap = 0.25f;
    return std::max(0.0f, (dot(normal, toward_light) + wrap) / (1 + wrap));
}

}  // namespace

Vec3 Lighting::Lamp::falling_on(Vec3 point, Vec3 normal) const {
    const float away = distance(position, point);
    if (away >= range) return {};
    const float nearness = 1 - away / range;
    // Fades with the square, so half way to the range a quarter is left. The lower bound avoids
    // dividing by zero at the lamp itself.
    return light * (nearness * nearness * facing(normal, (position - point) / std::max(away, 1e-5f)));
}

Lighting::Sun Lighting::key_light(const View& view) {
    return {normalized(view.up * 0.4f - view.right * 0.42f - view.forward * 0.81f), {0.57f, 0.53f, 0.42f}};
}

Lighting Lighting::studio(const View& view) { return {.sky = view.up, .suns = {key_light(view)}}; }

Vec3 Lighting::falling_on(Vec3 normal) const {
    const float height = dot(normal, sky);
    // A normal at right angles to `sky` gets the equator colour alone; one along it gets only the
    // sky or ground colour.
    Vec3 sum = lerp(rgb(ambient.equator), rgb(height > 0 ? ambient.sky : ambient.ground), std::abs(height));
    for (const Sun& sun : suns) sum += sun.light * facing(normal, sun.toward);
    return sum;
}

}  // namespace engine
