#include "record/startup/scene_prep.h"

#include <gmock/gmock.h>

#include "engine/draw/frame.h"
#include "engine/draw/texture.h"
#include "engine/scene/preparation.h"
#include "engine/storage/memory_folder.h"
#include "engine/text/fonts.h"
#include "record/core.h"
#include "support/engine_fixture.h"
#include "support/play_fixture.h"

namespace murko {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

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

/// Keeps the revision of each picture that it is asked to ready.
struct PreparedRevisions : engine::Renderer {
    void render(const engine::Frame&) override {}
    bool prepare(const engine::Texture& texture, Clock::time_point) override {
        revisions.push_back(texture.revision());
        return true;
    }
    std::vector<std::uint32_t> revisions;
};

TEST_F(ScenePreparing, TheGlyphPageGoesToTheRendererLastWithTheGlyphsOfTextsQueuedMeanwhile) {
    // Handed over before those glyphs, the page would be sent again whole in the scene's first frame.
    define("scene/next", "children: {a: {}}");
    const auto renderer = std::make_shared<PreparedRevisions>();
    application->provide<engine::Renderer>(renderer);
    auto& fonts = application->system<engine::Fonts>();
    auto& queue = application->system<engine::Preparation>();
    prepareScene("next");
    // As a tree's texts are queued once it has been looked through.
    queue.add_next([&] { queue.add([&] { fonts.prepare("Onward", engine::Font::body); }); });
    // A screen that prepares again before the first has finished, as a loading screen left and shown anew.
    prepareScene("next");
    queue.finish();
    ASSERT_EQ(fonts.glyph_pages().size(), 1u);
    EXPECT_THAT(renderer->revisions, ElementsAre(fonts.glyph_pages()[0]->revision()));
}

/// A first start's lobby, entered from the start screen, takes its standing quests and its heroes' first
/// weapons from what was made behind that screen; entered straight away, it makes them itself.
class FirstStart : public test::PlayTest {
protected:
    std::string mainFileAfterLobby(const std::string& firstScene) {
        auto folder = std::make_shared<engine::MemoryFolder>();
        start({.data = folder, .scene = firstScene});
        player().wait_until([] { return engine::app().scene_name() == "lobby"; }, "the lobby");
        player().step(2);
        return folder->files[core::path_saveFileName];
    }
};

TEST_F(FirstStart, StoresTheSameRecordWhetherItsLobbyWasPreparedOrNot) {
    const std::string prepared = mainFileAfterLobby("start");
    const std::string straight = mainFileAfterLobby("lobby");
    EXPECT_THAT(prepared, HasSubstr(R"("ar_normalQuest":)"));
    EXPECT_THAT(prepared, HasSubstr(R"("equip_wear3":)"));
    EXPECT_EQ(prepared, straight);
}

}  // namespace
}  // namespace murko
