#include "run/floor/veil_haze.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/content/type.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/view.h"

namespace murko {

/// What a frame works out at the corners, and the parts of the drifting murk that a corner's column or
/// row alone decides, each worked out once.
struct veil_haze::look {
    std::array<float, columns> x;  ///< of each column of corners
    std::array<float, rows> y;     ///< of each row
    lattice<float> thick;
    lattice<Color> shade;

    float time = 0;
    std::array<float, columns> curlX, bandX, slantX;
    std::array<float, rows> curlY, bandY;

    look(double now, area corners) : time(static_cast<float>(now)) {
        for (size_t at = corners.x; at < corners.x_end; ++at) {
            x[at] = cornerPos(at, 0).x;
            curlX[at] = std::sin(x[at] * 1.3f - time * 0.23f);
            bandX[at] = x[at] * 1.9f;
            slantX[at] = x[at] * 0.8f;
        }
        for (size_t at = corners.y; at < corners.y_end; ++at) {
            y[at] = cornerPos(0, at).y;
            curlY[at] = std::sin(y[at] * 1.7f + time * 0.31f);
            bandY[at] = y[at] * 1.4f;
        }
    }

    /// 0 to 1 at a corner: slow, curling bands, with a third of the floor at 0.
    float murk(size_t atX, size_t atY) const {
        const float curl = curlY[atY] + curlX[atX];
        const float bands = std::sin(bandX[atX] + curl * 1.2f + time * 0.17f) * 0.6f +
                            std::sin(bandY[atY] - slantX[atX] + curl * 0.7f - time * 0.13f) * 0.4f;
        const float light = engine::clamp01((bands + 0.25f) / 1.25f);
        return light * light * (3 - 2 * light);
    }

