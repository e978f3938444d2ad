/*
 * Checks what a run offers the hero: skills and raises from books and training, cards, and
 * passives at a level up. A test first arranges what the hero carries, opens an offer directly or
 * through the game, taps a choice and compares the carried equipment with what was shown. The
 * offered skills wait in a box of their own, which must be empty once the offer is over, and the
 * pause has to end with it. Offers are partly random, so tests find them by name or count over
 * many rounds.
 */
#include <algorithm>
#include <set>

#include "engine/widgets/label.h"
#include "equipment/cardGenerator.h"
#include "equipment/equip.h"
#include "equipment/hero_equip.h"
#include "equipment/itemGenerator.h"
#include "run/gameUtil.h"
#include "support/run_fixture.h"
#include "ui/common/ui_manager.h"
#include "ui/run/ui_selectCard.h"
#include "ui/run/ui_skillup.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

using enum ui_skillup::en_slotType;

class Offers : public test::RunTest {
protected:
    // Fills up to count skills at level 1, taking those not yet carried in the order of the
    // generator's list. A run already begins with one skill, so carry_skills(2) adds one, and a
    // count already reached adds none.
    static void carry_skills(int count) {
        hero_equip& carried = *hero_equip::instance();
        for (const std::string& path : itemGenerator::instance()->ar_path_skill) {
            if (carried.box_skill->child_count() < count && !gameUtil::isHeroEquipSkill(path)) {
                carried.copyGet_skill_direct(Template::load("equip/skill/" + path), 1);
            }
        }
    }
    static equip& skill(size_t slot) { return *hero_equip::instance()->ar_skillSlot[slot]->get<equip>(); }
    // The number of offered skills still waiting. Taking one, skipping and closing must all bring
    // it to 0.
    static int offers_left() { return engine::find_named("box_tmp_skill(ui_skillup)")->child_count(); }

    void tap(const std::string& path) {
        player().wait_seconds(0.3f);
        player().tap(path);
        player().step();
    }
};

TEST_F(Offers, TrainingRaisesACarriedSkillByTheLevelsShown) {
    playtest::Driver& player = start_run();
    carry_skills(2);
    // Both start from the same level, so any difference afterwards comes from the raise.
    skill(0).lv = skill(1).lv = 5;
    ui_skillup& offer = *ui_skillup::instance();
    // The first number asks for new skills and the second for raises. Three raises are asked for
    // but only two skills are carried, so there are two offers and no third row.
    offer.open(0, 3);
    player.wait_seconds(0.3f);
    ASSERT_EQ(offer.ar_skillCode.size(), 2u);
    EXPECT_FALSE(player.visible("skillup/pop/box/content/list/content/offer2"));
    EXPECT_NE(player.text("offer0/desc").find("→"), std::string::npos);
    EXPECT_TRUE(game::instance()->bl_pause);

    // The order of the offers is not fixed, so the slot that the first one belongs to is found by
    // its name.
    const size_t slot = offer.ar_gbj_skill[0]->name() == skill(0).object().name() ? 0 : 1;
    const int raise = offer.ar_skillLv[0];
    tap("offer0/bt_raise");
    // The raise announced in the offer is what the skill must gain, and the other skill must stay
    // at 5.
    EXPECT_EQ(skill(slot).lv, 5 + raise);
    EXPECT_EQ(skill(1 - slot).lv, 5);
    EXPECT_EQ(offers_left(), 0);
    EXPECT_FALSE(game::instance()->bl_pause);
}

/// Whether the text of the label at the end of that path runs out of its rectangle.
bool runsOver(playtest::Driver& player, const std::string& path) {
    // The player finds the widget by a partial path; its full path then leads to the object that
    // holds the label.
    return ui_manager::getGbj(player.widget(path).path)->get<engine::Label>()->overflows();
}

