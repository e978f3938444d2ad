#pragma once

#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/application.h"

namespace engine {

/// Keeps track of all that the sources play. The output hears of it as each frame ends, so a sound that is
/// started and muted in one frame is never heard.
class Audio : public System {
public:
    /// Scales every sound, music included; 0 to 1.
    float listener_volume = 1;

    /// The resource paths of the clips under way, oldest first.
    std::vector<std::string> playing() const;

    /// Has the output read the clip ahead of its first playing. Without an output it does nothing.
    void prepare(const Asset<AudioClip>& clip);

private:
    friend class AudioSource;

    enum class Mode { once, looping, one_shot };
    enum class OneShots { keep, stop };

    struct Voice {
        AudioOutput::VoiceId id;
        Ref<AudioSource> source;
        Asset<AudioClip> clip;
        Mode mode;
        float source_volume;  ///< with its group's; kept for when the source is gone
        float age = 0;        ///< real seconds
        bool started = false;
        float output_volume = 0;
    };

    void on_input() override;
    void on_commit() override;
    void on_pause(bool paused) override;

    void start(AudioSource& source, const Asset<AudioClip>& clip, Mode mode);
    void stop(AudioSource& source, OneShots one_shots);
    bool is_playing(const AudioSource& source) const;

    bool doubles_another(const Voice& voice) const;
    void send(Voice& voice, AudioOutput& output) const;

    std::vector<Voice> _voices;
    AudioOutput::VoiceId _last_id = 0;
};

}  // namespace engine
