#pragma once

// Three ways from the program's start to the lobby. The first scene carries one of them.
#include "record/common.h"

namespace engine {
class MoviePlayer;
}

namespace murko {

/// Goes straight on.
class firstScene : public Component {
    void on_create() override;
};

/// Shows a bar while the lobby loads.
class firstSceneLoader : public Component {
public:
    static void describe(Type<firstSceneLoader>& type);

    Ref<Object> rt_bar;  ///< its scale along x is the progress

private:
    void on_create() override;
    void on_start() override { start(co_load()); }
    Routine co_load();
};

/// Plays a movie first.
class splash_main : public Component {
public:
    static void describe(Type<splash_main>& type);

    Ref<engine::MoviePlayer> vp;
    Ref<Object> splash1;   ///< a still, hidden in favour of the movie
    bool bl_flag = false;  ///< the movie has ended

private:
    void on_create() override { splash1->set_active(false); }
    void on_start() override;
    void on_frame() override;
};

}  // namespace murko
