#pragma once

#include <map>
#include <string>

#include "engine/anim/rig.h"
#include "engine/content/binding.h"
#include "engine/scene/component.h"

namespace engine {

/// What Animator and Timeline share: a clip that runs while the component is live. Disabling the component
/// holds time and pose. Requests take effect on the objects later in the same frame, before it is drawn.
///
/// A clip's events are sent to the component's own object as messages without a payload.
class ClipPlayer : public Component {
public:
    static void describe(Type<ClipPlayer>& type);

    float speed = 1;         ///< 0 holds the clip
    bool real_time = false;  ///< ignores the time scale
    bool stagger = false;    ///< a loop that starts by itself starts anywhere, so that copies are out of step
    /// What else an event of that name calls: on other objects, or with an argument.
    std::map<std::string, Binding> bindings;

    /// Seconds into the clip.
    float time() const { return _time; }

protected:
    /// Events before `time` are skipped. An empty clip returns the parts to rest.
    void cue(const Asset<Clip>& clip, float time, float fade = 0);
    /// Where a clip that starts by itself begins.
    float start_time(const Clip& clip) const;
    /// Moves through the clip, sending events. True when it stands at the end of one that does not loop.
    bool run(float seconds);
    /// Makes a run() that is sending an event go no further than that event.
    void interrupt() { ++_interruptions; }

    void on_enable() override;
    void on_disable() override;

private:
    friend class ClipPlayers;

    /// Once a frame, with the frame's time multiplied by `speed`.
    virtual void advance(float seconds) = 0;

    void step();
    bool send_events_until(float time);
    void show();

    Asset<Clip> _clip;
    Rig _rig;
    float _time = 0;
    float _fade = 0, _fade_left = 0;
    size_t _next_event = 0;
    unsigned _interruptions = 0;
    bool _bound = true;    ///< the rig has the clip
    bool _shown = true;    ///< the objects stand as the time says
    bool _listed = false;  ///< among the players that are stepped
};

}  // namespace engine
