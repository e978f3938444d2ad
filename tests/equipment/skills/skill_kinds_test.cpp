/*
 * Checks the skill components kind by kind. A test writes a small skill as YAML, or takes a ready
 * one, hands it to the hero and uses it, then either plays a turn or raises the shot, hit and turn
 * events itself. Raising them lets it choose the launcher, the contact number and the order.
 * Results are read from marker bullets, from the harm done to dummies, or from the hero's own
 * state. The last tests cover forms, items given up in mid-use and gear that outlasts a run.
 */
#include <algorithm>

#include "engine/content/resources.h"
#include "run/gameUtil.h"
#include "skill_fixture.h"
#include "units/damage/bullet.h"

namespace {

using namespace murko;

class Skills : public test::SkillTest {
protected:
    void SetUp() override {
        start_plain();
        me().criticalChance_b = me().mp_regen_b = 0;
        me().checkStats(false, false);
        // It stays where it is made, so that a test can look at it.
        engine::resources().add_file("marker.yaml", R"(
extends: object/bullet/base
bullet: {localizeCode: shot_arrow, speed: 0, affectDmg: false, destroyTimeRange: [0.5, 0.5], fadeTime: 0})");
    }

    /// A skill item of relative level 1. DIRECT in its text stands for a direct bullet of exactly 10 damage.
    Object& skill(const std::string& options, int lv = 2) {
        // A new name for each skill keeps two made in the same test from sharing a template.
        const std::string path = engine::format("skill{0}", ++_made);
        // With a growth of 0 and dmgRatioPower_b at 0, neither the skill's level nor the hero's
        // power changes the 10.
        const std::string direct =
            "pre_bullet: object/bullet/direct, dmgAmount_b: [10, 0], dmgRatioPower_b: 0";
        engine::resources().add_file(
            path + ".yaml", "extends: equip/base/skill\n" + engine::replace_all(options, "DIRECT", direct));
        return give(path, lv);
    }
    Object& used(const std::string& options) {
        Object& item = skill(options);
        item.send("useSkill");
        return item;
    }

    static std::vector<Object*> bullets() { return engine::find_all_with_tag("bullet"); }
    static void clear_bullets() {
        for (Object* shot : bullets()) shot->destroy();
    }
    /// Counts the bullets that `count` contacts of a shot set off.
    static size_t bullets_from_contact(int count) {
        clear_bullets();
        gameUtil::event_OnHit(me().object(), me().object(), count);
        return bullets().size();
    }
    void end_shot(Object& launcher, int frames = 3) {
        gameUtil::event_OnEndShot(launcher);
        player().step(frames);
    }
    static Object& stray_bullet(Vec2 at, Vec2 direction) {
        Object& stray = engine::instantiate(Template::load("marker"), at);
        stray.get<bullet>()->dir = direction;
        stray.set_tag("Finish");
        return stray;
    }

private:
    int _made = 0;
};

TEST_F(Skills, DamageScalesWhileChancesAdd) {
    // Level 6 is relative level 3 in the first act.
    auto& option =
        *skill(R"(equip_hit_dmg: {dmgAmount_b: [10, 0.2], affectPer_b: [0.2, 0.1], hitRange: [-1, 2],
                              pre_buff: object/buff/fire, buffPer_b: [0.9, 0.1], buff_turn_b: [2, 0.5], buffLv_b: 0})",
               6)
             .get<equip_skill>();
    // Chances add a step for each relative level above the first: 0.2 + 0.1 x 2 = 0.4, while 0.9 +
    // 0.1 x 2 is held at 1.
    EXPECT_FLOAT_EQ(option.affectPer(), 0.4f);
    EXPECT_EQ(option.buffPer(), 1);
    EXPECT_EQ(option.finalHitrange(), Vec2(1.5f, 2));
    // Damage multiplies, and by the full level: five steps above level 1 make 1 + 0.2 x 5 = 2. The
    // buff's turns multiply too, but by the relative level: 2 x (1 + 0.5 x 2) = 4.
    const dmg hit = option.dmg();
    EXPECT_EQ(hit.amount, 23);  // 10 x 2 + 10 x 0.03 x 10
    EXPECT_EQ(hit.buff->turn, 4);
    EXPECT_EQ(hit.buff->lv, 3);

    me().criticalChance = 1;
    EXPECT_TRUE(option.dmg().isCritical);
    option.dmgType = dmg::en_type::magical;
    EXPECT_FALSE(option.dmg().isCritical);
    option.bl_enemyHitCombo = true;
    EXPECT_EQ(option.dmg().amount, 0);
}

