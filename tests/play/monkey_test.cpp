/*
 * Lets the monkey play from a first start and with test settings, where it must find no Failure,
 * and then in two states that are stuck on purpose, each of which it must report.
 */
#include "playtest/abuse/monkey.h"

#include <gmock/gmock.h>

#include "support/record_fixture.h"
#include "support/run_start.h"
#include "ui/common/ui_manager.h"

namespace test {
namespace {

using playtest::Failure, playtest::Monkey;
using testing::HasSubstr, testing::ThrowsMessage;

using MonkeyTest = RecordTest;

TEST_F(MonkeyTest, BreaksNothingFromAFirstStartOrOnATestDevice) {
    Monkey(start({.seed = 3})).play(4000);
    // Written between the two runs, so that arrive() starts with it.
    folder->files["settings.json"] = R"({"forcedTestMode": true})";
    Monkey(arrive()).play(4000);
}

TEST_F(MonkeyTest, NoticesAScreenWithoutAWayOut) {
    arrive();
    // Hidden by hand, the interface offers no way on, which play() has to report before it runs
    // out.
    murko::ui_manager::box_ui()->set_active(false);
    EXPECT_THAT([&] { Monkey(player()).play(30'000); }, ThrowsMessage<Failure>(HasSubstr("no way out")));
}

TEST_F(MonkeyTest, NoticesATurnThatNeverPasses) {
    enter_run(arrive(), {});
    // The tag alone holds the turn open, as nothing ever removes this object.
    engine::Object::create("a bullet that never lands").set_tag("bullet");
    EXPECT_THAT([&] { Monkey(player()).play(20'000); }, ThrowsMessage<Failure>(HasSubstr("does not pass")));
}

}  // namespace
}  // namespace test
