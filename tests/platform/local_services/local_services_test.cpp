/*
 * Runs the store, advertisements, game services, cloud saves, offerwall and analytics that
 * install_local_services() puts into the fixture's application, with in-memory folders for the
 * device's storage and the player's account. A test asks a service for something, runs frames so
 * that a sheet can open, presses one of its buttons through a member pointer, and runs frames
 * again until the answer arrives. The store and the advertisements answer by signals, which the
 * fixture writes down as words in one list, so the tests can check order as well as number. The
 * folders belong to the fixture and outlive the application, which is how a relaunch finds what
 * was saved.
 */
#include "platform/local_services/local_services.h"

#include <gmock/gmock.h>

#include "engine/base/build_settings.h"
#include "engine/base/strings.h"
#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/services/advertisements.h"
#include "engine/services/game_services.h"
#include "engine/services/store.h"
#include "engine/storage/json.h"
#include "engine/storage/memory_folder.h"
#include "engine/storage/storage.h"
#include "platform/local_services/local_analytics.h"
#include "platform/local_services/network.h"
#include "platform/local_services/sheets.h"
#include "support/engine_fixture.h"

namespace platform {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class LocalServices : public test::EngineTest {
protected:
    LocalServices() { launch(); }

    // Starts the application afresh over the current folders. The listeners are tied to the
    // application, so each launch has to add them again, and it does so before start() lets the
    // services run.
    void launch() {
        restart({.resource_roots = build_settings().resource_roots()});
        storage().open(device);
        install_local_services(app(), {.cloud = account});
        store().purchase_completed.add(app(),
                                       [this](const std::string& id) { heard.push_back("paid " + id); });
        store().purchase_failed.add(app(),
                                    [this](const std::string& id) { heard.push_back("failed " + id); });
        ads().reward_earned.add(app(), [this] { heard.push_back("reward"); });
        ads().hidden.add(app(), [this](AdKind) { heard.push_back("hidden"); });
        service<ServiceRuntime>().start();
        frames(2);
    }
    // Swaps in an empty device folder but keeps the account, so whatever is known after this came
    // from the account.
    void launch_another_device() {
        device = std::make_shared<MemoryFolder>();
        launch();
    }

    /// Lets the sheet open, presses one of its buttons and lets the answer arrive.
    void answer(void (Sheets::*button)()) {
        frames(2);
        (sheets().*button)();
        frames(3);
    }
    // Leaves the list empty, so each check sees only what was heard since the one before.
    std::vector<std::string> take_heard() { return std::exchange(heard, {}); }
    // A sheet has to be open, since current() is dereferenced.
    static std::vector<std::string> shown_values() {
        std::vector<std::string> values;
        for (const SheetRow& row : sheets().current()->rows) values.push_back(row.value);
        return values;
    }

    static Store& store() { return service<Store>(); }
    static Advertisements& ads() { return service<Advertisements>(); }
    static GameServices& games() { return service<GameServices>(); }