TEST_F(Skills, DescriptionsShowTheNumbersThatApply) {
    const auto plain = [](equip_option& option, const lvRange* range) {
        std::string text = option.updatedDesc(range);
        // Cuts one tag at a time, both brackets included: for brackets at 4 and 8 the count is 8 +
        // 1 - 4 = 5.
        for (size_t at; (at = text.find('<')) != std::string::npos;)
            text.erase(at, text.find('>', at) + 1 - at);
        return text;
    };
    auto& option =
        *skill(R"(equip_hit_bullet: {pre_bullet: marker, dmgAmount_b: [10, 0.5], dmgRatioPower_b: 0,
        bulletNum_b: [2, 1], affectPer_b: [0.3, 0], pre_buff: object/buff/stun, buffPer_b: [0.3, 0.1]})")
             .get<equip_skill>();
    // From level 2 to 4, damage goes from 10 x 1.5 = 15 to 10 x 2.5 = 25 and bullets from 2 x 2 =
    // 4 to 2 x 4 = 8. The buff's chance gains only 0.1, as these are relative levels 1 and 2.
    const lvRange range{2, 4, 0, 0};
    EXPECT_EQ(plain(option, nullptr),
              "[30%] Every bounce throws Arrow ×4 for (15 physical damage). (Up to 15 times.)\n"
              "30.0% chance of Stun (1-turn). Bosses: 10%.\nStun : cannot act.");
    EXPECT_EQ(plain(option, &range),
              "[30%] Every bounce throws Arrow ×[4 → 8] for ([15 → 25] physical damage). (Up to 15 times.)\n"
              "[30.0 → 40.0]% chance of Stun (1-turn). Bosses: 10%.\nStun : cannot act.");
}

TEST_F(Skills, AFanSpreadsEvenlyAboutTheAim) {
    const struct {
        int count;
        std::vector<int> angles;
    } cases[] = {{5, {0, 10, -10, 20, -20}}, {4, {5, -5, 15, -15}}, {1, {0}}, {0, {5, -5}}};
    // An odd count puts one bullet on the aim and pairs at steps of 10 degrees beside it; an even
    // count straddles the aim, starting at 5. A count of 0 still gives a pair. The order of the
    // bullets is compared as well.
    for (const auto& c : cases) {
        used(engine::format("equip_aim_multiBullet: {pre_bullet: marker, bulletNum_b: [{0}, 0]}", c.count));
        me().startShot({0, 1}, 0.7f);
        player().step(3);
        std::vector<int> angles;
        for (Object* shot : bullets()) {
            angles.push_back(engine::round_to_int(shot->get<bullet>()->angle()));
            EXPECT_EQ(shot->get<bullet>()->fuel, 0.7f);
        }
        EXPECT_EQ(angles, c.angles);
        EXPECT_EQ(me().position().xy(), Vec2()) << "the hero stays";
        wait_for_my_turn();
    }
}

TEST_F(Skills, ABulletsEndFiresOnlyWhatAcceptsIt) {
    Object& stray = stray_bullet({1, 1}, {1, 0});
    wear("windBlade");
    Object& refusing = used("equip_end_bullet: {pre_bullet: marker, bl_noneHeroCanLaunchSkill: false}");
    used("equip_end_bullet: {pre_bullet: marker}");
    used("equip_end_bullet: {pre_bullet: marker, bl_ownerMustHero: true}");
    end_shot(stray, 20);

    // The four items answer the stray's end with two bullets: the first where the stray was, the
    // second where the hero stands, at (0, 0).
    ASSERT_EQ(bullets().size(), 2u);
    EXPECT_EQ(bullets()[0]->position().xy(), Vec2(1, 1));
    EXPECT_EQ(bullets()[1]->position().xy(), Vec2());
    EXPECT_TRUE(refusing.get<equip_skill>()->bl_active) << "it waits for the hero's own shot";
}

TEST_F(Skills, GoesOnFromWhereAVanishedBulletWas) {
    Object& stray = stray_bullet({1, 1}, {1, 0});
    Object& item =
        used("equip_end_bullet: {pre_bullet: marker, hitTime: 0.1, shotNum_b: [2, 0], shotDelay: 0.1}");
    // Raised directly, because `end_shot` would step frames and the bullet has to be gone before
    // the next one. The later shot must then use the place and direction noted at the event.
    gameUtil::event_OnEndShot(stray);
    stray.destroy();
    EXPECT_TRUE(game::instance()->getIsSimulating());
    player().step(25);

    ASSERT_EQ(bullets().size(), 2u);
    EXPECT_EQ(bullets()[1]->position().xy(), Vec2(1, 1));
    EXPECT_EQ(bullets()[1]->get<bullet>()->dir, Vec2(1, 0));
    EXPECT_FALSE(item.get<equip_skill>()->bl_simulating);
}

