#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <string>

#include "engine/content/worker.h"

namespace {

/// A worker kept busy until released, and the order in which its later jobs ran.
class Worker : public testing::Test {
protected:
    Worker() {
        worker.post([held = busy.get_future().share()] { held.wait(); });
    }

    auto note(char job) {
        return [this, job] {
            const std::lock_guard guard(lock);
            order += job;
        };
    }
    std::string noted() {
        const std::lock_guard guard(lock);
        return order;
    }

    engine::Worker worker;
    std::promise<void> busy;

private:
    std::mutex lock;
    std::string order;
};

TEST_F(Worker, WorkPostedBehindWaitsForAllOtherWorkThoughPostedEarlier) {
    worker.post_behind(note('a'));
    worker.post_behind(note('b'));
    worker.post(note('c'));
    worker.post(note('d'));
    busy.set_value();
    worker.wait_idle();
    EXPECT_EQ(noted(), "cdab");
}

// Held work waits out its time behind everything else, unless hurried; waiting for the worker to be idle
// hurries it too.
TEST_F(Worker, WorkHeldForATimeWaitsUntilHurried) {
    const auto later = engine::Worker::Clock::now() + std::chrono::hours(1);
    worker.post_behind(note('h'), later);
    worker.post_behind(note('b'));
    worker.post(note('a'));
    busy.set_value();
    std::promise<void> passed;
    worker.post_behind([&] { passed.set_value(); });
    passed.get_future().wait();
    EXPECT_EQ(noted(), "ab");
    worker.hurry();
    worker.post_behind(note('c'));
    worker.wait_idle();
    EXPECT_EQ(noted(), "abhc");

    worker.post_behind(note('w'), later);
    worker.wait_idle();
    EXPECT_EQ(noted(), "abhcw");
}

// Hurried work is wanted now: it goes in line with the work posted, not behind the work posted behind.
TEST_F(Worker, HurriedWorkGoesAheadOfWorkPostedBehind) {
    worker.post_behind(note('b'));
    worker.post_behind(note('h'), engine::Worker::Clock::now() + std::chrono::hours(1));
    worker.hurry();
    worker.post(note('a'));
    busy.set_value();
    worker.wait_idle();
    EXPECT_EQ(noted(), "hab");
}

TEST_F(Worker, HeldWorkRunsOnItsOwnWhenItsTimeComes) {
    busy.set_value();
    const auto due = engine::Worker::Clock::now() + std::chrono::milliseconds(20);
    std::promise<engine::Worker::Clock::time_point> ran;
    worker.post_behind([&] { ran.set_value(engine::Worker::Clock::now()); }, due);
    std::future<engine::Worker::Clock::time_point> at = ran.get_future();
    ASSERT_EQ(at.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_GE(at.get(), due);
}

}  // namespace
