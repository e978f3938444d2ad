/*
 * Drives buttons, a scroll list and a text field through simulated touches and compares what each
 * widget heard or became. Screens are laid out from inline YAML, and the touch helpers feed input
 * at points measured from the screen's centre, with y growing upwards. TouchDiary components sit
 * beside the widgets under test and gather letters, which the tests read back by path. Reading
 * empties a diary, so the order of the checks matters.
 */
#include "engine/widgets/pointers.h"

#include "engine/content/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/inspect.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_input.h"
#include "support/screen_fixture.h"

namespace engine {
namespace {

/// Notes down, up and click as letters.
struct TouchDiary : Component {
    std::string heard;

    void on_pointer_down(const Pointer&) override { heard += 'd'; }
    void on_pointer_up(const Pointer&) override { heard += 'u'; }
    void on_pointer_click(const Pointer&) override { heard += 'c'; }
};
ENGINE_COMPONENT(TouchDiary);

class Touches : public test::ScreenTest {
protected:
    // Leaves the diary empty, so each check sees just the letters written since the last one.
    std::string heard(std::string_view path) { return std::exchange(the<TouchDiary>(path).heard, ""); }

    void show_floor_and_button() {
        show(R"(
  floor: {Widget: {fill: 0}, InputArea: {}, TouchDiary: {}}
  hud:
    CanvasGroup: {}
    children:
      bt: {Widget: {}, Button: {on_click: {call: set_active, with: false}}, TouchDiary: {}}
      panel: {Widget: {}, position: [200, 0], Image: {blocks: true}}
      shine: {Widget: {size: 60}, Image: {}}
      trim: {Widget: {anchor: top_edge, size: [0, 80]}, Image: {}}
      gold: {Widget: {size: [300, 40]}, position: [0, -300], Label: {text: "12"}}
      clear: {Widget: {}, position: [0, -450], Image: {color: "#ffffff00"}})");
    }