TEST_F(Skills, TargetsAreTheMonstersInSight) {
    map::grid codes = open_floor();
    // This block stands between the hero at (11, 20) and the closest dummy, which therefore must
    // not be picked.
    codes[12][20] = map::BLOCKCODE_HARD;
    build_bare_floor(codes);
    enemy &hidden = add_dummy({13, 20}), &far = add_dummy({11, 25}), &middle = add_dummy({7, 20}),
          &near = add_dummy({11, 17});

    used("equip_end_auto_bullet: {DIRECT, hitRange: [2, 2], shotNum_b: [3, 0]}");
    pass_turn();
    // Of the dummies in sight, the one 3 cells off takes all three shots, 3 x 10 = 30. The next
    // skill strikes the two farther ones twice each and leaves this one as it was.
    const int nearest = harm(near);
    EXPECT_EQ(nearest, 30);

    used("equip_end_multiTarget_bullet: {DIRECT, hitRange: [2, 2], shotNum_b: [2, 0], maxTargetCount: 2}");
    pass_turn();
    EXPECT_EQ(std::vector({harm(hidden), harm(far), harm(middle), harm(near)}),
              std::vector({0, 20, 20, nearest}));
}

TEST_F(Skills, ASwingTurnsToTheNearestMonsterAndHitsItsZone) {
    enemy &near = add_dummy({13, 20}), &behindIt = add_dummy({14, 20}), &ahead = add_dummy({11, 23});
    // The shot goes along y, towards `ahead`, yet the swing turns along x to the dummy 2 cells
    // off, and its line also reaches the one behind. Two swings of 10 make 20 for each.
    used(R"(equip_end_areaAtk: {DIRECT, pre_detector: object/bullet/zone/line, hitRange: [2, 4],
                                autoTarget: true, shotNum_b: [2, 0]})");
    pass_turn();
    EXPECT_EQ(std::vector({harm(near), harm(behindIt), harm(ahead)}), std::vector({20, 20, 0}));
}

TEST_F(Skills, AnAreaWaitsATurnAndThenStrikesItsTurns) {
    enemy& monster = add_dummy({13, 20});
    used(R"(equip_end_aoe: {pre_aoe: object/bullet/hero/poisonCloud, dmgAmount_b: [10, 0], dmgRatioPower_b: 0,
                            areaCount_b: [1, 0], holdingTurn_b: [2, 0], hitRange: [3, 3]})");
    // Nothing in the turn that lays the area, 10 in each of its two holding turns, then no more.
    for (const int expected : {0, 10, 20, 20}) {
        pass_turn();
        EXPECT_EQ(harm(monster), expected);
    }
}

TEST_F(Skills, VolleysFallOnceATurnUnlessToldOtherwise) {
    for (const bool often : {false, true}) {
        clear_bullets();
        Object& item =
            skill(engine::format("equip_end_randomPosBullet: {pre_bullet: marker, bl_auto: true, "
                                 "bulletNum_b: [3, 0], tryAffactMultiEvent: {0}}",
                                 often ? "true" : "false"));
        // bl_auto lets it fire without a use. Two shot ends within one turn give a single volley
        // of 3, or two volleys with tryAffactMultiEvent; the end of the turn allows the next.
        end_shot(me().object());
        end_shot(me().object());
        EXPECT_EQ(bullets().size(), often ? 6u : 3u);
        gameUtil::event_OnEndTurn();
        end_shot(me().object());
        EXPECT_EQ(bullets().size(), often ? 9u : 6u);
        item.destroy();
    }
}

TEST_F(Skills, ContactsAreAnsweredUpToTheirLimit) {
    const struct {
        const char* kind;
        int limit, contact;
        size_t fired;
    } cases[] = {{"equip_hit_bullet", 15, 15, 1},
                 {"equip_hit_bullet", 15, 16, 0},
                 {"equip_hit_bullet", 0, 99, 1},
                 {"equip_hit_randomPosBullet", 2, 2, 1},
                 {"equip_hit_randomPosBullet", 0, 1, 0}};
    // A contact equal to the limit still fires and the one after it does not. A limit of 0 lets
    // equip_hit_bullet answer even contact 99, but silences equip_hit_randomPosBullet.
    for (const auto& c : cases) {
        Object& item = used(engine::format("{0}: {pre_bullet: marker, maxHitCount: {1}}", c.kind, c.limit));
        EXPECT_EQ(bullets_from_contact(c.contact), c.fired) << c.kind << ' ' << c.limit;
        gameUtil::event_OnEndTurn();
        EXPECT_EQ(bullets_from_contact(1), 0u) << "a use lasts one turn";
        item.destroy();
    }
}

