/*
 * Tests the playtest driver, which finds widgets by path and touches the screen where they are, as
 * a player would. A small scene is handed to the application as a resource file, and each button
 * in it notes its name when pressed. The tests compare those names with the taps made, across
 * window shapes, under a cover and through a text script, and check what a quit and a kill leave
 * of the preferences.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "engine/content/resources.h"
#include "engine/storage/storage.h"
#include "engine/widgets/button.h"
#include "playtest/script.h"
#include "support/play_fixture.h"

namespace playtest {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Forty rows of 96 units come to at least 3,840, more than the windows tested can show, so row39
// begins out of sight. The label holds a lone quotation mark so that the tree's output has to
// escape it. The cover stands last, above the others, and blocks touches once it is made active.
constexpr const char* scene = R"yaml(
children:
  ui:
    extends: ui/kit/screen
    with: {clear: color}
    children:
      list:
        extends: ui/kit/scroll
        children:
          content:
            children:
              row$(i): {repeat: 40, Widget: {size: [400, 96]}, Button: {}}
      top:
        position: [0, 560]
        Widget: {size: [240, 80]}
        Image: {color: "#ff0000"}
        Button: {}
        children:
          tx: {Widget: {size: 40, anchor: left}, Label: {text: '"'}}
      hidden: {active: false, Widget: {}, Button: {}}
      cover: {active: false, Widget: {fill: 0}, Image: {blocks: true}}
)yaml";

class DriverTest : public test::PlayTest {
protected:
    void open(engine::Vec2i size = {540, 960}) {
        const auto prepare = [](engine::Application& app) {
            app.resources().add_file("scene/buttons.yaml", scene);
        };
        start({.scene = "buttons", .size = size, .prepare = prepare});
        for (engine::Button* button : engine::find_named("ui")->get_all_below<engine::Button>()) {
            // The button owns its listener, so the pointer captured here is not used after the
            // button is gone.
            button->invoked.add(*button, [this, button] { pressed.push_back(button->object().name()); });
        }
    }

    std::vector<std::string> pressed;
};

TEST_F(DriverTest, ScrollsToAWidgetByTouchWithoutPressingAnother) {
    for (const engine::Vec2i size : {engine::Vec2i{540, 960}, {1280, 720}, {360, 840}}) {
        pressed.clear();
        open(size);
        EXPECT_FALSE(player().visible("row39"));
        // From the end of the list to its start and then the middle, so the driver has to scroll
        // both ways. A tap on the label top/tx presses the button that holds it, heard as "top".
        for (const char* path : {"row39", "list/content/row0", "row17", "top/tx"}) player().tap(path);
        EXPECT_THAT(pressed, ElementsAre("row39", "row0", "row17", "top")) << size;
    }
}

TEST_F(DriverTest, RefusesWhatAPlayerCouldNotTap) {
    open();
    engine::find_named("ui")->find("cover")->set_active(true);
    // A frame has to pass for the cover to take effect before taps are judged.
    player().step();
    // "ow0" is the tail of "row0": a path has to match whole names.
    const std::pair<const char*, const char*> cases[] = {{"hidden", "is hidden"},
                                                         {"top", "covered by ui/cover"},
                                                         {"row39", "covered by ui/cover"},
                                                         {"ow0", "not exist"}};
    for (const auto& c : cases) {
        EXPECT_THAT([&] { player().tap(c.first); }, ThrowsMessage<Failure>(HasSubstr(c.second)));
    }
    EXPECT_THROW(player().wait_for("hidden", 1), Failure);
    EXPECT_THAT(pressed, ElementsAre());
}

TEST_F(DriverTest, TreeTapsAndScreenshotsAgreeOnPixelsBetweenBars) {
    // The button of 240 by 80 units shows as 180 by 60 pixels, a scale of 0.75. Centred in 740
    // pixels it runs from (740 - 180) / 2 = 280 to 460, so the tap at 285 hits and the one at 275
    // misses. The screenshot must agree: red at 455, no longer at 465, and black at 50, in the
    // bar.
    open({740, 960});
    std::istringstream script("tree\ntap 285 35\ntap 275 35\n");
    std::ostringstream out;
    run_script(player(), script, out);
    EXPECT_THAT(out.str(), HasSubstr(R"({"path":"top","text":"","rect":[280,30,180,60],"button":true})"
                                     "\n"));
    EXPECT_THAT(out.str(), HasSubstr(R"({"path":"top/tx","text":"\"",)"));
    EXPECT_THAT(pressed, ElementsAre("top"));

    player().wait_seconds(1);
    const platform::Picture picture = player().screenshot();
    EXPECT_EQ(picture.at(455, 35), engine::Color::red);
    EXPECT_NE(picture.at(465, 35), engine::Color::red);
    EXPECT_EQ(picture.at(50, 35), engine::Color::black);
}

TEST_F(DriverTest, AQuitSavesAndAKillLosesTheUncommitted) {
    open();
    engine::prefs().set("n", 1);
    player().restart();
    EXPECT_EQ(engine::prefs().get("n", 0), 1);
    engine::prefs().set("n", 2);
    // The restart above ended with a quit, which wrote the 1. A kill writes nothing, so the 2 is
    // lost and the 1 is found again.
    player().kill_and_restart();
    EXPECT_EQ(engine::prefs().get("n", 0), 1);
}

}  // namespace
}  // namespace playtest
