/*
 * Feeds raw input events to the engine's Input and checks the touches, keys, text and gestures
 * that it makes of them. Events are queued with push and taken in as frames run, so one batch may
 * be spread over several frames. The fixture's four gestures write what they report into one
 * string and add up movement and zoom, and the tests compare these records with what a player
 * would expect.
 */
#include "engine/input/input.h"

#include <gmock/gmock.h>

#include "support/engine_fixture.h"

namespace engine {
namespace {

using namespace input_event;
using testing::ElementsAre;
using enum TouchPhase;

class InputTest : public test::EngineTest {
protected:
    InputTest() {
        pan.min_touches = 2;
        listen(tap, "tap");
        listen(pan, "pan");
        listen(pinch, "pinch");
        listen(hold, "hold");
        // The lower hundred pixels stand for a panel.
        input.set_touch_filter([](const Touch& touch) { return touch.position.y < 100; });
    }

    // Writes "name( " when a gesture begins and "name) " when it ends, so the string shows how
    // gestures nest. The handler refers to the gesture itself, which therefore has to outlive its
    // reports.
    void listen(Gesture& gesture, const std::string& name) {
        gesture.on_report = [this, &gesture, name](GestureState state) {
            if (state == GestureState::began) heard += name + "( ";
            if (state == GestureState::ended) heard += name + ") ";
            if (state != GestureState::executing) return;
            if (&gesture == &pinch) {
                zoom *= pinch.scale_multiplier();
            } else {
                // The long press lands here too and adds the pan's delta, although a pan needs two
                // touches to begin.
                moved += pan.delta();
            }
        };
        input.add(gesture);
    }

    // Queues the whole batch first and then runs frames until nothing is pending. Splitting events
    // over several calls thus forces them into separate frames.
    void play(const std::vector<InputEvent>& events) {
        for (const InputEvent& event : events) input.push(event);
        while (input.pending()) frames();
    }

