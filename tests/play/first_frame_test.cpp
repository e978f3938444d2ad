#include <gmock/gmock.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/content/template.h"
#include "engine/draw/frame.h"
#include "engine/draw/prepare_drawing.h"
#include "engine/draw/texture.h"
#include "engine/scene/application.h"
#include "engine/scene/preparation.h"
#include "engine/text/fonts.h"
#include "engine/widgets/label.h"
#include "playtest/driver.h"
#include "record/core.h"
#include "record/strings/localStr.h"
#include "run/floor/map.h"
#include "run/game.h"
#include "run/tutorial/storyCut.h"
#include "support/play_fixture.h"
#include "support/run_start.h"
#include "ui/lobby/lobby.h"

namespace murko {
namespace {

/// Notes what it is asked to prepare, and every picture file that a frame draws without that. Pictures
/// made of pixels, such as the glyphs' page, are drawn as they change.
class NotingRenderer final : public engine::Renderer {
public:
    void render(const engine::Frame& frame) override {
        ++frames;
        if (!scene.empty() && engine::app().scene_name() != scene) return;
        for (const engine::Pass& pass : frame.passes) {
            for (const engine::Batch& batch : pass.batches) {
                const engine::Texture* texture = batch.state.texture;
                if (texture && !texture->file().empty() && !prepared.contains(texture->id()))
                    unprepared.insert(texture->file());
            }
        }
    }
    bool prepare(const engine::Texture& texture, Clock::time_point /*until*/) override {
        prepared.insert(texture.id());
        return true;
    }

    std::string scene;  ///< whose frames are looked at; empty for all
    int frames = 0;
    std::set<std::uint64_t> prepared;
    std::set<std::string> unprepared;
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

class FirstFrames : public test::PlayTest {
protected:
    /// From the lobby through the doors, until all is prepared and the run's scene may be entered.
    static engine::Template startAndPrepareRun(playtest::Driver& player, int act) {
        player.wait_until([] { return bool(core::instance()); }, "the lobby");
        player.step(2);
        core::instance()->startGame(core::instance()->selectedHeroPre(), 1, 0, act, false);
        const engine::Template scene = engine::Template::find("scene/game");
        player.wait_until(
            [&] {
                return engine::app().scene_to_enter() == "game" && scene.built() &&
                       engine::app().system<engine::Preparation>().done();
            },
            "the prepared run");
        return scene;
    }
};

// The first act's story is a clip, the second's a picture.
TEST_F(FirstFrames, ARunDrawsOnlyPicturesPreparedBehindItsLoadingScreenItsStoryToo) {
    for (const int act : {1, 2}) {
        const auto renderer = std::make_shared<NotingRenderer>();
        renderer->scene = "game";
        playtest::Driver& player = start({.scene = "lobby", .prepare = [&](engine::Application& app) {
                                              app.provide<engine::Renderer>(renderer);
                                          }});
        core::set_totalPlayCount(1);  // past the tutorial
        // Behind the doors, once all is prepared and before the scene may be entered, its story already
        // holds this act's text, shaped: measuring it shapes nothing.
        const engine::Template scene = startAndPrepareRun(player, act);
        // A run past the tutorial leaves the tutorial's own templates alone.
        EXPECT_FALSE(map::enemyTemplate(map::tutorialMonsters[0]).built()) << act;
        EXPECT_FALSE(engine::Template::load(game::tutorialHints).built()) << act;
        const auto stories = scene.prototype().get_all_below<storyCut>(engine::Search::all);
        ASSERT_EQ(stories.size(), 1u) << act;
        const engine::Label& text = *stories.front()->tx_story;
        EXPECT_EQ(text.text(), localStr::getStr("story_intro" + std::to_string(act))) << act;
        const auto& fonts = engine::app().system<engine::Fonts>();
        const int shaped = fonts.shaped_count();
        EXPECT_GT(text.lines().size(), 1u) << act;
        EXPECT_EQ(fonts.shaped_count(), shaped) << act;
        test::wait_for_floor(player);
        ASSERT_TRUE(storyCut::instance()->isActive()) << act;
        player.step(10);
        EXPECT_THAT(renderer->unprepared, testing::IsEmpty()) << act;
    }
}

// A player's very first run: its floor's two monsters and its hints come from templates that no act
// holds, which its first frame would otherwise build.
TEST_F(FirstFrames, TheTutorialsFirstFrameFindsItsMonstersAndHintsBuilt) {
    playtest::Driver& player = start({.scene = "lobby"});
    startAndPrepareRun(player, 1);
    ASSERT_EQ(core::totalPlayCount(), 1) << "a player's first run";
    for (const char* monster : map::tutorialMonsters)
        EXPECT_TRUE(map::enemyTemplate(monster).built()) << monster;
    EXPECT_TRUE(engine::Template::load(game::tutorialHints).built());

    test::wait_for_floor(player);
    std::set<std::string> monsters;
    for (const engine::Object* found : engine::find_all_with_tag("enemy")) monsters.insert(found->name());
    EXPECT_EQ(monsters, (std::set<std::string>{map::tutorialMonsters.begin(), map::tutorialMonsters.end()}));
}

// The hero whom the lobby's first frame stands on its stage was copied behind the start screen: the frame
// takes that copy rather than copying the hero then, and leaves no other behind.
TEST_F(FirstFrames, TheLobbyTakesTheHeroCopiedBehindTheStartScreen) {
    size_t copiesAsLoaded = 0;
    playtest::Driver& player = start({.prepare = [&](engine::Application& app) {
        app.scene_loaded.add(app, [&](const std::string& scene) {
            if (scene == "lobby") copiesAsLoaded = engine::spare_count(core::instance()->selectedHeroPre());
        });
    }});
    player.wait_until([] { return engine::app().scene_name() == "lobby"; }, "the lobby");
    const engine::Template chosen = core::instance()->selectedHeroPre();
    EXPECT_EQ(copiesAsLoaded, 1u);
    EXPECT_EQ(engine::spare_count(chosen), 0u);
    ASSERT_TRUE(lobby::instance()->lobbyHero);
    EXPECT_EQ(lobby::instance()->lobbyHero->source(), chosen);
}

}  // namespace
}  // namespace murko
