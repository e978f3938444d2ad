/*
 * These tests drive purchases, advertisements, the offerwall, leaderboards, analytics and the
 * support mail against the platform's local servers. The servers' conditions can be set to fail or
 * the network taken offline, and the sheets they show are answered by tapping their buttons. A
 * request is made first, some frames pass, and only then is its sheet or result looked at. Where
 * the outcome should last, it is read from the device's files or after a restart.
 */
#include "engine/scene/preparation.h"
#include "engine/services/advertisements.h"
#include "equipment/equip.h"
#include "platform/local_services/sheets.h"
#include "record/services/emailLink.h"
#include "record/services/kestamAdNetwork.h"
#include "record/services/purchase_manager.h"
#include "record/services/service_manager.h"
#include "record/services/services_fixture.h"
#include "record/startup/play_prep.h"
#include "record/strings/localStr.h"

namespace murko {
namespace {

using platform::Server;
using testing::ElementsAre;
using testing::HasSubstr;

class Services : public test::ServicesTest {
protected:
    void buy(const std::string& id, const std::string& button = "accept") {
        // The second argument is false only for the purchase that removes the advertisements, the
        // one that is bought once and can be restored.
        purchase_manager::instance()->purchase(id, id != "murko_noads");
        // Checked before any frame passes: the loading sign has to cover the game from the request
        // on, and be gone once the sheet is answered.
        EXPECT_TRUE(loading());
        player().step(2);
        player().tap("purchase/buttons/" + button);
        player().step(5);
        EXPECT_FALSE(loading());
    }

