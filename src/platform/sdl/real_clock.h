#pragma once

#include "engine/scene/clock.h"
#include "platform/sdl/frame_pacer.h"

namespace platform {

/// The machine's own time.
class RealClock final : public engine::Clock {
public:
    RealClock();

    /// Sleeps until the next frame is due. Comes before reading the input, which is then at its freshest.
    void wait_for_frame(int target_frame_rate);

    /// Lets time go by at once, as when the device sleeps. For tools.
    void pass(double seconds) { _passed += seconds; }

    float tick(int) override { return _delta; }
    double now() const override;
    double uptime() const override;
    int utc_offset() const override;

private:
    FramePacer _pacer;
    double _started;
    double _passed = 0;
    float _delta = 0;
};

}  // namespace platform
