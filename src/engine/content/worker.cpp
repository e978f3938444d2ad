#include "engine/content/worker.h"

namespace engine {

Worker::~Worker() {
    {
        const std::lock_guard lock(_lock);
        _stopping = true;
        _jobs.clear();
        _behind.clear();
        _held.clear();
    }
    _changed.notify_all();
    if (_thread.joinable()) _thread.join();
}

void Worker::post(std::function<void()> job) {
    add([&] { _jobs.push_back(std::move(job)); });
}

void Worker::post_behind(std::function<void()> job) {
    add([&] { _behind.push_back(std::move(job)); });
}

void Worker::post_behind(std::function<void()> job, Clock::time_point not_before) {
    add([&] { _held.emplace_back(not_before, std::move(job)); });
}

template <class Push>
void Worker::add(Push push) {
    {
        const std::lock_guard lock(_lock);
        push();
        if (!_thread.joinable()) _thread = std::thread([this] { run(); });
    }
    _changed.notify_all();
}

void Worker::hurry() {
    {
        const std::lock_guard lock(_lock);
        if (!release_held(Clock::time_point::max())) return;
    }
    _changed.notify_all();
}

// Held jobs posted while this waits are let go too, or it would wait out their time.
void Worker::wait_idle() {
    std::unique_lock lock(_lock);
    _changed.wait(lock, [this] {
        if (release_held(Clock::time_point::max())) _changed.notify_all();
        return _jobs.empty() && _behind.empty() && _held.empty() && !_busy;
    });
}

// In the order posted, so a job held longer holds those posted after it too: the held are few and alike.
bool Worker::release_held(Clock::time_point now) {
    bool released = false;
    while (!_held.empty() && _held.front().first <= now) {
        _jobs.push_back(std::move(_held.front().second));
        _held.pop_front();
        released = true;
    }
    return released;
}

void Worker::run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(_lock);
            for (;;) {
                if (_stopping) return;
                release_held(Clock::now());
                if (!_jobs.empty() || !_behind.empty()) break;
                if (_held.empty()) {
                    _changed.wait(lock);
                } else {
                    // A copy: the wait reads it again on waking, when hurry() may have taken the job away.
                    const Clock::time_point due = _held.front().first;
                    _changed.wait_until(lock, due);
                }
            }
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
