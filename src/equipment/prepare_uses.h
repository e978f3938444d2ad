#pragma once

#include <deque>
#include <set>

#include "record/common.h"

namespace murko {

/// Builds ahead, a little each frame, the templates that the hero's options and the floor's monsters make the
/// first time they act: a skill's bullet, aura, buff and effects, a card's or a passive's, a monster's shot
/// or swipe, and what those make in turn. Each can take up to a millisecond to build, which the frame of a
/// first use would otherwise spend on top of its own work.
class prepare_uses {
public:
    /// Looks for options worn or gained since the last call, and queues what they name that is not built.
    void look(const Object& holder);
    /// The same for the kinds of monster among the holder's children that have not been seen yet: one of
    /// each kind is looked through.
    void lookAtKinds(const Object& holder);
    /// Goes on with the queue for about `seconds`. False once nothing is left to build.
    bool advance(double seconds);

private:
    struct Queued {
        Template pre;
        int depth = 1;  ///< named by an option itself, or by a template that one of them makes
    };

    void queueNamedIn(const Object& object, int depth);

    std::deque<Queued> _queue;     ///< in the order that the worker composes them
    std::set<std::string> _seen;   ///< every template's path that has been queued
    std::set<std::string> _kinds;  ///< the templates of the monsters looked through
};

}  // namespace murko