/// Where the wordiest three raises, cards and passives are offered, every button is in sight at once and no
/// text runs out of its place.
TEST_F(Offers, ThreeOffersFitOnAPhoneWithTheLongestTexts) {
    // The three that say the most, of those that `say` describes.
    const auto wordiest = [](std::vector<std::string> names, const auto& say) {
        // Sorts by the length of what say returns for each name, longest first, and keeps three.
        // The list must hold at least three names, since resize would fill a shorter one with
        // empty names.
        std::ranges::sort(names, std::greater{}, [&](const std::string& name) { return say(name).size(); });
        names.resize(3);
        return names;
    };
    // Reads a text from an item made only for this. The text is kept as a string of its own before
    // the item is destroyed.
    const auto told = [](const Template& pre, const auto& tell) {
        Object& item = engine::instantiate(pre);
        const std::string text = tell(*item.get<equip>());
        item.destroy();
        return text;
    };
    for (const engine::Language language : {engine::Language::english, engine::Language::japanese}) {
        SCOPED_TRACE(static_cast<int>(language));
        playtest::Driver& player = start_run({}, {.language = language});
        // The description is measured with a range from 8 to 12, and the skills below are carried
        // at level 8, so that what is measured is close to what the raises will show.
        const lvRange raise{.lv1 = 8, .lv2 = 12};
        for (const std::string& path :
             wordiest(itemGenerator::instance()->ar_path_skill, [&](const std::string& path) {
                 return told(Template::load("equip/skill/" + path),
                             [&](equip& skill) { return skill.updatedDesc(&raise); });
             })) {
            hero_equip::instance()->copyGet_skill_direct(Template::load("equip/skill/" + path), 8);
        }
        ui_skillup::instance()->open(0, 3);
        player.wait_seconds(0.3f);
        for (const char* offer : {"offer0/bt_raise", "offer1/bt_raise", "offer2/bt_raise"})
            EXPECT_TRUE(player.can_tap(offer)) << offer;
        for (const char* desc : {"offer0/desc", "offer1/desc", "offer2/desc"})
            EXPECT_FALSE(runsOver(player, desc)) << desc;
        // Closed and stepped before the cards open, so that the widgets of one offer cannot be
        // found in the place of the next.
        ui_skillup::instance()->close();
        player.step();

        cardGenerator::open_card_select(wordiest(cardGenerator::ar_code(), [&](const std::string& code) {
            return told(Template::load("equip/card/" + code), [](equip& card) { return card.cName(); });
        }));
        player.wait_seconds(0.3f);
        // The middle card sets the measure: an outer card cut off or squeezed at the edge of the
        // screen would be narrower by more than 1.
        const float whole = player.widget("card1").rect.width;
        for (const char* card : {"card0", "card2"})
            EXPECT_NEAR(player.widget(card).rect.width, whole, 1) << card;
        for (const char* card : {"card0/bt_pick", "card1/bt_pick", "card2/bt_pick"})
            EXPECT_TRUE(player.can_tap(card)) << card;
        for (const char* text :
             {"card0/face/title", "card1/face/title", "card2/face/title", "card0/face/desc"})
            EXPECT_FALSE(runsOver(player, text)) << text;
        ui_selectCard::instance()->close();
        player.step();

        // Only the wordiest passives are left to draw from.
        Object& passives = *hero_equip::instance()->box_passive_b;
        std::vector<std::string> names;
        // The names are collected before anything is moved, because the reordering below changes
        // the very list this loop walks through.
        for (const Object* passive : passives.children()) names.push_back(passive->name());
        const std::vector<std::string> longest = wordiest(names, [&](const std::string& name) {
            return passives.find(name)->get<equip>()->updatedDesc(nullptr);
        });
        // Moves the three wordiest passives to the front, so that they are the ones left when the
        // list is cut to three. The level up then has just these to offer.
        for (int i = 0; i < 3; ++i) passives.find(longest[static_cast<size_t>(i)])->set_sibling_index(i);
        hero::instance()->ar_passive.resize(3);
        ui_manager::open("levelup");
        player.wait_seconds(0.3f);
        const engine::Rect frame = player.widget("levelup/box").rect;
        for (const std::string offer : {"bt_passive0", "bt_passive1", "bt_passive2"}) {
            EXPECT_TRUE(player.can_tap(offer)) << offer;
            const engine::Rect slot = player.widget(offer).rect;
            // The lower edge of each slot must not reach below that of the frame.
            EXPECT_LE(slot.y + slot.height, frame.y + frame.height) << offer;
            EXPECT_FALSE(runsOver(player, offer + "/desc")) << offer;
        }
    }
}

TEST_F(Offers, ABookMixesRaisesWithSkillsThatAreNotCarried) {
    playtest::Driver& player = start_run();
    carry_skills(2);
    ui_skillup& offer = *ui_skillup::instance();
    int raises = 0;
    // The outcome of one book is random, so each is checked for its rules and the raises are
    // counted over 300 of them.
    for (int book = 0; book < 300; ++book) {
        offer.open(2, 2);
        std::set<std::string> names;
        int ups = 0;
        for (size_t i = 0; i < offer.ar_skillCode.size(); ++i) {
            const std::string& name = offer.ar_gbj_skill[i]->name();
            names.insert(name);
            ups += offer.ar_skillCode[i].type == up;
            // A raise must be for a skill the hero carries, and any other offer for one he does
            // not.
            ASSERT_EQ(offer.ar_skillCode[i].type == up, gameUtil::isHeroEquipSkill(name));
        }
        // Counting names in a set also catches duplicates. A book shows two offers when it holds
        // no raise and three as soon as it holds one or two.
        ASSERT_EQ(names.size(), ups == 0 ? 2u : 3u);
        raises += ups;
        offer.close();
        player.step();
    }
    // The expected number is 300 * 2 * 0.4 = 240. Its standard deviation is sqrt(300 * 2 * 0.4 *
    // 0.6) = 12, so the margin of 40 is rarely passed by chance.
    EXPECT_NEAR(raises, 240, 40);  // two tries at 2 in 5
}

