#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/base/log.h"
#include "platform/sdl/effect_mixer.h"

namespace platform {
namespace {

constexpr int buffer_frames = 1024;
constexpr int music_fade_ms = 400;

int mixer_volume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

/// Rounds off the peaks of a crowded moment, which would otherwise crackle.
void soften_peaks(std::span<float> samples) {
    constexpr float knee = 0.7f;
    constexpr float room = 0.28f;
    for (float& sample : samples) {
        const float excess = std::abs(sample) - knee;
        if (excess > 0) sample = std::copysign(knee + room * std::tanh(excess / room), sample);
    }
}

/// Runs on the mixer's thread, once the music is in the stream.
void add_effects(void* effects, Uint8* stream, int bytes) {
    const std::span samples(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float));
    static_cast<EffectMixer*>(effects)->add_to(samples);
    soften_peaks(samples);
}

/// Discards standard error while it lives. Looking for a device makes the system's sound libraries complain
/// there, at length, about every one that is absent.
class QuietTerminal {
public:
    QuietTerminal() {
        const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (sink < 0) return;
        _terminal = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (_terminal >= 0) ::dup2(sink, STDERR_FILENO);
        ::close(sink);
    }
    ~QuietTerminal() {
        if (_terminal < 0) return;
        ::dup2(_terminal, STDERR_FILENO);
        ::close(_terminal);
    }
    QuietTerminal(const QuietTerminal&) = delete;
    QuietTerminal& operator=(const QuietTerminal&) = delete;

private:
    int _terminal = -1;
};

class SdlAudio final : public engine::AudioOutput {
public:
    SdlAudio() {
        Mix_AllocateChannels(0);
        Mix_SetPostMix(add_effects, &_effects);
    }

    ~SdlAudio() override {
        release_music();
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void start(VoiceId voice, const Sound& sound, float volume) override {
        sound.streamed ? start_music(voice, sound, volume) : _effects.start(voice, sound, volume);
    }

    void set_volume(VoiceId voice, float volume) override {
        if (voice == _music_voice) Mix_VolumeMusic(mixer_volume(volume));
        _effects.set_volume(voice, volume);
    }

    void stop(VoiceId voice) override {
        if (voice == _music_voice) Mix_FadeOutMusic(music_fade_ms);
        _effects.stop(voice);
    }

    void prepare(const Sound& sound) override {
        if (!sound.streamed) _effects.prepare(sound.file);
    }

    void set_paused(bool paused) override {
        _effects.set_paused(paused);
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

private:
    void start_music(VoiceId voice, const Sound& sound, float volume) {
        release_music();
        _music = Mix_LoadMUS(sound.file.c_str());
        if (!_music) return engine::log_error("cannot play " + sound.file + ": " + Mix_GetError());
        _music_voice = voice;
        Mix_VolumeMusic(mixer_volume(volume));
        Mix_PlayMusic(_music, sound.loop ? -1 : 1);
    }

    void release_music() {
        // Halted first, because freeing waits for a fade to finish.
        Mix_HaltMusic();
        Mix_FreeMusic(_music);
        _music = nullptr;
        _music_voice = 0;
    }

    EffectMixer _effects;
    Mix_Music* _music = nullptr;
    VoiceId _music_voice = 0;
};

}  // namespace

std::shared_ptr<engine::AudioOutput> open_sdl_audio() {
    const QuietTerminal quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    // Mixing in floats lets the sum pass full scale unharmed until soften_peaks sees it.
    if (Mix_OpenAudioDevice(EffectMixer::sample_rate, AUDIO_F32SYS, 2, buffer_frames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_shared<SdlAudio>();
}

}  // namespace platform
