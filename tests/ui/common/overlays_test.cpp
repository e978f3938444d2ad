/*
 * Drives the shared overlays (message box, quit box, loading screen, tooltip, coin and pointer
 * effects) on a bare canvas, without the rest of the game. Tests open things through ui_manager or
 * the singletons, let frames pass, then send touches or keys and look at what is showing. The
 * fixture collects the message box's answers in one string, so a missing, doubled or misdirected
 * answer shows up as different text.
 */
#include "engine/base/build_settings.h"
#include "engine/widgets/label.h"
#include "support/screen_fixture.h"
#include "ui/common/androidEscape.h"
#include "ui/common/panels.h"
#include "ui/common/pop_message.h"
#include "ui/common/small_widgets.h"
#include "ui/common/tooltip.h"
#include "ui/common/ui_manager.h"
#include "ui/common/ui_screenLoading.h"

namespace murko {
namespace {

using engine::Key;
using engine::Widget;

class Overlays : public test::ScreenTest {
protected:
    // The real resource roots are needed because the YAML extends ui/kit/popup and
    // ui/common/overlays. The page stands in for a screen whose back press opens the quit box.
    Overlays() : ScreenTest({.resource_roots = engine::build_settings().resource_roots()}) {
        spawn("localStr: {}");
        show(R"(
  page:
    androidEscapeQuitOpen: {gbj_quit: ../overlays/quit}
    children:
      bag: {extends: ui/kit/popup, active: false}
  overlays: {extends: ui/common/overlays})",
             "ui_manager: {gbj_ef_point: overlays/point}");
    }

    void ask() {
        // Appends the button's number, so two calls for one tap would read "11".
        pop_message::OnButton.add(*root, [this](int n) { answers += std::to_string(n); });
        pop_message::instance()->open("Sell it?", "No", "Yes");
        frames();
    }
    bool message_open() { return ui_manager::isOpen("overlays/message/pop"); }

