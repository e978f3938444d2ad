/*
 * Opens an EGL display, picks a config, and builds a pbuffer surface and a context that the
 * constructor leaves current. Drawing then lands in that surface, and reading copies it into a
 * Picture with its rows turned the right way up. The reading goes to whichever context is current,
 * not to the object it is called on, so with several alive make_current() has to come before
 * drawing or reading.
 */
#include "platform/headless/offscreen_context.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

[[noreturn]] void fail() {
    throw std::runtime_error("cannot draw off screen: no OpenGL ES 3 driver (EGL error " +
                             std::to_string(eglGetError()) + ")");
}

// The display belongs to the process and is never terminated: that would take every other context with it.
EGLDisplay open_display() {
    // Mesa's surfaceless platform needs no window system. Where it is missing, the display is null
    // or fails to initialize, and the default display gets its turn.
    EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (eglInitialize(display, nullptr, nullptr)) return display;
    display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (!eglInitialize(display, nullptr, nullptr)) fail();
    return display;
}

EGLConfig choose_config(EGLDisplay display) {
    // clang-format off
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
        EGL_DEPTH_SIZE, 24, EGL_STENCIL_SIZE, 8,
        EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint count = 0;
    // The call can succeed and still match nothing, which leaves the count at 0 and the config
    // null.
    if (!eglChooseConfig(display, wanted, &config, 1, &count) || count == 0) fail();
    return config;
}

}  // namespace

OffscreenContext::OffscreenContext(engine::Vec2i size) : _size(size), _display(open_display()) {
    EGLConfig config = choose_config(_display);
    const EGLint extent[] = {EGL_WIDTH, size.x, EGL_HEIGHT, size.y, EGL_NONE};
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    _surface = eglCreatePbufferSurface(_display, config, extent);
    _context = eglCreateContext(_display, config, EGL_NO_CONTEXT, version);
    if (!_surface || !_context) {
        // A constructor that throws gets no destructor call, so whichever of the two was made has
        // to be released here.
        release();
        fail();
    }
    make_current();
}

OffscreenContext::~OffscreenContext() { release(); }

void OffscreenContext::release() {
    // EGL puts off destroying a context for as long as it is current, so it is unbound first.
    if (eglGetCurrentContext() == _context) {
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    if (_context) eglDestroyContext(_display, _context);
    if (_surface) eglDestroySurface(_display, _surface);
}

void OffscreenContext::make_current() const { eglMakeCurrent(_display, _surface, _surface, _context); }

void OffscreenContext::finish() const { glFinish(); }

Picture OffscreenContext::read() const { return read_framebuffer(_size); }

Picture read_framebuffer(engine::Vec2i size) {
    // A row of 100 pixels takes 400 bytes. Rows are multiples of four, so OpenGL's default pack
    // alignment adds no padding.
    const std::ptrdiff_t row = std::ptrdiff_t{size.x} * 4;
    Picture picture{size, std::vector<std::uint8_t>(row * size.y)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());

    // OpenGL's rows run upward, and a screen shows no alpha.
    for (int y = 0; y < size.y / 2; ++y) {
        // Row y trades places with row height - 1 - y. With a height of 5, rows 0 and 4 swap, then
        // 1 and 3, and row 2 stays.
        const auto upper = picture.rgba.begin() + y * row;
        std::swap_ranges(upper, upper + row, picture.rgba.end() - (y + 1) * row);
    }
    for (std::size_t alpha = 3; alpha < picture.rgba.size(); alpha += 4) picture.rgba[alpha] = 255;
    return picture;
}

}  // namespace platform
