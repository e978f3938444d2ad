#include "record/startup/first_scene.h"

#include "engine/content/type.h"
#include "engine/draw/movie_player.h"
#include "record/startup/scene_prep.h"
#include "record/strings/localStr.h"

namespace murko {
namespace {

void openLobby() { engine::app().load_scene("lobby"); }

Routine co_openLobby(float delay) {
    co_await engine::seconds(delay);
    openLobby();
}

}  // namespace

void firstScene::on_create() { openLobby(); }
ENGINE_COMPONENT(firstScene);

void firstSceneLoader::describe(Type<firstSceneLoader>& type) {
    type.field("rt_bar", &firstSceneLoader::rt_bar);
}
ENGINE_COMPONENT(firstSceneLoader);

// The worker composes the lobby's files while the first frames are drawn, then reads the string table,
// which the lobby's texts are prepared in.
void firstSceneLoader::on_create() {
    Template::find("scene/lobby").prepare_ahead();
    localStr::readSoon(localStr::tablePath);
}

Routine firstSceneLoader::co_load() {
    const auto load = engine::app().load_scene_in_background("lobby");
    load->allow_activation = false;
    prepareScene("lobby");
    while (!load->done) {
        rt_bar->set_local_scale({load->progress, 1, 1});
        co_await engine::next_frame();
        load->allow_activation = prepareInFrame(*load);
    }
}

void splash_main::describe(Type<splash_main>& type) {
    type.field("vp", &splash_main::vp);
    type.field("splash1", &splash_main::splash1);
}
ENGINE_COMPONENT(splash_main);

void splash_main::on_start() {
    constexpr float longestSplash = 7.4f;
    vp->play();
    start(co_openLobby(longestSplash));
}

void splash_main::on_frame() {
    constexpr double tail = 0.3;  // seconds of the movie that are not waited for
    if (bl_flag || vp->playback_position() < vp->length - tail) return;
    bl_flag = true;
    engine::log("video end");
    openLobby();
    start(co_openLobby(1.4f));
}

}  // namespace murko
