#include "run/floor/veil_haze.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/draw/view.h"

namespace murko {
namespace {

using engine::PixelRect;
using engine::Quat;
using engine::View;

/// The floor's camera: turned about the floor by `heading` and tilted back, looking at `target`.
View rigView(Vec2 target, float heading, float size, PixelRect port) {
    const Quat turn = Quat::about_z(heading);
    const engine::Lens lens{.orthographic = true, .size = size, .near = -20};
    return {Vec3{target} + turn * Vec3{0, -4.71f, -4.71f}, turn * Quat::from_euler({-45, 0, 0}), lens, port};
}

/// The cells whose quads the draw list keeps, by its own rule: their bounds on the screen meet the view.
std::vector<std::vector<bool>> keptByTheList(const View& view) {
    std::vector<std::vector<bool>> kept(veil_haze::columns - 1, std::vector<bool>(veil_haze::rows - 1));
    for (size_t x = 0; x + 1 < veil_haze::columns; ++x) {
        for (size_t y = 0; y + 1 < veil_haze::rows; ++y) {
            const Vec3 corners[] = {veil_haze::cornerPos(x, y), veil_haze::cornerPos(x + 1, y),
                                    veil_haze::cornerPos(x + 1, y + 1), veil_haze::cornerPos(x, y + 1)};
            kept[x][y] = !intersection(view.bounds_of(corners), view.viewport).empty();
        }
    }
    return kept;
}

// Leaving out a cell that the list keeps would open a hole in the fog at the screen's edge; keeping many
// that it culls would be the waste that this saves.
TEST(FogHaze, WorksOutTheCellsThatTheViewMayShowAndFewMore) {
    const PixelRect screen{0, 0, 540, 960};
    const struct {
        View view;
        bool culls;
    } cases[] = {
        {rigView({0, 0}, 0, 4, screen), true},
        {rigView({0.3f, -1.2f}, 20, 4, screen), true},
        {rigView({2.6f, 4.9f}, 45, 4, screen), true},
        {rigView({-2.6f, -4.9f}, 90, 4, screen), true},
        {rigView({1, 2}, 197, 4, {0, 0, 135, 240}), true},
        {rigView({1, 2}, 290, 2.5f, {100, 40, 300, 500}), true},
        // From far enough to see the whole lattice.
        {rigView({0, 0}, 0, 14, screen), true},
        // A close-up's camera, which looks from closer in, keeps them all.
        {View{{0, -3, -2}, Quat::from_euler({-60, 0, 0}), {.orthographic = false}, screen}, false},
    };
    for (const auto& c : cases) {
        const veil_haze::sight seen = veil_haze::inSight(c.view);
        const std::vector<std::vector<bool>> kept = keptByTheList(c.view);
        size_t keptByList = 0, worked = 0;
        for (size_t x = 0; x < seen.size(); ++x) {
            for (size_t y = 0; y < kept[x].size(); ++y) {
                const bool inSight = y >= seen[x].begin && y < seen[x].end;
                if (kept[x][y])
                    EXPECT_TRUE(inSight) << "cell " << x << ", " << y << " seen from " << c.view.position;
                keptByList += kept[x][y];
                worked += inSight;
            }
        }
        EXPECT_GT(keptByList, 0u);
        // The pixels to spare may add a row at either end of a column.
        if (c.culls) EXPECT_LE(worked, keptByList + 2 * seen.size()) << c.view.position;
        if (!c.culls) EXPECT_EQ(worked, seen.size() * kept.front().size());
    }
}

}  // namespace
}  // namespace murko
