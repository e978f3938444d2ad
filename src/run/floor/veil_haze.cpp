#include "run/floor/veil_haze.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/draw/draw_list.h"

namespace murko {
namespace {

/// 0 to 1: slow, curling bands, with a third of the floor at 0.
float murk(Vec2 at, float time) {
    const float curl = std::sin(at.y * 1.7f + time * 0.31f) + std::sin(at.x * 1.3f - time * 0.23f);
    const float bands = std::sin(at.x * 1.9f + curl * 1.2f + time * 0.17f) * 0.6f +
                        std::sin(at.y * 1.4f - at.x * 0.8f + curl * 0.7f - time * 0.13f) * 0.4f;
    const float light = engine::clamp01((bands + 0.25f) / 1.25f);
    return light * light * (3 - 2 * light);
}

}  // namespace

void veil_haze::describe(Type<veil_haze>& type) {
    type.base<Drawable>();
    type.field("color", &veil_haze::color);
    type.field("wisp", &veil_haze::wisp);
    type.field("fadeTime", &veil_haze::fadeTime);
    type.field("fringe", &veil_haze::fringe);
}
ENGINE_COMPONENT(veil_haze);

Vec2 veil_haze::cornerPos(size_t x, size_t y) {
    return map::cellToPos(cellOf(x, y)) - Vec2{map::sx, map::sy} / 2;
}

/// At each corner, that of the thickest fog that touches it.
veil_haze::lattice<float> veil_haze::thickness(const map& floor) {
    const double now = engine::time().real_elapsed;
    lattice<float> thick{};
    for (size_t x = 0; x + 1 < columns; ++x) {
        for (size_t y = 0; y + 1 < rows; ++y) {
            if (floor.cellIsVeil(cellOf(x, y))) _coveredUntil[x][y] = now;
            const float left = 1 - static_cast<float>(now - _coveredUntil[x][y]) / fadeTime;
            for (float* corner : {&thick[x][y], &thick[x + 1][y], &thick[x][y + 1], &thick[x + 1][y + 1]})
                *corner = std::max(*corner, left);
        }
    }
    return thick;
}

veil_haze::lattice<Color> veil_haze::shades(const lattice<float>& thick) const {
    const auto time = static_cast<float>(engine::time().real_elapsed);
    lattice<Color> shade;
    for (auto& column : shade) column.fill(color);
    for (size_t x = 1; x + 1 < columns; ++x) {
        for (size_t y = 1; y + 1 < rows; ++y) {
            const float beside =
                std::max({thick[x - 1][y], thick[x + 1][y], thick[x][y - 1], thick[x][y + 1]});
            const auto fromRim = static_cast<float>(std::min({x, y, columns - 1 - x, rows - 1 - y}));
            const float light =
                beside > 0 ? murk(cornerPos(x, y), time) * std::min(fromRim / margin, 1.0f) : 0;
            shade[x][y] = lerp(color, wisp, light).with_alpha(std::max(thick[x][y], beside * fringe));
        }
    }
    return shade;
}

void veil_haze::draw(engine::DrawList& list) {
    const Ref<map> floor = map::instance();
    if (!floor || floor->bl_designMode) return;
    const lattice<Color> shade = shades(thickness(*floor));
    const auto corner = [&](size_t x, size_t y) { return engine::Corner{cornerPos(x, y), {}, shade[x][y]}; };

    for (size_t x = 0; x + 1 < columns; ++x) {
        for (size_t y = 0; y + 1 < rows; ++y) {
            std::array quad{corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)};
            const bool covered = floor->cellIsVeil(cellOf(x, y));
            const auto shows = [&](const engine::Corner& c) {
                return covered ? c.color != color : c.color.a > 0;
            };
            if (std::ranges::none_of(quad, shows)) continue;
            // Split along the diagonal that rounds the fog's corners off.
            if (std::abs(quad[0].color.a - quad[2].color.a) > std::abs(quad[1].color.a - quad[3].color.a))
                std::ranges::rotate(quad, quad.begin() + 1);
            list.quad({.depth_test = true}, quad);
        }
    }
}

}  // namespace murko
