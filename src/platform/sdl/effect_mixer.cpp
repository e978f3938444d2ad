/*
 * Mixes short sounds into a stereo float buffer. Files are read once into _samples, and each
 * playing voice is a view into those samples with its own position. The game's calls change the
 * list of voices while add_to walks it on the audio side, so both take _mutex. _samples is left
 * outside the lock because add_to reaches the sound data only through the voices' spans.
 */
#include "platform/sdl/effect_mixer.h"

#include <SDL.h>

#include <cstring>
#include <memory>

#include "engine/base/log.h"

namespace platform {
namespace {

constexpr std::size_t most_voices = 32;

std::vector<std::int16_t> read_samples(const std::string& file) {
    SDL_AudioSpec layout{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.c_str(), &layout, &bytes, &length)) {
        engine::log_error("cannot play " + file + ": " + SDL_GetError());
        return {};
    }
    // Owns SDL's buffer from here, so the early return below frees it as well.
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner(bytes, SDL_FreeWAV);
    // Samples are mixed as they are, without conversion, so any other format would play at the
    // wrong pitch or as noise. The length test turns away a file with no whole sample.
    if (layout.format != AUDIO_S16SYS || layout.channels != 1 || layout.freq != EffectMixer::sample_rate ||
        length < sizeof(std::int16_t)) {
        engine::log_error("cannot play " + file + ": it holds no mono 16-bit sound at 44100 Hz");
        return {};
    }
    // The division drops an odd last byte: 5 bytes give 2 samples, and only 4 bytes are copied.
    std::vector<std::int16_t> samples(length / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes, samples.size() * sizeof(std::int16_t));
    return samples;
}

}  // namespace

// Effects are kept once read, for as long as the mixer lives.
const std::vector<std::int16_t>& EffectMixer::samples_of(const std::string& file) {
    // A file that failed keeps its empty entry, so it is neither read nor logged again. Voices
    // hold spans into these vectors; they stay valid because a map does not move its entries and
    // none is erased or changed after reading.
    const auto [entry, is_new] = _samples.try_emplace(file);
    if (is_new) entry->second = read_samples(file);
    return entry->second;
}

void EffectMixer::prepare(const std::string& file) { samples_of(file); }

void EffectMixer::start(VoiceId voice, const engine::AudioOutput::Sound& sound, float volume) {
    // Done before taking the lock, so that reading a file does not keep the audio thread waiting.
    const std::vector<std::int16_t>& samples = samples_of(sound.file);
    if (samples.empty()) return;

    const std::scoped_lock lock(_mutex);
    if (_voices.size() == most_voices) _voices.erase(_voices.begin());
    _voices.push_back({voice, samples, volume, sound.loop});
}

void EffectMixer::set_volume(VoiceId voice, float volume) {
    const std::scoped_lock lock(_mutex);
    for (Voice& playing : _voices) {
        if (playing.id == voice) playing.volume = volume;
    }
}

void EffectMixer::stop(VoiceId voice) {
    const std::scoped_lock lock(_mutex);
    std::erase_if(_voices, [&](const Voice& playing) { return playing.id == voice; });
}

void EffectMixer::set_paused(bool paused) {
    const std::scoped_lock lock(_mutex);
    _paused = paused;
}

void EffectMixer::add_to(std::span<float> stereo) {
    const std::scoped_lock lock(_mutex);
    // Positions stay as they are, so voices go on from the same sample after the pause.
    if (_paused) return;
    for (Voice& voice : _voices) {
        // Brings 16-bit samples to the range -1 to 1: at volume 0.5, a sample of 16384 adds 0.25
        // to both sides. The sum is not limited here.
        const float gain = voice.volume / 32768;
        for (std::size_t i = 0; i + 1 < stereo.size() && voice.played < voice.samples.size(); i += 2) {
            const float sample = static_cast<float>(voice.samples[voice.played++]) * gain;
            stereo[i] += sample;
            stereo[i + 1] += sample;
            // Rewinds right after the last sample, so a loop can wrap several times in one buffer
            // and never matches the end test below, which removes finished voices.
            if (voice.loop && voice.played == voice.samples.size()) voice.played = 0;
        }
    }
    std::erase_if(_voices, [](const Voice& voice) { return voice.played == voice.samples.size(); });
}

}  // namespace platform
