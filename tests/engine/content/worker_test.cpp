#include <gtest/gtest.h>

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

}  // namespace