TEST_F(Skills, AnAuraNeverOutlivesItsUse) {
    const int bare = me().object().child_count();
    Object& item = used("equip_hit_bullet: {pre_bullet: marker, pre_aura: ef/skill/aura/fire}");
    // A second use must not add a second aura: the hero has one child more than before, not two.
    item.send("useSkill");
    player().step();
    EXPECT_EQ(me().object().child_count(), bare + 1);
    gameUtil::event_OnEndTurn();  // as after a walk, which ends no shot
    player().step();
    EXPECT_EQ(me().object().child_count(), bare);
}

TEST_F(Skills, TheComboHealCountsHitsUpToItsLimit) {
    used("equip_hitCombo_heal: {healHpPer_b: [0.03, 0], healMpPer_b: [0.01, 0]}");
    me().setHp(10);
    me().set_mp(0);
    me().enemyHitCombo = 20;
    end_shot(me().object());
    EXPECT_EQ(me().hp(), 55);
    EXPECT_EQ(me().mp(), 12);
}

TEST_F(Skills, SecondWindLiftsAnAilmentAndKeepsTheNextOff) {
    give_buff("poison", 3);
    give("equip/skill/secondWind").send("useSkill");
    give_buff("slow", 3);
    // A single buff left means both that the poison is gone and that the slow was refused.
    ASSERT_EQ(me().ar_buff.size(), 1u);
    EXPECT_EQ(me().ar_buff[0]->code, "rb");
}

TEST_F(Skills, ARiposteWaitsForABlowThatHasAnAttacker) {
    enemy& monster = add_dummy({13, 20});
    used("equip_getHit_bullet: {DIRECT, bulletNum_b: [2, 0]}");
    map::instance()->checkEnemyVeil();
    // Neither of the first two events may spend the use: one has no attacker, the other passes 4
    // where 3 is still answered. The third fires 2 x 10, and the fourth finds nothing left.
    gameUtil::event_OnGetHit(me().object(), nullptr, 1);
    gameUtil::event_OnGetHit(me().object(), monster.object(), 4);
    EXPECT_EQ(harm(monster), 0);
    gameUtil::event_OnGetHit(me().object(), monster.object(), 3);
    gameUtil::event_OnGetHit(me().object(), monster.object(), 3);
    EXPECT_EQ(harm(monster), 20);
}

TEST_F(Skills, MovingSkillsStrikeFromTheShotsStartToItsEnd) {
    enemy& monster = add_dummy({13, 20});
    const char* kinds[] = {
        "equip_moving_areaAtk: {DIRECT, pre_detector: object/bullet/zone/ring, hitRange: [3, 3], "
        "shotDelayTime: 0.2}",
        "equip_moving_bullet: {pre_dmgObj: object/bullet/direct, dmgAmount_b: [10, 0], dmgRatioPower_b: 0, "
        "shotDelayTime: 0.2}"};
    for (const char* kind : kinds) {
        used(kind);
        gameUtil::event_OnStartShot(me().object());
        player().step(6);
        // The second kind meets a dummy that is already hurt, so harm counts from here. If the
        // stray's end stopped the strikes, fewer than two would land; if the hero's did not, the
        // 40 frames after it would add more.
        const int before = harm(monster);
        end_shot(stray_bullet({}, {0, 1}), 26);  // not the end of this shot
        end_shot(me().object(), 40);
        EXPECT_EQ(harm(monster) - before, 20) << kind;
    }
}

TEST_F(Skills, ARushPloughsThroughRocksForOneShot) {
    map::grid codes = open_floor();
    codes[11][22] = codes[11][23] = map::BLOCKCODE_ROCK;
    build_bare_floor(codes);
    used("equip_rush: {}");
    play_turn({0, 1}, 0.4f);
    EXPECT_GT(me().position().y, 1);
    EXPECT_FALSE(me().bl_rush_oneTime);
}

