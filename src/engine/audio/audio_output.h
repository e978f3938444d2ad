#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// The platform's loudspeaker. Without one the game runs the same, in silence.
class AudioOutput {
public:
    /// Names one playing of a clip; never 0 and never reused. Calls about one that has ended do nothing.
    using VoiceId = std::uint64_t;

    struct Sound {
        std::string file;       ///< on disk
        bool streamed = false;  ///< replaces the streamed sound that is playing
        bool loop = false;
    };

    virtual ~AudioOutput() = default;

    /// Volumes go from 0 to 1.
    virtual void start(VoiceId voice, const Sound& sound, float volume) = 0;
    virtual void set_volume(VoiceId voice, float volume) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual void set_paused(bool paused) = 0;
    /// Reads an effect ahead, so that starting it later reads nothing. Music is streamed and never read.
    virtual void prepare(const Sound& sound) { static_cast<void>(sound); }
};

}  // namespace engine
