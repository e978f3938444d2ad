/*
 * Plays the equipment page, the anvil and the bag of a run by tapping, then compares what the
 * slots show with what the record holds. The tests put items in the bag, open a screen and act on
 * slots by number, and slots close up when an item leaves. levels() turns a row of slots into a
 * list, so where rows are compared the items of a test differ in level. What is expected after
 * crash() must have outlived it.
 */
#include "support/lobby_fixture.h"
#include "support/run_start.h"
#include "ui/common/ui_manager.h"
#include "ui/common/ui_slot_item.h"
#include "ui/quests/alarm.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

class EquipmentScreens : public test::LobbyTest {
protected:
    static constexpr const char* bagSlots = "inventory/bag/slots";
    static constexpr const char* forgeSlots = "reinforce/pop/box/content/bag/slots";

    static std::string slot(const std::string& holder, int n) { return holder + "/slot" + std::to_string(n); }
    /// The levels of the items on show, with a minus for those that are covered.
    static std::vector<int> levels(const std::string& holder) {
        std::vector<int> shown;
        for (const Ref<ui_slot_item>& each : ui_slot_item::slotsIn(*ui_manager::getGbj(holder))) {
            // Empty slots are passed over, so a place in the list is not a slot number where there
            // are gaps.
            if (each->gbj_equip) shown.push_back(each->equip->lv * (each->gbj_cover->active_self() ? -1 : 1));
        }
        return shown;
    }
    static int pageButtons() { return ui_manager::getGbj("inventory/bag/pages")->child_count(); }
    void tapPage(int n) {
        std::vector<playtest::Widget> tabs = player().tree();
        // Keeps the buttons under the page bar, in tree order, and n counts them from 1. at()
        // throws when there is no such page.
        std::erase_if(
            tabs, [](const auto& w) { return !w.button || w.path.find("bag/pages/") == std::string::npos; });
        player().tap(tabs.at(static_cast<size_t>(n - 1)).rect.center());
        player().step(2);
    }
    static equip* worn(int wearN) { return record().getCurrentHeroEquipedWearByWearN(wearN); }
    static void raise(equip& item, int times) {
        for (int i = 0; i < times; ++i) item.reinforceLvUp();
        // Puts the item at the very start of the level it reached, so the anvil's gauge begins at
        // 0.
        item.exp = item.minExp;
    }
};

TEST_F(EquipmentScreens, GearIsWornAndTakenOffUnlessAnotherHeroOwnsIt) {
    make(head, 5);
    make(body, 6).belong = 3;
    tap("menu/bt_equipment");
    const std::string power = player().text("inventory/stage/power");
    // Slot 1 holds the body piece, which belongs to hero 3, so its pop-up must not let it be put
    // on.
    tap(slot(bagSlots, 1));
    EXPECT_FALSE(player().can_tap("bt_equip"));
    player().back();
    tap({slot(bagSlots, 0), "bt_equip"});
    EXPECT_NE(player().text("inventory/stage/power"), power);

    crash();
    tap({"menu/bt_equipment", "stage/worn/slot1"});
    EXPECT_FALSE(player().visible("bt_equip"));
    tap("bt_unequip");
    crash();
    tap("menu/bt_equipment");
    // The head piece comes back behind the body piece, which is still covered for its other owner.
    EXPECT_EQ(levels(bagSlots), (std::vector{-6, 5}));
}

TEST_F(EquipmentScreens, TheSortButtonGoesRoundTheFourOrders) {
    make(foot, 1);
    make(head, 11);
    make(ring, 41);
    make(neck, 31, "magic");
    tap("menu/bt_equipment");
    // Made in the order 1, 11, 41, 31. "Set" brings the one piece with a set to the front and
    // leaves the others as found; the fourth tap comes back to the order found.
    const std::pair<const char*, std::vector<int>> orders[] = {{"Grade", {41, 31, 11, 1}},
                                                               {"Set", {31, 1, 11, 41}},
                                                               {"Type", {11, 1, 31, 41}},
                                                               {"Found", {1, 11, 41, 31}}};
    for (const auto& [name, expected] : orders) {
        tap("bt_sort");
        EXPECT_EQ(player().text("bt_sort"), name);
        EXPECT_EQ(levels(bagSlots), expected) << name;
    }
}

