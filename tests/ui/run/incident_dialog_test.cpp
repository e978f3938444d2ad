/*
 * Opens the incident dialog for an object of the test and collects the answers it reports, to
 * check its height, its refusal of barred choices and the return of the camera once it is closed.
 */
#include "engine/widgets/widget.h"
#include "support/run_fixture.h"
#include "ui/run/ui_incident.h"

namespace murko {
namespace {

using IncidentDialog = test::RunTest;

TEST_F(IncidentDialog, GrowsWithItsChoicesAndReportsOnlyThoseThatCanBeTaken) {
    playtest::Driver& player = start_run();
    ui_incident& dialog = *ui_incident::instance();
    Object& well = Object::create("well");
    std::vector<int> answers;
    ui_incident::OnSelected.add(well, [&](int n) { answers.push_back(n); });

    dialog.open(well, "A well.", {"Drink", "Dive", "Sing", "Leave"}, {true, false, true, true});
    player.wait_seconds(0.3f);
    // Each choice adds 64 to a base of 308: four give 308 + 256 = 564, and two, further down, 308
    // + 128 = 436.
    EXPECT_EQ(dialog.rt_bg->height(), 564);
    // Choices count from 0, so this is "Dive", whose flag is false: the dialog stays open and
    // reports nothing.
    player.tap("bt_select1");
    EXPECT_TRUE(dialog.current_incidentObject);
    player.tap("bt_select3");
    EXPECT_FALSE(dialog.current_incidentObject);

    // Without flags both choices can be taken.
    dialog.open(well, "Still a well.", {"Drink", "Leave"});
    player.step();
    EXPECT_EQ(dialog.rt_bg->height(), 436);
    EXPECT_FALSE(player.visible("bt_select2"));
    player.tap("bt_select1");
    EXPECT_EQ(answers, (std::vector{3, 1}));

    dialog.close();
    player.wait_until([] { return !game::instance()->getIsSimulating(); }, "the camera's return");
}

}  // namespace
}  // namespace murko
