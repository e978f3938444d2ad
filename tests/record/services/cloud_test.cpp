/*
 * These tests move a save between devices through the cloud copy and check who may overwrite whom.
 * Each device is a folder of its own, while the cloud folder is shared by all launches of a test.
 * A new device that finds a copy has to ask: button 1 of the question loads the copy and button 0
 * starts a new game, and until it is answered nothing may be uploaded over the copy. Requests take
 * time, so the helpers step some frames before a result is read.
 */
#include "engine/content/type.h"
#include "engine/storage/json.h"
#include "record/services/cloud_manager.h"
#include "record/services/service_manager.h"
#include "record/services/services_fixture.h"
#include "record/strings/localStr.h"
#include "ui/common/pop_message.h"

namespace murko {
namespace {

using platform::Server;
using testing::Each;
using testing::Field;
using testing::StartsWith;

/// Writes what it holds at every chance, as the worst of the old record's objects might.
struct stale_writer : Component {
    void on_frame() override { write(); }
    void on_destroy() override { write(); }
    // Writes to both the main and the run's file, so a load that lets old objects live on, or
    // destroys them after the files are replaced, ends with a coin of 1.
    static void write() {
        core::mainFile().set("coin", 1);
        core::playFile().set("play_coin", 1);
    }
};
ENGINE_COMPONENT(stale_writer);

class Cloud : public test::ServicesTest {
protected:
    void sign_in() {
        service_manager::instance()->gs_init();
        player().step(10);
    }
    void upload() {
        cloud_manager::instance()->save();
        player().step(10);
    }
    /// Another device has played before, and uploaded.
    void put_in_cloud(int coin) {
        // The restart makes the device no longer a new one, so signing in raises no question and
        // the upload goes through. The empty message checked at the end confirms it.
        launch().restart();
        player().step(5);
        record().set_coin(coin);
        sign_in();
        upload();
        EXPECT_EQ(message(), "");
    }
    // Parses the uploaded file itself, so it shows what the cloud holds whatever the running
    // record says.
    std::int64_t coin_in_cloud() { return engine::parse_json(cloud->files.at(slot)).at("coin").as_integer(); }
    static std::string question() { return localStr::getStr("msg_wantOverwrite"); }

    const std::string slot = "pelmOrvad_save";
};

TEST_F(Cloud, ProgressMovesToANewDeviceAndNothingOldIsWrittenOverIt) {
    put_in_cloud(777);
    launch();
    // Must exist before the answer, so that it is among the objects the load has to clear away.
    Object::create("old").add<stale_writer>();
    sign_in();
    ASSERT_EQ(message(), question());
    answer(1);
    EXPECT_FALSE(loading());
    EXPECT_EQ(record().coin(), 777);
    EXPECT_EQ(record().box_wear_equip()->child_count(), 1);

    // Read again after a kill, because the stale value could have reached the file even though the
    // record in memory was right.
    player().kill_and_restart();
    EXPECT_EQ(record().coin(), 777);
    EXPECT_FALSE(core::playFile().exists() || core::isNewDevice());
}

TEST_F(Cloud, OnlyTheAnswerNewGameLetsANewDeviceOverwriteTheCopy) {
    put_in_cloud(777);
    launch();
    record().set_coin(5);
    sign_in();
    // Going back is no answer, and neither is button 0 on the notice opened next. The upload that
    // follows must leave the 777 alone.
    player().back();
    pop_message::instance()->open("Some other notice");
    answer(0);
    upload();
    EXPECT_EQ(coin_in_cloud(), 777);

    ASSERT_EQ(message(), question());
    answer(0);
    // Once a new game is chosen the copy may be replaced, but not at once: it is still the old one
    // after 598 seconds and the new one two seconds later.
    player().wait_seconds(598);
    EXPECT_EQ(coin_in_cloud(), 777);
    player().wait_seconds(2);
    EXPECT_EQ(coin_in_cloud(), 5);

    cloud_manager::instance()->load();
    player().step(5);
    EXPECT_EQ(message(), "The data is already up to date");
}

TEST_F(Cloud, ALoadThatFailsSaysSoAndChangesNothing) {
    const struct {
        const char* contents;
        bool offline;
        const char* message;
    } cases[] = {{R"({"coin": 1})", true, "Error:\nThe network"},
                 {"", false, "Error:\nNo Data"},
                 {R"({"coin": 1)", false, "Error:\nNo Data"}};
    for (const auto& c : cases) {
        const Device device = std::make_shared<engine::MemoryFolder>();
        launch(device).restart();
        sign_in();
        cloud->files[slot] = c.contents;
        conditions(Server::cloud).offline = c.offline;
        // Taken after signing in and just before the load, so the comparison below sees only what
        // the load did.
        const auto before = device->files;

        cloud_manager::instance()->load();
        EXPECT_TRUE(loading());
        player().wait_seconds(8.5f);
        // The two kinds of failure end at different times: offline the loading sign is gone by
        // now, otherwise it stays until some time in the next 1.5 seconds.
        EXPECT_EQ(loading(), !c.offline);
        player().wait_seconds(1.5f);
        EXPECT_FALSE(loading());
        EXPECT_THAT(message(), StartsWith(c.message));
        answer(0);
        EXPECT_EQ(message(), "");
        EXPECT_EQ(device->files, before);
        // Takes the logged errors out and accepts no others. An empty list passes too.
        EXPECT_THAT(player().take_errors(), Each(Field(&engine::LogEntry::message, "error")));
    }
}

TEST_F(Cloud, TheQuestionAfterAnErrorCanBeAnswered) {
    launch();
    sign_in();
    // With no copy to be found the question comes late, after more than 8.5 seconds but within
    // 9.5.
    player().wait_seconds(8.5f);
    EXPECT_EQ(message(), "");
    player().wait_seconds(1);
    ASSERT_EQ(message(), question());
    answer(1);
    player().wait_seconds(10);
    ASSERT_EQ(message(), "Error:\nNo Data");
    // Closing the error brings the question back, so a failed load doesn't leave the player
    // without a choice. Button 0 then settles it and the device is no longer new.
    answer(0);
    ASSERT_EQ(message(), question());
    answer(0);
    EXPECT_FALSE(core::isNewDevice());
}

TEST_F(Cloud, ALoadStartsTheSignInAndIsNotDisplacedByAnUpload) {
    put_in_cloud(777);
    launch().restart();
    cloud_manager::instance()->load();
    player().step(5);
    // Nothing signed in beforehand here; the load did it.
    EXPECT_TRUE(service_manager::instance()->gs_isInited());
    EXPECT_EQ(message(), "");

    // The delay keeps the load under way while the upload is requested. If the upload took its
    // place, the loading sign would stay.
    conditions(Server::cloud).delay = 0.5f;
    cloud_manager::instance()->load();
    upload();
    player().wait_seconds(2);
    EXPECT_FALSE(loading());
}

}  // namespace
}  // namespace murko
