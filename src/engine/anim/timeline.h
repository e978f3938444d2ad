#pragma once

#include "engine/anim/clip_player.h"

namespace engine {

/// Plays one clip: a cut scene, or a cosmetic bob, spin or fade written in place. A clip that does not loop
/// holds its last pose.
class Timeline : public ClipPlayer {
public:
    static void describe(Type<Timeline>& type);

    bool autoplay = true;  ///< from the start, each time it is enabled

    /// Goes on from time(), or from the start when the clip has ended.
    void play();
    /// Rewinds, and returns everything that the clip moved to rest.
    void stop();
    /// Jumps without sending the events in between, and plays on if it was playing.
    void seek(float seconds);

    bool playing() const { return _playing; }
    float duration() const { return _source ? _source->length : 0; }

private:
    void on_enable() override;
    void advance(float seconds) override;

    Asset<Clip> _source;
    bool _playing = false;
};

}  // namespace engine
