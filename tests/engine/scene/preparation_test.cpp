#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/preparation.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Spreads its work by real time, as the game does on a phone.
struct Prepare : test::EngineTest {
    Prepare() { application->set_spreads_work(true); }

    /// Jobs of one kind, each counting itself in `done` and taking `ms` milliseconds at least.
    void add_naps(int count, int ms, int& done) {
        for (int i = 0; i < count; ++i) {
            application->system<Preparation>().add([&done, ms] {
                ++done;
                std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            });
        }
    }
};

TEST_F(Prepare, JobsRunInOrderASliceAtATimeAndAtLeastOneEachTime) {
    Preparation& preparation = application->system<Preparation>();
    std::vector<int> done;
    for (int i = 0; i < 4; ++i) {
        preparation.add([&, i] {
            done.push_back(i);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        });
    }
    EXPECT_FLOAT_EQ(preparation.progress(), 0);
    preparation.run_for(0);  // a budget that even one job overruns
    EXPECT_THAT(done, ElementsAre(0));
    EXPECT_FLOAT_EQ(preparation.progress(), 0.25f);
    EXPECT_FALSE(preparation.done());
    preparation.finish();
    EXPECT_THAT(done, ElementsAre(0, 1, 2, 3));
    EXPECT_TRUE(preparation.done());
    EXPECT_FLOAT_EQ(preparation.progress(), 1);

    // Progress counts afresh once the queue has run dry.
    preparation.add([] {});
    preparation.add([] {});
    EXPECT_FLOAT_EQ(preparation.progress(), 0);
}

TEST_F(Prepare, ASliceStopsBeforeAJobThatWouldOverrunIt) {
    Preparation& preparation = application->system<Preparation>();
    int done = 0;
    add_naps(3, 30, done);
    // The second job would end at 60 ms at the soonest, past the slice.
    preparation.run_for(0.05);
    EXPECT_EQ(done, 1);
}

TEST_F(Prepare, AJobsLengthIsGuessedFromItsOwnKindAndOneInStepsBeginsInWhatIsLeft) {
    Preparation& preparation = application->system<Preparation>();
    std::vector<std::string> done;
    const auto slow = [&] {
        done.push_back("slow");
        std::this_thread::sleep_for(std::chrono::seconds(1));
    };
    const auto quick = [&](std::string name) { return [&, name] { done.push_back(name); }; };
    preparation.add(quick("quick"));
    preparation.add(slow);
    preparation.add_steps([&](auto) { return done.push_back("step"), true; });
    preparation.add(quick("quick again"));
    preparation.add(slow);
    // Past the slow job, half a second is left: the step begins in it, and so does a job of the quick kind,
    // though the last job took a second; another of the slow kind would not fit.
    preparation.run_for(1.5);
    EXPECT_THAT(done, ElementsAre("quick", "slow", "step", "quick again"));
}

/// Runs a slice in each frame, with work of the frame's own before it and after it.
struct SlicingFrames : System {
    void on_input() override {
        std::this_thread::sleep_for(before);
        called = Preparation::Clock::now();
        app().system<Preparation>().run_in_frame(seconds);
    }
    void on_commit() override { std::this_thread::sleep_for(after); }

    double seconds = 0;
    std::chrono::milliseconds before{};
    std::chrono::milliseconds after{};
    Preparation::Clock::time_point called;  ///< as the slice was asked for
};

/// A job that never ends, noting how far each of its slices reaches from its frame's start.
std::vector<Preparation::Clock::duration>& addEndlessSteps(Preparation& preparation) {
    auto reached = std::make_shared<std::vector<Preparation::Clock::duration>>();
    preparation.add_steps([reached](Preparation::Clock::time_point until) {
        reached->push_back(until - time().began);
        return false;
    });
    return *reached;
}

TEST_F(Prepare, AFramesSliceCountsFromTheFramesStart) {
    Preparation& preparation = application->system<Preparation>();
    int done = 0;
    add_naps(6, 5, done);
    frames();
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    preparation.run_in_frame(0.03);  // spent by the frame already: one job
    EXPECT_EQ(done, 1);
    frames();
    preparation.run_in_frame(1);
    EXPECT_EQ(done, 6);
}

TEST_F(Prepare, AFramesWorkBeforeItsSliceIsTakenFromItButTheSliceNeverFallsUnderItsFloor) {
    using namespace std::chrono_literals;
    SlicingFrames& frame = application->system<SlicingFrames>();
    Preparation& preparation = application->system<Preparation>();
    const auto& reached = addEndlessSteps(preparation);
    frame.seconds = 0.1;
    frame.before = 30ms;
    frames();
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached[0], 100ms);
    // A budget that the frame has spent before its slice.
    frame.seconds = 0.002;
    frame.before = 5ms;
    frames();
    ASSERT_EQ(reached.size(), 2u);
    EXPECT_GE(reached[1] + application->time().began - frame.called, Preparation::least_in_frame);
}