    // Held by the test, so that it can put files there before a launch and read them afterwards.
    Device device = std::make_shared<engine::MemoryFolder>();
};

TEST_F(Services, GemsArePaidOnceAndOnlyForACompletedPurchase) {
    launch(device);
    std::vector<std::string> announced;
    purchase_manager::OnPurchased.add(engine::app(), [&](const std::string& id) { announced.push_back(id); });
    buy("crystal4", "cancel");
    conditions(Server::store).failing = true;
    purchase_manager::instance()->purchase("crystal4", true);
    player().step(2);
    EXPECT_FALSE(loading());
    // Assigning an empty value puts all conditions back to their defaults, not only the failure.
    conditions(Server::store) = {};
    EXPECT_EQ(record().dia(), 50);

    // Running totals from 50 gems: the packs add 50, 575, 3250 and 7250. A second payment of any
    // of them would shift every total after it.
    for (const auto& [id, total] :
         {std::pair{"crystal1", 100}, {"crystal2", 675}, {"crystal3", 3925}, {"crystal4", 11175}}) {
        buy(id);
        EXPECT_EQ(record().dia(), total);
    }
    // Six attempts were made, but the cancelled and the failed one must not be announced.
    EXPECT_THAT(announced, ElementsAre("crystal1", "crystal2", "crystal3", "crystal4"));
    EXPECT_THAT(device->files["analytics.jsonl"], HasSubstr(R"("getDia","values":{"shop_crystal2":575})"));
}

TEST_F(Services, ASetPackFillsEveryWornSlotAndIsStored) {
    launch();
    buy("murko_fullsetpack_03");
    player().kill_and_restart();
    player().step(2);
    std::vector<int> parts;
    for (const Object* item : record().box_wear_inven->children()) {
        parts.push_back(item->get<equip>()->wearN);
        EXPECT_EQ(item->get<equip>()->seriesType, "dmgReduce");
    }
    // Eight items for seven parts: part 6 comes twice, as two are worn. The order in the box
    // doesn't matter.
    EXPECT_THAT(parts, testing::UnorderedElementsAre(0, 1, 2, 3, 4, 5, 6, 6));
}

TEST_F(Services, NoAdsIsBoughtOnceAndRestoredOnANewDevice) {
    launch();
    EXPECT_EQ(purchase_manager::instance()->getLocalPrice("murko_noads", false), "$2.99");
    buy("murko_noads");
    EXPECT_EQ(engine::prefs().get("noAds", 0), 1);
    // Once owned, it shows this text instead of a price, and asking to buy it again starts
    // nothing.
    EXPECT_EQ(purchase_manager::instance()->getLocalPrice("murko_noads", false), "p");
    purchase_manager::instance()->purchase("murko_noads", false);
    EXPECT_FALSE(loading());

    // A launch without a device means a new folder, so the flag is unset again and only the store
    // knows of the purchase.
    launch();
    // The failure has to come first: after a success the flag would be 1 already and a failed
    // restore could not be seen to leave it at 0.
    for (const bool failing : {true, false}) {
        conditions(Server::store).failing = failing;
        purchase_manager::instance()->restorePurchases();
        player().step(2);
        EXPECT_EQ(player().text("alert/message"), failing ? "Restore Fail" : "Restore Success");
        EXPECT_EQ(engine::prefs().get("noAds", 0), failing ? 0 : 1);
        player().tap("alert/buttons/accept");
    }
}

TEST_F(Services, FailedAdvertisementLoadsAreRetriedAtDoublingIntervals) {
    launch();
    std::vector<double> failures;
    engine::service<engine::Advertisements>().load_failed.add(
        engine::app(), [&](engine::AdKind) { failures.push_back(engine::time().elapsed); });
    // The second series shows that a successful load sets the interval back, as its first wait
    // must be 2 seconds again.
    for (int series = 0; series < 2; ++series) {
        failures.clear();
        conditions(Server::advertisements).failing = true;
        kestamAdNetwork::instance()->showRewardAd("revive");
        // The retries come after 2, 4 and 8 seconds, 14 in all, so 15 seconds hold four failures
        // and no fifth.
        player().wait_seconds(15);
        ASSERT_EQ(failures.size(), 4u);
        for (const int i : {1, 2, 3}) EXPECT_NEAR(failures[i] - failures[i - 1], 1 << i, 0.1);
        conditions(Server::advertisements) = {};
        // The next retry is due 16 seconds after the fourth failure, about one of which has
        // passed, so it falls within this wait and succeeds.
        player().wait_seconds(16);
        EXPECT_TRUE(kestamAdNetwork::instance()->rewardAdIsReady());
    }
}

TEST_F(Services, TheAttemptFlagLastsFiveSecondsFromTheLatestAttempt) {
    launch();
    kestamAdNetwork& ads = *kestamAdNetwork::instance();
    for (int attempt = 0; attempt < 2; ++attempt) {
        ads.showInterstitialAd();
        player().step(2);
        player().tap("advertisement/buttons/cancel");
        // The second attempt starts about 4.5 seconds after the first. Its own check comes at
        // about 9, when the first attempt's five seconds are long over, so the earlier countdown
        // must not clear the flag.
        player().wait_seconds(4.5f);
        EXPECT_TRUE(ads.wasTryShowAds);
    }
    // Brings the time since the second attempt to about 5.5 seconds.
    player().wait_seconds(1);
    EXPECT_FALSE(ads.wasTryShowAds);
}

TEST_F(Services, ARunBuildsTheCampAdvertisementAheadOnlyWhenItWillShowOne) {
    const struct {
        int runs;
        int noAds;
        // After two runs the next one will show an advertisement. One run is too few, and with
        // advertisements removed even five lead to none.
        bool built;
    } cases[] = {{2, 0, true}, {1, 0, false}, {5, 1, false}};
    for (const auto& [runs, noAds, built] : cases) {
        launch();
        record().set_totalPlayCount(runs);
        engine::prefs().set("noAds", noAds);
        // Each launch has to begin with the sheet unbuilt, or the result of the round before would
        // be taken for this one's.
        ASSERT_FALSE(platform::sheet_look().built());
        prepareToPlay("game");
        // Runs the queued work to its end at once, so the test needs neither frames nor the game
        // scene itself.
        engine::app().system<engine::Preparation>().finish();
        EXPECT_EQ(platform::sheet_look().built(), built) << runs << " runs, noAds " << noAds;
    }
}

TEST_F(Services, TheOfferwallShowsItsTwoPlacementsInTurn) {
    // The texts are set before the launch because the first placement is on screen as soon as the
    // lobby is up.
    device->files["settings.json"] = R"({"offerwall": {"Lobby1": "one", "Lobby2": "two"}})";
    launch(device);
    for (const char* text : {"one", "two"}) {
        EXPECT_EQ(player().text("offerwall/message"), text);
        player().tap("offerwall/buttons/accept");
        player().step(3);
    }
    // The game is held while a placement is shown, so closing the last one has to let it go on.
    EXPECT_FALSE(engine::app().paused());
}

TEST_F(Services, TheLeaderboardsSignInFirstUnlessTheDeviceIsOffline) {
    launch();
    platform::network().online = false;
    service_manager::instance()->open_leaderboard_total();
    // Offline, the request ends in a message at once. The same call made online signs in by
    // itself, and the sheet may take up to a second.
    EXPECT_EQ(message(), localStr::getStr("error_network"));
    answer(0);
    platform::network().online = true;
    service_manager::instance()->open_leaderboard_total();
    player().wait_for("leaderboards/buttons/accept", 1);
}

TEST_F(Services, ATestDeviceSendsNoAnalytics) {
    // The flag is set after the launch and before the report, and no analytics file may appear in
    // the device's folder.
    launch(device);
    *core::isTestDevice = true;
    core::AnalyticsReport("getGold", {{"dungeon", 0}});
    EXPECT_FALSE(device->exists("analytics.jsonl"));
}

TEST_F(Services, TheSupportMailIsEscaped) {
    launch();
    auto& link = Object::create("support").add<emailLink>();
    // Holds the characters that would break the query: the plus becomes %2B, a space %20, the
    // ampersand %26, and é its two UTF-8 bytes, %C3%A9.
    link.subject = "1+1 & é";
    link.Link();
    // Set between the two calls, so the first mail has an empty body and the second one carries
    // the device's details, with line breaks as %0A.
    link.autoWriteUserInfo = true;
    link.Link();
    EXPECT_THAT(player().opened_urls(),
                ElementsAre("mailto:support@murko.example?subject=1%2B1%20%26%20%C3%A9&body=",
                            HasSubstr("%0ADevice%20Model%20%3A%20playtest%0A")));
}

TEST_F(Services, ThePlayerIsToldOfADamagedSave) {
    // The main file lacks its closing brace. Its 12 differs from the backup's 11, so the coin
    // count shows which file was used.
    device->files = {{"murkoSd.json", R"({"coin": 12)"}, {"murkoSd.json.bak", R"({"coin": 11})"}};
    launch(device);
    EXPECT_THAT(message(), HasSubstr("backup has been loaded"));
    EXPECT_EQ(record().coin(), 11);
}

}  // namespace
}  // namespace murko
