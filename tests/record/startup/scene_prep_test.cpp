#include "record/startup/scene_prep.h"

#include <gmock/gmock.h>

#include "engine/scene/preparation.h"
#include "support/engine_fixture.h"

namespace murko {
namespace {

using ::testing::ElementsAre;

using ScenePreparing = test::EngineTest;

TEST_F(ScenePreparing, WhenWorkIsSpreadTheFrameThatEndsTheScenesReadingDoesNoOtherPreparing) {
    // That frame has had its slice: both in one took twice as long as any other frame of the loading screen.
    define("scene/next", "children: {a: {}, b: {}}");
    application->set_spreads_work(true);
    const auto load = application->load_scene_in_background("next");
    load->allow_activation = false;
    std::vector<std::int64_t> jobFrames;
    auto& queue = application->system<engine::Preparation>();
    queue.add([&] { jobFrames.push_back(engine::time().frame); });

    std::int64_t readBy = 0;
    bool ready = false;
    for (int frame = 0; !ready && frame < 600; ++frame) {
        frames();  // the loaders ask at the end of their routines' turn, as here
        if (frame == 0) application->resources().worker().wait_idle();  // the files composed
        if (!readBy && load->progress >= engine::SceneLoad::held_progress) readBy = engine::time().frame;
        ready = prepareSlice(*load);
    }
    ASSERT_TRUE(ready);
    EXPECT_THAT(jobFrames, ElementsAre(readBy + 1));
}

}  // namespace
}  // namespace murko
