#include "engine/content/worker.h"

namespace engine {

Worker::~Worker() {
    {
        const std::lock_guard lock(_lock);
        _stopping = true;
        _jobs.clear();
        _behind.clear();
    }
    _changed.notify_all();
    if (_thread.joinable()) _thread.join();
}

void Worker::post(std::function<void()> job) { add(_jobs, std::move(job)); }

void Worker::post_behind(std::function<void()> job) { add(_behind, std::move(job)); }

void Worker::add(std::deque<std::function<void()>>& jobs, std::function<void()> job) {
    {
        const std::lock_guard lock(_lock);
        jobs.push_back(std::move(job));
        if (!_thread.joinable()) _thread = std::thread([this] { run(); });
    }
    _changed.notify_all();
}

void Worker::wait_idle() {
    std::unique_lock lock(_lock);
    _changed.wait(lock, [this] { return _jobs.empty() && _behind.empty() && !_busy; });
}

void Worker::run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_lock);
            _changed.wait(lock, [this] { return _stopping || !_jobs.empty() || !_behind.empty(); });
            if (_stopping) return;
            std::deque<std::function<void()>>& next = _jobs.empty() ? _behind : _jobs;
            job = std::move(next.front());
            next.pop_front();
            _busy = true;
        }
        job();          // a job reports its own failures to whoever waits for it
        job = nullptr;  // what it holds is freed here too, unlocked
        {
            const std::lock_guard lock(_lock);
            _busy = false;
        }
        _changed.notify_all();
    }
}

}  // namespace engine
