/*
 * Drives the map editor scene and compares its layout data, its messages and the files it writes.
 * Most tests send input straight to a headless player through the fixture's helpers, which turn
 * cells into screen positions. The last one opens a real window on a virtual display and lets
 * xdotool work the mouse and keyboard, then has the game build the saved layout. Files go to a
 * scratch folder that serves as the resource root.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "app/assembly.h"
#include "engine/draw/camera.h"
#include "engine/storage/disk_folder.h"
#include "engine/storage/memory_folder.h"
#include "engine/widgets/text_input.h"
#include "engine/widgets/widget.h"
#include "platform/headless/offscreen_context.h"
#include "platform/sdl/main_loop.h"
#include "platform/sdl/real_clock.h"
#include "platform/sdl/window.h"
#include "programs/process.h"
#include "run/editor/map_design.h"
#include "support/run_fixture.h"
#include "ui/common/pop_message.h"
#include "ui/common/ui_manager.h"

namespace test {
namespace {

using namespace murko;
using engine::Key, engine::MouseButton;
using testing::HasSubstr;

// Looks the instance up at each call, so no test holds on to an editor across a restart.
map_design& editor() { return *map_design::instance(); }
Vec2 on_screen(Cell cell) { return engine::Camera::main()->world_to_screen(map::cellToPos(cell)).xy(); }

/// The editor saves into a scratch folder.
class Editor : public RunTest {
protected:
    void open() { start({.scene = "design", .resource_roots = {scratch / "res"}}).step(4); }

    // Press and release get frames of their own, so the editor sees two separate events. The scene
    // must be open, as the position comes from its main camera.
    void click(Cell cell, MouseButton button = MouseButton::left) {
        for (const bool down : {true, false}) {
            player().send(engine::input_event::MouseClick{button, down, on_screen(cell)});
            player().step(2);
        }
    }

    /// Returns what the editor says to it.
    std::string press(const std::string& button, const std::string& name) {
        // The text is set directly, without giving the field the focus. The half second leaves
        // time for a message to come up; without one the answer is empty. A message is closed
        // again through bt_0, so the next press finds the editor free.
        editor().if_mapN->set_text(name);
        player().tap(button);
        player().wait_seconds(0.5f);
        if (!player().visible("message/pop")) return "";
        const std::string said = player().text("message/pop/box/tx");
        player().tap("bt_0");
        return said;
    }

    static size_t count(int code) { return layout::cellsOf(editor().ar_mapData, code).size(); }

    // Has to stay before maps, whose path is built from it.
    ScratchFolder scratch;
    engine::DiskFolder maps{scratch / "res/map"};
};

TEST_F(Editor, TheBrushReplacesOnlyOtherCodesAndTheFillStopsAtThem) {
    open();
    click({1, 0});
    click({0, 1});
    // Tells whether the block's object still exists: drawing the same code again must keep it,
    // while another code must replace it.
    const Ref<Object> wall = map::instance()->blockAt({0, 1});
    click({0, 1});
    EXPECT_TRUE(wall);
    player().key(Key::digit3);
    click({0, 1});
    EXPECT_FALSE(wall);
    EXPECT_FALSE(player().can_tap("bt_block4"));

    player().key(Key::digit1);
    player().key(Key::f);
    click({5, 5});
    click({5, 5});
    // An empty layout has 943 free cells. The cells {1, 0} and {0, 1} are drawn, and they shut off
    // {0, 0}, because the fill does not pass diagonally: 943 - 3 = 940. The second click must
    // change nothing.
    EXPECT_EQ(count(map::BLOCKCODE_ROCK), 940u) << "all but the wall, the door and the corner behind them";
    click({5, 5}, MouseButton::right);
    // The right button empties the 940 filled cells again, and the corner was still empty: 941.
    // The two drawn cells keep their blocks.
    EXPECT_EQ(count(map::BLOCKCODE_NONE), 941u);
    EXPECT_EQ(map::instance()->box_block->child_count(), 2);
}

TEST_F(Editor, ButtonsAndTheNameFieldKeepTheirInputFromTheFloor) {
    open();
    player().send(engine::input_event::Wheel{40});
    player().step(2);
    EXPECT_EQ(engine::Camera::main()->size, 2) << "close up, the floor lies under every button";
    // Raw clicks at the widgets' places could reach the floor as well, unlike a change made
    // directly on the widget.
    for (const char* path : {"bt_block3", "file/name"}) {
        const Vec2 at = player().screen_position(player().widget(path).rect.center());
        player().send(engine::input_event::MouseClick{MouseButton::left, true, at});
        player().send(engine::input_event::MouseClick{MouseButton::left, false, at});
        player().step(4);
    }
    // The name field has the focus now, so both keys are text. Taken as shortcuts they would
    // change the code or the tool that the checks below expect.
    player().key(Key::digit2);
    player().key(Key::f);
    EXPECT_EQ(count(map::BLOCKCODE_NONE), 943u);
    EXPECT_EQ(editor().blockCode, map::BLOCKCODE_ROCK);
    EXPECT_EQ(editor().st_tool, map_design::en_tool::brush);
}

TEST_F(Editor, BadNamesAndBadFilesAreRefusedAndCostNothing) {
    maps.write("torn.xml", "<root><x0>");
    maps.write("kept.xml", "old");
    // A folder of this name stands in the way of saving kept.xml, which makes the save fail while
    // the old file must stay whole.
    std::filesystem::create_directory(scratch / "res/map/kept.xml.tmp");
    open();
    click({3, 3});
    // Seen from res/map, the first two names both lead to res/out.xml, the second by way of a
    // folder a. The third is an absolute path.
    for (const std::string& name : {std::string("../out"), std::string("a/../../out"), scratch / "out"}) {
        EXPECT_THAT(press("bt_save", name), HasSubstr("not a name inside"));
        EXPECT_THAT(press("bt_load", name), HasSubstr("not a name inside"));
    }
    EXPECT_FALSE(std::filesystem::exists(scratch / "res/out.xml"));
    EXPECT_THAT(press("bt_load", "missing"), HasSubstr("no such file"));
    EXPECT_THAT(press("bt_load", "torn"), HasSubstr("not loaded"));
    EXPECT_THAT(press("bt_save", "kept"), HasSubstr("not saved"));
    EXPECT_EQ(maps.read("kept.xml"), "old");
    click({4, 4});
    // The cells {3, 3} and {4, 4}: the refused loads left the first in place, and drawing still
    // works after them.
    EXPECT_EQ(count(map::BLOCKCODE_HARD), 2u);
}

TEST_F(Editor, NoNameTakesTheNextNumberAndTheLastNameIsOpenedAgain) {
    maps.write("0.xml", "");
    maps.write("1.xml", "");
    open();
    click({3, 3});
    // 0 and 1 are taken, so the empty name becomes 2. The restarted editor must show the cell
    // drawn here, and the log must name map/2.
    press("bt_save", "");
    editor().if_mapN->set_text("2");
    player().restart();
    player().step(4);
    EXPECT_EQ(layout::cellsOf(editor().ar_mapData, map::BLOCKCODE_HARD), std::vector{Cell(3, 3)});

    player().key(Key::backspace);
    player().step(2);
    EXPECT_THAT(player().text("log"), HasSubstr("load map : map/2"));
}

/// Gives xdotool one order after another, each once the one before has had its effect.
struct Hand : engine::System {
    struct Move {
        // A function, because the place to click can be worked out only when the order's turn
        // comes.
        std::function<std::string()> order;
        std::function<bool()> done;
    };

    void on_draw() override {
        if (engine::time().frame < 5) return;
        // Ends the loop after the last move or after 90 s of real time. The value of next tells
        // the two apart, and checking it first keeps the index below in range.
        if (next == moves.size() || engine::time().real_elapsed > 90) return engine::app().request_quit();
        if (!xdotool) {
            // Each xdotool run finds and focuses the window anew; %1 in the orders stands for the
            // window found here.
            const std::string focus = "xdotool search --sync --onlyvisible --name Editor windowfocus --sync ";
            xdotool.emplace(std::vector<std::string>{"sh", "-c", focus + moves[next].order()});
        } else if (moves[next].done()) {
            // The effect can show before xdotool has ended, so its end is awaited before the next
            // one starts.
            xdotool->wait();
            xdotool.reset();
            ++next;
        }
    }

    std::vector<Move> moves;
    size_t next = 0;
    std::optional<Process> xdotool;
};

// Screen positions count upwards from the bottom and xdotool counts down from the top of the 960
// high window: (100, 900) becomes "100 60". The trailing space lets a click follow.
std::string move_to(Vec2 screen) {
    return engine::format("mousemove --window %1 {0} {1} ", engine::round_to_int(screen.x),
                          engine::round_to_int(960 - screen.y));
}

TEST_F(Editor, ARealMouseDrawsSavesAndLoadsALayoutThatTheGameBuilds) {
    map::grid wanted = layout::blank();
    // These two walls close off the corner, so the later fill with the start code changes that one
    // cell.
    wanted[1][0] = wanted[0][1] = map::BLOCKCODE_HARD;
    wanted[0][0] = map::BLOCKCODE_START;
    {
        // Unloading the graphics driver makes its globals look leaked; drawing off screen keeps it loaded.
        platform::OffscreenContext({1, 1}).read();
        // Declared before the window, so that the window is gone before its server ends.
        const VirtualDisplay display;
        platform::Window window{"Editor", {540, 960}};
        const auto clock = std::make_shared<platform::RealClock>();
        const auto application =
            app::assemble({.config = {.resource_roots = {scratch / "res"}, .clock = clock},
                           .data = std::make_shared<engine::MemoryFolder>()});
        // Returns a function and works out nothing yet: the moves are listed before the scene and
        // its camera are loaded.
        const auto cell = [](Cell at) { return [at] { return move_to(on_screen(at)) + "click 1"; }; };
        const auto button = [](std::string name) {
            return [name] {
                const Object& found = *engine::find_named(name);
                const Vec3 middle = found.to_world(found.get<engine::Widget>()->rect().center());
                return move_to(ui_manager::instance()->cam->world_to_screen(middle).xy()) + "click 1";
            };
        };
        const auto asks = [] { return pop_message::instance()->pop->active(); };
        Hand& hand = application->system<Hand>();
        // The order matters: clearing after the save means that only the loaded file can bring the
        // wanted layout back.
        hand.moves = {
            {cell({1, 0}), [] { return count(map::BLOCKCODE_HARD) == 1; }},
            {cell({0, 1}), [] { return count(map::BLOCKCODE_HARD) == 2; }},
            {button("bt_block1"), [] { return editor().blockCode == map::BLOCKCODE_START; }},
            {button("bt_fill"), [] { return editor().st_tool == map_design::en_tool::fill; }},
            {cell({0, 0}), [&] { return editor().ar_mapData == wanted; }},
            {button("name"), [] { return editor().if_mapN->focused(); }},
            {[] { return "type mine/web1"; }, [] { return editor().if_mapN->text() == "mine/web1"; }},
            {button("bt_save"), asks},
            {[] { return "key Escape"; }, std::not_fn(asks)},
            {button("bt_clear"), [] { return editor().ar_mapData == layout::blank(); }},
            {button("bt_load"), [&] { return editor().ar_mapData == wanted; }},
            {[] { return "key BackSpace"; }, [] { return engine::find_named("readouts") != nullptr; }},
        };
        application->load_scene("design");
        platform::run_in_window(*application, window, *clock);
        // A smaller number is the move that was still waiting when the time ran out.
        ASSERT_EQ(hand.next, hand.moves.size());
    }

    start_run({}, {.resource_roots = {scratch / "res"}});
    map::instance()->loadMapDetail("mine/web1", floor_type::normal, false, "", false);
    EXPECT_EQ(map::instance()->cell_start, Cell(0, 0));
    EXPECT_EQ(layout::cellsOf(map::instance()->ar_mapData, map::BLOCKCODE_HARD).size(), 2u);
}

}  // namespace
}  // namespace test
