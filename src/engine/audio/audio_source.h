#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer_group.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"
#include "engine/storage/never_saved.h"

namespace engine {

/// Plays clips, in real time whatever the time scale, and equally loud wherever its object is.
///
/// A disabled or inactive source starts nothing. Disabling or destroying one stops its own clip, but lets
/// its one-shots ring out: a bullet may die in the frame in which it hits.
class AudioSource : public Component, public NeverSaved {
public:
    static void describe(Type<AudioSource>& type);

    Asset<AudioClip> clip;    ///< what the next play() plays
    Asset<MixerGroup> group;  ///< optional
    float volume = 1;         ///< 0 to 1; also changes what is already playing
    bool loop = false;        ///< of the next play()
    bool play_on_enable = false;

    /// Starts `clip` from its beginning, in place of the previous play(). Without a clip it only ends that.
    void play();
    /// Plays once, over whatever else this source plays. An empty handle plays nothing.
    void play_one_shot(const Asset<AudioClip>& sound);
    /// Ends the clip and the one-shots.
    void stop();
    /// Whether the clip or a one-shot is under way; the same with or without an output.
    bool is_playing() const;

private:
    void on_enable() override;
    void on_disable() override;
};

}  // namespace engine