TEST_F(Offers, ASixthSkillKeepsTheRunPausedUntilItIsPlacedOrGivenUp) {
    playtest::Driver& player = start_run();
    // Five skills fill the slots, so a sixth has to take the place of another.
    carry_skills(5);
    for (const bool replace : {false, true}) {
        // Copied before the exchange, since the skill in the slot may be gone afterwards. Giving
        // up comes first in the loop and leaves all five in place for the replacement.
        const std::string old = skill(2).object().name();
        ui_skillup::instance()->open(1, 0);
        const std::string offered = ui_skillup::instance()->ar_gbj_skill[0]->name();
        tap("offer0/bt_take");
        // Taking the skill closes nothing yet: the run has to stay paused until the second choice
        // is made.
        EXPECT_TRUE(game::instance()->bl_pause);
        tap(replace ? "bt_slot2/slot" : "skillChange/box/content/bt_cancel");
        EXPECT_EQ(skill(2).object().name(), replace ? offered : old);
        EXPECT_FALSE(player.visible("skillChange"));
        EXPECT_FALSE(game::instance()->bl_pause);
    }
}

TEST_F(Offers, BackOpensTheMenuInsteadOfThrowingAnOfferAway) {
    playtest::Driver& player = start_run();
    game::instance()->OnSkillBook();
    // The first back puts the menu over the offer, the second closes the menu again, and the offer
    // is still there. Skipping is a button of its own.
    player.back();
    EXPECT_TRUE(ui_manager::isOpen("option"));
    player.back();
    EXPECT_TRUE(ui_manager::isOpen("skillup/pop"));
    tap("skillup/pop/box/content/bt_skip");
    // Only the skill that the run began with is left.
    EXPECT_EQ(hero_equip::instance()->box_skill->child_count(), 1);
    EXPECT_EQ(offers_left(), 0);
}

TEST_F(Offers, TheDescriptionsPageThroughFilledSlotsOnly) {
    playtest::Driver& player = start_run();
    carry_skills(3);
    tap("bt_skillDesc");
    // Starting at slot 0 with three slots filled, going back wraps round to slot 2, and the next
    // steps lead to 0 and 1. The empty slots are never shown.
    const std::pair<std::string, size_t> steps[] = {{"prev", 2}, {"next", 0}, {"next", 1}};
    for (const auto& [arrow, slot] : steps) {
        tap("skillDesc/box/content/bt_" + arrow);
        EXPECT_NE(player.text("skillDesc/box/content/sheet").find(skill(slot).cName()), std::string::npos)
            << slot;
    }
}

TEST_F(Offers, PassivesAreDifferentAddUpAndSurviveARestart) {
    playtest::Driver& player = start_run();
    // Sums the levels over all the passives, so it does not matter which of them the random offers
    // raised.
    const auto levels = [] {
        int sum = 0;
        for (const Ref<Object>& passive : hero_equip::instance()->ar_passiveSlot)
            sum += passive->get<equip>()->lv;
        return sum;
    };
    const auto level_up = [&] {
        ui_manager::open("levelup");
        player.wait_seconds(0.3f);
        const std::set<std::string> texts{player.text("bt_passive0"), player.text("bt_passive1"),
                                          player.text("bt_passive2")};
        // Equal texts fall together in the set, so a size of 3 means that three different passives
        // are offered.
        EXPECT_EQ(texts.size(), 3u);
        tap("bt_passive1");
        EXPECT_FALSE(ui_manager::isOpen("levelup"));
    };
    for (int i = 0; i < 8; ++i) level_up();
    EXPECT_EQ(levels(), 8);
    test::restart_and_continue(player);
    level_up();
    // The ninth level comes on top of the eight from before the restart. A loss in saving would
    // give a smaller sum.
    EXPECT_EQ(levels(), 9);
}

TEST_F(Offers, SparePassiveSlotsAreHidden) {
    playtest::Driver& player = start_run();
    // With two passives left to draw from, the third slot has nothing to show and must be hidden
    // rather than empty.
    hero::instance()->ar_passive.resize(2);
    ui_manager::open("levelup");
    player.wait_seconds(0.3f);
    EXPECT_TRUE(player.visible("bt_passive1"));
    EXPECT_FALSE(player.visible("bt_passive2"));
}

TEST_F(Offers, ACardCanBeReadTakenAndFoundInTheList) {
    playtest::Driver& player = start_run();
    tap("bt_cards");
    // Before any card is taken the list shows its note instead, which has to be gone at the end.
    player.wait_for("cards/box/content/none");
    player.back();

    cardGenerator::open_card_select(std::vector<std::string>{"vampire"});
    tap("box_card/card0/face");
    player.wait_seconds(0.3f);
    // Kept to compare with the sheet opened from the list later: both ways must describe the card
    // alike.
    const std::string card = player.text("cardInfo/pop/box/card");
    EXPECT_FALSE(player.visible("box_card/card1"));
    // Back closes only the description, so the card can still be picked behind it.
    player.back();
    tap("card0/bt_pick");
    EXPECT_FALSE(ui_manager::isOpen("selectCard/pop"));
    ASSERT_EQ(hero_equip::instance()->box_card->child_count(), 1);

    tap("bt_cards");
    tap("list/content/card0");
    player.wait_seconds(0.3f);
    EXPECT_EQ(player.text("cardInfo/pop/box/card"), card);
    EXPECT_FALSE(player.visible("list/content/card1"));
    EXPECT_FALSE(player.visible("cards/box/content/none"));
}

}  // namespace
}  // namespace murko
