/*
 * Turns a glyph's closed outline into a grid of bytes that tell how far each pixel centre lies
 * from the edge, high inside the ink and low outside. The outline is first moved into the grid's
 * own pixel coordinates, on which the later steps rely. Winding counts over the whole outline give
 * the sign. The distance to the nearest segment gives the amount, measured after edges buried in
 * overlapping strokes are dropped.
 */
#include "engine/text/distance_field.h"

#include <algorithm>

namespace engine::text {
namespace {

constexpr int spread = DistanceField::spread;

// A bare cast rounds toward zero and would make 0 of -0.5, where the box needs -1.
int whole_below(float value) { return static_cast<int>(std::floor(value)); }
int whole_above(float value) { return static_cast<int>(std::ceil(value)); }

/// Sizes the field and moves the outline into its pixels, whose centres lie at whole coordinates.
DistanceField fit_around(std::vector<Segment>& outline) {
    // Looking at the `to` ends is enough, since in a closed contour each `from` is the `to` of
    // another segment. The outline must not be empty.
    Vec2 low = outline[0].from, high = low;
    for (const Segment& segment : outline) {
        low = {std::min(low.x, segment.to.x), std::min(low.y, segment.to.y)};
        high = {std::max(high.x, segment.to.x), std::max(high.y, segment.to.y)};
    }
    constexpr float scale = DistanceField::pixels_per_em;
    // The margin of `spread` leaves room for the falloff. An outline from 0.1 to 0.5 em spans 4.8
    // to 24 pixels, so the origin is 4 - spread and the width 20 + 2 * spread.
    DistanceField field{.origin = {whole_below(low.x * scale) - spread, whole_below(low.y * scale) - spread}};
    field.width = whole_above(high.x * scale) + spread - field.origin.x;
    field.height = whole_above(high.y * scale) + spread - field.origin.y;
    const Vec2 first_center = to_vec2(field.origin) + Vec2{0.5f, 0.5f};
    for (Segment& segment : outline) {
        segment = {segment.from * scale - first_center, segment.to * scale - first_center};
    }
    return field;
}

std::vector<float> squared_distances(const std::vector<Segment>& outline, int width, int height) {
    // Starting at the square of `spread` caps the distance, so a segment need only visit pixels
    // nearer to it than that.
    std::vector<float> nearest(static_cast<std::size_t>(width) * height, spread * spread);
    for (const auto& [from, to] : outline) {
        const float dx = to.x - from.x, dy = to.y - from.y;
        // The lower bound keeps a segment without length from dividing by zero; it then counts as
        // a point.
        const float inverse_length = 1 / std::max(dx * dx + dy * dy, 1e-9f);
        const int left = std::max(whole_above(std::min(from.x, to.x)) - spread, 0);
        const int right = std::min(whole_above(std::max(from.x, to.x)) + spread, width);
        const int bottom = std::max(whole_above(std::min(from.y, to.y)) - spread, 0);
        const int top = std::min(whole_above(std::max(from.y, to.y)) + spread, height);
        for (int y = bottom; y < top; ++y) {
            float* row = nearest.data() + y * width;
            for (int x = left; x < right; ++x) {
                const float px = static_cast<float>(x) - from.x, py = static_cast<float>(y) - from.y;
                // The share of the segment at which the pixel's perpendicular meets it. Clamping
                // makes pixels beyond an end measure to that end.
                const float along = clamp01((px * dx + py * dy) * inverse_length);
                const float ox = px - dx * along, oy = py - dy * along;
                row[x] = std::min(row[x], ox * ox + oy * oy);
            }
        }
    }
    return nearest;
}

/// How often the outline goes round each pixel; 0 outside.
std::vector<int> windings(const std::vector<Segment>& outline, int width, int height) {
    std::vector<int> turns(static_cast<std::size_t>(width) * height);
    for (const auto& [from, to] : outline) {
        // The upper row is left out, so a corner lying exactly on a row is not counted by both of
        // its segments. A level segment covers no rows, which also keeps the division below from
        // meeting zero.
        for (int y = whole_above(std::min(from.y, to.y)); y < whole_above(std::max(from.y, to.y)); ++y) {
            const float crossing = lerp(from.x, to.x, (static_cast<float>(y) - from.y) / (to.y - from.y));
            // Only the change is stored, at the first pixel not left of the crossing: one at 4.3
            // marks pixel 5. The running sum below carries it to the right.
            turns[y * width + whole_above(crossing)] += to.y > from.y ? 1 : -1;
        }
    }
    // Contours are closed, so the sum is back at 0 by the end of each row.
    for (std::size_t i = 1; i < turns.size(); ++i) turns[i] += turns[i - 1];
    return turns;
}

bool is_inked(const std::vector<Segment>& outline, Vec2 point) {
    int turns = 0;
    for (const auto& [from, to] : outline) {
        // Both ends on the same side means no crossing. This skips level segments too, so the
        // divisor below is not zero.
        if ((from.y <= point.y) == (to.y <= point.y)) continue;
        if (lerp(from.x, to.x, (point.y - from.y) / (to.y - from.y)) < point.x)
            turns += to.y > from.y ? 1 : -1;
    }
    return turns != 0;
}

/// Where other segments cross this one, as rising shares of its length, its own ends included.
std::vector<float> crossings(const Segment& segment, const std::vector<Segment>& outline) {
    std::vector<float> shares{0, 1};
    const Vec2 own = segment.to - segment.from;
    for (const auto& [from, to] : outline) {
        const float area = cross(own, to - from);
        // Parallel segments, this one itself among them, have no single crossing point.
        if (area == 0) continue;
        // For a segment from (0, 0) to (4, 0) and another from (1, -1) to (1, 1), `here` is 0.25
        // and `there` is 0.5.
        const float here = cross(from - segment.from, to - from) / area;
        const float there = cross(from - segment.from, own) / area;
        // Neighbours that meet this segment at its ends add no cut, as 0 and 1 are listed already.
        if (here > 0.001f && here < 0.999f && there >= 0 && there <= 1) shares.push_back(here);
    }
    std::ranges::sort(shares);
    return shares;
}

/// Where strokes overlap, their contours run through solid ink and would show as seams.
std::vector<Segment> without_buried_parts(const std::vector<Segment>& outline) {
    std::vector<Segment> edges;
    for (const Segment& segment : outline) {
        const Vec2 along = normalized(segment.to - segment.from);
        const Vec2 aside = Vec2{-along.y, along.x} * 0.01f;
        const std::vector<float> shares = crossings(segment, outline);
        for (std::size_t i = 1; i < shares.size(); ++i) {
            const Segment part{lerp(segment.from, segment.to, shares[i - 1]),
                               lerp(segment.from, segment.to, shares[i])};
            // Parts end at the crossings, so a test at the middle stands for the whole part. It is
            // a real edge if either side, a hundredth of a pixel away, is free of ink.
            const Vec2 middle = (part.from + part.to) / 2;
            if (!is_inked(outline, middle + aside) || !is_inked(outline, middle - aside))
                edges.push_back(part);
        }
    }
    return edges;
}

}  // namespace

DistanceField make_distance_field(std::vector<Segment> outline, float slim) {
    if (outline.empty()) return {};
    DistanceField field = fit_around(outline);
    const std::vector<int> turns = windings(outline, field.width, field.height);
    // Removing buried parts compares segments pair by pair, so it is done only if some pixel is
    // wound more than once.
    if (std::ranges::any_of(turns, [](int count) { return std::abs(count) > 1; })) {
        outline = without_buried_parts(outline);
    }
    const std::vector<float> nearest = squared_distances(outline, field.width, field.height);
    field.pixels.resize(nearest.size());
    for (std::size_t i = 0; i < nearest.size(); ++i) {
        const float away = std::sqrt(nearest[i]);
        const float depth = (turns[i] != 0 ? away : -away) - slim * DistanceField::pixels_per_em;
        // The edge is at 128. A depth of `spread` gives 255.5, clamped to 255, and the same
        // distance outside gives 0.5, cut to 0.
        field.pixels[i] = static_cast<std::uint8_t>(clamp(128 + depth / spread * 127.5f, 0.0f, 255.0f));
    }
    return field;
}

}  // namespace engine::text
