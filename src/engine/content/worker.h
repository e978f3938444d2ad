#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// One thread beside the main one, for pure data work such as composing templates. A job may touch only
/// what it was handed and what is guarded for it: never the world, the systems or the log. Jobs run one at
/// a time, in the order posted, those posted with `post_behind` only when no other job waits.
class Worker {
public:
    Worker() = default;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    /// Lets the job at hand end; those not yet begun are dropped.
    ~Worker();

    /// The thread starts with the first job.
    void post(std::function<void()> job);
    /// For work that nothing waits on soon: it gives way to every job posted with `post`, also later.
    void post_behind(std::function<void()> job);
    /// Returns once every job posted so far has ended.
    void wait_idle();

private:
    void add(std::deque<std::function<void()>>& jobs, std::function<void()> job);
    void run();

    std::mutex _lock;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _jobs;
    std::deque<std::function<void()>> _behind;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace engine
