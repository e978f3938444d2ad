/*
 * Builds the GL context and renderer at the first capture and reuses them afterwards, so a picture
 * is one render of the application followed by a read of its pixels.
 */
#include "platform/headless/headless_screen.h"

#include "engine/draw/drawing.h"
#include "platform/gles/gles_renderer.h"
#include "platform/headless/offscreen_context.h"

namespace platform {

struct HeadlessScreen::Graphics {
    explicit Graphics(engine::Vec2i size) : context(size) {}

    // Declared before the renderer, so that the context is already current when the renderer is
    // built and is destroyed after it.
    OffscreenContext context;
    GlesRenderer renderer{GlesRenderer::Smoothing::on};
};

HeadlessScreen::HeadlessScreen(engine::Vec2i size) : _size(size) {}

HeadlessScreen::~HeadlessScreen() = default;

Picture HeadlessScreen::capture() {
    if (!_graphics) _graphics = std::make_unique<Graphics>(_size);
    _graphics->renderer.set_origin(fit().origin);
    engine::app().system<engine::Drawing>().render(_graphics->renderer);
    return _graphics->context.read();
}

}  // namespace platform
