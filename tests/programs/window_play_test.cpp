#include <gmock/gmock.h>

#include "engine/base/build_settings.h"
#include "programs/process.h"

namespace test {
namespace {

// Both play in a real window through the game's own main loop, on the machine's clock, so they take as
// long as a player would. A frame that does not come for 2 s while the window is shown fails them.
constexpr double longest_play = 600;

Process play_in_window(const std::vector<std::string>& options) {
    // The graphics driver is unloaded with the window, which makes its globals look leaked.
    std::vector<std::string> command{"env", "SDL_AUDIODRIVER=none", "ASAN_OPTIONS=detect_leaks=0",
                                     program("playtest"), "--window"};
    command.insert(command.end(), options.begin(), options.end());
    return Process(command);
}

TEST(PlayInAWindow, TheTourSeesEveryPageWatchesEachAdvertisementAndReachesTheFirstBoss) {
    const VirtualDisplay display;
    const ScratchFolder scratch;
    const std::string tour = engine::build_settings().source_dir + "/tests/programs/scripts/tour.txt";
    Process playtest = play_in_window({"--data-dir", scratch / "saves", "--script", tour});
    EXPECT_EQ(playtest.wait(longest_play), 0) << playtest.errors();
}

TEST(PlayInAWindow, TheMonkeyFindsNoStallNorError) {
    const VirtualDisplay display;
    Process playtest = play_in_window({"--monkey", "1800", "--seed", "11"});
    EXPECT_EQ(playtest.wait(longest_play), 0) << playtest.errors();
    EXPECT_THAT(playtest.output(), testing::HasSubstr(R"("frames": )"));
}

}  // namespace
}  // namespace test
