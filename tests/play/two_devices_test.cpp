/*
 * Plays the same player on two devices and checks what passes between them through the cloud. Each
 * install() starts with an empty folder of its own but keeps the shared cloud, so what a later
 * device knows can only have come from there. Signing in where a save exists raises the question
 * msg_wantOverwrite, and answer(1) takes that save over. The last test spoils the cloud at that
 * very point and checks that neither side is changed.
 */
#include "support/run_start.h"
#include "support/shop_fixture.h"

namespace murko {
namespace {

class TwoDevices : public test::ShopTest {
protected:
    /// Installs the game on another device of the same player.
    void install() {
        folder = std::make_shared<engine::MemoryFolder>();
        start({.data = folder, .cloud = cloud, .scene = "lobby"}).step(20);
        // A new device opens with the choice of hero, which has to be closed before the lobby's
        // buttons are used.
        tap("changeHero/bt_close");
    }
    void sign_in() {
        tap("bt_option");
        tap("bt_signIn");
    }

    std::shared_ptr<engine::MemoryFolder> cloud = std::make_shared<engine::MemoryFolder>();
};

TEST_F(TwoDevices, WhatWasBoughtOnOneIsLoadedOnTheOther) {
    install();
    sign_in();
    player().wait_for("message/pop");
    answer(0);
    player().back();
    tap("bt_shop");
    tap("tab_gems");
    for (const char* button :
         {"no_ads/bt_buy", "accept", "crystal2/bt_buy", "accept", "tab_boxes", "legend10/bt_buy"})
        tap(button);
    // Reads the bag anew at each call, so the same lambda lists the first device's items and,
    // after the second install, those that were loaded.
    const auto names = [] {
        std::vector<std::string> all;
        for (const equip* item : bag()) all.push_back(item->nameWithGrade());
        return all;
    };
    const auto bought = names();
    ASSERT_EQ(bought.size(), 10u);

    install();
    sign_in();
    ASSERT_EQ(message(), words("msg_wantOverwrite"));
    answer(1);
    // Comes to 85, and shows that the gems were taken over along with the items.
    EXPECT_EQ(record().dia(), 50 + 575 - 540);
    EXPECT_EQ(names(), bought);

    for (const char* button : {"bt_option", "bt_restore", "alert/buttons/accept"}) tap(button);
    player().back();
    tap("bt_shop");
    tap("tab_gems");
    EXPECT_EQ(player().text("no_ads/bt_buy"), words("purchaseComplete"));
}

TEST_F(TwoDevices, BothMenusSaveToTheCloudAndLoadFromIt) {
    // Searches the stored text for the digits alone, hence amounts such as 7771 that hardly turn
    // up by chance.
    const auto uploaded = [&](const char* gems) {
        return cloud->files["pelmOrvad_save"].find(gems) != std::string::npos;
    };
    install();
    sign_in();
    player().wait_for("message/pop");
    answer(0);
    record().set_dia(7771);
    tap("bt_cloudSave");
    EXPECT_TRUE(uploaded("7771"));
    tap("bt_cloudLoad");
    EXPECT_EQ(message(), "The data is already up to date");
    answer(0);

    test::enter_run(player());
    // Has to differ from the amount saved in the lobby, because 7771 is already in the cloud and
    // would be found without any new upload.
    record().set_dia(7772);
    player().back();
    tap("bt_cloudSave");
    EXPECT_TRUE(uploaded("7772"));
    tap("bt_cloudLoad");
    EXPECT_EQ(message(), "The data is already up to date");

    // Taking the record over in the middle of a run leaves nothing of that run behind.
    install();
    test::enter_run(player());
    player().back();
    tap("bt_login");
    ASSERT_EQ(message(), words("msg_wantOverwrite"));
    answer(1);
    wait_for_scene("lobby");
    player().step(5);
    EXPECT_EQ(record().dia(), 7772);
    EXPECT_FALSE(core::canContinue());
    EXPECT_EQ(engine::time().scale, 1);
    test::enter_run(player());
    EXPECT_EQ(game::offsetCurrentFloor(), 1);
}

TEST_F(TwoDevices, ACloudThatIsOfflineEmptyOrGarbledSaysSoAndChangesNothing) {
    const struct {
        const char* contents;
        bool offline;
        std::string error;
        size_t logged;
    } cases[] = {{R"({"coin": 1})", true, "The network cannot be reached", 0},
                 {"", false, "No Data", 0},
                 {"\x89garbage{", false, "No Data", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        // A new device, which would take over any save that it found.
        cloud->files["pelmOrvad_save"] = R"({"coin": 1})";
        install();
        sign_in();
        ASSERT_EQ(message(), words("msg_wantOverwrite"));
        // The contents are swapped only once the question is up, since it takes a save found at
        // sign-in to raise it.
        cloud->files["pelmOrvad_save"] = c.contents;
        conditions(platform::Server::cloud).offline = c.offline;
        const auto before = folder->files;

        answer(1);
        // Being offline fails at once, while the other two cases show the loading pop-up until the
        // error arrives.
        EXPECT_EQ(player().visible("loading/pop"), !c.offline);
        player().wait_for("message/pop");
        EXPECT_EQ(message(), "Error:\n" + c.error);
        EXPECT_FALSE(player().visible("loading/pop"));
        answer(0);
        // Closing the error leads back to the question, so the player can try again.
        EXPECT_EQ(message(), words("msg_wantOverwrite"));
        EXPECT_EQ(folder->files, before);
        EXPECT_EQ(cloud->files["pelmOrvad_save"], c.contents);
        EXPECT_EQ(player().take_errors().size(), c.logged);
    }
}

}  // namespace
}  // namespace murko
