#pragma once

namespace platform {

/// Works out when frames are due. Times are seconds on one steady clock.
///
/// The hero and bullets move a fixed way each frame, so the frame rate is the speed of the game: a
/// frame that is a little late is made up for by the next ones, but a stall is not.
class FramePacer {
public:
    struct Step {
        double start;  ///< wait until then
        float delta;   ///< the time that the frame stands for
    };

    Step next(double now, int frames_per_second);

private:
    double _due = 0;
    double _last_start = 0;
    bool _running = false;
};

}  // namespace platform
