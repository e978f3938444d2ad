/*
 * Plays one clip on top of ClipPlayer. Requests cue the clip at a time, and advance() moves it on
 * while `_playing` is set, until run() reports the end.
 */
#include "engine/anim/timeline.h"

#include "engine/content/type.h"

namespace engine {

void Timeline::describe(Type<Timeline>& type) {
    type.base<ClipPlayer>();
    type.field("clip", &Timeline::_source);
    type.field("autoplay", &Timeline::autoplay);
    type.operation("play", &Timeline::play);
    type.operation("stop", &Timeline::stop);
    type.operation("seek", &Timeline::seek);
}
ENGINE_COMPONENT(Timeline);

void Timeline::play() {
    if (_playing) return;
    // With a duration of 2, time 1.5 goes on from there, while time 2 starts over at 0.
    seek(time() < duration() ? time() : 0);
    _playing = true;
}

void Timeline::stop() {
    cue({}, 0);
    _playing = false;
}

// Leaves `_playing` alone, so a held clip moves to the new time and stays held.
void Timeline::seek(float seconds) { cue(_source, seconds); }

void Timeline::on_enable() {
    ClipPlayer::on_enable();
    if (!autoplay || !_source) return;
    seek(start_time(*_source));
    _playing = true;
}

void Timeline::advance(float seconds) {
    if (_playing && run(seconds)) _playing = false;
}

}  // namespace engine