    /// Ten rows of 100 in a view 400 high.
    ScrollView& show_list() {
        // The rows add up to 1000 in a 400 view, which leaves 600 to scroll. A normalized y of 1
        // is the top and 0 the bottom.
        show(R"(
  list:
    Widget: {size: 400}
    ScrollView: {content: rows}
    children:
      rows:
        Widget: {anchor: top_edge, size: 0}
        ColumnLayout: {fit: true, stretch: true}
        children:
          r$(i): {repeat: 10, Widget: {}, Button: {}, TouchDiary: {}, Label: {text: row $(i)}})");
        frames();
        return the<ScrollView>("list");
    }
};

TEST_F(Touches, AButtonActsOnlyWhenPressedAndReleasedOnIt) {
    show_floor_and_button();
    press({0, 0});
    // Sliding off before the release, like the cancelled touch below, ends in an up without a
    // click, hence "dudu".
    slide({0, 0}, {0, 200});
    EXPECT_FALSE(the<Button>("hud/bt").held());
    lift({0, 200});
    press({0, 0});
    touch(TouchPhase::cancelled, {0, 0});
    EXPECT_EQ(heard("hud/bt"), "dudu");

    // Disabled in mid-press, the button still hears the up but no click. The whole tap that
    // follows adds no letter.
    press({0, 0});
    the<Button>("hud/bt").set_interactable(false);
    lift({0, 0});
    tap({0, 0});
    EXPECT_EQ(heard("hud/bt"), "du");
    ASSERT_TRUE(at("hud/bt").active());

    the<Button>("hud/bt").set_interactable(true);
    tap({0, 0});
    EXPECT_EQ(heard("hud/bt"), "duc") << "the click is heard before the button hides itself";
    EXPECT_FALSE(at("hud/bt").active());
    EXPECT_EQ(heard("floor"), "");
}

TEST_F(Touches, OnlyThoseOnTheInputAreaReachTheGestures) {
    show_floor_and_button();
    const struct {
        Vec2 point;
        float alpha;
        bool claimed;
    } cases[] = {{{0, 300}, 1, false},  {{0, 0}, 1, true},       {{200, 0}, 1, true},
                 {{200, 0}, 0, false},  {{0, 610}, 1, true},     {{0, -300}, 1, true},
                 {{0, -300}, 0, false}, {{120, -300}, 1, false}, {{0, -450}, 1, false}};
    // The group's alpha is set anew for each case because it carries over. At alpha 0 the same
    // points fall through to the floor. The label claims its text at x 0 but not x 120, though
    // that lies inside its width of 300, and the fully transparent image claims nothing.
    for (const auto& c : cases) {
        the<CanvasGroup>("hud").alpha = c.alpha;
        press(c.point);
        EXPECT_EQ(input().touches().front().claimed, c.claimed) << c.point;
        slide(c.point, {0, 0});
        lift({0, 0});
        // Cut to two letters because a floor touch released over the faded group may also end in a
        // click.
        EXPECT_EQ(heard("floor").substr(0, 2), c.claimed ? "" : "du") << c.point;
    }
}

TEST_F(Touches, DraggingAListScrollsItInsteadOfClickingAndItCoastsToItsEnd) {
    ScrollView& list = show_list();
    EXPECT_EQ(list.normalized_position(), (Vec2{0, 1}));
    // Row 3 spans y -200 to -100 at the start, so it takes the press. The drag of 300 covers half
    // of the 600, and coasting must do the rest.
    press({0, -150});
    slide({0, -150}, {0, 150}, 6);
    lift({0, 150});
    EXPECT_EQ(heard("list/rows/r3"), "du");

    frames(180);
    EXPECT_FALSE(list.moving());
    EXPECT_EQ(place("list/rows/r9"), (Rect{-200, -200, 400, 100}));
    EXPECT_NEAR(list.normalized_position().y, 0, 1e-4);
}

TEST_F(Touches, AListHeldStillBeforeReleaseStaysPut) {
    ScrollView& list = show_list();
    press({0, -150});
    slide({0, -150}, {0, 150}, 6);
    // Twenty still frames use up the drag's speed, so the list stays at 300 of 600, which is 0.5.
    frames(20);
    lift({0, 150});
    frames(30);
    EXPECT_NEAR(list.normalized_position().y, 0.5f, 0.01f);
}

TEST_F(Touches, RowsOutOfViewAreNeitherTouchedNorListed) {
    // At 0.25 the list has moved 0.75 * 600 = 450, so row 4 spans y 150 to 250 while the view ends
    // at 200. The tap at 230 meets its hidden half and the one at 170 its visible half.
    show_list().set_normalized_position({0, 0.25f});
    tap({0, 230});
    tap({0, 170});
    EXPECT_EQ(heard("list/rows/r4"), "duc");

    std::string texts;
    for (const WidgetInfo& widget : visible_widgets()) {
        texts += widget.text;
        if (widget.path != "list/rows/r4") continue;
        EXPECT_TRUE(widget.button);
        EXPECT_NEAR(widget.rect.y, 390, 0.1f);
        EXPECT_NEAR(widget.visible_rect.height, 50, 0.1f);
    }
    EXPECT_EQ(texts, "row 4row 5row 6row 7row 8");
}

TEST_F(Touches, AFieldTakesWholeCharactersWhileItHasTheKeyboard) {
    // The limit counts characters, not bytes: "aé한" fills it though it takes six bytes in UTF-8,
    // and "b" is dropped. Backspace then removes all three bytes of "한".
    show("  f: {Widget: {}, Label: {}, TextInput: {label: ., max_length: 3}}");
    const auto type = [this](const char* text) {
        input().push(input_event::Text{text});
        frames();
    };
    type("x");
    tap({0, 0});
    type("aé한b");
    EXPECT_EQ(the<Label>("f").text(), "aé한");
    key(Key::backspace);
    tap({0, 300});
    type("z");
    EXPECT_EQ(the<TextInput>("f").text(), "aé");
    EXPECT_FALSE(input().typing());
}

}  // namespace
}  // namespace engine
