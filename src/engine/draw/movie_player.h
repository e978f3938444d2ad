#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Shows a movie: a template that animates itself, created below this object when playback starts.
class MoviePlayer final : public Component {
public:
    static void describe(Type<MoviePlayer>& type);

    Template movie;
    double length = 0;  ///< seconds; the last picture stays

    /// From the beginning.
    void play();
    void stop();
    bool playing() const { return _shown && playback_position() < length; }
    /// Real seconds from 0 to `length`; the same throughout a frame.
    double playback_position() const;

private:
    Ref<Object> _shown;
    double _started_at = 0;
};

}  // namespace engine
