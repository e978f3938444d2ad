/*
 * Shows a story page over the game: startStory sets the text and a picture or clip, and a routine
 * then fades it in and scrolls it until the page closes. Skipping only jumps to the end of the
 * text; next is what closes the page or, on the last floor, leaves the run. The main display is
 * transparent in the meantime, and next brings it back when play goes on.
 */
#include "run/tutorial/storyCut.h"

#include "engine/anim/timeline.h"
#include "engine/content/type.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/widget.h"
#include "record/core.h"
#include "record/strings/localStr.h"
#include "run/game.h"
#include "ui/common/ui_manager.h"

namespace murko {
namespace {

// Layout units.
constexpr float pageTop = 600, pageMargins = 750, textDrop = 400, buttonGap = 75;

constexpr float riseSpeed = 0.09f;  // world units a second
constexpr float fadeSpeed = 0.2f;
constexpr float dimLead = 0.2f;  // seconds before a clip's end

// Changes only the alpha, so the display's objects stay active while it cannot be seen.
void setHudAlpha(float alpha) { ui_manager::getGbj("main")->get<engine::CanvasGroup>()->alpha = alpha; }

}  // namespace

void storyCut::describe(Type<storyCut>& type) {
    type.field("pop", &storyCut::pop);
    type.field("scrollRect", &storyCut::scrollRect);
    type.field("tx_story", &storyCut::tx_story);
    type.field("tr_bt_next", &storyCut::tr_bt_next);
    type.field("storyImg", &storyCut::storyImg);
    type.field("deem", &storyCut::deem);
    type.operation("next", &storyCut::next);
    type.operation("skip", &storyCut::skip);
}
ENGINE_COMPONENT(storyCut);

void storyCut::on_create() {
    become_instance();
    pop->set_active(false);
}

void storyCut::on_enable() {
    isSkiped = useAnal = false;
    deem->set_active(false);
}

void storyCut::startStory(const std::string& code_str, const std::string& code_img, bool report) {
    engine::log("story load : " + code_img);
    // A story may start while another is still up; without this, two routines would scroll one
    // page and the old clip would remain.
    stop_routines();
    removeClip();
    deem->set_active(false);
    isSkiped = false;
    useAnal = report;
    pop->set_active(true);
    setHudAlpha(0);
    tx_story->set_text(localStr::getStr(code_str));

    const bool isMv = code_img.starts_with("mv");
    storyImg->set_enabled(!isMv);
    if (isMv) {
        gbj_mv = engine::instantiate(Template::load("storycut/" + code_img), Vec3{});
        mv = gbj_mv->get<engine::Timeline>();
    } else {
        storyImg->set_sprite(Asset<engine::Sprite>::load("storycut/" + code_img));
    }
    // The last story left the page scrolled, so it goes back to its top.
    scrollRect->content->object().set_local_position({0, pageTop, 0});
    start(co_update());
}

void storyCut::prepareText(const std::string& code_str) {
    tx_story->set_text(localStr::getStr(code_str));
    // The result is not needed: measuring makes the label shape its text now instead of when the
    // story starts.
    tx_story->rendered_height();
}

Routine storyCut::co_update() {
    Object& page = scrollRect->content->object();
    // Closing pop ends the loop. Light climbs from black by 0.2 a second, so the page is fully lit
    // after five seconds.
    for (float light = 0; isActive();) {
        // Done ahead of the first wait, so the page already has its size and colour when it is
        // first drawn.
        layOutPage();
        const Color faded{light, light, light, 1};
        tx_story->set_color(faded);
        storyImg->set_color(faded);
        if (mv && mv->time() >= mv->duration() - dimLead) deem->set_active(true);

        co_await engine::next_frame();
        // Real time keeps the story moving at its own pace even if the game's time is slowed.
        const float passed = engine::time().real_delta;
        light = std::min(light + fadeSpeed * passed, 1.0f);
        // It comes to rest at its end, or the way on would leave the screen.
        const bool overhangs = scrollRect->content->height() > scrollRect->get<engine::Widget>()->height();
        // The normalized y reaches 0 at the end of the page, the place to which skip jumps. A page
        // that fits its view does not scroll.
        if (overhangs && scrollRect->normalized_position().y > 0)
            page.set_position(page.position() + Vec3{0, riseSpeed * passed, 0});
    }
}

// A text 1000 high gives a page of 1750 and puts the button at -1475, which is 75 below the text's
// end.
void storyCut::layOutPage() {
    const float textHeight = tx_story->rendered_height();
    scrollRect->content->set_height(textHeight + pageMargins);
    tr_bt_next->set_local_position({0, -textDrop - textHeight - buttonGap, 0});
}

// Leaves the page open, so the player still has to press next. The flag serves only the report.
void storyCut::skip() {
    scrollRect->set_normalized_position({0, 0});
    isSkiped = true;
}

void storyCut::next() {
    removeClip();
    // On the last floor the page stays up and the display stays hidden while the run is left.
    if (game::bl_lastFloor()) {
        core::instance()->exitPlayGame();
    } else {
        pop->set_active(false);
        setHudAlpha(1);
    }
    if (useAnal) core::AnalyticsReport("stroyCut", {{"skip", isSkiped}});
}

void storyCut::removeClip() {
    if (gbj_mv) gbj_mv->destroy();
}

}  // namespace murko
