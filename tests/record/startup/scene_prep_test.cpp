#include "record/startup/scene_prep.h"

#include <gmock/gmock.h>

#include "engine/draw/frame.h"
#include "engine/draw/texture.h"
#include "engine/scene/preparation.h"
#include "engine/storage/memory_folder.h"
#include "engine/text/fonts.h"
#include "equipment/itemGenerator.h"
#include "record/core.h"
#include "record/quests/quest_manager.h"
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
    struct Lobby {
        std::string mainFile;
        bool questsWaited = false;
        size_t weaponsAhead = 0;  ///< copies of the weapons' template as the lobby is made, before it starts
    };

    Lobby enterLobby(const std::string& firstScene) {
        auto folder = std::make_shared<engine::MemoryFolder>();
        Lobby seen;
        start({.data = folder, .scene = firstScene, .prepare = [&](engine::Application& app) {
                   app.scene_loaded.add(app, [&](const std::string& scene) {
                       if (scene == "lobby") seen.weaponsAhead = weaponCopies();
                   });
               }});
        player().wait_until(
            [&] {
                seen.questsWaited |= quest_manager::normalQuestWaiting();
                return engine::app().scene_name() == "lobby";
            },
            "the lobby");
        player().step(2);
        EXPECT_FALSE(quest_manager::normalQuestWaiting()) << "from " << firstScene;
        EXPECT_EQ(weaponCopies(), 0u) << "from " << firstScene;
        seen.mainFile = folder->files[core::path_saveFileName];
        return seen;
    }

    static size_t weaponCopies() { return engine::spare_count(itemGenerator::instance()->pre_wearBase); }
};

TEST_F(FirstStart, StoresTheSameRecordWhetherItsLobbyWasPreparedOrNot) {
    const Lobby prepared = enterLobby("start");
    EXPECT_TRUE(prepared.questsWaited);
    EXPECT_EQ(prepared.weaponsAhead, 4u) << "one for each of the four heroes";
    const Lobby straight = enterLobby("lobby");
    EXPECT_FALSE(straight.questsWaited);
    EXPECT_EQ(straight.weaponsAhead, 0u);

    EXPECT_THAT(prepared.mainFile, HasSubstr(R"("ar_normalQuest":)"));
    EXPECT_THAT(prepared.mainFile, HasSubstr(R"("equip_wear3":)"));
    EXPECT_EQ(prepared.mainFile, straight.mainFile);
}

}  // namespace
}  // namespace murko
