/*
 * Spawns a world text and measures it in world units after changes to its width and text.
 */
#include "engine/text/world_text.h"

#include "support/engine_fixture.h"

namespace engine {
namespace {

using WorldTextTest = test::EngineTest;

TEST_F(WorldTextTest, SizesAndSizeTagsAreTenthsOfAUnit) {
    WorldText& label = *spawn("WorldText: {text: '00 00', size: 5}").get<WorldText>();
    EXPECT_NEAR(label.rendered_size().y, 0.6f, 0.001f);

    // Too narrow for both pairs of digits, so they wrap: 2 * 0.572 * 0.5 = 0.572.
    label.width = 0.6f;
    EXPECT_NEAR(label.rendered_size().x, 0.572f, 0.001f);

    label.text = "<size=1.5>0</size>";
    EXPECT_NEAR(label.rendered_size().y, 0.18f, 0.001f);
}

}  // namespace
}  // namespace engine
