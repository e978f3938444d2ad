#pragma once

#include "engine/base/math.h"
#include "platform/headless/picture.h"

namespace platform {

/// An OpenGL ES 3 context that needs no display. Its default framebuffer has one sample a pixel,
/// depth and stencil.
class OffscreenContext {
public:
    /// Leaves the context current. Throws when the machine has no driver for it.
    explicit OffscreenContext(engine::Vec2i size);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    /// Needed only when several contexts are alive.
    void make_current() const;
    /// Waits until everything asked for so far is drawn.
    void finish() const;
    Picture read() const;

private:
    void release();

    engine::Vec2i _size;
    void* _display = nullptr;
    void* _surface = nullptr;
    void* _context = nullptr;
};

/// What the current context's default framebuffer holds: the screen of the window, or of the context above.
Picture read_framebuffer(engine::Vec2i size);

}  // namespace platform
