/*
 * Buys boxes and opens them on the unboxing screen, checking the glow, the names, the buttons and
 * the gift after a first death. A purchase fills the bag at once and the screen then reveals the
 * items in the bag's order, so the tests compare each reveal with the bag. open_the_box needs a
 * box that has arrived or is arriving, as it waits for tx_tap before it taps.
 */
#include "engine/anim/timeline.h"
#include "engine/draw/particle_system.h"
#include "engine/widgets/label.h"
#include "support/shop_fixture.h"
#include "ui/shop/ui_unboxing.h"

namespace murko {
namespace {

class Unboxing : public test::ShopTest {
protected:
    static ui_unboxing& screen() { return *ui_unboxing::instance(); }
    void tap_the_box() { player().tap(Vec2{270, 600}); }
    void open_the_box() {
        player().wait_for("tx_tap");
        tap_the_box();
        player().wait_seconds(1.2f);
    }
};

TEST_F(Unboxing, ShowsEachItemOnceBehindTheGlowOfItsGrade) {
    go_shopping(13500, 0);
    std::vector<int> announced;
    ui_unboxing::OnOpen.add(record(), [&](core::en_gachaType, int count) { announced.push_back(count); });
    tap("unique10/bt_buy");
    ASSERT_EQ(bag().size(), 10u);
    for (const equip* item : bag()) {
        EXPECT_FALSE(player().visible("unboxing/pop/name") || player().visible("prize/slot"));
        // This tap cuts the arrival short; the one inside open_the_box opens the box.
        tap_the_box();
        open_the_box();
        // Grades count from 1 and the colours from 0, so grade 3 glows in ar_eyeColor.at(2).
        EXPECT_EQ(screen().ps_eye->start_color, screen().ar_eyeColor.at(item->grade_int() - 1));
        EXPECT_EQ(screen().tx_name->text(), item->nameWithGrade());
        const bool last = item == bag().back();
        EXPECT_EQ(player().visible("bt_end"), last);
        ASSERT_EQ(player().visible("bt_next"), !last);
        if (!last) tap("bt_next");
    }
    tap_the_box();
    player().wait_seconds(5);
    EXPECT_TRUE(player().visible("prize/slot"));
    tap("bt_end");
    EXPECT_FALSE(player().visible("unboxing/pop"));
    // Ten items make one announcement with the count 10, not ten announcements.
    EXPECT_EQ(announced, std::vector{10});
}

TEST_F(Unboxing, ATapSkipsTheArrivalButNeverRewindsIt) {
    go_shopping(1500, 0);
    tap("unique1/bt_buy");
    tap_the_box();
    // A tap during the arrival jumps to about 5.4 s. At 6 s, past that point, a click has to leave
    // the time alone.
    EXPECT_NEAR(screen().mv->time(), 5.4f, 0.1f);
    screen().mv->seek(6);
    screen().OnScreenClick();
    EXPECT_EQ(screen().mv->time(), 6);
}

TEST_F(Unboxing, NeitherImpatientTapsNorLeavingHalfwayUpsetTheNextBox) {
    go_shopping(15000, 0);
    tap("unique10/bt_buy");
    for (int i = 0; i < 100; ++i) tap_the_box();
    player().back();
    tap("unique1/bt_buy");
    EXPECT_FALSE(player().visible("bt_next") || player().visible("prize/slot"));
    open_the_box();
    // The ten items of the box left halfway are kept, so the bag holds 10 + 1 and the new one is
    // at its back.
    ASSERT_EQ(bag().size(), 11u);
    EXPECT_EQ(screen().tx_name->text(), bag().back()->nameWithGrade());
    EXPECT_TRUE(player().can_tap("bt_end"));
}

TEST_F(Unboxing, TheFirstDeathIsRewardedWithARareWeaponOfTheHerosType) {
    arrive();
    for (int code = 0; code < record().heroCount(); ++code) {
        record().selectHero(code);
        // Set anew for each hero and before the lobby is loaded, where the unboxing then opens
        // without a purchase.
        record().bl_firstDeathReward = true;
        record().loadScene("lobby");
        player().wait_seconds(1);
        open_the_box();
        ASSERT_EQ(std::ssize(bag()), code + 1);
        const equip& gift = *screen().item().at(0)->get<equip>();
        EXPECT_TRUE(gift.bl_weapon);
        EXPECT_EQ(gift.weaponTypeN, record().getCurrentHeroEquipedWearByWearN(0)->weaponTypeN);
        EXPECT_EQ(gift.grade_int(), 3);
        tap("bt_end");
    }
}

}  // namespace
}  // namespace murko
