/*
 * Works the shop through its own buttons, from boxes and gold to store purchases and free offers,
 * and checks what the player ends up with. go_shopping() opens the shop with the given gold and
 * gems, taps then go by widget path, and results are read from the record, the bag, the
 * preferences, the texts shown and the analytics file. Purchases and advertisements open sheets of
 * their own, so each needs a further answer there. Time is moved through the player's clock, so
 * offers refill without a real wait.
 */
#include <set>

#include "engine/storage/storage.h"
#include "equipment/itemGenerator.h"
#include "support/run_start.h"
#include "support/shop_fixture.h"
#include "units/damage/dmg.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

using platform::Server;
using testing::HasSubstr;

// In seconds, the unit of the player's clock.
constexpr double day = 24 * 60 * 60;
constexpr char freeGems[] = "free_gems/active/bt_watch";
constexpr char freeBox[] = "free_box/active/bt_watch";

class Shop : public test::ShopTest {
protected:
    // The shop's own button only opens the store's sheet; the purchase is made by accepting there.
    void buy_in_store(const std::string& entry) {
        tap(entry + "/bt_buy");
        tap("purchase/buttons/accept");
    }
    // Fills the bag with weapons until only this many slots are free. It can take room away but
    // not give any, so cases that run one after another must ask for the same or less, as 10, 9,
    // 7, 0 do.
    static void leave_room_for(int items) {
        while (inventory::left_wear_inventory_slot_num() > items)
            itemGenerator::instance()->makeRandomWeapon(record().box_wear_inven.get(), 1, 0);
    }
    void empty_the_bag() {
        for (equip* item : bag()) item->object().destroy();
        // Lets the destroyed items drop out of the bag before it is counted again.
        player().step(2);
    }
    // Gives the claims left out of the full number, such as "4/5".
    std::string claims(const std::string& offer) { return player().text(offer + "/active/left"); }
    std::string analytics() { return folder->files["analytics.jsonl"]; }
};

TEST_F(Shop, EveryBoxChargesItsPriceOnceAndHoldsWhatItSays) {
    const std::set<int> any{0, 1, 2, 3, 4, 5, 6}, weapon{0}, armor{1, 2, 3, 4}, jewel{5, 6};
    const struct {
        std::string entry;
        size_t items;
        int gold, gems;
        std::set<int> parts;
        bool beginsWithSetItem = false;
    } boxes[] = {{"unique1", 1, 1500, 0, any},        {"unique10", 10, 13500, 0, any},
                 {"legend1", 1, 0, 60, any},          {"legend10", 10, 0, 540, any},
                 {"legendWeapon1", 1, 0, 80, weapon}, {"legendWeapon10", 10, 0, 720, weapon, true},
                 {"legendArmor1", 1, 0, 70, armor},   {"legendArmor10", 10, 0, 630, armor, true},
                 {"legendAcc1", 1, 0, 70, jewel},     {"legendAcc10", 10, 0, 630, jewel, true}};
    go_shopping(0, 0);
    for (const auto& box : boxes) {
        SCOPED_TRACE(box.entry);
        // The purse holds exactly the price in one currency and 0 in the other, so a sum of 0
        // afterwards means that the whole price was taken from the right one.
        record().set_coin(box.gold);
        record().set_dia(box.gems);
        tap(box.entry + "/bt_buy");
        tap("unboxing/pop/bt_close");
        EXPECT_EQ(record().coin() + record().dia(), 0);
        ASSERT_EQ(bag().size(), box.items);
        for (const equip* item : bag()) {
            EXPECT_TRUE(box.parts.contains(item->wearN));
            // Grade 4 is common to both kinds: boxes for gold reach up to it, boxes for gems start
            // from it.
            EXPECT_TRUE(box.gold ? item->grade_int() <= 4 : item->grade_int() >= 4);
        }
        // An implication: boxes without the flag pass whatever they hold, the others need an item
        // of a set in front.
        EXPECT_TRUE(!box.beginsWithSetItem || !bag().front()->seriesType.empty());
        // For unique10 this looks for "useGold","values":{"gacha_unique10":13500. One of gold and
        // gems is 0 in each case, so their sum is the price.
        EXPECT_THAT(analytics(),
                    HasSubstr(engine::format(R"("{0}","values":)", box.gold ? "useGold" : "useDia") +
                              engine::format(R"({"gacha_{0}":{1})", box.entry, box.gold + box.gems)));
        empty_the_bag();
    }
}

