#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <set>

#include "record/common.h"

namespace murko {

/// Builds ahead, a little each frame, the templates that the hero's options and the floor's monsters make the
/// first time they act: a skill's bullet, aura, buff and effects, a card's or a passive's, a monster's shot
/// or swipe, and what those make in turn. Each can take up to a millisecond to build, which the frame of a
/// first use would otherwise spend on top of its own work.
class prepare_uses {
public:
    /// Looks through the options in the holder's tree, and queues each template they name that no earlier
    /// look has queued, built or not: one already built costs its turn nothing.
    void look(const Object& holder);
    /// The same for the kinds of monster among the holder's children that have not been seen yet: one of
    /// each kind is looked through.
    void lookAtKinds(const Object& holder);
    /// Goes on with the queue for about `seconds`, or to its end unless the application spreads work. A
    /// template that fails to build is logged and passed over. False once nothing is left to build.
    bool advance(double seconds);

private:
    struct Queued {
        Template pre;
        int depth = 1;  ///< named by an option itself, or by a template that one of them makes
    };

    void queueNamedIn(const Object& object, int depth);

    static constexpr size_t lookedAhead = 4;  ///< templates at the front whose files the worker composes

    /// Builds the front of the queue, in steps that stop at `until`, or whole without one; drops it once
    /// built or failed, and queues what it names. False when it wants another slice.
    bool buildNext(std::optional<std::chrono::steady_clock::time_point> until);

    std::deque<Queued> _queue;
    std::set<std::string> _seen;   ///< every template's path that has been queued
    std::set<std::string> _kinds;  ///< the templates of the monsters looked through
};

}  // namespace murko