    engine::Corner corner(size_t atX, size_t atY) const {
        return {Vec3{x[atX], y[atY], 0}, {}, shade[atX][atY]};
    }
};

namespace {

/// The first and last rows, from 0 up to `count`, at which `lo <= row * step <= hi`.
std::pair<float, float> rowsWithin(float step, float lo, float hi, float count) {
    if (step == 0) return lo <= 0 && 0 <= hi ? std::pair{0.0f, count} : std::pair{1.0f, 0.0f};
    float from = lo / step, to = hi / step;
    if (step < 0) std::swap(from, to);
    return {std::ceil(std::max(from, 0.0f)), std::floor(std::min(to, count))};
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

// The draw list culls a quad whose bounds on the screen miss the view. In an orthographic view a corner's
// place on the screen is the first corner's and a step for each column and row, so the cells whose bounds
// may meet the view are worked out for a whole column at once, with some pixels to spare for rounding.
// Another view keeps them all, for the list to cull.
veil_haze::sight veil_haze::inSight(const engine::View& view) {
    sight seen;
    seen.fill({0, rows - 1});
    if (!view.lens.orthographic) return seen;
    const auto onScreen = [&](size_t x, size_t y) { return view.to_screen(Vec3{cornerPos(x, y)}).xy(); };
    const Vec2 first = onScreen(0, 0);
    const Vec2 across = (onScreen(columns - 1, 0) - first) / static_cast<float>(columns - 1);
    const Vec2 along = (onScreen(0, rows - 1) - first) / static_cast<float>(rows - 1);
    if (!std::isfinite(first.x + first.y + across.x + across.y + along.x + along.y)) return seen;

    constexpr float spare = 2;  // pixels: far more than these sums and the list's may differ by
    const engine::PixelRect& port = view.viewport;
    const Vec2 low = engine::to_vec2({port.x, port.y}) - Vec2{spare, spare};
    const Vec2 high = engine::to_vec2({port.x + port.width, port.y + port.height}) + Vec2{spare, spare};
    // How far a cell's bounds reach from its bottom left corner.
    const Vec2 reachLow{std::min(across.x, 0.0f) + std::min(along.x, 0.0f),
                        std::min(across.y, 0.0f) + std::min(along.y, 0.0f)};
    const Vec2 reachHigh{std::max(across.x, 0.0f) + std::max(along.x, 0.0f),
                         std::max(across.y, 0.0f) + std::max(along.y, 0.0f)};
    constexpr auto lastRow = static_cast<float>(rows - 2);
    for (size_t x = 0; x + 1 < columns; ++x) {
        const Vec2 bottom = first + across * static_cast<float>(x);
        const auto [fromX, toX] =
            rowsWithin(along.x, low.x - reachHigh.x - bottom.x, high.x - reachLow.x - bottom.x, lastRow);
        const auto [fromY, toY] =
            rowsWithin(along.y, low.y - reachHigh.y - bottom.y, high.y - reachLow.y - bottom.y, lastRow);
        const float from = std::max(fromX, fromY), to = std::min(toX, toY);
        seen[x] = from <= to ? row_span{static_cast<size_t>(from), static_cast<size_t>(to) + 1} : row_span{};
    }
    return seen;
}

// Every cell of the floor, seen or not: one revealed out of sight still fades as it comes into view.
veil_haze::floor_cells<bool> veil_haze::noteCover(const map& floor, double now) {
    floor_cells<bool> covered;
    for (int x = 0; x <= map::maxCx; ++x) {
        for (int y = 0; y <= map::maxCy; ++y) {
            const auto at = static_cast<size_t>(x), row = static_cast<size_t>(y);
            covered[at][row] = floor.cellIsVeil(Cell{x, y});
            if (covered[at][row]) _coveredUntil[at][row] = now;
        }
    }
    return covered;
}

/// At each corner, that of the thickest fog that touches it.
void veil_haze::thickness(double now, area corners, look& out) const {
    // What is left of the fog of each cell that touches those corners, at [x + 1][y + 1] for the cell at
    // [x][y], so that beyond the lattice there is none. The margin is always covered.
    // A cell covered this very frame: 1, or what a fade time of 0 makes of it, as for a cell of the floor.
    const float covered = 1 - 0.0f / fadeTime;
    const auto leftOf = [&](size_t x, size_t y) {
        if (x == 0 || y == 0 || x == columns || y == rows) return -std::numeric_limits<float>::infinity();
        const Cell cell = cellOf(x - 1, y - 1);
        if (!map::inGrid(cell)) return covered;
        const double until = _coveredUntil[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)];
        return 1 - static_cast<float>(now - until) / fadeTime;
    };
    std::array<std::array<float, rows + 1>, columns + 1> left;
    for (size_t x = corners.x; x <= corners.x_end; ++x) {
        for (size_t y = corners.y; y <= corners.y_end; ++y) left[x][y] = leftOf(x, y);
    }
    // In the order in which the cells reached the corner when each cell was taken in turn.
    for (size_t x = corners.x; x < corners.x_end; ++x) {
        for (size_t y = corners.y; y < corners.y_end; ++y) {
            const float below = std::max(std::max(0.0f, left[x][y]), left[x][y + 1]);
            out.thick[x][y] = std::max(std::max(below, left[x + 1][y]), left[x + 1][y + 1]);
        }
    }
}

void veil_haze::shades(const sight& seen, area cells, look& out) const {
    for (size_t x = cells.x; x <= cells.x_end; ++x) {
        // The corners of the cells in sight on either side.
        row_span span = x < cells.x_end ? seen[x] : row_span{};
        if (x > cells.x && !seen[x - 1].empty())
            span = span.empty() ? seen[x - 1]
                                : row_span{std::min(span.begin, seen[x - 1].begin),
                                           std::max(span.end, seen[x - 1].end)};
        for (size_t y = span.begin; y < span.end + (span.empty() ? 0 : 1); ++y) {
            if (x == 0 || y == 0 || x + 1 == columns || y + 1 == rows) {
                out.shade[x][y] = color;
                continue;
            }
            const lattice<float>& thick = out.thick;
            const float beside =
                std::max({thick[x - 1][y], thick[x + 1][y], thick[x][y - 1], thick[x][y + 1]});
            const auto fromRim = static_cast<float>(std::min({x, y, columns - 1 - x, rows - 1 - y}));
            const float light = beside > 0 ? out.murk(x, y) * std::min(fromRim / margin, 1.0f) : 0;
            out.shade[x][y] = lerp(color, wisp, light).with_alpha(std::max(thick[x][y], beside * fringe));
        }
    }
}

void veil_haze::draw(engine::DrawList& list) {
    const Ref<map> floor = map::instance();
    if (!floor || floor->bl_designMode) return;
    const double now = engine::time().real_elapsed;
    const floor_cells<bool> covered = noteCover(*floor, now);
    const sight seen = inSight(list.view());

    area cells{columns, 0, rows, 0};
    for (size_t x = 0; x < seen.size(); ++x) {
        if (seen[x].empty()) continue;
        cells = {std::min(cells.x, x), x + 1, std::min(cells.y, seen[x].begin),
                 std::max(cells.y_end, seen[x].end)};
    }
    if (cells.x >= cells.x_end) return;
    // The corners of those cells, and one more all round for the fringe.
    const area corners{cells.x > 0 ? cells.x - 1 : 0, std::min(cells.x_end + 2, columns),
                       cells.y > 0 ? cells.y - 1 : 0, std::min(cells.y_end + 2, rows)};
    look out(now, corners);
    thickness(now, corners, out);
    shades(seen, cells, out);

    for (size_t x = cells.x; x < cells.x_end; ++x) {
        for (size_t y = seen[x].begin; y < seen[x].end; ++y) {
            std::array quad{out.corner(x, y), out.corner(x + 1, y), out.corner(x + 1, y + 1),
                            out.corner(x, y + 1)};
            const Cell cell = cellOf(x, y);
            const bool hidden =
                !map::inGrid(cell) || covered[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)];
            const auto shows = [&](const engine::Corner& c) {
                return hidden ? c.color != color : c.color.a > 0;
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