TEST_F(Shop, ABoxAndItsPriceSurviveACrashBeforeTheFirstTap) {
    go_shopping(14000, 0).tap("unique10/bt_buy");
    // One frame is all the game gets before the kill. By then both the charge, 14000 - 13500 =
    // 500, and the ten items have to be saved, although the unboxing has not been tapped.
    player().step();
    player().kill_and_restart();
    player().step(5);
    EXPECT_EQ(record().coin(), 500);
    EXPECT_EQ(bag().size(), 10u);
}

TEST_F(Shop, WithoutTheMeansOrTheRoomNothingIsCharged) {
    const struct {
        const char *tab, *button;
        int room, gems;
        const char* notice;
    } cases[] = {{"tab_boxes", "unique1/bt_buy", 10, 49, "m_needGold"},
                 {"tab_boxes", "legend10/bt_buy", 10, 539, "m_needDia"},
                 {"tab_gold", "gold1/bt_buy", 10, 49, "m_needDia"},
                 {"tab_boxes", "legend10/bt_buy", 9, 540, "m_needInven"},
                 {"tab_sets", "attack/bt_buy", 7, 0, "m_needInven"},
                 {"tab_boxes", freeBox, 0, 0, "m_needInven"}};
    // One coin short of the 1500 that unique1 costs. Other cases also miss by one: 539 gems for a
    // price of 540, 9 free slots for ten items, 7 for the eight of a set.
    go_shopping(1499, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Room is only ever reduced, so the order of the cases matters.
        leave_room_for(c.room);
        record().set_dia(c.gems);
        tap(c.tab);
        tap(c.button);
        ASSERT_EQ(message(), words(c.notice));
        answer(0);
        EXPECT_EQ(record().coin(), 1499);
        EXPECT_EQ(record().dia(), c.gems);
        EXPECT_EQ(inventory::left_wear_inventory_slot_num(), c.room);
    }
}

TEST_F(Shop, TheOddsListOnlyTheGradesThatABoxCanHold) {
    go_shopping(0, 0);
    tap("unique1/bt_odds");
    // Grades that the box cannot hold are left out, and those listed make up the whole: 40 + 35 +
    // 20 + 5 = 100.
    EXPECT_EQ(message(), words("percentInfo") + "\n\nCommon : 40%\nMagic : 35%\nRare : 20%\nUnique : 5%");
    answer(0);
    tap("tab_sets");
    tap("suck/bt_odds");
    EXPECT_EQ(message(), words("percentInfo") + "\n\nUnique : 75%\nHeroic : 20%\nLegendary : 5%");
}

TEST_F(Shop, GoldIsBoughtWithGems) {
    // Odd amounts show that the purchase adds and subtracts rather than sets: 7 + 22000 = 22007
    // gold and 201 - 200 = 1 gem.
    go_shopping(7, 201);
    tap("tab_gold");
    tap("gold2/bt_buy");
    player().wait_seconds(3);
    EXPECT_EQ(record().coin(), 22007);
    EXPECT_EQ(record().dia(), 1);
    EXPECT_THAT(analytics(), HasSubstr(R"("getGold","values":{"shop_22000gold":22000})"));
    EXPECT_THAT(analytics(), HasSubstr(R"("useDia","values":{"shop_200":200})"));
}

TEST_F(Shop, EveryGemPackPaysWhatItShowsOnce) {
    go_shopping(0, 0);
    tap("tab_gems");
    int n = 0, total = 0;
    // The blank in front belongs to the check: without it " 50" would also match the end of
    // "3,250".
    const std::pair<int, const char*> packs[] = {
        {50, " 50"}, {575, " 575"}, {3250, " 3,250"}, {7250, " 7,250"}};
    // The gems pile up from pack to pack: 50, 625, 3875, 11125.
    for (const auto& [gems, shown] : packs) {
        const std::string entry = engine::format("crystal{0}", ++n);
        buy_in_store(entry);
        EXPECT_THAT(player().text(entry + "/title"), testing::EndsWith(shown));
        EXPECT_EQ(record().dia(), total += gems);
    }
    // A pack paid out again at the next start would raise the total above 11125.
    player().restart();
    player().wait_seconds(1);
    EXPECT_EQ(record().dia(), 11125);
}

