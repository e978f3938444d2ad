#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <span>

#include "engine/base/log.h"

namespace platform {
namespace {

constexpr int sample_rate = 44100;
constexpr int buffer_frames = 1024;
constexpr int channel_count = 32;
constexpr int music_fade_ms = 400;

int mixer_volume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

/// Rounds off the peaks of a crowded moment, which would otherwise crackle. Runs on the mixer's thread.
void soften_peaks(void*, Uint8* stream, int bytes) {
    constexpr float knee = 0.7f;
    constexpr float room = 0.28f;
    for (float& sample :
         std::span(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float))) {
        const float excess = std::abs(sample) - knee;
        if (excess > 0) sample = std::copysign(knee + room * std::tanh(excess / room), sample);
    }
}

void log_unreadable(const std::string& file) {
    engine::log_error("cannot play " + file + ": " + Mix_GetError());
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
        Mix_AllocateChannels(channel_count);
        Mix_SetPostMix(soften_peaks, nullptr);
    }

    ~SdlAudio() override {
        release_music();
        for (const auto& [file, chunk] : _chunks) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void start(VoiceId voice, const Sound& sound, float volume) override {
        sound.streamed ? start_music(voice, sound, volume) : start_effect(voice, sound, volume);
    }

    void set_volume(VoiceId voice, float volume) override {
        if (voice == _music_voice) Mix_VolumeMusic(mixer_volume(volume));
        if (const int channel = channel_of(voice); channel >= 0) Mix_Volume(channel, mixer_volume(volume));
    }

    void stop(VoiceId voice) override {
        if (voice == _music_voice) Mix_FadeOutMusic(music_fade_ms);
        if (const int channel = channel_of(voice); channel >= 0) Mix_HaltChannel(channel);
    }

    void set_paused(bool paused) override {
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

private:
    void start_music(VoiceId voice, const Sound& sound, float volume) {
        release_music();
        _music = Mix_LoadMUS(sound.file.c_str());
        if (!_music) return log_unreadable(sound.file);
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

    void start_effect(VoiceId voice, const Sound& sound, float volume) {
        Mix_Chunk* chunk = chunk_of(sound.file);
        if (!chunk) return;
        int channel = Mix_GroupAvailable(-1);
        if (channel < 0) channel = oldest_channel();
        _channels[static_cast<size_t>(channel)] = voice;
        Mix_Volume(channel, mixer_volume(volume));
        Mix_PlayChannel(channel, chunk, sound.loop ? -1 : 0);
    }

    Mix_Chunk* chunk_of(const std::string& file) {
        const auto [entry, is_new] = _chunks.try_emplace(file, nullptr);
        if (is_new) {
            entry->second = Mix_LoadWAV(file.c_str());
            if (!entry->second) log_unreadable(file);
        }
        return entry->second;
    }

    int oldest_channel() const {
        return static_cast<int>(std::min_element(_channels.begin(), _channels.end()) - _channels.begin());
    }

    int channel_of(VoiceId voice) const {
        const auto found = std::find(_channels.begin(), _channels.end(), voice);
        return found == _channels.end() ? -1 : static_cast<int>(found - _channels.begin());
    }

    std::map<std::string, Mix_Chunk*> _chunks;
    std::array<VoiceId, channel_count> _channels{};  ///< the voice that each played last
    Mix_Music* _music = nullptr;
    VoiceId _music_voice = 0;
};

}  // namespace

std::shared_ptr<engine::AudioOutput> open_sdl_audio() {
    const QuietTerminal quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    // Mixing in floats lets the sum pass full scale unharmed until soften_peaks sees it.
    if (Mix_OpenAudioDevice(sample_rate, AUDIO_F32SYS, 2, buffer_frames, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_shared<SdlAudio>();
}

}  // namespace platform