TEST_F(Skills, FarSightSpreadsPastWalls) {
    map::grid codes = open_floor();
    for (auto& column : codes) column[22] = map::BLOCKCODE_HARD;
    build_bare_floor(codes);
    used("equip_farSight: {}");
    EXPECT_FALSE(game::instance()->getIsSimulating());
    // The veil lifts outwards with time: 6 cells off is clear after 1.5 seconds, 12 cells off by
    // 4.5, and 15 cells off is still veiled then.
    player().wait_seconds(1.5f);
    EXPECT_FALSE(map::instance()->cellIsVeil(Cell{11, 26}));
    EXPECT_TRUE(map::instance()->cellIsVeil(Cell{11, 32}));
    player().wait_seconds(3);
    EXPECT_FALSE(map::instance()->cellIsVeil(Cell{11, 32}));
    EXPECT_TRUE(map::instance()->cellIsVeil(Cell{11, 35}));
}

TEST_F(Skills, AFormUsesItsSkillsEveryTurnUntilItEnds) {
    enemy& monster = add_dummy({13, 20});
    used("equip_form: {code_form: bear, turnDuration_b: [3, 0]}\nequip_end_auto_bullet: {DIRECT}");
    for (const int turn : {1, 2, 3, 4}) {
        pass_turn();
        // A single use strikes in each turn of the form. The third turn both strikes and ends it,
        // so the harm stays at 30 in the fourth.
        EXPECT_EQ(me().bl_formed(), turn < 3) << turn;
        EXPECT_EQ(harm(monster), 10 * std::min(turn, 3)) << turn;
    }
}

TEST_F(Skills, AnotherFormTakesTheFirstOnesPlace) {
    Object& wisp = give("equip/skill/wispForm");
    wisp.send("useSkill");
    EXPECT_TRUE(me().canPassEnemy);
    give("equip/skill/bearForm").send("useSkill");
    EXPECT_FALSE(me().canPassEnemy);
    // Options left armed would go on acting beside those of the second form.
    for (const equip_skill* option : wisp.get_all<equip_skill>()) EXPECT_FALSE(option->armed());
    EXPECT_TRUE(me().bl_formed());
}

TEST_F(Skills, OneGivenUpWhileItActsLeavesNothingBehind) {
    const int bare = me().object().child_count();
    const size_t scenery = engine::find_all_with_tag("mapObj").size();
    std::vector<Object*> items;
    const auto use = [&](const std::string& code) {
        items.push_back(&give("equip/skill/" + code));
        items.back()->send("useSkill");
    };
    use("bearForm");
    use("poisonCloud");
    pass_turn();
    use("cleave");
    // Makes sure that there is a form and an area to clear away, or the checks below would prove
    // nothing.
    ASSERT_TRUE(me().bl_formed());
    ASSERT_GT(engine::find_all_with_tag("mapObj").size(), scenery);

    for (Object* item : items) item->destroy();
    player().wait_seconds(3);
    EXPECT_FALSE(me().bl_formed());
    EXPECT_EQ(me().object().child_count(), bare);
    EXPECT_EQ(engine::find_all_with_tag("mapObj").size(), scenery);
}

TEST_F(Skills, ALowHealthBonusSwitchesAtItsShare) {
    engine::instantiate(Template::load("equip/setOption/dmgReduce6"), &*core::instance()->box_series);
    for (const int hp : {51, 50, 51}) {
        me().setHp(hp);
        pass_turn();
        EXPECT_EQ(me().getDmgMultiply, hp == 50 ? 0.5f : 1) << hp;
    }
}

TEST_F(Skills, WornGearLeftInMidSkillWorksInTheNextRun) {
    const Ref<equip_skill> aimed = wear("weapon1_bow1").get<equip_skill>();
    wear("weapon1_bow0");
    // A hit time of 100 holds this skill in mid-action while the run is left. It alone is told
    // that the shot ended; the other bow has begun one that never ends.
    aimed->hitTime = 100;
    gameUtil::event_OnStartShot(me().object());
    aimed->object().send("OnEndShot", shot_event{me().object()});
    ASSERT_TRUE(aimed->bl_simulating);

    game::instance()->exitToLobby();
    player().wait_until([] { return engine::app().scene_name() == "lobby"; }, "the lobby");
    test::enter_run(player());
    // `play_turn` waits for this to be false, so a skill still acting from the old run would hold
    // up the turns of the new one.
    EXPECT_FALSE(game::instance()->getIsSimulating());

    // With the aimed piece gone, harm from here on has to come from the other bow, which must wait
    // for a new shot.
    aimed->object().destroy();
    build_bare_floor(open_floor());
    enemy& monster = add_dummy({13, 20});
    player().wait_seconds(1);
    EXPECT_EQ(harm(monster), 0) << "the arrows of the old shot go on";
    pass_turn();
    EXPECT_GT(harm(monster), 0);
}

}  // namespace