TEST_F(EquipmentScreens, OnlyGoodGearIsAskedAboutBeforeItIsSoldAndBackKeepsIt) {
    make(head, 21);
    make(head, 31);
    raise(make(head, 1), 1);
    record().set_coin(0);
    tap({"menu/bt_equipment", slot(bagSlots, 0), "bt_sell"});
    EXPECT_EQ(record().coin(), 400);

    // With the 21 sold, slot 1 is now the level 1 head. It is asked about because it was raised,
    // whereas the 21 went without a question.
    tap({slot(bagSlots, 1), "bt_sell"});
    EXPECT_EQ(message(), localStr::getStr("reallySell?"));
    // Two steps back: out of the question, then out of the item's pop-up, so that the bag can be
    // tapped again.
    player().back();
    player().step(2);
    player().back();
    tap({slot(bagSlots, 0), "bt_sell"});
    // Button 0 agrees to the sale here, while in the set conversion it is button 1 that agrees.
    // The 31 brings 800, on top of the 400 before.
    answer(0);
    crash();
    tap("menu/bt_equipment");
    EXPECT_EQ(record().coin(), 1200);
    EXPECT_EQ(levels(bagSlots), std::vector{1});
}

TEST_F(EquipmentScreens, PagesAreBoughtOneAtATimeUpToFive) {
    record().set_dia(99);
    tap("menu/bt_equipment");
    EXPECT_EQ(pageButtons(), 2);
    tapPage(2);
    tap("bt_expand");
    dismiss_notice("m_needDia");

    record().set_dia(1001);
    // A bought page loses its bt_expand, so the next one has to be chosen first. The four
    // purchases cost 1000 together, which leaves 1 of the 1001.
    for (int page = 2; page <= 5; ++page) {
        tapPage(page);
        tap("bt_expand");
        EXPECT_FALSE(player().visible("bt_expand"));
    }
    crash();
    for (int i = 0; i < 25; ++i) make(foot, i + 1);
    tap({"menu/bt_equipment", "bt_last"});
    EXPECT_EQ(record().dia(), 1);
    EXPECT_EQ(pageButtons(), 5);
    EXPECT_EQ(levels(bagSlots), std::vector{25});
}

TEST_F(EquipmentScreens, ATargetEatsItsOwnFamilyUpToItsOwnGradeForGold) {
    make(neck, 21);
    make(weapon, 1);
    make(ring, 31);
    make(ring, 2);
    make(ring, 22).exp = 440;
    bag().equip(make(ring, 3).object());
    // One short of the price of 1100, so the first try must end in the notice and take nothing.
    record().set_coin(1099);
    tap({"menu/bt_equipment", slot(bagSlots, 0), "bt_reinforce"});
    // The target is a neck piece: the rings 22 and 2 may feed it, the 31 is of too high a grade
    // and the weapon of another family. Those that may not come last, covered.
    EXPECT_EQ(levels(forgeSlots), (std::vector{22, 2, -31, -1}));
    EXPECT_EQ(levels("reinforce/pop/box/content/worn").back(), -3);
    tap(slot(forgeSlots, 2));
    EXPECT_FALSE(player().visible("bt_consume"));
    tap("bt_ok");

    tap({slot(forgeSlots, 0), "bt_consume"});
    dismiss_notice("m_needGold");
    record().set_coin(1100);
    // The ring is still chosen after the notice, so the button can be tapped again at once.
    tap("bt_consume");
    EXPECT_EQ(player().text("forge/exp"), "10 / 100");
    EXPECT_TRUE(ui_manager::isOpen("reinforce/pop/box/content/forge/fx"));

    // Goes back while the effect is still open. The level gained must stay, though the gauge no
    // longer shows a target.
    player().back();
    player().step(2);
    EXPECT_EQ(player().text("forge/exp"), "-");
    tap("reinforce/pop/box/bt_close");
    EXPECT_EQ(levels(bagSlots), (std::vector{21, 1, 31, 2}));
    crash();
    EXPECT_EQ(record().coin(), 0);
    EXPECT_EQ(inventory::bagItems().size(), 4u);
    EXPECT_EQ(inventory::bagItems()[0]->reinforceLv, 2);
}

