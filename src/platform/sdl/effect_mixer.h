#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"

namespace platform {

/// Plays sound effects from their mono 16-bit samples. SDL's mixer would first convert each to the device's
/// format, which takes four times the memory and holds up the frame.
class EffectMixer {
public:
    using VoiceId = engine::AudioOutput::VoiceId;

    static constexpr int sample_rate = 44100;

    /// A file that cannot be played is logged once. When too many sound at once, the oldest gives way.
    void start(VoiceId voice, const engine::AudioOutput::Sound& sound, float volume);
    void set_volume(VoiceId voice, float volume);
    void stop(VoiceId voice);
    void set_paused(bool paused);
    /// Reads the file now, if it has not been, so that its first start does not.
    void prepare(const std::string& file);
    /// How many files have been read so far; playing one again reads nothing.
    std::size_t files_read() const { return _samples.size(); }

    /// Left and right in turn. This alone may be called from another thread.
    void add_to(std::span<float> stereo);

private:
    const std::vector<std::int16_t>& samples_of(const std::string& file);

    struct Voice {
        VoiceId id;
        std::span<const std::int16_t> samples;
        float volume;
        bool loop;
        std::size_t played = 0;
    };

    std::map<std::string, std::vector<std::int16_t>> _samples;  ///< by file
    std::mutex _mutex;                                          ///< guards what follows
    std::vector<Voice> _voices;                                 ///< oldest first
    bool _paused = false;
};

}  // namespace platform
