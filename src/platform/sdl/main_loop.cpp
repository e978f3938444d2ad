#include "platform/sdl/main_loop.h"

#include "engine/draw/drawing.h"
#include "engine/draw/prepare_drawing.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"
#include "platform/gles/gles_renderer.h"
#include "platform/headless/offscreen_context.h"
#include "platform/sdl/real_clock.h"
#include "platform/sdl/window.h"

namespace platform {

MainLoop::MainLoop(engine::Application& app, Window& window, RealClock& clock)
    : _app(app), _window(window), _clock(clock), _renderer(std::make_shared<GlesRenderer>()) {
    app.provide<engine::Renderer>(_renderer);
    _renderer->warm_up(window.fit().size);
    engine::prepare_scene_pictures(app.scene_to_enter());
}

// Only a minimised window stops the frames. A sheet of the services pauses the game too, but it counts
// down and is touched in the frames that go on beneath it.
MainLoop::Pass MainLoop::pass() {
    if (_app.quit_requested()) return Pass::over;
    _app.in_background() ? _window.wait() : _clock.wait_for_frame(_app.time().target_frame_rate);
    engine::Input& input = _app.system<engine::Input>();
    for (engine::InputEvent& event : _window.poll()) input.push(std::move(event));
    if (_window.closing()) return Pass::over;
    if (_window.minimised() != _app.in_background()) _app.set_paused(_window.minimised());
    if (_app.in_background()) return Pass::idle;

    const ScreenFit fit = _window.fit();
    _app.device().screen_size = fit.size;
    _renderer->set_origin(fit.origin);
    _app.frame();
    // With two buffers the one behind is undefined after a swap, so a held frame swaps nothing at all: the
    // window keeps the last picture. The clock's wait paces the frames, so none of them spins.
    if (!_app.picture_held()) _window.present();
    _window.set_typing(input.typing());
    _window.set_keep_awake(_app.device().keep_awake);
    return Pass::frame;
}

Picture MainLoop::capture() const {
    _app.system<engine::Drawing>().render(*_renderer);
    return read_framebuffer(_window.framebuffer_size());
}

void run_in_window(engine::Application& app, Window& window, RealClock& clock) {
    MainLoop loop(app, window, clock);
    while (loop.pass() != MainLoop::Pass::over) {
    }
    app.quit();
}

}  // namespace platform
