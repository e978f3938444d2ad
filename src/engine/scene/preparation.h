#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/application.h"
#include "engine/scene/ref.h"

namespace engine {

class Object;

/// Goes through a tree an object at a time, inactive ones too, in the order of `Object::tree`. Each step
/// notes only the children of the object that it gives, so that no step walks the whole tree, however
/// large. An object destroyed before its turn is passed over, and what is below it with it.
class TreeWalk {
public:
    explicit TreeWalk(const Object& root);
    /// The next object of the tree; null once there is none left.
    const Object* next();
    /// Whether nothing is left to give: then `next` answers null. Objects destroyed since may still be
    /// waiting, to be passed over.
    bool over() const { return _left.empty(); }

private:
    std::vector<Ref<const Object>> _left;  ///< the next one last
};

/// Work done ahead of need, so that nothing stalls a frame the first time it is shown: building
/// templates, baking their models, unpacking their pictures. Jobs run in the order added, a slice of them
/// at a time, behind a loading screen.
class Preparation : public System {
public:
    using Job = std::function<void()>;
    using Clock = std::chrono::steady_clock;
    /// Called with the end of the slice until it answers that it is done.
    using Steps = std::function<bool(Clock::time_point until)>;

    void add(Job job);
    /// Before every other job: for one that goes on with its work, a slice at a time.
    void add_next(Job job);
    /// A job too long for one slice. `ahead` is called once when the job nears the front of the queue,
    /// so that it can set other threads on its work before its turn comes.
    void add_steps(Steps steps, Job ahead = {});
    /// Before every other job, looks at each object of the tree, inactive ones too, in the order of
    /// `Object::tree`, a slice at a time, since a whole scene's tree takes longer than one; then calls
    /// `then`. It goes as a `TreeWalk` does.
    void add_look_through_next(const Object& root, std::function<void(const Object&)> look, Job then = {});
    /// Runs jobs until `seconds` of real time have passed, and always at least one step, stopping before a
    /// job that would overrun them; unless the application spreads work, every job left, whole. A job that
    /// throws is logged and the next one goes on.
    void run_for(double seconds);
    /// As `run_for`, but the slice is what is left of `seconds` of the whole frame, counted from its start:
    /// the frame's own work before the slice is taken from it, and so is what the frames before went on
    /// doing after theirs, but for their drawing. For a screen that lasts only as long as its preparing,
    /// whose frames may each take that much of the game's time and no more. However little that leaves,
    /// the slice lasts `least_in_frame`, so that a slow phone still gets through its preparing.
    void run_in_frame(double seconds);
    static constexpr Clock::duration least_in_frame = std::chrono::milliseconds(1);
    /// Runs every job that is left.
    void finish();
    bool done() const { return _jobs.empty(); }
    /// The share of the jobs done since the queue was last empty: 1 when none is waiting.
    float progress() const;

private:
    static constexpr size_t looked_ahead = 4;  ///< jobs with an `ahead` that has been called, at most

    struct Queued {
        Steps steps;
        Job ahead;  ///< null once called
        bool looks_ahead = false;
        /// What a job done whole was made from, such as a lambda of the code that queued it, by which its
        /// length is guessed; null for one in steps, which ends its own slice.
        const std::type_info* whole = nullptr;
    };

    static Queued whole(Job job);
    void run_until(Clock::time_point end);
    /// Adds what the frame before did after its slice to `_after`.
    void note_after_slice();
    /// Whether the job at the front may begin in what is left before `end`.
    bool fits(Clock::time_point end) const;
    /// False when the job at the front wants another slice.
    bool run_next(Clock::time_point until);
    void call_ahead();

    std::deque<Queued> _jobs;
    size_t _done = 0;  ///< since the queue was last empty
    /// How long the last job done whole of each kind took, and of any kind.
    std::unordered_map<std::type_index, Clock::duration> _took;
    Clock::duration _last{};
    std::int64_t _sliced_frame = -1;  ///< the last frame that ran a slice, which ended at `_slice_ended`
    Clock::time_point _slice_ended;
    Clock::duration _after{};  ///< what frames did after their slice but drawing, at most, fading
};

}  // namespace engine
