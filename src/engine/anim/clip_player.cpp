/*
 * Moves clips through time, sends their events and poses the parts. Enabled players join the list
 * of the ClipPlayers system, which steps the live ones in on_animate() and shows them again in
 * on_layout(). cue() only prepares a clip and clears _shown; show() does the binding and posing
 * later, and just once per change. Receivers of events may cue or disable the very player that is
 * sending, so the code after a send checks for that.
 */
#include "engine/anim/clip_player.h"

#include <algorithm>
#include <utility>

#include "engine/content/type.h"
#include "engine/scene/application.h"

namespace engine {

class ClipPlayers : public System {
public:
    void add(ClipPlayer& player) {
        // The flag keeps a player that is enabled twice from being listed, and stepped, twice.
        if (!std::exchange(player._listed, true)) _players.emplace_back(player);
    }

    /// Steps by the golden ratio, which spreads any number of shares evenly. Leaves the game's dice alone.
    float next_phase() { return _phase = std::fmod(_phase + 0.618034f, 1.0f); }

private:
    void on_animate() override { for_each_live(&ClipPlayer::step); }

    /// What was created or cued since on_animate must not be drawn in its rest pose.
    void on_layout() override {
        for_each_live(&ClipPlayer::show);
        // Players are removed only here, after the loop, so the indices in for_each_live() stay
        // valid. Clearing _listed lets a removed player join again when it is next enabled.
        std::erase_if(_players, [](const Ref<ClipPlayer>& player) {
            if (player) player->_listed = player->live();
            return !player || !player->_listed;
        });
    }

    void for_each_live(void (ClipPlayer::*call)()) {
        // By index: events and activation tracks may enable more players.
        for (size_t i = 0; i < _players.size(); ++i) {
            if (ClipPlayer* player = _players[i].get(); player && player->live()) (player->*call)();
        }
    }

    std::vector<Ref<ClipPlayer>> _players;
    float _phase = 0;
};

void ClipPlayer::describe(Type<ClipPlayer>& type) {
    type.field("speed", &ClipPlayer::speed);
    type.field("real_time", &ClipPlayer::real_time);
    type.field("stagger", &ClipPlayer::stagger);
    type.field("bindings", &ClipPlayer::bindings);
}

void ClipPlayer::on_enable() { app().system<ClipPlayers>().add(*this); }
void ClipPlayer::on_disable() { interrupt(); }

void ClipPlayer::cue(const Asset<Clip>& clip, float time, float fade) {
    // Restarting a clip leaves a running fade alone: it may be restarted in every frame.
    if (clip != _clip || fade == 0) _fade = _fade_left = fade;
    // Compared before _clip is overwritten: the same clip keeps its binding, another one is bound
    // anew in show().
    _bound = _bound && clip == _clip;
    _clip = clip;
    _time = clip && time > 0 ? std::min(time, clip->length) : 0;
    // The first event at or after the start time: with events at 0, 0.4 and 0.8, a start at 0.4
    // still sends the second.
    _next_event =
        clip ? std::ranges::lower_bound(clip->events, _time, {}, &Clip::Event::time) - clip->events.begin()
             : 0;
    _shown = false;
    interrupt();
}

float ClipPlayer::start_time(const Clip& clip) const {
    // A phase is drawn only for staggered loops. At phase 0.618 a clip of 2 seconds starts at
    // about 1.24.
    return stagger && clip.loop ? clip.length * app().system<ClipPlayers>().next_phase() : 0;
}

void ClipPlayer::step() {
    const Time& frame = app().time();
    const float seconds = (real_time ? frame.real_delta : frame.delta) * speed;
    if (seconds > 0) {
        if (_fade_left > 0) {
            _fade_left -= seconds;
            // The blend changes the pose even where the clip's time stands still.
            _shown = false;
        }
        advance(seconds);
    }
    // A receiver may have deactivated the object during advance().
    if (object().active()) show();
}

bool ClipPlayer::run(float seconds) {
    if (!_clip) return false;
    const float length = _clip->length;
    float target = _time + std::max(0.0f, seconds);
    // A clip that rests at its end keeps its pose and need not be posed again.
    if (_time < length || _clip->loop) _shown = false;
    // From 0.9 in a loop of 1 second, a step of 0.3 sends the events up to 1, wraps to 0.2 and
    // sends those from 0 to 0.2. The wrapped time is below the length, so a loop never reports its
    // end.
    if (_clip->loop && target >= length) {
        if (!send_events_until(length)) return false;
        target = std::fmod(target, length);
        _next_event = 0;
    }
    target = std::min(target, length);
    if (!send_events_until(target)) return false;
    _time = target;
    return target == length;
}

/// False when a receiver has stopped, moved or replaced the clip.
bool ClipPlayer::send_events_until(float time) {
    const unsigned interruptions = _interruptions;
    while (_next_event < _clip->events.size() && _clip->events[_next_event].time <= time) {
        // Copied, and the index moved on, before anything is sent: a receiver may replace the clip
        // that owns the event, and a player stopped here must not send it again.
        const Clip::Event event = _clip->events[_next_event++];
        _time = event.time;
        object().send(event.name);
        if (const auto bound = bindings.find(event.name); bound != bindings.end()) bound->second.invoke();
        if (_interruptions != interruptions || speed == 0) return false;
    }
    return true;
}

void ClipPlayer::show() {
    if (std::exchange(_shown, true)) return;
    if (!std::exchange(_bound, true)) _rig.bind(object(), _clip);
    // The weight of the new pose: with a fade of 0.08 and 0.02 left it is 0.75, and 1 once the
    // fade is over.
    _rig.pose(_time, _fade_left > 0 ? 1 - _fade_left / _fade : 1);
}

}  // namespace engine
