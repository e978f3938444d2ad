#pragma once

namespace engine {

enum class Ease {
    linear,
    step,  ///< holds the start until the very end
    in_quad,
    out_quad,
    in_out_quad,
    in_cubic,
    out_cubic,
    in_out_cubic,
    in_back,
    out_back,
    out_elastic,
    out_bounce,
    in_flash,      ///< lingers, then snaps to the end
    in_out_flash,  ///< a quick dash between a soft start and a soft stop
};

/// The share of the way covered when the share `t` of the time has passed. Exactly 0 up to t = 0 and
/// exactly 1 from t = 1; the back and elastic kinds overshoot in between.
float eased(Ease ease, float t);

}  // namespace engine
