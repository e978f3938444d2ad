#pragma once

#include <memory>

#include "platform/headless/picture.h"
#include "platform/screen_fit.h"

namespace platform {

/// Stands in for the window of one application. It costs nothing, and needs no driver, until a picture
/// is asked for.
class HeadlessScreen {
public:
    explicit HeadlessScreen(engine::Vec2i size);
    ~HeadlessScreen();

    ScreenFit fit() const { return fit_screen(_size); }
    /// Draws the running application as it is now. Throws without an OpenGL ES 3 driver.
    Picture capture();

private:
    struct Graphics;

    engine::Vec2i _size;
    std::unique_ptr<Graphics> _graphics;
};

}  // namespace platform
