#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/audio/audio_output.h"

namespace test {

/// A loudspeaker that notes what it is told.
class RecordingOutput : public engine::AudioOutput {
public:
    using Volumes = std::multimap<std::string, float>;

    void start(VoiceId voice, const Sound& sound, float volume) override {
        _voices[voice] = {sound.file.substr(sound.file.rfind('/') + 1), volume};
        if (!sound.streamed) effects_started.insert(_voices[voice].first);
        ++starts;
    }
    void set_volume(VoiceId voice, float volume) override {
        if (_voices.contains(voice)) _voices[voice].second = volume;
    }
    void stop(VoiceId voice) override { _voices.erase(voice); }
    void set_paused(bool now_paused) override { paused = now_paused; }
    void prepare(const Sound& sound) override {
        prepared.insert(sound.file.substr(sound.file.rfind('/') + 1));
    }

    /// By file name: what was started and not stopped.
    Volumes volumes() const {
        Volumes result;
        for (const auto& entry : _voices) result.insert(entry.second);
        return result;
    }

    std::set<std::string> prepared;         ///< by file name
    std::set<std::string> effects_started;  ///< by file name, stopped or not
    int starts = 0;
    bool paused = false;

private:
    std::map<VoiceId, std::pair<std::string, float>> _voices;
};

}  // namespace test
