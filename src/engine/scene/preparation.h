#pragma once

#include <deque>
#include <functional>

#include "engine/scene/application.h"

namespace engine {

/// Work done ahead of need, so that nothing stalls a frame the first time it is shown: building
/// templates, baking their models, unpacking their pictures. Jobs run in the order added, a slice of them
/// at a time, behind a loading screen.
class Preparation : public System {
public:
    using Job = std::function<void()>;

    void add(Job job);
    /// Before every other job: for one that goes on with its work, a slice at a time.
    void add_next(Job job);
    /// Runs jobs until `seconds` of real time have passed, and always at least one. A job that throws is
    /// logged and the next one goes on.
    void run_for(double seconds);
    /// Runs every job that is left.
    void finish();
    bool done() const { return _jobs.empty(); }
    /// The share of the jobs done since the queue was last empty: 1 when none is waiting.
    float progress() const;

private:
    void run_next();

    std::deque<Job> _jobs;
    size_t _done = 0;  ///< since the queue was last empty
};

}  // namespace engine