TEST_F(Shop, EverySetPackPaysItsOwnSetOnce) {
    go_shopping(0, 0);
    tap("tab_sets");
    for (const std::string code : {"attack", "critChance", "dmgReduce", "dmgRefl", "magic", "suck"}) {
        buy_in_store(code);
        tap("unboxing/pop/bt_close");
        std::vector<int> parts;
        for (const equip* item : bag()) {
            EXPECT_EQ(item->seriesType, code);
            parts.push_back(item->wearN);
        }
        // Order counts here: eight items, with part 6 twice and part 0 last.
        EXPECT_EQ(parts, (std::vector{1, 2, 3, 4, 5, 6, 6, 0})) << code;
        empty_the_bag();
    }
}

TEST_F(Shop, NoAdsCanBeBoughtOnlyOnce) {
    go_shopping(0, 0);
    tap("tab_gems");
    buy_in_store("no_ads");
    EXPECT_EQ(engine::prefs().get("noAds", 0), 1);
    EXPECT_EQ(player().text("no_ads/bt_buy"), words("purchaseComplete"));
    // The button is still there under its new label, but must no longer open the purchase sheet.
    tap("no_ads/bt_buy");
    EXPECT_FALSE(player().visible("purchase"));
}

TEST_F(Shop, ACancelledOrFailedPurchasePaysNothing) {
    // Three ways to end without paying: cancel on the sheet, the back key, and a store that fails
    // after the accept. The failure is switched off right after that tap, so the next purchase can
    // open its sheet as usual.
    const std::function<void()> endings[] = {[&] { tap("purchase/buttons/cancel"); },
                                             [&] { player().back(); },
                                             [&] {
                                                 conditions(Server::store).failing = true;
                                                 tap("purchase/buttons/accept");
                                                 conditions(Server::store).failing = false;
                                             }};
    go_shopping(0, 0);
    // Three products by three endings make nine rounds. Nothing is reset in between, so a payout
    // in any of them would show in the totals at the end.
    for (const auto& [tab, entry] : {std::pair{"gems", "crystal1"}, {"gems", "no_ads"}, {"sets", "attack"}}) {
        for (const auto& end : endings) {
            tap(std::string("tab_") + tab);
            tap(entry + std::string("/bt_buy"));
            ASSERT_TRUE(player().visible("purchase"));
            end();
            player().step(20);
            // A loading popup left open would stand in the way of the next round.
            ASSERT_FALSE(player().visible("loading/pop"));
        }
    }
    EXPECT_EQ(record().dia(), 0);
    EXPECT_TRUE(bag().empty());
    EXPECT_EQ(engine::prefs().get("noAds", 0), 0);
}

TEST_F(Shop, OfflineItsButtonsWaitAndRecover) {
    arrive();
    // Starts again over the same folder, with the network cut before the lobby is entered.
    start({.data = folder, .scene = "lobby", .prepare = [](auto&) { platform::network().online = false; }});
    tap("bt_shop");
    tap("tab_gems");
    EXPECT_EQ(player().text("crystal1/bt_buy"), words("loading"));
    EXPECT_FALSE(player().can_tap("crystal1/bt_buy"));
    EXPECT_EQ(player().text(freeGems), words("shop_offline"));
    EXPECT_FALSE(player().can_tap(freeGems));

    platform::network().online = true;
    player().step(2);
    // Back online, the offer first shows that it is loading. It becomes a button to watch only
    // later, for which the ten seconds below leave time.
    EXPECT_TRUE(player().visible("bt_watch/loading"));
    player().wait_seconds(10);
    EXPECT_EQ(player().text(freeGems), words("shop_watch"));
    EXPECT_EQ(player().text("crystal1/bt_buy"), "$0.99");
}