TEST_F(EquipmentScreens, AtTheTopLevelNothingIsFedAndOnlyASetIsLeftToGain) {
    raise(make(head, 31), 12);
    raise(make(head, 32, "magic"), 12);
    // Slot 1 has both the top level and a set, so the anvil has nothing left to offer it. Slot 0
    // lacks the set and may still go there.
    tap({"menu/bt_equipment", slot(bagSlots, 1)});
    EXPECT_FALSE(player().visible("bt_reinforce"));
    player().back();
    tap({slot(bagSlots, 0), "bt_reinforce"});
    EXPECT_EQ(player().text("forge/exp"), "MAX");
    EXPECT_EQ(levels(forgeSlots), std::vector{-32});
}

TEST_F(EquipmentScreens, TheAnvilsGaugeWritesItsThousandsAsThePricesBesideIt) {
    raise(make(head, 51), 9);
    tap({"menu/bt_equipment", slot(bagSlots, 0), "bt_reinforce"});
    EXPECT_EQ(player().text("forge/exp"), "0 / 6,400");
}

TEST_F(EquipmentScreens, TheSetConversionRefusesWhatDoesNotQualify) {
    // One piece for each reason to refuse: a level short of +9, too low a grade, and a set already
    // there.
    raise(make(head, 31), 8);
    raise(make(head, 21), 9);
    raise(make(head, 31, "magic"), 9);
    record().set_dia(100);
    const auto expectRefusal = [&] {
        // The refusal comes after the question has been agreed to. The first call is made with no
        // target on the anvil at all.
        tap("bt_series");
        answer(1);
        EXPECT_EQ(message(), engine::format(localStr::getStr("makeToSeries_need"), "+9", "Unique"));
        answer(0);
    };
    tap({"menu/bt_equipment", "bt_anvil"});
    expectRefusal();
    for (int n = 0; n < 3; ++n) {
        tap({slot(forgeSlots, n), "bt_target"});
        expectRefusal();
        player().back();
    }
    EXPECT_EQ(record().dia(), 100);
}

TEST_F(EquipmentScreens, ConvertingAWornItemWakesItsSetBonusAtOnce) {
    // With a single code to choose from, the helmet must get the set of the body piece.
    record().ar_seriesCode = {"attack"};
    bag().equip(make(body, 31, "attack").object());
    equip& helm = make(head, 31);
    raise(helm, 9);
    bag().equip(helm.object());
    record().set_dia(100);
    tap({"menu/bt_equipment", "stage/worn/slot1", "bt_reinforce", "bt_series"});
    // One piece of the set wakes nothing, and while the question is open the helmet does not count
    // yet.
    EXPECT_EQ(record().box_series->child_count(), 0);
    answer(1);
    EXPECT_EQ(record().box_series->child_count(), 1);
    crash();
    EXPECT_EQ(record().dia(), 0);
    EXPECT_EQ(worn(1)->seriesType, "attack");
}

TEST_F(EquipmentScreens, InARunTheBagSellsForRunGoldAndOffersNeitherPagesNorTheAnvil) {
    make(head, 1);
    make(body, 2);
    const int gold = record().coin();
    test::enter_run(player());
    const int runGold = game::instance()->coin();
    const std::string slots = "inventory/box/content/bag/slots";
    tap({"bt_bag", slot(slots, 0)});
    EXPECT_EQ(ui_manager::getGbj("inventory/box/content/bag/pages")->child_count(), 1);
    EXPECT_FALSE(player().visible("bt_reinforce"));
    // Selling the head moves the body piece into slot 0, so the second tap there means another
    // item.
    tap({"bt_sell", slot(slots, 0), "bt_equip"});
    EXPECT_EQ(game::instance()->coin(), runGold + 100);
    EXPECT_EQ(record().coin(), gold);
    EXPECT_EQ(worn(2)->lv, 2);
}

TEST_F(EquipmentScreens, TheBadgeOfNewGearStaysUntilTheBagReallyOpens) {
    test::enter_run(player());
    alarm::addCount("ingameEquip", 2);
    // While the hero cannot be controlled the button does nothing, and the count of 2 must not be
    // lost by the tap.
    hero::instance()->m_canControl = false;
    tap("bt_bag");
    player().wait_seconds(1);
    EXPECT_FALSE(ui_manager::isOpen("inventory"));
    EXPECT_EQ(player().text("bt_bag/alarm/skin/tx"), "2");

    hero::instance()->m_canControl = true;
    tap("bt_bag");
    player().wait_seconds(1);
    EXPECT_TRUE(ui_manager::isOpen("inventory"));
    EXPECT_FALSE(player().visible("bt_bag/alarm/skin"));
}

}  // namespace
}  // namespace murko
