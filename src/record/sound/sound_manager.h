#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"

namespace murko {

/// A scene's sound hub: one source for each of its sounds, which go by their clips' names, and one for music.
/// Asking for a sound that the hub does not hold is logged as an error.
class sound_manager : public engine::Component {
public:
    using Clip = engine::Asset<engine::AudioClip>;

    static void describe(engine::Type<sound_manager>& type);

    /// The scene's hubs by `n`.
    static inline std::array<engine::Ref<sound_manager>, 10> ar_instance;

    int n = 0;
    std::vector<Clip> ar_bgm;  ///< the first is the starting track
    engine::Asset<engine::MixerGroup> bgmAudioGroup;
    float bgmVolume = 1;
    bool autoStartBgm = false;
    std::vector<Clip> ar_sound;
    engine::Asset<engine::MixerGroup> audioGroup;

    engine::Ref<engine::AudioSource> bgm_speaker;
    std::string currentBgm;  ///< the track last started by name

    /// The usual call: playOneShot on that hub. Silent in a scene without it.
    static void playOnHub(std::string_view name, int hub = 0);

    /// Off silences everything, the music too.
    static bool option_sound();
    static void set_option_sound(bool on);
    static void soundOnOff();
    static void soundOnOff_check();

    /// Off silences the music of hub 0.
    static bool option_bgm();
    static void set_option_bgm(bool on);
    static void bgmOnOff();
    static void bgmOnOff_check();

    /// Overlaps earlier plays of the sound.
    void playOneShot(std::string_view name);
    /// Restarts the sound.
    void play(std::string_view name);
    void i_play(std::string_view name) { play(name); }
    void playSet(std::string_view name, float volume, bool loop);
    void playVolume(std::string_view name, float volume) { playSet(name, volume, false); }
    void playLoop(std::string_view name, bool loop) { playSet(name, 1, loop); }
    void setVolume(std::string_view name, float volume);
    void stop(std::string_view name);

    void playBgm();
    /// Starts "bgm/" + name, unless it is playing already. An empty name restarts the present track.
    void playBgm(const std::string& name);
    void stopBgm();

private:
    void on_create() override;

    void addMusicSpeaker();
    void addSpeaker(const Clip& clip);
    engine::AudioSource* speaker(std::string_view name) const;

    std::map<std::string, engine::Ref<engine::AudioSource>, std::less<>> dic_speaker;
};

}  // namespace murko
