#pragma once

#include <memory>

#include "engine/draw/frame.h"

namespace platform {

/// Draws frames with OpenGL ES 3 into the default framebuffer, which needs a depth buffer. The context
/// must be current from construction to destruction. Throws when the driver refuses a shader.
class GlesRenderer final : public engine::Renderer {
public:
    enum class Smoothing {
        off,
        on,         ///< four samples a pixel
        when_fast,  ///< on, unless the driver draws on the processor
    };

    explicit GlesRenderer(Smoothing smoothing = Smoothing::when_fast);
    ~GlesRenderer() override;

    /// Where the screen's bottom left corner lies in the framebuffer. What is around it is black.
    void set_origin(engine::Vec2i origin);

    /// Draws a pixel in every state that frames of that size use, so that a driver which builds its code
    /// for each state on first use does it now, before the first frame, and not in it. The first frame
    /// does it otherwise.
    void warm_up(engine::Vec2i size);
    void render(const engine::Frame& frame) override;
    /// Once a picture is made, and is the first of its look (its format, smaller levels, and whether its
    /// sides are powers of two, which the driver builds its code for), also draws a pixel with it off the
    /// screen in each state, so that the frame which first shows such a picture does not build that code.
    bool prepare(const engine::Texture& texture, Clock::time_point until) override;
    void prepare_soon(const engine::Texture& texture) override;

private:
    struct Device;
    std::unique_ptr<Device> _device;
};

}  // namespace platform