    std::shared_ptr<MemoryFolder> device = std::make_shared<MemoryFolder>();
    std::shared_ptr<MemoryFolder> account = std::make_shared<MemoryFolder>();
    std::vector<std::string> heard;
};

TEST_F(LocalServices, EachPurchaseEndsInExactlyOneAnswer) {
    store().purchase("crystal1");
    // Asked while the first sheet is still unanswered, so this one fails instead of waiting its
    // turn. The unordered match leaves open which answer comes first.
    store().purchase("crystal2");
    answer(&Sheets::accept);
    EXPECT_THAT(take_heard(), testing::UnorderedElementsAre("paid crystal1", "failed crystal2"));
    // A paid crystal1 is not owned afterwards, unlike murko_noads in the next test, so it can be
    // bought again below.
    EXPECT_FALSE(store().owns("crystal1"));

    store().purchase("crystal1");
    answer(&Sheets::cancel);
    // The unknown id must fail without holding up the purchase after it, whose sheet the accept
    // below answers.
    store().purchase("no such thing");
    store().purchase("murko_noads");
    // From here the account folder reports failure for whatever name it is asked about. A purchase
    // that is accepted but cannot be recorded there has to end as failed and not owned.
    account->fails = [](const std::string&) { return true; };
    answer(&Sheets::accept);
    network().conditions(Server::store).offline = true;
    store().purchase("crystal3");
    // No button is pressed here: an offline store answers by itself.
    frames(2);
    EXPECT_THAT(take_heard(), ElementsAre("failed crystal1", "failed no such thing", "failed murko_noads",
                                          "failed crystal3"));
    EXPECT_FALSE(store().owns("murko_noads") || app().paused());
}

TEST_F(LocalServices, OwnershipOutlivesARestartAndIsRestoredOnAnotherDevice) {
    store().purchase("murko_noads");
    answer(&Sheets::accept);
    // The device folder is the same, so ownership is back without a restore. On the new device
    // below it stays unknown until restore() asks the account.
    launch();
    EXPECT_TRUE(store().owns("murko_noads"));

    launch_another_device();
    EXPECT_FALSE(store().owns("murko_noads"));
    store().restore();
    frames(2);
    EXPECT_TRUE(store().owns("murko_noads"));
}

// The two frames that answer() runs before its button count as watched too: 170 + 2 = 172 are
// still too few for the reward, while 185 are enough whichever button ends the advertisement.
TEST_F(LocalServices, AnAdvertisementPausesTheGameAndRewardsOnlyAfterThreeSeconds) {
    const struct {
        int watched;
        void (Sheets::*button)();
        std::vector<std::string> heard;
    } cases[] = {{170, &Sheets::cancel, {"hidden"}},
                 {185, &Sheets::accept, {"reward", "hidden"}},
                 {185, &Sheets::cancel, {"reward", "hidden"}},
                 {170, &Sheets::accept, {}}};
    // Accepting too early, the last case, does nothing: no signal is heard and the game stays
    // paused under the advertisement. It has to stand last, because a case after it would find
    // that advertisement still open.
    for (const auto& c : cases) {
        ads().load(AdKind::rewarded, "unit");
        frames();
        ads().show(AdKind::rewarded);
        frames(c.watched);
        EXPECT_TRUE(app().paused());
        answer(c.button);
        EXPECT_EQ(take_heard(), c.heard);
        EXPECT_EQ(app().paused(), c.heard.empty());
        // Showing uses up what was loaded, even while the advertisement is still on screen, so
        // each round loads again.
        EXPECT_FALSE(ads().is_loaded(AdKind::rewarded));
    }
}

// Stands for the game: it counts the back presses that get as far as the application's Input.
struct BackCounter : Component {
    int presses = 0;
    void on_frame() override { presses += app().system<Input>().back_pressed(); }
};
ENGINE_COMPONENT(BackCounter);

TEST_F(LocalServices, BackClosesASheetWithoutReachingTheGame) {
    const auto& game = Object::create("game").add<BackCounter>();
    store().purchase("crystal1");
    frames(2);
    // Escape counts as back. The open sheet takes it, and the purchase fails as if cancelled.
    app().system<Input>().push(input_event::KeyStroke{Key::escape, true});
    frames(3);
    EXPECT_THAT(heard, ElementsAre("failed crystal1"));
    EXPECT_EQ(game.presses, 0);
}

TEST_F(LocalServices, TheOfferwallHasOnlyWhatTheSettingsGiveIt) {
    // The constructor has already launched once without this file; the launch below takes it up.
    device->files["settings.json"] = R"({"offerwall": {"Lobby2": "Try the sewers"}})";
    launch();
    for (const char* placement : {"Lobby1", "Lobby2"}) service<Offerwall>().request(placement);
    frames(2);
    EXPECT_FALSE(service<Offerwall>().is_ready("Lobby1"));
    EXPECT_TRUE(service<Offerwall>().is_ready("Lobby2"));
}

TEST_F(LocalServices, TheBestScoresOfASignedInPlayerShowOnEveryDevice) {
    // Reported before signing in, so 99 must not turn up on the board below.
    games().report_score("rank_record", 99);
    games().sign_in();
    frames();
    // Of 4, 7, 7, 2 and 5 the board shows 7, 5 and 4: a repeated score counts once, and the fourth
    // best drops out.
    for (const int floor : {4, 7, 7, 2, 5}) games().report_score("rank_record", floor);
    frames();
    launch();
    EXPECT_TRUE(games().is_signed_in());

    launch_another_device();
    EXPECT_FALSE(games().is_signed_in());
    games().sign_in();
    games().show_leaderboard("rank_record");
    // Asked for while the leaderboard is due, so it waits: the accept further down closes the
    // board and brings up the achievements.
    games().show_achievements();
    frames(2);
    EXPECT_THAT(shown_values(), ElementsAre("", "7", "5", "4"));
    answer(&Sheets::accept);
    EXPECT_EQ(shown_values().at(0), "sheet_earned");
    EXPECT_EQ(shown_values().at(1), "7 / 15");
}

TEST_F(LocalServices, ASlowAnswerWaitsItsTimeAndNeverReachesADestroyedOwner) {
    games().sign_in();
    // The delay of one second has to end between the 58 frames run first, when nothing may be
    // heard, and the 62 reached with the four after them.
    network().conditions(Server::cloud).delay = 1;
    Object& gone = Object::create("gone");
    // The owner is destroyed before the answer is due, so this callback must not run. The second
    // request, owned by the application, shows that answers did arrive.
    service<CloudSaves>().open("slot", &gone, [&](const CloudAnswer&) { heard.push_back("gone"); });
    // The error is appended, so a bare "open" means that there was none.
    service<CloudSaves>().open("slot", &app(),
                               [&](const CloudAnswer& a) { heard.push_back("open" + a.error); });
    gone.destroy();
    frames(58);
    EXPECT_THAT(heard, IsEmpty());
    frames(4);
    EXPECT_THAT(heard, ElementsAre("open"));
}

TEST_F(LocalServices, AnalyticsAreJsonLinesInAFileOfBoundedSize) {
    // Enough events to outgrow one file. Two files remain, neither above 256 * 1024 = 262,144
    // bytes, and the newest event is the last line of LocalAnalytics::file.
    for (int i = 0; i < 10'000; ++i) service<Analytics>().send("getGold", {{"dungeon", i}});
    EXPECT_EQ(device->files.size(), 2u);
    for (const auto& [name, bytes] : device->files) EXPECT_LE(bytes.size(), 256u * 1024) << name;
    // Trimmed first, so that a newline at the end cannot leave an empty piece for back().
    const Value last = parse_json(split(trimmed(device->files[LocalAnalytics::file]), "\n").back());
    EXPECT_EQ(last.at("event").as_text(), "getGold");
    EXPECT_EQ(last.at("values").at("dungeon").as_integer(), 9999);
}

}  // namespace
}  // namespace platform
