/*
 * Follows skills, passives and cards through a run: gaining, merging, swapping, using and offering
 * them, and building ahead what they will spawn. Each test starts a run with the same hero, whose
 * first slot already holds fireball, and acts through the hero_equip singleton. Several tests save
 * and continue halfway, after which the slots are read again from the restored run. The tests on
 * building ahead compare a template's built() before and after a gain.
 */
#include "equipment/hero_equip.h"

#include <algorithm>

#include "engine/content/resources.h"
#include "equipment/cardGenerator.h"
#include "equipment/equip.h"
#include "run/floor/map.h"
#include "run/gameUtil.h"
#include "support/run_fixture.h"
#include "ui/common/ui_manager.h"
#include "ui/run/ui_cardInfo.h"
#include "ui/run/ui_selectCard.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

class HeroEquip : public test::RunTest {
protected:
    using Names = std::vector<std::string>;

    void SetUp() override { start_run({.hero = 2}); }

    static hero_equip& slots() { return *hero_equip::instance(); }
    // Sets the level before equipping, because a skill already held absorbs it at that moment. The
    // returned Ref reads as empty if the new object does not outlive the call, as when it is
    // merged into one in a slot.
    static Ref<Object> give(const std::string& skill, int lv = 1) {
        Object& item = engine::instantiate(Template::load("equip/skill/" + skill));
        item.get<equip>()->lv = lv;
        slots().equip(item);
        return item;
    }
    // With the fireball from the start, these four fill all five slots.
    static void fillSlots() {
        for (const char* skill : {"boomerang", "frostNova", "owlEye", "warCry"}) give(skill);
    }
    // Gives one name per slot and "" for an empty one, so positions can be compared too.
    static Names skills() {
        Names names;
        for (const Ref<Object>& skill : slots().ar_skillSlot) names.push_back(skill ? skill->name() : "");
        return names;
    }
    void saveAndContinue() {
        game::instance()->save();
        test::restart_and_continue(player());
    }
};

TEST_F(HeroEquip, ASkillOrPassiveGainedTwiceAddsItsLevelsAndIsKeptByASave) {
    // Levels 2 and 3 merge to 5 in the first slot, and the second object is gone. The passive is
    // gained once before the save and once after it, so reaching level 2 also shows that the
    // restored one is recognized.
    give("boomerang", 2);
    EXPECT_FALSE(give("boomerang", 3));
    const Template passive = Template::load("equip/passive/deepWell");
    slots().equip(passive.prototype());
    saveAndContinue();
    slots().equip(Template::load("equip/passive/deepWell").prototype());

    EXPECT_EQ(skills(), (Names{"fireball", "boomerang", "", "", ""}));
    EXPECT_EQ(slots().ar_skillSlot[1]->get<equip>()->lv, 5);
    ASSERT_EQ(slots().box_passive->child_count(), 1);
    EXPECT_EQ(slots().box_passive->child(0).get<equip>()->lv, 2);
}

// A first use that builds its bullet and effects in its own frame is a hitch on a phone.
TEST_F(HeroEquip, WhatAGainedSkillOrPassiveMakesIsBuiltBeforeItsFirstUse) {
    const std::vector<Template> made{
        Template::load("object/bullet/hero/fanKnife"), Template::load("ef/skill/aura/steel"),
        Template::load("ef/skill/hit/cut"), Template::load("object/bullet/hero/heavyArrow")};
    // Loading a template does not build it. Without this check, a template built earlier would let
    // the test pass for nothing.
    for (const Template& pre : made) ASSERT_FALSE(pre.built()) << pre.path();
    give("fanOfKnives");
    slots().equip(Template::load("equip/passive/cornered").prototype());
    // On a fixed clock the work is done whole, by the frame after the gain, whatever the machine's pace.
    player().step(1);
    for (const Template& pre : made) EXPECT_TRUE(pre.built()) << pre.path();
}

// The offer holds a copy of every passive the hero could pick: what those make is kept for the whole run.
TEST_F(HeroEquip, WhatAPassiveOnlyOfferedMakesIsNotBuilt) {
    // The test means something only while this passive is really among those on offer.
    ASSERT_TRUE(std::ranges::any_of(slots().box_passive_b->children(),
                                    [](const Object* offered) { return offered->name() == "staticCharge"; }));
    const Template offeredBullet = Template::load("object/bullet/hero/lightning");
    const Template takenBullet = Template::load("object/bullet/hero/fanKnife");
    ASSERT_FALSE(offeredBullet.built());
    give("fanOfKnives");
    // Waiting for the taken skill's bullet proves that the building has run, so the offered one is
    // not unbuilt merely because it was too early.
    player().wait_until([&] { return takenBullet.built(); }, "the knife of the skill taken");
    EXPECT_FALSE(offeredBullet.built());
}

