#include <gmock/gmock.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/draw/frame.h"
#include "engine/draw/prepare_drawing.h"
#include "engine/draw/texture.h"
#include "engine/scene/application.h"
#include "playtest/driver.h"

namespace murko {
namespace {

/// Notes what it is asked to prepare, and every picture that a frame draws without that.
class NotingRenderer final : public engine::Renderer {
public:
    void render(const engine::Frame& frame) override {
        ++frames;
        for (const engine::Pass& pass : frame.passes) {
            for (const engine::Batch& batch : pass.batches) {
                const engine::Texture* texture = batch.state.texture;
                if (texture && !prepared.contains(texture->id()))
                    unprepared.push_back(texture->file().empty() ? "pixels" : texture->file());
            }
        }
    }
    bool prepare(const engine::Texture& texture) override {
        prepared.insert(texture.id());
        return true;
    }

    int frames = 0;
    std::set<std::uint64_t> prepared;
    std::vector<std::string> unprepared;
};

// What the window's loop does between handing over its renderer and the first frame.
TEST(FirstFrame, TheStartScreenDrawsOnlyPicturesHandedOverBeforeIt) {
    const auto renderer = std::make_shared<NotingRenderer>();
    bool first = true;
    playtest::Driver player({
        .prepare = [&](engine::Application& app) { app.provide<engine::Renderer>(renderer); },
        .around_frame =
            [&](const std::function<void()>& frame) {
                if (std::exchange(first, false))
                    engine::prepare_scene_pictures(engine::app().scene_to_enter());
                frame();
            },
    });
    EXPECT_EQ(player.app().scene_name(), "start");
    EXPECT_EQ(renderer->frames, 1);
    EXPECT_GE(renderer->prepared.size(), 2u) << "the village and the logo";
    EXPECT_THAT(renderer->unprepared, testing::IsEmpty());
}

}  // namespace
}  // namespace murko
