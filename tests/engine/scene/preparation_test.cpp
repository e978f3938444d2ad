#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>
#include <thread>

#include "engine/scene/preparation.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

using Prepare = test::EngineTest;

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