    std::string answers;
};

// Opening a child under a closed parent is remembered but does not count as open until the parent
// opens too.
TEST_F(Overlays, PathsReachHiddenScreensAndAMissingOneIsReported) {
    ui_manager::close("page");
    ui_manager::open("page/bag");
    EXPECT_FALSE(ui_manager::isOpen("page/bag"));
    ui_manager::open("page");
    EXPECT_TRUE(ui_manager::isOpen("page/bag"));
    ui_manager::open("page/nothing");
    EXPECT_EQ(take_failures().size(), 1u);
}

TEST_F(Overlays, AnAnswerReachesEachListenerOnceAfterTheBoxHasClosed) {
    // Listeners last for one question. This one adds another while it is being called, and neither
    // that one nor the one from ask() may run for the second box, so the answers stay "1".
    pop_message::OnButton.add(*root, [this](int) {
        EXPECT_FALSE(message_open());
        pop_message::OnButton.add(*root, [this](int) { answers += "late"; });
    });
    ask();
    tap_on("overlays/message/pop/box/buttons/bt_1");
    EXPECT_EQ(answers, "1");

    pop_message::instance()->open("Sold.");
    frames();
    EXPECT_EQ(the<engine::Label>("overlays/message/pop/box/buttons/bt_0/tx").text(), "OK");
    EXPECT_FALSE(at("overlays/message/pop/box/buttons/bt_1").active());
    tap_on("overlays/message/pop/box/buttons/bt_0");
    EXPECT_FALSE(message_open());
    EXPECT_EQ(answers, "1");
}

TEST_F(Overlays, TheMessageBoxGrowsWithItsText) {
    pop_message::instance()->open("");
    EXPECT_EQ(the<Widget>("overlays/message/pop/box").height(), 230);
    pop_message::instance()->open("a\nb\nc");
    // Three lines at 36 each on top of the empty box's 230 make 338. No frame runs in between, so
    // the height has to be right as soon as it is read.
    EXPECT_NEAR(the<Widget>("overlays/message/pop/box").height(), 230 + 3 * 36, 10);
}

TEST_F(Overlays, EachBackPressGoesToWhatWasShownLastAndToNothingElse) {
    ui_manager::open("page/bag");
    ask();
    // The page, the bag and the message box. Back unwinds them from the newest: answer 0, close
    // the bag, then open the quit box from the page.
    EXPECT_EQ(androidEscapeBase::ar_focus->size(), 3u);
    key(Key::escape);
    EXPECT_EQ(answers, "0");
    EXPECT_TRUE(ui_manager::isOpen("page/bag"));
    key(Key::escape);
    EXPECT_FALSE(ui_manager::isOpen("page/bag"));
    EXPECT_FALSE(ui_manager::isOpen("overlays/quit"));
    key(Key::escape);
    EXPECT_TRUE(ui_manager::isOpen("overlays/quit"));
    key(Key::escape);
    EXPECT_FALSE(ui_manager::isOpen("overlays/quit"));

    key(Key::escape);
    tap_on("overlays/quit/box/content/bt_quit");
    EXPECT_TRUE(application->quit_requested());
}

TEST_F(Overlays, BackNeitherAnswersAWeightyQuestionNorPassesTheLoadingOverlay) {
    ask();
    pop_message::instance()->requireAnswer();
    key(Key::escape);
    EXPECT_TRUE(message_open());
    pop_message::instance()->close();

    ui_screenLoading::instance()->show();
    key(Key::escape);
    EXPECT_FALSE(ui_manager::isOpen("overlays/quit"));
    EXPECT_FALSE(ui_pointerState::isPointerOnUI());
    // This point is in display pixels, whereas touch() counts from the centre, so the press lands
    // near a corner and the overlay has to reach that far.
    input().push(engine::input_event::MouseClick{engine::MouseButton::left, true, {20, 20}});
    frames();
    EXPECT_TRUE(ui_pointerState::isPointerOnUI());
}

TEST_F(Overlays, TheTooltipStandsAboveThePointerAndStaysOnTheScreen) {
    tooltip& tip = *tooltip::instance();
    tip.open("");
    EXPECT_FALSE(tip.isOpened());
    tap({20, 0});
    tip.open("Attack +3");
    tip.open("ignored");
    EXPECT_EQ(tip.tx->text(), "Attack +3");
    EXPECT_LT(distance(place("overlays/tooltip/pop/box").center(), {20, 89.6f}), 1.5f);

    // The tap elsewhere closes the tooltip. Centred on x = 350 the box would pass the edge at 360,
    // so it has to be pushed back until its right side is there.
    tap({350, 0});
    ASSERT_FALSE(tip.isOpened());
    tip.open("Attack +3");
    EXPECT_NEAR(place("overlays/tooltip/pop/box").max().x, 360, 1);
}

TEST_F(Overlays, CoinsFlyToTheirGoalAndAreCounted) {
    const int children = root->child_count();
    ui_manager::instance()->ef_uiGetCoin(define("coin", "tag: coin"), {0, 0, 9}, {1, -6, 9}, 5);
    engine::Vec3 last_seen;
    for (int i = 0; i < 100; ++i, frames()) {
        if (const engine::Object* coin = engine::find_with_tag("coin")) last_seen = coin->position();
    }
    // The coins end at z = -1, not at the 9 they were given. The last sighting is from before the
    // final coin vanished, hence the wide tolerance.
    EXPECT_LT(distance(last_seen, {1, -6, -1}), 1);
    EXPECT_EQ(ui_manager::instance()->ef_uiGetCoin_destroyCount, 5);
    EXPECT_EQ(root->child_count(), children);
}

TEST_F(Overlays, PointingAgainRestartsTheMarkersTime) {
    ui_manager::ef_point({0, 0, 0});
    frames(60);
    ui_manager::ef_point({1, 1, 0});
    // By now 145 frames have passed since the first call but 85 since the second. The marker goes
    // between 85 and 95, so it is still there just because the second call began the time anew.
    frames(85);
    EXPECT_TRUE(ui_manager::isOpen("overlays/point"));
    frames(10);
    EXPECT_FALSE(ui_manager::isOpen("overlays/point"));
}

TEST_F(Overlays, APanelStartsHiddenUnlessToldAndLosesItsMargins) {
    EXPECT_FALSE(spawn("Panel: {}", root.get()).active());
    engine::Object& shown = spawn("{Panel: {startShow: true}, Widget: {fill: [5, 10, 20, 40]}}", root.get());
    EXPECT_TRUE(shown.active());
    // The full canvas size shows that the margins from fill were dropped.
    EXPECT_EQ(shown.get<Widget>()->size(), (engine::Vec2{720, 1280}));
    shown.get<Panel>()->set_isShow(true);
    EXPECT_FALSE(shown.active());
}

}  // namespace
}  // namespace murko