TEST_F(HeroEquip, AFaultyTemplateIsPassedOverAndWhatFollowsIsStillBuilt) {
    // The faulty passive inherits from cornered and changes just its bullet, to a template naming
    // a part that does not exist.
    engine::resources().add_file("object/bullet/hero/faulty.yaml", "noSuchPart: {}");
    engine::resources().add_file("equip/passive/faulty.yaml",
                                 "extends: equip/passive/cornered\n"
                                 "equip_getHit_bullet: {pre_bullet: object/bullet/hero/faulty}");
    const Template arrow = Template::load("object/bullet/hero/heavyArrow");
    ASSERT_FALSE(arrow.built());
    slots().equip(Template::load("equip/passive/faulty").prototype());
    player().step(1);
    // Gained after the failure, this passive needs the heavy arrow, which gets built only if the
    // work goes on past the faulty template.
    slots().equip(Template::load("equip/passive/cornered").prototype());
    player().wait_until([&] { return arrow.built(); }, "the arrow named after the faulty bullet");
    const auto errors = player().take_errors();
    // Exactly one error means that the faulty template is reported once and not tried again with
    // each later gain.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].message.find("faulty"), std::string::npos) << errors[0].message;
}

TEST_F(HeroEquip, WhatANewKindOfMonsterMakesIsBuiltBeforeItActs) {
    build_bare_floor(open_floor());
    const Template archer = Template::load("object/enemy/2/mon/mon4");
    const Template arrow = Template::load("object/bullet/mon/arrow");
    ASSERT_FALSE(arrow.built());
    // Placed straight into the floor's enemy box, the archer is the sole source of the arrow,
    // which was still unbuilt a line earlier.
    engine::instantiate(archer, &*map::instance()->box_enemy);
    player().wait_until([&] { return arrow.built(); }, "the archer's arrow");
}

TEST_F(HeroEquip, ASixthSkillWaitsForASlotEvenAcrossASave) {
    fillSlots();
    const Ref<Object> refused = give("snipe");
    EXPECT_TRUE(ui_manager::isOpen("skillChange"));
    // Cancelling discards the waiting skill, so the Ref kept from give() turns empty.
    slots().skill_changeCancel();
    EXPECT_FALSE(refused);
    EXPECT_FALSE(ui_manager::isOpen("skillChange"));

    give("iceLance");
    saveAndContinue();
    ASSERT_TRUE(ui_manager::isOpen("skillChange"));
    // Slots count from 0, so this replaces frostNova. The save that follows must bring back the
    // new set.
    slots().skill_changeToSlot(2);
    const Names wanted{"fireball", "boomerang", "iceLance", "owlEye", "warCry"};
    EXPECT_EQ(skills(), wanted);
    saveAndContinue();
    EXPECT_EQ(skills(), wanted);
}

TEST_F(HeroEquip, UsingASkillCostsManaAUseAndTurnsOfWaiting) {
    auto& skill = *give("owlEye")->get<equip>();
    // A growth of 0 keeps cost and waiting time fixed at any level: 7 mana and 1.5 turns.
    skill.mp_cost_b = {7, 0};
    skill.coolTime_b = {1.5f, 0};
    skill.count = 1;
    hero& me = *hero::instance();
    me.set_mp(10);
    const int uses = me.leftSkillUseCount;
    ASSERT_TRUE(skill.bl_canSkill());

    skill.useSkill();
    // The second call must do nothing, as 3 mana is left of 10 and the wait has begun. Mana and
    // uses therefore drop just once.
    skill.useSkill();
    EXPECT_EQ(me.mp(), 3);
    EXPECT_EQ(me.leftSkillUseCount, uses - 1);

    // Refilling the mana leaves the wait as what blocks the skill. After one turn 0.5 of the 1.5
    // remains, and the second turn ends it.
    me.set_mp(10);
    gameUtil::event_OnSteminaTurn();
    EXPECT_FALSE(skill.bl_canSkill());
    gameUtil::event_OnSteminaTurn();
    EXPECT_TRUE(skill.bl_canSkill());
}

TEST_F(HeroEquip, CardsThatAreHeldAreOfferedOnlyWhenNoOtherIsLeft) {
    for (const std::string& code : cardGenerator::ar_code()) {
        // Takes every card but one, so an offer of two must lead with that one and fill the other
        // place with a card already held. The save in between makes the offer depend on restored
        // cards.
        if (code != "vampire") cardGenerator::getCard(Template::load("equip/card/" + code));
    }
    saveAndContinue();
    cardGenerator::open_card_select(2);
    const auto offered = ui_selectCard::instance()->box_card->get_all_below<ui_slot_card>();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0]->pre_card.name(), "vampire");
    EXPECT_TRUE(offered[1]->pre_card);
}

}  // namespace
}  // namespace murko
