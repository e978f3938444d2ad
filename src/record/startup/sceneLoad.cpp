/*
 * Runs the loading doors between two scenes. Their routine begins as the component is created, so
 * core::nextScene has to be set by then; it loads and prepares that scene a slice per frame, and
 * the bar, lights and doors follow one progress value. Entry is held back until the doors have
 * stood wide open for a moment.
 */
#include "record/startup/sceneLoad.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/draw/light.h"
#include "engine/storage/storage.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "record/core.h"
#include "record/startup/scene_prep.h"
#include "record/strings/localStr.h"

namespace murko {

void sceneLoad::describe(Type<sceneLoad>& type) {
    type.field("tx_tip", &sceneLoad::tx_tip);
    type.field("bar", &sceneLoad::bar);
    type.field("cLight", &sceneLoad::cLight);
    type.field("tr_door", &sceneLoad::tr_door);
    type.field("backLight", &sceneLoad::backLight);
    type.field("doorAngle", &sceneLoad::doorAngle);
    type.field("openTime", &sceneLoad::openTime);
}
ENGINE_COMPONENT(sceneLoad);

int sceneLoad::tipCount() { return engine::prefs().get("loadingTipCount", 0); }

void sceneLoad::set_tipCount(int value) { engine::prefs().set("loadingTipCount", value); }

namespace {
constexpr int lastTip = 10;
std::string tipText(int tip) { return localStr::getStr(engine::format("loadingTip{0}", tip)); }
}  // namespace

// DoorsAhead draws these ahead, so the range has to cover whatever on_start may pick.
std::vector<std::string> sceneLoad::tips() {
    std::vector<std::string> all;
    for (int tip = 0; tip <= lastTip; ++tip) all.push_back(tipText(tip));
    return all;
}

void sceneLoad::on_start() {
    constexpr int firstTipShowings = 4;
    const bool beginner = tipCount() < firstTipShowings;
    // The stored count stops at 4: the first four showings give tip 0, later ones a random tip
    // that is never 0.
    if (beginner) set_tipCount(tipCount() + 1);
    const int tip = beginner ? 0 : engine::rng().integer(1, lastTip + 1);
    tx_tip->set_text(tipText(tip));
}

Routine sceneLoad::co_load() {
    constexpr float stillPreparing = 0.85f;
    Template::find("scene/" + core::instance()->nextScene).prepare_ahead();  // while the doors first show
    showLight(0);
    showOpening(0);
    co_await engine::next_frame();

    const auto load = engine::app().load_scene_in_background(core::instance()->nextScene);
    load->allow_activation = false;
    load->read_seconds = shortSliceSeconds;  // the doors open no sooner than a second anyway
    prepareScene(core::instance()->nextScene);
    for (float elapsed = 0;; elapsed += engine::time().real_delta) {
        // With openTime 1, a load at 0.9 after half a second still shows 0.5.
        float progress = elapsed < openTime ? std::min(load->progress, elapsed / openTime) : load->progress;
        // The doors stay ajar until what the scene will show is ready.
        if (!prepareSlice(*load)) progress = std::min(progress, stillPreparing);
        showLight(progress);
        // stillPreparing has to stay below held_progress, or this would end the loop with
        // preparing unfinished.
        if (progress >= engine::SceneLoad::held_progress) break;
        showOpening(progress);
        co_await engine::next_frame();
    }
    showOpening(1);
    co_await engine::next_frame();
    co_await engine::seconds(0.2f);
    load->allow_activation = true;
}

void sceneLoad::showLight(float progress) {
    for (const Ref<Object>& glow : backLight) glow->set_active(progress > 0.1f);
    // Up to 0.2 the intensity stays as it was; at 0.5 it becomes 7.5.
    if (progress > 0.2f) cLight->intensity = progress * 15;
}

// The doors turn opposite ways: a share of 0.5 with doorAngle 120 gives 60 and -60 degrees.
void sceneLoad::showOpening(float share) {
    bar->set_fill(share);
    tr_door[0]->set_local_euler({0, share * doorAngle, 0});
    tr_door[1]->set_local_euler({0, -share * doorAngle, 0});
}

}  // namespace murko
