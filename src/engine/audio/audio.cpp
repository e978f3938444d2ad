#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/content/resources.h"

namespace engine {
namespace {

/// Copies of a clip that start closer together than this are heard as one, only much too loud.
constexpr float doubling_seconds = 0.03f;

float volume_of(const AudioSource& source) {
    return source.volume * (source.group ? source.group->volume : 1);
}

}  // namespace

std::vector<std::string> Audio::playing() const {
    std::vector<std::string> paths;
    for (const Voice& voice : _voices) paths.push_back(voice.clip.path());
    return paths;
}

void Audio::prepare(const Asset<AudioClip>& clip) {
    AudioOutput* output = app().find<AudioOutput>();
    if (!output || !clip || clip->streamed()) return;
    // A missing file is told when the clip is played, as it always was.
    if (const auto file = resources().locate(clip->file)) output->prepare({*file});
}

void Audio::start(AudioSource& source, const Asset<AudioClip>& clip, Mode mode) {
    // Not live(): a source may be played from a neighbour's on_create, before its own on_enable.
    if (!clip || !source.enabled() || source.destroyed() || !source.object().active()) return;
    _voices.push_back({++_last_id, source, clip, mode, volume_of(source)});
}

void Audio::stop(AudioSource& source, OneShots one_shots) {
    AudioOutput* output = app().find<AudioOutput>();
    std::erase_if(_voices, [&](const Voice& voice) {
        if (voice.source.entity() != &source) return false;
        if (voice.mode == Mode::one_shot && one_shots == OneShots::keep) return false;
        if (output && voice.started) output->stop(voice.id);
        return true;
    });
}

bool Audio::is_playing(const AudioSource& source) const {
    return std::any_of(_voices.begin(), _voices.end(),
                       [&](const Voice& voice) { return voice.source.entity() == &source; });
}

void Audio::on_input() {
    for (Voice& voice : _voices) {
        if (voice.started) voice.age += time().real_delta;
    }
    // The output lags a little, and is left to reach the end by itself.
    std::erase_if(_voices, [](const Voice& voice) {
        return voice.mode != Mode::looping && voice.age >= voice.clip->seconds;
    });
}

void Audio::on_commit() {
    if (app().paused()) return;
    AudioOutput* output = app().find<AudioOutput>();
    for (Voice& voice : _voices) {
        if (voice.source) voice.source_volume = volume_of(*voice.source);
        if (output) send(voice, *output);
        voice.started = true;
    }
}

void Audio::on_pause(bool paused) {
    if (AudioOutput* output = app().find<AudioOutput>()) output->set_paused(paused);
}

bool Audio::doubles_another(const Voice& voice) const {
    return voice.mode == Mode::one_shot &&
           std::any_of(_voices.begin(), _voices.end(), [&](const Voice& other) {
               return other.clip == voice.clip && other.output_volume > 0 && other.age < doubling_seconds;
           });
}

void Audio::send(Voice& voice, AudioOutput& output) const {
    const float volume = std::clamp(voice.source_volume * listener_volume, 0.0f, 1.0f);
    if (!voice.started) {
        if (doubles_another(voice)) return;
        const auto file = resources().locate(voice.clip->file);
        if (!file) return log_error("the sound file " + voice.clip->file + " is missing");
        output.start(voice.id, {*file, voice.clip->streamed(), voice.mode == Mode::looping}, volume);
    } else if (volume != voice.output_volume) {
        output.set_volume(voice.id, volume);
    }
    voice.output_volume = volume;
}

}  // namespace engine
