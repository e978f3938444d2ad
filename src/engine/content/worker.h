#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

/// One thread beside the main one, for pure data work such as composing templates. A job may touch only
/// what it was handed and what is guarded for it: never the world, the systems or the log. Jobs run one at
/// a time, in the order posted, those posted with `post_behind` only when no other job waits; a job held
/// for a time joins those posted with `post` once its time comes or it is hurried.
class Worker {
public:
    using Clock = std::chrono::steady_clock;

    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    /// Lets the job at hand end; those not yet begun are dropped.
    ~Worker();

    /// The thread starts with the first job.
    void post(std::function<void()> job);
    /// For work that nothing waits on soon: it gives way to every job posted with `post`, also later.
    void post_behind(std::function<void()> job);
    /// Not begun before `not_before` unless hurried, and then in line with the jobs posted with `post`: for
    /// work that would only take a core from frames that need them all, such as the first frames of a new
    /// screen on the processor's renderer.
    void post_behind(std::function<void()> job, Clock::time_point not_before);
    /// Lets the jobs held for a time go now, behind those posted with `post` but ahead of the others.
    void hurry();
    /// Returns once every job posted so far has ended, those held for a time hurried.
    void wait_idle();

private:
    /// Calls `push` under the lock, to queue a job, and starts the thread with the first.
    template <class Push>
    void add(Push push);
    /// Moves the held jobs whose time has come in line with those posted with `post`, and says whether
    /// there were any. Needs the lock.
    bool release_held(Clock::time_point now);
    void run();

    std::mutex _lock;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _jobs;
    std::deque<std::function<void()>> _behind;
    std::deque<std::pair<Clock::time_point, std::function<void()>>> _held;  ///< in the order posted
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace engine
