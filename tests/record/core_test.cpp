/*
 * These tests start the program on an in-memory folder and read the results back from the player's
 * record. Most begin with a save given as JSON, change or damage something, and then quit, restart
 * or kill the session, so that what they check has been through the stored files. The shared
 * folder carries state from one start to the next, so files are put there before the start that is
 * to read them. What a start yields is compared as plain values or as one text per item.
 */
#include <gmock/gmock.h>

#include <climits>

#include "engine/storage/storage.h"
#include "equipment/equip.h"
#include "equipment/itemGenerator.h"
#include "record/startup/versionPatch.h"
#include "support/record_fixture.h"
#include "ui/common/ui_manager.h"

namespace murko {
namespace {

using testing::ElementsAre;

class Record : public test::RecordTest {
protected:
    /// Where each item is, and all that the player can read about it.
    static std::vector<std::string> itemSheets() {
        std::vector<std::string> sheets;
        for (equip* item : record().getAllWear()) {
            // The text includes the parent's name, the tag and the sprite path besides the stats,
            // so an item restored into another box or with another picture makes the lists differ
            // even if its level and options are right.
            sheets.push_back(engine::format(
                "{0} {1} {2} {3} lv{4} for {5}: {6}", item->object().parent()->name(), item->object().tag(),
                item->cName(), item->uiSpritePath, item->lv, item->belong, item->updatedDesc()));
        }
        return sheets;
    }
};

TEST_F(Record, AFreshInstallHasItsPurseAndAWeaponForEachHeroAndAsksOnceForAHero) {
    start();
    wait_for_scene("lobby");
    EXPECT_EQ(record().coin(), 6000);
    EXPECT_EQ(record().dia(), 50);
    EXPECT_EQ(record().accountMaxExp(), 500u);
    EXPECT_EQ(record().selectedHeroCode(), 1);
    std::vector<std::string> weapons;
    // The type and the hero number differ: wear0 is of type 4 for hero 0, wear1 of type 1 for hero
    // 1. Checking both catches a mix-up that a mere count of four weapons would miss.
    for (const equip* item : record().getAllWear()) {
        weapons.push_back(engine::format("{0}: type {1} lv{2} for {3}", item->object().parent()->name(),
                                         item->weaponTypeN, item->lv, item->belong));
    }
    EXPECT_THAT(weapons, ElementsAre("wear0: type 4 lv1 for 0", "wear1: type 1 lv1 for 1",
                                     "wear2: type 3 lv1 for 2", "wear3: type 5 lv1 for 3"));
    EXPECT_TRUE(core::isNewDevice()) << "something wrote to the save file before the record looked at it";
    EXPECT_TRUE(ui_manager::isOpen("changeHero"));

    // The sheets are taken before the kill, so the second start is measured against what the first
    // one showed. A starter weapon that was made anew with other values, or added a second time,
    // would show up here.
    const auto before = itemSheets();
    player().kill_and_restart();
    wait_for_scene("lobby");
    EXPECT_EQ(itemSheets(), before);
    EXPECT_FALSE(core::isNewDevice());
    EXPECT_FALSE(ui_manager::isOpen("changeHero"));
}

TEST_F(Record, ARestartRestoresItAndEveryItemWithItsOptions) {
    arrive();
    // One item for each part from 0 to 6, at levels 54 to 60, so that all seven parts go through
    // the file.
    for (int part = 0; part < 7; ++part) {
        itemGenerator::instance()->makeRandomItem(&*record().box_wear_inven, 54 + part, 0.5f, "", part, -1);
    }
    record().save_wear();
    record().set_coin(123);
    record().set_dia(45);
    // The first level asks for 500, so 600 lifts the account to level 2 and leaves the 100 checked
    // below, out of a new maximum of 585.
    record().getAccountExp(600);
    record().set_accountLastAct(2);
    record().selectHero(3);
    record().ar_runeSetting[5] = 2;
    record().save_rune();
    player().step();
    const auto before = itemSheets();
    // Four starter weapons and the seven items made above. This is an ASSERT because comparing
    // incomplete lists after the restart would prove little.
    ASSERT_EQ(before.size(), 11u);

    player().kill_and_restart();
    EXPECT_EQ(itemSheets(), before);
    EXPECT_EQ(record().coin(), 123);
    EXPECT_EQ(record().dia(), 45);
    EXPECT_EQ(record().accountLv(), 2);
    EXPECT_EQ(record().accountExp(), 100u);
    EXPECT_EQ(record().accountMaxExp(), 585u);
    EXPECT_EQ(record().selectedActCode(), 2);
    EXPECT_EQ(record().box_rune->child(5).get<equip>()->lv, 2);
    EXPECT_EQ(record().leftRunePoint(), 0);
    // The rune level belongs to the hero selected when it was set: hero 3 has 2 at index 5, while
    // hero 0 still has 0 there. Selecting another hero must therefore refill the rune box.
    record().selectHero(0);
    EXPECT_EQ(record().box_rune->child(5).get<equip>()->lv, 0);
}

TEST_F(Record, BalancesAndExperienceStopAtTheirLimits) {
    // The coins start 47 below INT_MAX, so a reward of 1000 would overflow a plain int sum, and
    // the gems are already at the limit.
    arrive(R"({"coin": 2147483600, "dia": 2147483647, "accountExp": 10})");
    record().getReward({reward::en_type::gold, 1000});
    record().getReward({reward::en_type::dia, 5});
    EXPECT_EQ(record().coin(), INT_MAX);
    EXPECT_EQ(record().dia(), INT_MAX);
    // Added to the 10 in the save, this would wrap to 9 in 64 bits. The account has to end at
    // level 45 with its bar full.
    record().getAccountExp(UINT64_MAX);
    EXPECT_EQ(record().accountLv(), 45);
    EXPECT_EQ(record().accountExp(), record().accountMaxExp());
}

TEST_F(Record, WithEverythingClearedTheLastStageIsPreselected) {
    arrive(R"({"accountLastWorld": 3})");
    EXPECT_EQ(record().selectedWorldCode(), 2);
    EXPECT_EQ(record().selectedDifficultCode(), 2);
    EXPECT_EQ(record().selectedActCode(), 3);
}

TEST_F(Record, NonsenseInTheFilesFallsBackOnDefaults) {
    // Each value is pasted into the JSON as it stands, so the inner quotes are part of it, and the
    // last one is an array where a string is expected.
    for (const char* version : {R"("beta")", R"("")", "[7]"}) {
        folder->files["prefs.json"] = std::string(R"({"prev_version": )") + version + "}";
        arrive(R"({"selectedHero": 4, "coin": "much"})");
        // A version that can't be read still shows that the program ran here before, so it must
        // not be taken for a first install.
        EXPECT_NE(*versionPatch::prevVersion, versionPatch::firstInstall) << version;
        EXPECT_EQ(record().selectedHeroCode(), 1);
        EXPECT_EQ(record().coin(), 6000);
        // The session ends before the loop writes the next prefs.json; the folder itself lives on
        // through all three rounds.
        player().quit();
    }
}

TEST_F(Record, ThePlayerIsToldWhenTheBackupHadToServe) {
    folder->files["murkoSd.json.bak"] = R"({"coin": 77})";
    // The closing brace is missing, so the main file can't be parsed. The 77 can only come from
    // the backup, as the main file says 12.
    arrive(R"({"coin": 12)");
    EXPECT_EQ(record().coin(), 77);
    EXPECT_THAT(player().text("overlays/message"), testing::HasSubstr("backup has been loaded"));
}

TEST_F(Record, TheDeviceAndItsSettingsShapeTheStart) {
    arrive();
    EXPECT_FALSE(*core::isTestDevice);
    EXPECT_EQ(core::artStyle(), 1);
    player().quit();

    // The assignment replaces the whole folder, so nothing stored by the first start remains.
    // Settings, preferences and language change together here, so a failure alone doesn't tell
    // which of them caused it.
    folder->files = {{"settings.json", R"({"forcedTestMode": true})"},
                     {"prefs.json", R"({"lowQualityMode": 1})"}};
    start({.data = folder, .scene = "lobby", .language = engine::Language::thai});
    EXPECT_TRUE(*core::isTestDevice);
    EXPECT_EQ(core::artStyle(), 2);
    EXPECT_EQ(engine::time().target_frame_rate, 30);
}

TEST_F(Record, TheRatingPromptComesThreeTimesAtMost) {
    arrive();
    for (const bool expected : {true, true, true, false}) {
        // The flag is raised afresh in each round. The fourth raise is refused and reads back as
        // false, although the calls are the same as before.
        record().set_flag_openRatePop(true);
        EXPECT_EQ(record().flag_openRatePop(), expected);
        record().set_flag_openRatePop(false);
    }
}

TEST_F(Record, AFullResetIsNotUndoneByQuitting) {
    arrive(R"({"coin": 9})");
    record().resetAll();
    // Quitting is itself a chance to save, and a record still held in memory could write its 9
    // coins back over the cleared files.
    player().restart();
    EXPECT_EQ(record().coin(), 6000);
    EXPECT_EQ(*versionPatch::prevVersion, versionPatch::firstInstall);
}

TEST_F(Record, TheSplashLeadsToTheLobbyWhenItsMovieEnds) {
    // The two waits bracket the change: still the splash after 2.5 seconds, the lobby by 3.
    start({.scene = "splash"}).wait_seconds(2.5f);
    EXPECT_EQ(engine::app().scene_name(), "splash");
    player().wait_seconds(0.5f);
    EXPECT_EQ(engine::app().scene_name(), "lobby");
}

}  // namespace
}  // namespace murko