TEST_F(Prepare, WhatAFrameDoesAfterItsSliceIsTakenFromTheNextSlicesForAFewFrames) {
    using namespace std::chrono_literals;
    SlicingFrames& frame = application->system<SlicingFrames>();
    const auto& reached = addEndlessSteps(application->system<Preparation>());
    frame.seconds = 0.1;
    frames();
    frame.after = 40ms;
    frames();
    frame.after = 0ms;
    frames(10);
    ASSERT_EQ(reached.size(), 12u);
    EXPECT_GT(reached[1], 99ms);
    EXPECT_LE(reached[2], 60ms);
    EXPECT_GT(reached[3], reached[2]);
    // Each frame keeps three quarters of it: 3 ms are left by the last.
    EXPECT_GT(reached[11], 85ms);
}

TEST_F(Prepare, AJobThatGoesOnInSlicesFinishesBeforeTheNextBegins) {
    Preparation& preparation = application->system<Preparation>();
    std::vector<int> done;
    int slices_left = 3;
    std::function<void()> slice = [&] {
        done.push_back(0);
        if (--slices_left > 0) preparation.add_next(slice);
    };
    preparation.add(slice);
    preparation.add([&] { done.push_back(1); });
    preparation.finish();
    EXPECT_THAT(done, ElementsAre(0, 0, 0, 1));

    // What a job puts first runs next, and the job that put it there runs once.
    done.clear();
    preparation.add([&] {
        done.push_back(2);
        if (done.size() == 1) preparation.add_next([&] { done.push_back(3); });
    });
    preparation.add([&] { done.push_back(4); });
    preparation.finish();
    EXPECT_THAT(done, ElementsAre(2, 3, 4));
}

TEST_F(Prepare, AJobInStepsTakesASliceAtATimeAndTheNextOnesAreSetGoingAhead) {
    Preparation& preparation = application->system<Preparation>();
    std::vector<std::string> done;
    int steps_left = 3;
    preparation.add_steps(
        [&](auto) {
            done.push_back("step");
            return --steps_left == 0;
        },
        [&] { done.push_back("ahead 0"); });
    preparation.add([&] { done.push_back("plain"); });
    for (int i = 1; i <= 5; ++i) {
        preparation.add_steps([&, i](auto) { return done.push_back("job " + std::to_string(i)), true; },
                              [&, i] { done.push_back("ahead " + std::to_string(i)); });
    }
    preparation.run_for(1);
    // Only the four nearest the front are set going, each once, and a step that is not done ends the slice.
    EXPECT_THAT(done, ElementsAre("ahead 0", "ahead 1", "ahead 2", "ahead 3", "step"));
    preparation.run_for(1);
    preparation.finish();
    EXPECT_THAT(done,
                ElementsAre("ahead 0", "ahead 1", "ahead 2", "ahead 3", "step", "step", "step", "ahead 4",
                            "plain", "job 1", "ahead 5", "job 2", "job 3", "job 4", "job 5"));
}

TEST_F(Prepare, ATreeIsLookedThroughASliceAtATimeBeforeTheRestThenItsEndIsCalled) {
    Preparation& preparation = application->system<Preparation>();
    Object& tree = spawn("{children: {a: {active: false, children: {a1: {}}}, b: {}, c: {}}}");
    std::vector<std::string> done;
    preparation.add([&] {
        done.push_back("first");
        preparation.add_look_through_next(
            tree, [&](const Object& object) { done.push_back(object.name()); },
            [&] { done.push_back("end"); });
    });
    preparation.add([&] { done.push_back("after"); });
    preparation.run_for(0);  // the job that queues the look, alone in a slice already over
    preparation.run_for(0);  // a slice already over: one object
    EXPECT_THAT(done, ElementsAre("first", tree.name()));
    preparation.run_for(0);
    EXPECT_THAT(done, ElementsAre("first", tree.name(), "a"));
    // Destroyed meanwhile, and passed over; the inactive child's own child is looked at.
    tree.find("b")->destroy();
    preparation.finish();
    EXPECT_THAT(done, ElementsAre("first", tree.name(), "a", "a1", "c", "end", "after"));
}

TEST_F(Prepare, OnAFixedClockEveryJobIsDoneWholeInTheFirstSlice) {
    application->set_spreads_work(false);
    Preparation& preparation = application->system<Preparation>();
    int plain = 0;
    preparation.add_steps(
        [](Preparation::Clock::time_point until) { return until == Preparation::Clock::time_point::max(); });
    for (int i = 0; i < 3; ++i) {
        preparation.add([&] {
            ++plain;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        });
    }
    preparation.run_for(0);
    EXPECT_TRUE(preparation.done());
    EXPECT_EQ(plain, 3);
}

TEST_F(Prepare, AJobThatFailsIsLoggedAndTheRestGoOn) {
    Preparation& preparation = application->system<Preparation>();
    bool after = false;
    preparation.add([] { throw std::runtime_error("no such picture"); });
    preparation.add([&] { after = true; });
    preparation.run_for(1);
    EXPECT_TRUE(after);
    EXPECT_THAT(take_failures(), ElementsAre(HasSubstr("no such picture")));
}

}  // namespace
}  // namespace engine
