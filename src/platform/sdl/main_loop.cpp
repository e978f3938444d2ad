#include "platform/sdl/main_loop.h"

#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "platform/gles/gles_renderer.h"
#include "platform/sdl/real_clock.h"
#include "platform/sdl/window.h"

namespace platform {

void run_in_window(engine::Application& app, Window& window, RealClock& clock) {
    const auto renderer = std::make_shared<GlesRenderer>();
    app.provide<engine::Renderer>(renderer);
    engine::Input& input = app.system<engine::Input>();

    while (!app.quit_requested()) {
        app.paused() ? window.wait() : clock.wait_for_frame(app.time().target_frame_rate);
        for (engine::InputEvent& event : window.poll()) input.push(std::move(event));
        if (window.closing()) break;
        if (window.minimised() != app.paused()) app.set_paused(window.minimised());
        if (app.paused()) continue;

        const ScreenFit fit = window.fit();
        app.device().screen_size = fit.size;
        renderer->set_origin(fit.origin);
        app.frame();
        window.present();
        window.set_typing(input.typing());
        window.set_keep_awake(app.device().keep_awake);
    }
    app.quit();
}

}  // namespace platform
