/*
 * Exercises the bag: wearing and taking off gear, selling it, set bonuses, sorting with pages, and
 * the slot that draws one item. Items are made by the fixture and put on through bag(), whose worn
 * slots are then read by index. Set bonuses appear as children of the record's series box and are
 * compared by name in order. Sold items are destroyed, and two tests restart the game to see what
 * the save kept.
 */
#include "engine/storage/storage.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "support/gear_fixture.h"
#include "ui/common/ui_slot_item.h"
#include "ui/items/ui_inventory_wear.h"

namespace murko {
namespace {

class Inventory : public test::GearTest {
protected:
    static equip& wear(Part part, const std::string& series = "") {
        equip& item = make(part, 31, series);
        bag().equip(item.object());
        return item;
    }
    static std::vector<std::string> bonuses() {
        std::vector<std::string> names;
        for (const Object* bonus : record().box_series->children()) names.push_back(bonus->name());
        return names;
    }
    /// The items on a page of the bag.
    std::vector<equip*> shown(inventory::en_align order, int page = 1) {
        // Order and page are set before connectToUi, which fills the fresh slots from them. A page
        // has 24 slots, and those left empty are skipped in the result.
        bag().alignType = order;
        *ui_inventory_wear::page = page;
        const Object& slots = spawn("children:\n  slot$(i): {repeat: 24, extends: ui/common/slot}");
        bag().connectToUi(slots, spawn("{}"));
        std::vector<equip*> items;
        for (const Object* slot : slots.children()) {
            if (const auto item = slot->get<ui_slot_item>()->gbj_equip) items.push_back(item->get<equip>());
        }
        return items;
    }
};

TEST_F(Inventory, WearingBindsAnItemAndAThirdRingReplacesTheFirst) {
    equip& first = wear(ring);
    equip& second = wear(ring);
    // Rings have two places, indices 6 and 7, filled in that order. Wearing one also binds it to
    // the selected hero.
    EXPECT_EQ(bag().ar_wear_equip[6].get(), &first.object());
    EXPECT_EQ(bag().ar_wear_equip[7].get(), &second.object());
    EXPECT_EQ(first.belong, record().selectedHeroCode());

    equip& third = wear(ring);
    EXPECT_EQ(inventory::bagItems(), std::vector{&first});
    EXPECT_FALSE(first.isEquipped());
    EXPECT_TRUE(second.isEquipped() && third.isEquipped());

    // Taking off the third ring leaves index 7 empty and puts a second ring in the bag beside the
    // first, so two places are used.
    bag().unEquip(third.object());
    EXPECT_FALSE(bag().ar_wear_equip[7]);
    EXPECT_EQ(inventory::left_wear_inventory_slot_num(), inventory::invenSlotCount() - 2);
}

TEST_F(Inventory, ASoldItemIsGoneFromACommitInTheSameFrame) {
    bag().destroyItem(wear(head).object());
    // Commits with no step after the sale, so the item must already be out of the saved data even
    // if its object lasts until the frame ends.
    engine::storage().commit();
    player().kill_and_restart();
    player().step(2);
    EXPECT_FALSE(record().getCurrentHeroEquipedWearByWearN(1));
}

TEST_F(Inventory, SetBonusesFollowPairsOfWornPiecesAndGoWithASoldOne) {
    using Names = std::vector<std::string>;
    equip& first = wear(head, "suck");
    EXPECT_EQ(bonuses(), Names{});
    // With the head this makes five pieces, enough for the bonuses at 2 and 4. The description
    // colours the line for 4 as reached and greys the one for 6.
    for (const Part part : {body, hand, foot, neck}) wear(part, "suck");
    EXPECT_EQ(bonuses(), (Names{"suck2", "suck4"}));
    EXPECT_NE(first.updatedDesc().find("<color=#54ff00>4 pieces"), std::string::npos);
    EXPECT_NE(first.updatedDesc().find("<color=#b1b1b1>6 pieces"), std::string::npos);

    equip& last = wear(ring, "suck");
    EXPECT_EQ(bonuses(), (Names{"suck2", "suck4", "suck6"}));
    EXPECT_EQ(bag().skin_backCode, "suck");

    bag().destroyItem(last.object());
    // The bonuses are read after a step, once the sale has taken effect. Dropping from six pieces
    // to five loses suck6 and the skin on the back.
    player().step();
    EXPECT_EQ(bonuses(), (Names{"suck2", "suck4"}));
    EXPECT_EQ(bag().skin_backCode, "");

    player().kill_and_restart();
    player().step(2);
    EXPECT_EQ(inventory::getAbleSeriesList()["suck"], 5);
}

TEST_F(Inventory, TheBagIsSortedAndPagedWithOtherHeroesGearLast) {
    using enum inventory::en_align;
    equip* bound = &make(weapon, 60, "attack", 0);
    // Binds the item to another hero; the modulo keeps the index valid when the selected hero is
    // the last one.
    bound->belong = (record().selectedHeroCode() + 1) % record().heroCount();
    equip* boots = &make(foot, 41);
    equip* bow = &make(weapon, 1, "suck", 5);
    equip* axe = &make(weapon, 21, "magic", 0);

    // The order of getting ignores binding, so the bound weapon stays first. The other three put
    // it last, even by grade, where its level of 60 would otherwise lead.
    EXPECT_EQ(shown(get), (std::vector{bound, boots, bow, axe}));
    EXPECT_EQ(shown(grade), (std::vector{boots, axe, bow, bound}));
    EXPECT_EQ(shown(part), (std::vector{axe, bow, boots, bound}));
    EXPECT_EQ(shown(series), (std::vector{axe, bow, boots, bound}));

    // 4 + 20 items fill the 24 slots of page one, so the 25th stands alone on page two.
    for (int i = 0; i < 20; ++i) make(head);
    equip* last = &make(ring);
    EXPECT_EQ(shown(get, 2), std::vector{last});
}

TEST_F(Inventory, ASlotShowsWhatMarksAnItemAndForgetsItWhenEmptied) {
    auto& slot = *spawn("extends: ui/common/slot").get<ui_slot_item>();
    equip& item = make(head, 31, "magic");
    slot.updateIcon(item.object());
    EXPECT_FALSE(slot.lv_bg->active() || slot.gbj_cover->active());
    EXPECT_TRUE(slot.gbj_new->active() && item.isNew);
    EXPECT_EQ(slot.img_series->sprite().path(), "sprite/series/magic");
    // Level 31 is grade 4, and the colours are indexed from 0, hence 3.
    EXPECT_EQ(slot.img_frame->color(), record().ar_itemGradeColor_frame[3]);

    // The mark for a new item outlasts the first drawing. Hiding and showing the slot is what
    // clears it, so the next update draws none.
    slot.object().set_active(false);
    slot.object().set_active(true);
    item.reinforceLv = 3;
    item.belong = (record().selectedHeroCode() + 1) % record().heroCount();
    slot.updateIcon(item.object());
    EXPECT_EQ(slot.tx_lv->text(), "3+");
    EXPECT_TRUE(slot.lv_bg->active() && slot.gbj_cover->active());
    EXPECT_FALSE(slot.gbj_new->active());

    slot.updateIcon(nullptr);
    EXPECT_FALSE(slot.lv_bg->active() || slot.gbj_cover->active() || slot.img_series->live() ||
                 slot.img_icon->live());

    Object& skill = spawn("{extends: equip/base/skill, equip: {lv: 2}}");
    // A level passed in takes the place of the skill's own level of 2, which comes back when the
    // argument is left out.
    slot.updateIcon(skill, 5);
    EXPECT_EQ(slot.tx_lv->text(), "5");
    slot.updateIcon(skill);
    EXPECT_EQ(slot.tx_lv->text(), "2");
}

}  // namespace
}  // namespace murko