    Input& input = app().system<Input>();
    TapGesture tap;
    PanGesture pan;
    PinchGesture pinch;
    LongPressGesture hold;
    std::string heard;
    Vec2 moved;
    float zoom = 1;
};

TEST_F(InputTest, AFlickWithinOneFrameIsSpreadOverThree) {
    for (const InputEvent& event :
         {InputEvent(MouseClick{MouseButton::left, true, {200, 500}}), InputEvent(MouseMove{{200, 450}}),
          InputEvent(MouseClick{MouseButton::left, false, {200, 400}}), InputEvent(MouseMove{{0, 0}})}) {
        input.push(event);
    }
    // The middle frame skips 450 and shows the last place before the release, and the move to (0,
    // 0) after it leaves the ended touch at 400. The enumerator moved is written in full because
    // the fixture's member of that name hides it.
    const std::pair<TouchPhase, float> expected[] = {{began, 500}, {TouchPhase::moved, 400}, {ended, 400}};
    for (const auto& [phase, y] : expected) {
        frames();
        ASSERT_EQ(input.touches().size(), 1u);
        EXPECT_EQ(input.touches()[0].phase, phase);
        EXPECT_EQ(input.pointer_position(), (Vec2{200, y}));
        EXPECT_EQ(input.pointer_down(), phase != ended);
    }
    frames();
    EXPECT_TRUE(input.touches().empty());
}

TEST_F(InputTest, OneFingerIsATapALongPressOrNeither) {
    const struct {
        const char* what;
        Vec2 start;
        std::vector<Vec2> way;
        int rest;
        TouchPhase end;
        const char* heard;
    } cases[] = {
        {"quick", {200, 500}, {}, 0, ended, "tap) "},
        {"unsteady", {200, 500}, {{204, 503}}, 5, ended, "tap) "},
        {"rests", {200, 500}, {}, 50, ended, "hold( hold) "},
        {"pulls, then holds still to aim", {200, 500}, {{200, 400}}, 300, ended, ""},
        {"pulls and thinks better of it", {200, 500}, {{200, 400}, {200, 500}}, 55, ended, ""},
        {"taken away by the system", {200, 500}, {}, 0, cancelled, ""},
        {"taps a panel", {200, 50}, {}, 0, ended, ""},
        {"rests on a panel", {200, 50}, {}, 100, ended, ""},
    };
    for (const auto& c : cases) {
        heard.clear();
        play({Finger{0, began, c.start}});
        // One call for each point, so that going away and coming back is seen as two moves and not
        // merged into none.
        for (const Vec2 point : c.way) play({Finger{0, TouchPhase::moved, point}});
        frames(c.rest);
        // Lifts the finger where it already is, so the end adds no movement of its own.
        play({Finger{0, c.end, input.pointer_position()}});
        EXPECT_EQ(heard, c.heard) << c.what;
    }
}

// The time scale is 0, so the press can ripen only on unscaled time. The finger then goes from
// (200, 500) to (260, 480), which is the delta (60, -20).
TEST_F(InputTest, ALongPressCarriesThePansDeltaAndIgnoresTheTimeScale) {
    time().scale = 0;
    play({Finger{0, began, {200, 500}}});
    frames(60);
    play({Finger{0, TouchPhase::moved, {260, 480}}});
    EXPECT_EQ(heard, "hold( ");
    EXPECT_EQ(moved, (Vec2{60, -20}));
}

// The middle of the fingers goes from (250, 500) to (270, 540), a pan of (20, 40), while their gap
// grows from 100 to 200, a zoom of 2. Two fingers that come and go without moving report nothing.
TEST_F(InputTest, TwoFingersPanAndPinchTogetherAndNeverTap) {
    play({Finger{0, began, {200, 500}}, Finger{1, began, {300, 500}}});
    play({Finger{0, TouchPhase::moved, {170, 540}}, Finger{1, TouchPhase::moved, {370, 540}}});
    play({Finger{1, ended, {370, 540}}, Finger{0, ended, {170, 540}}});
    EXPECT_EQ(heard, "pan( pinch( pan) pinch) ");
    EXPECT_EQ(moved, (Vec2{20, 40}));
    EXPECT_FLOAT_EQ(zoom, 2);

    heard.clear();
    play({Finger{0, began, {200, 500}}, Finger{1, began, {300, 500}}, Finger{0, ended, {200, 500}},
          Finger{1, ended, {300, 500}}});
    EXPECT_EQ(heard, "");
}

// Two drags of 30 give 60, and a wheel of 2 gives 1.1 * 1.1 = 1.21. Nothing is cleared between the
// rounds, so the second one, over the panel at y = 50, must leave the totals as they were.
TEST_F(InputTest, TheMouseStandsInForTwoFingersExceptOverAPanel) {
    for (const float y : {500.0f, 50.0f}) {
        for (const MouseButton button : {MouseButton::right, MouseButton::middle}) {
            play({MouseClick{button, true, {200, y}}, MouseMove{{230, y}},
                  MouseClick{button, false, {230, y}}});
        }
        play({Wheel{2}});
        frames();
        EXPECT_EQ(heard, "pan( pan) pan( pan) pinch( pinch) ");
        EXPECT_EQ(moved, (Vec2{60, 0}));
        EXPECT_FLOAT_EQ(zoom, 1.21f);
    }
}

TEST_F(InputTest, EachPressOfAKeyIsSeenOnceAndRepeatsAreNot) {
    for (const bool down : {true, true, true, false, true, false}) input.push(KeyStroke{Key::escape, down});
    int presses = 0;
    while (input.pending()) {
        frames();
        // A frame adds at most one, so the two presses have to arrive in different frames to be
        // counted.
        presses += input.back_pressed();
    }
    EXPECT_EQ(presses, 2);
    EXPECT_FALSE(input.key_held(Key::escape));
}

TEST_F(InputTest, TypingKeepsItsOrderAndHidesTheKeysFromTheGame) {
    input.set_typing(true);
    for (const InputEvent& event : std::vector<InputEvent>{
             KeyStroke{Key::w}, Text{"w"}, Text{"x"}, KeyStroke{Key::backspace}, Text{"y"}, Text{"z"},
             KeyStroke{Key::backspace}, KeyStroke{Key::backspace, false}, Text{"!"}}) {
        input.push(event);
    }
    std::string field;
    while (input.pending()) {
        frames();
        field += input.typed_text();
        // The frame's text is added before its backspace is applied, so text typed after a
        // backspace must wait for a later frame. The field goes from "wx" to "w", then "wyz", "wy"
        // and "wy!". The second backspace comes without a release and still has to count.
        if (input.key_typed(Key::backspace)) field.pop_back();
        EXPECT_FALSE(input.key_held(Key::w) || input.key_pressed(Key::backspace));
    }
    EXPECT_EQ(field, "wy!");
}

// The press is neither moved nor released, so only its cancelled phase keeps it from being heard
// as a tap.
TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    play({KeyStroke{Key::w}, MouseClick{MouseButton::left, true, {200, 500}}, FocusLost{}});
    EXPECT_EQ(input.touches()[0].phase, cancelled);
    EXPECT_FALSE(input.key_held(Key::w) || input.mouse_held(MouseButton::left));
    EXPECT_EQ(heard, "");
}

TEST_F(InputTest, AGestureMayThrowOrDestroyAnother) {
    TapGesture first;
    auto second = std::make_unique<TapGesture>();
    listen(first, "first");
    listen(*second, "second");
    // The fixture added tap before these two, so its handler runs first: second is gone before its
    // turn comes, and first must still hear the tap despite the exception.
    tap.on_report = [&](GestureState) {
        second.reset();
        throw std::runtime_error("clumsy");
    };
    play({Finger{0, began, {200, 500}}, Finger{0, ended, {200, 500}}});
    EXPECT_EQ(heard, "first) ");
    EXPECT_THAT(take_failures(), ElementsAre(testing::HasSubstr("clumsy")));
}

}  // namespace
}  // namespace engine
