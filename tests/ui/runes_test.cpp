/*
 * Puts the rune page on the screen without the lobby, spends the account's points by taps and
 * checks the limits, the saved bonuses and the price of a reset.
 */
#include "ui/lobby/runes.h"

#include "equipment/equip_stats.h"
#include "support/gear_fixture.h"
#include "ui/common/pop_message.h"
#include "ui/common/ui_manager.h"

namespace murko {
namespace {

class Runes : public test::GearTest {
protected:
    // The level is set before the page is made, since it decides the number of points: level 12
    // gives 12.
    void showPage(int accountLv) {
        record().set_accountLv(accountLv);
        page = engine::instantiate(define("test/runes", "{extends: ui/lobby/rune}"), ui_manager::box_ui());
        player().step(2);
    }
    void raise(const std::string& rune, int times) {
        for (int i = 0; i < times; ++i) player().tap("runes/list/content/" + rune + "/bt_up");
    }

    Ref<Object> page;
};

TEST_F(Runes, EachRowRaisesItsOwnRuneUntilThePointsOrTheLevelsRunOut) {
    showPage(12);
    for (const rune_list* row : page->get_all_below<rune_list>())
        EXPECT_EQ(row->equip().object().name(), row->object().name());

    // There are 14 taps for 12 points, so the surplus ones must do nothing rather than overspend.
    raise("might", 11);
    raise("fortune", 3);
    EXPECT_EQ(player().text("runes/head/tx_point"), "12 / 12");

    // The bonuses are read after a kill, so they come from what was saved.
    player().kill_and_restart();
    player().step(3);
    EXPECT_EQ(record().box_rune->find("might")->get<equip_stats>()->stat_str(), 2);
    EXPECT_FLOAT_EQ(record().box_rune->find("fortune")->get<equip_stats>()->moreCoin(), 0.08f);
    EXPECT_EQ(record().box_rune->find("life")->get<equip_stats>()->maxHpPer(), 0);
}

TEST_F(Runes, AResetCostsFiveGemsAPoint) {
    showPage(7);
    raise("grace", 3);
    // Three points cost 15 gems. With 14 the reset is refused and 4 of 7 points stay free; with 16
    // it leaves 1 gem and gives all 7 back.
    record().set_dia(14);
    player().tap("runes/head/bt_reset");
    EXPECT_TRUE(pop_message::instance()->pop->active());
    EXPECT_EQ(record().leftRunePoint(), 4);

    pop_message::instance()->close();
    record().set_dia(16);
    player().tap("runes/head/bt_reset");
    EXPECT_EQ(record().dia(), 1);
    EXPECT_EQ(record().leftRunePoint(), 7);
}

}  // namespace
}  // namespace murko