TEST_F(Shop, EachRewardCodeReachesItsOwnScreen) {
    go_shopping(0, 0);
    watch_advertisement(freeBox);
    tap("unboxing/pop/bt_close");
    EXPECT_EQ(claims("free_box"), "4/5");

    tap("tab_gems");
    tap(freeGems);
    // Cancelled before the reward is earned, so no claim is used up: after the one watched in full
    // 4/5 are left, not 3/5.
    tap("advertisement/buttons/cancel");
    watch_advertisement(freeGems);
    EXPECT_EQ(claims("free_gems"), "4/5");

    tap("bt_home");
    tap("bt_start");
    watch_advertisement("bt_ads");
    test::wait_for_floor(player());
    EXPECT_TRUE(record().startCard);
    // A story may cover the floor at first and has to be closed for play to go on.
    if (const auto story = storyCut::instance(); story && story->isActive()) story->next();
    player().wait_seconds(3);

    dmg blow;
    blow.type = dmg::en_type::direct;
    // Enough to kill the hero with one blow, which brings up the offer to revive.
    blow.amount = 1000000;
    hero::instance()->getDmg(blow);
    player().wait_for("bt_revive_ads");
    player().wait_seconds(1);
    watch_advertisement("bt_revive_ads");
    player().wait_until([] { return hero::instance()->hp() > 0; }, "the revive");

    // Ten gems from one free_gems claim and one item from the free box: the rewards for the card
    // and the revive must not have paid into either.
    EXPECT_EQ(record().dia(), 10);
    EXPECT_EQ(bag().size(), 1u);
}

TEST_F(Shop, TheFreeOffersRunOutAndRefillByWholeDays) {
    go_shopping(0, 0);
    watch_advertisement(freeBox);
    player().back();
    tap("tab_gems");
    const auto began = [] { return std::stoll(engine::prefs().get("freeGold_lastTime", "")); };
    const auto first = began();
    // The time is kept in ticks, ten million to a second, counted from the start of year 1. The
    // 739,616 days and 12 hours up to this noon make 63,902,865,600 seconds.
    EXPECT_EQ(first / 10'000'000, 63'902'865'600);  // noon of 1 January 2026
    // Uses up all five claims at 10 gems each.
    for (int i = 0; i < 5; ++i) watch_advertisement(freeGems);
    EXPECT_EQ(record().dia(), 50);

    // Two minutes short of a day, so neither offer may refill yet, not even through the restart.
    player().clock().pass(day - 120);
    player().restart();
    tap("bt_shop");
    EXPECT_EQ(claims("free_box"), "4/5");
    tap("tab_gems");
    EXPECT_EQ(claims("free_gems"), "0/5");
    EXPECT_FALSE(player().can_tap(freeGems));

    player().clock().pass(120);
    player().step();
    EXPECT_EQ(claims("free_gems"), "5/5");
    EXPECT_TRUE(player().can_tap(freeGems));
    // Together with the day already gone this makes about three and a half. The start moves on by
    // three whole days of 864,000,000,000 ticks, and the half day left over counts towards the
    // next refill.
    player().clock().pass(2.5 * day);
    player().step();
    EXPECT_EQ(began() - first, 3 * 864'000'000'000);
    tap("tab_boxes");
    EXPECT_EQ(claims("free_box"), "5/5");
}

TEST_F(Shop, AMovedClockHidesTheOffersAndRefillsNothing) {
    go_shopping(0, 0);
    tap("tab_gems");
    watch_advertisement(freeGems);
    // Moves the wall clock alone, as when the date is changed on the device, whereas pass() lets
    // time go by. The offers hide while it is off and return with their count unchanged once it is
    // set back.
    player().clock().wall += 2 * day;
    player().step();
    EXPECT_FALSE(player().visible(freeGems));
    player().clock().wall -= 2 * day;
    player().step();
    EXPECT_EQ(claims("free_gems"), "4/5");
}

TEST_F(Shop, DamagedCountersAreSetRight) {
    go_shopping(0, 0);
    // Text that is no number, no text, and the two limits of a 64-bit integer, where plain
    // arithmetic on times can overflow.
    for (const char* time : {"soon", "", "-9223372036854775808", "9223372036854775807"}) {
        // Emptied in each round, since the one before has refilled it.
        engine::prefs().set("freeUniqueBox_count", 0);
        engine::prefs().set("freeUniqueBox_lastTime", time);
        player().step();
        EXPECT_EQ(claims("free_box"), "5/5") << time;
    }
    // A count above the full five is brought down to it.
    engine::prefs().set("freeUniqueBox_count", 99);
    player().step();
    EXPECT_EQ(claims("free_box"), "5/5");
}

}  // namespace
}  // namespace murko
