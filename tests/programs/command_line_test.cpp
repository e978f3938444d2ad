/*
 * Runs the finished murko and playtest programs as child processes and judges them by exit status
 * and by what they write. The murko tests take DISPLAY away to reach the refusals, or give it a
 * virtual display to reach a real start. The playtest ones feed a script through standard input or
 * let the bot play.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "programs/process.h"

namespace test {
namespace {

using testing::HasSubstr;

// The wait comes first, so the text is complete when it is read. One newline in it means one
// finished line: a second message beside the expected one fails the check.
void expect_refusal(Process& process, const std::string& reason) {
    EXPECT_EQ(process.wait(), 1) << reason;
    const std::string errors = process.errors();
    EXPECT_THAT(errors, HasSubstr(reason));
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

TEST(Murko, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, answer] : {std::pair{"--help", "--data-dir DIR"}, {"--version", "murko 1."}}) {
        Process murko({"env", "-u", "DISPLAY", program("murko"), option});
        EXPECT_EQ(murko.wait(), 0);
        EXPECT_THAT(murko.output(), HasSubstr(answer));
    }
}

TEST(Murko, WhatKeepsItFromStartingIsToldInOneLine) {
    const ScratchFolder scratch;
    // A width of 0 is refused with the same words as a size without an x. Nothing can be created
    // below /dev/null, as it is no folder. The last options are good, so that start gets as far as
    // looking for a display.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--colour"}, "unknown option '--colour'"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--size=540"}, "WIDTHxHEIGHT"},
        {{"--size", "0x960"}, "WIDTHxHEIGHT"},
        {{"--data-dir", "/dev/null/saves"}, "/dev/null/saves"},
        {{"--data-dir", scratch / "saves"}, "no display"},
    };
    for (const auto& [options, reason] : cases) {
        std::vector<std::string> command{
            "env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", program("murko")};
        command.insert(command.end(), options.begin(), options.end());
        Process murko(command);
        expect_refusal(murko, reason);
    }
}

TEST(Murko, RunsWithoutSoundKeepsASecondCopyOutAndEndsOnRequest) {
    const VirtualDisplay display;
    const ScratchFolder scratch;
    // The graphics driver is unloaded with the window, which makes its globals look leaked.
    const std::vector<std::string> command{
        "env",        "SDL_AUDIODRIVER=none", "ASAN_OPTIONS=detect_leaks=0", program("murko"),
        "--data-dir", scratch / "saves"};
    Process first(command);
    // Waits until the first copy shows its window, so that the second one is the late comer.
    ASSERT_EQ(Process({"xdotool", "search", "--sync", "--onlyvisible", "--name", "Murko"}).wait(), 0);

    Process second(command);
    expect_refusal(second, scratch / "saves");

    // A program that the signal itself ended would give 128 + 15 = 143, so 0 means that it closed
    // in its own way.
    first.signal(SIGTERM);
    EXPECT_EQ(first.wait(), 0) << first.errors();
}

TEST(Playtest, PlaysAScriptWithoutADisplay) {
    const ScratchFolder scratch;
    // The picture's name holds a space, which the script's shot command has to keep.
    Process playtest(
        {"env", "-u", "DISPLAY", program("playtest"), "--data-dir", scratch / "saves", "--script", "-"},
        "# comment\n\nwait 2\ntap 10 10\npause\nshot " + scratch / "a shot.png" + "\n");
    EXPECT_EQ(playtest.wait(), 0) << playtest.errors();
    EXPECT_TRUE(std::filesystem::exists(scratch / "a shot.png"));
}

TEST(Playtest, TheBotsLastLineIsItsResultAndDyingIsNoFailure) {
    Process playtest({program("playtest"), "--bot", "--hero", "mage", "--stage", "17", "--seed", "5"});
    EXPECT_EQ(playtest.wait(), 0) << playtest.errors();
    // The pattern ends with the newline at the end of the output, so nothing may follow the
    // result. The dot after the 0 takes the character that closes it.
    EXPECT_THAT(
        playtest.output(),
        testing::ContainsRegex(R"("hero": 2, "stage": 17, "seed": 5, "outcome": "died", "floor": [0-9]+, )"
                               R"("turns": [0-9]+, "frames": [0-9]+, "errors": 0.)"
                               "\n$"));
}

TEST(Playtest, FailsForAFailedCommandOrALoggedError) {
    const struct {
        const char *scene, *script, *reason;
    } cases[] = {
        {"start", "wait 1\ntap no/such/button\n", "line 2: tap no/such/button"},
        {"start", "wait soon\n", "line 1"},
        {"start", "shot /dev/null/a.png\n", "cannot write"},
        {"nowhere", "wait 1\n", "nowhere"},
    };
    for (const auto& c : cases) {
        Process playtest({program("playtest"), "--scene", c.scene, "--script", "-"}, c.script);
        EXPECT_EQ(playtest.wait(), 1) << c.script;
        EXPECT_THAT(playtest.errors(), HasSubstr(c.reason));
    }
}

}  // namespace
}  // namespace test
