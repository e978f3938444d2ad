#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <string>

#include "engine/content/worker.h"

namespace {

TEST(Worker, WorkPostedBehindWaitsForAllOtherWorkThoughPostedEarlier) {
    engine::Worker worker;
    std::promise<void> busy;
    worker.post([held = busy.get_future().share()] { held.wait(); });
    std::mutex lock;
    std::string order;
    const auto note = [&](char job) {
        return [&, job] {
            const std::lock_guard guard(lock);
            order += job;
        };
    };
    worker.post_behind(note('a'));
    worker.post_behind(note('b'));
    worker.post(note('c'));
    worker.post(note('d'));
    busy.set_value();
    worker.wait_idle();
    EXPECT_EQ(order, "cdab");
}

// Held work waits out its time behind everything else, unless hurried; waiting for the worker to be idle
// hurries it too.
TEST(Worker, WorkHeldForATimeWaitsUntilHurried) {
    engine::Worker worker;
    std::promise<void> busy;
    worker.post([held = busy.get_future().share()] { held.wait(); });
    std::mutex lock;
    std::string order;
    const auto note = [&](char job) {
        return [&, job] {
            const std::lock_guard guard(lock);
            order += job;
        };
    };
    const auto later = engine::Worker::Clock::now() + std::chrono::hours(1);
    worker.post_behind(note('h'), later);
    worker.post_behind(note('b'));
    worker.post(note('a'));
    busy.set_value();
    std::promise<void> passed;
    worker.post_behind([&] { passed.set_value(); });
    passed.get_future().wait();
    {
        const std::lock_guard guard(lock);
        EXPECT_EQ(order, "ab");
    }
    worker.hurry();
    worker.post_behind(note('c'));
    worker.wait_idle();
    EXPECT_EQ(order, "abhc");

    worker.post_behind(note('w'), later);
    worker.wait_idle();
    EXPECT_EQ(order, "abhcw");
}

}  // namespace
