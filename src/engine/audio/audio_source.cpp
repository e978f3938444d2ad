/*
 * Passes playback requests to the application's Audio system together with the source itself, and
 * keeps no playing state here, so is_playing has to ask Audio as well.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/content/type.h"

namespace engine {

void AudioSource::describe(Type<AudioSource>& type) {
    type.field("clip", &AudioSource::clip);
    type.field("group", &AudioSource::group);
    type.field("volume", &AudioSource::volume);
    type.field("loop", &AudioSource::loop);
    type.field("play_on_enable", &AudioSource::play_on_enable);
}
ENGINE_COMPONENT(AudioSource);

void AudioSource::play() {
    Audio& audio = app().system<Audio>();
    // Stopping with keep ends the previous clip but leaves one-shots of this source sounding
    // through a restart.
    audio.stop(*this, Audio::OneShots::keep);
    audio.start(*this, clip, loop ? Audio::Mode::looping : Audio::Mode::once);
}

void AudioSource::play_one_shot(const Asset<AudioClip>& sound) {
    app().system<Audio>().start(*this, sound, Audio::Mode::one_shot);
}

void AudioSource::stop() { app().system<Audio>().stop(*this, Audio::OneShots::stop); }

bool AudioSource::is_playing() const { return app().system<Audio>().is_playing(*this); }

void AudioSource::on_enable() {
    if (play_on_enable) play();
}

void AudioSource::on_disable() {
    // The lookup may yield null, in which case there is nothing to stop.
    if (Audio* audio = app().find<Audio>()) audio->stop(*this, Audio::OneShots::keep);
}

}  // namespace engine
