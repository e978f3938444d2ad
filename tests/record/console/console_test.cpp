/*
 * Checks the in-game console in a scene that holds nothing else: what it collects, shows, cuts off
 * and writes to its log file, and how it lives on across scenes and restarts. Tests log through
 * the engine, work the console by keys and taps, and read its widgets or entries. A memory folder
 * stands in for the disk, so writes can be counted and made to fail. Skin swapping and the JSON
 * array helpers are tested here as well.
 */
#include "record/console/Console.h"

#include <gmock/gmock.h>

#include "engine/content/resources.h"
#include "engine/content/type.h"
#include "engine/draw/mesh.h"
#include "engine/storage/memory_folder.h"
#include "record/console/aids.h"
#include "support/play_fixture.h"

namespace murko {
namespace {

using engine::Key;

class ConsoleTest : public test::PlayTest {
protected:
    // The scene file has to be added in prepare, before the start loads it. Clearing afterwards
    // drops what the start itself logged, so the tests count from nothing.
    ConsoleTest() {
        const auto prepare = [](engine::Application& app) {
            app.resources().add_file("scene/bare.yaml", "children: {console: {extends: ui/common/console}}");
        };
        start({.data = data, .scene = "bare", .prepare = prepare});
        console().Clear();
    }

    static Console& console() { return *Console::instance(); }

    std::shared_ptr<engine::MemoryFolder> data = std::make_shared<engine::MemoryFolder>();
};

TEST_F(ConsoleTest, BackspaceShowsLiveLinesAndReadoutsEvenWhileTimeStands) {
    engine::time().scale = 0;
    engine::log("before");
    player().wait_seconds(1.1f);
    EXPECT_FALSE(player().visible("console"));
    EXPECT_EQ(console().fullLog(), "") << "no text is built while nobody looks";

    player().key(Key::backspace);
    engine::log_warning("after");
    player().step(2);
    // The first line was logged while the console was hidden and the second after it opened; both
    // must show, coloured by severity.
    EXPECT_EQ(player().text("log"), "<color=#d5ddf0>before</color>\r\n<color=#ffd977>after</color>\r\n");
    EXPECT_THAT(player().text("readouts"), testing::StartsWith("FPS: 60\nRES: 540 x 960\n"));
    EXPECT_EQ(player().text("device"), engine::app().device().identifier);

    player().tap("bt_clear");
    EXPECT_EQ(console().fullLog(), "");
    player().back();
    player().step();
    EXPECT_FALSE(player().visible("console"));
}

TEST_F(ConsoleTest, RestrictingKeepsTheNewestEntries) {
    console().maxLogs = 3;
    for (const char* line : {"a", "b", "c", "d"}) engine::log(line);
    // The limit of 3 has no effect until the restriction is switched on.
    EXPECT_EQ(console().logs().size(), 4u);

    player().key(Key::backspace);
    player().tap("bt_restrict");
    player().tap("bt_spam");
    EXPECT_EQ(player().text("bt_restrict"), "Restrict Logs: ON");
    // With the spam entry there are five: a, b, c, d and Spam. The newest three stay, so c comes
    // first.
    ASSERT_EQ(console().logs().size(), 3u);
    EXPECT_EQ(console().logs().front().message, "c");
    EXPECT_EQ(console().logs().back().message, "<color=red>Spam</color>");
}

TEST_F(ConsoleTest, TheFileIsWrittenOnlyAfterAChangeAndGivenUpWhenThatFails) {
    int writes = 0;
    bool full = false;
    // Called with the name of a file being written; true makes the write fail. Attempts are
    // counted either way.
    data->fails = [&](const std::string& name) {
        writes += name == "log.txt";
        return full;
    };
    engine::log("one");
    console().LogToFile();
    player().step(10);
    EXPECT_EQ(data->files["log.txt"], "<color=#d5ddf0>one</color>\r\n");
    // Ten frames passed with one change in the log, so one write is enough.
    EXPECT_EQ(writes, 1);

    full = true;
    engine::log("two");
    player().step(10);
    EXPECT_FALSE(console().logToFile);
    // One report over ten frames: the console has stopped trying.
    EXPECT_EQ(player().take_errors().size(), 1u);
    // The function refers to locals of this test, while the folder outlives them.
    data->fails = nullptr;
}

TEST_F(ConsoleTest, TheFirstOneOutlivesScenesAndItsSwitchCountsFromTheNextStart) {
    const engine::Ref first(console());
    const auto roots = engine::scene_roots();
    // Loading the scene again brings a second console with it, which must give way and leave the
    // list of roots as it was.
    engine::app().load_scene("bare");
    player().key(Key::backspace);
    EXPECT_EQ(Console::instance().get(), first.get());
    EXPECT_EQ(engine::scene_roots(), roots);

    EXPECT_EQ(player().text("bt_start/state"), "True");
    // The tap changes the stored choice. The running console stays, and the restart below is the
    // first to come up without it.
    player().tap("bt_start");
    EXPECT_EQ(player().text("bt_start/state"), "False");

    player().restart();
    engine::log("unheard");
    player().key(Key::backspace);
    EXPECT_TRUE(console().logs().empty());
    EXPECT_FALSE(player().visible("console"));
}

TEST_F(ConsoleTest, SpaceMovesASkinOntoBonesOfTheSameName) {
    engine::resources().add_file("pair.yaml", R"(
children:
  donor:
    SkinnedMesh: {bones: [tail, arm], shapes: [{box: 1}]}
    children: {arm: {}, tail: {}}
  wearer:
    SkinnedMesh: {}
    SkinnedMeshUpdater: {original: ../donor}
    children: {body: {children: {arm: {active: false}}}}
)");
    const engine::Object& wearer = *engine::instantiate(engine::Template::load("pair")).find("wearer");
    const auto& mesh = *wearer.get<engine::SkinnedMesh>();
    player().step();
    EXPECT_FALSE(mesh.shapes);

    // The donor's bones are tail and arm, in that order. The wearer has no tail, so index 0 stays
    // empty and keeps its place; its arm is found at index 1, although it lies deeper and is
    // inactive.
    player().key(Key::space);
    EXPECT_TRUE(mesh.shapes);
    ASSERT_EQ(mesh.bones().size(), 2u);
    EXPECT_FALSE(mesh.bones()[0]);
    EXPECT_EQ(mesh.bones()[1].get(), wearer.find("body/arm"));
}

TEST(JsonUtilityArrays, AListTravelsAsTheFieldItems) {
    const std::vector<twoInt> pairs{{1, 2}, {3, 4}};
    EXPECT_EQ(JsonUtilityArrays::ToJson(pairs), R"({"Items":[{"a":1,"b":2},{"a":3,"b":4}]})");
    // The indented form must read back to the same values, here the 4 of the second pair.
    const std::string pretty = JsonUtilityArrays::ToJson(pairs, true);
    EXPECT_THAT(pretty, testing::HasSubstr("\n    \"Items\""));
    EXPECT_EQ(JsonUtilityArrays::FromJson<twoInt>(pretty).at(1).b, 4);
}

}  // namespace
}  // namespace murko
