/*
 * Drops pickups onto a bare floor and drives the game by frames, seconds and turns to check what
 * each one gives, when it can be taken and what a save keeps of it. SetUp starts a new run for
 * each case, which then acts by a real shot or walk, or by sending an object its message directly.
 * The effects often land some frames later, so most checks follow a step or a wait. Cases that
 * repeat a drop sweep the floor between rounds, because lying counts whatever is still there.
 * saveAndContinue replaces the running game, so objects must be looked up again after it.
 */
#include "engine/draw/frame.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/widgets/image.h"
#include "equipment/equip.h"
#include "equipment/inventory.h"
#include "equipment/itemGenerator.h"
#include "run/gameUtil.h"
#include "run/pickups/item_barrel.h"
#include "run/pickups/item_chest.h"
#include "run/pickups/item_coin.h"
#include "support/run_fixture.h"
#include "ui/common/ui_manager.h"
#include "ui/quests/alarm.h"
#include "units/hero/hero.h"
#include "units/monsters/enemy.h"

namespace murko {
namespace {

/// Stands in for the screen, and notes the pictures that it is asked to unpack ahead.
struct AheadRenderer final : engine::Renderer {
    void render(const engine::Frame& /*frame*/) override {}
    void prepare_soon(const engine::Texture& texture) override { asked.push_back(&texture); }
    // In order and with repeats, so a case can tell both what was asked for first and whether
    // anything was asked for twice.
    std::vector<const engine::Texture*> asked;
};

class Pickups : public test::RunTest {
protected:
    // Three cells above the origin cell (11, 20), so at y = 0.75, in the way of a shot towards {0,
    // 1}.
    static constexpr Cell ahead{11, 23};
    // Six cells to the right of the origin, out of the way of shots along y.
    static constexpr Vec2 aside{1.5f, 0};

    void SetUp() override {
        start_run();
        map::grid codes = open_floor();
        codes[21][39] = map::BLOCKCODE_NONE;
        // The exit is three cells below the origin, at y = -0.75.
        codes[11][17] = map::BLOCKCODE_END;
        build_bare_floor(codes);
    }

    static hero& me() { return *hero::instance(); }
    static itemGenerator& loot() { return *itemGenerator::instance(); }
    static Object& put(const std::string& code) {
        return map::instance()->spawnItem(gameUtil::getItemPre(code), ahead);
    }
    static Object& dropGear(Vec2 at) { return map::instance()->dropWearItem(at, loot().makeDungeonItem()); }

    /// What lies on the floor, by the name of its template.
    static std::vector<Object*> lying(const std::string& name) {
        std::vector<Object*> found = map::instance()->box_item->children();
        // A destroyed item can still be among the children, so it is left out here and counts are
        // right straight after a use.
        std::erase_if(found,
                      [&](const Object* item) { return item->destroyed() || item->source().name() != name; });
        return found;
    }
    static void sweep() {
        for (const char* name : {"coin", "dia", "wear", "skillBook", "card"}) {
            // lying returns its own list, so destroying items does not disturb the loop.
            for (Object* item : lying(name)) item->destroy();
        }
    }

    void finishTurn() {
        // Lets the shot begin first. Without these steps the wait could find the hero still in
        // control from before it and end at once.
        player().step(2);
        player().wait_until([] { return me().canControl(); }, "the next turn");
    }
    void shoot(Vec2 direction) {
        me().startShot(direction, 0.4f);
        finishTurn();
    }
    void saveAndContinue() {
        game::instance()->save();
        test::restart_and_continue(player());
    }
};

TEST_F(Pickups, GoldLooksItsWorthAndIsPaidAfterTwoSecondsWithTheHerosBonus) {
    auto& coin = *put("coin").get<item_coin>();
    // Both sides of each limit: 20 still has the first sprite and 21 the second, 100 still the
    // second and 101 the third. Ending on 100 also fixes what the coin pays below.
    for (const auto& [amount, tier] : {std::pair{20, 0u}, {21, 1u}, {101, 2u}, {100, 1u}}) {
        coin.set_amount(amount);
        EXPECT_EQ(coin.object().get_below<engine::SpriteRenderer>()->sprite, coin.ar_spr[tier]) << amount;
    }
    put("dia");
    const int gems = core::instance()->dia();
    // Half as much again: the coin of 100 pays 150.
    me().moreCoin = 0.5f;

    player().wait_seconds(1.9f);
    EXPECT_EQ(game::instance()->coin(), 0);
    // The payment falls due while the hero is dead and is held back, not lost: it arrives within
    // two frames of the flag being cleared.
    me().set_bl_death(true);
    player().step(20);
    EXPECT_EQ(game::instance()->coin(), 0);
    me().set_bl_death(false);
    player().step(2);
    EXPECT_EQ(game::instance()->coin(), 150);
    EXPECT_EQ(core::instance()->dia(), gems + 1);
}

TEST_F(Pickups, AContinuedRunPaysEachCoinOnce) {
    gameUtil::spawnCoin(aside, 7);
    player().wait_seconds(2.2f);
    // Still unpaid when the run is saved. A total of 114 would mean that the first coin was paid
    // again, and 7 that this one was lost.
    gameUtil::spawnCoin(aside, 100);
    saveAndContinue();
    player().wait_seconds(2.2f);
    EXPECT_EQ(game::instance()->coin(), 107);
}

TEST_F(Pickups, OneInTheAirIsOutOfReachAndComesBackFromASaveWithItsOwnTag) {
    const Object& meat = gameUtil::spawnItem("meat", aside, 0.1f);
    player().step(2);
    EXPECT_EQ(meat.tag(), "none");
    player().wait_seconds(0.8f);
    EXPECT_EQ(meat.tag(), "item");

    gameUtil::spawnItem("card", aside, 0.1f);
    dropGear(aside);
    // Card and gear are saved soon after their drop, while the meat has already settled. All three
    // must come back as "item", not with the "none" of a falling one.
    player().step(10);
    saveAndContinue();
    for (const char* name : {"meat", "card", "wear"}) {
        ASSERT_EQ(lying(name).size(), 1u) << name;
        EXPECT_EQ(lying(name)[0]->tag(), "item") << name;
        EXPECT_TRUE(lying(name)[0]->child(0).active()) << name;
    }
}

TEST_F(Pickups, AHeartRestoresAShareOfHpAndMpUnlessTheHeroCannotHeal) {
    // A Ref turns false once its object is destroyed, which shows below that the potion was used
    // up.
    const Ref<Object> potion = put("potion_heal");
    me().maxHp = 100;
    me().maxMp = 50;
    me().setHp(10);
    me().set_mp(0);
    // A refused use leaves the potion in place and the hp at 10.
    me().bl_canGetHp = false;
    potion->send("use", me());
    player().step(2);
    EXPECT_EQ(potion->tag(), "none");
    EXPECT_EQ(me().hp(), 10);

    me().bl_canGetHp = true;
    potion->send("use", me());
    EXPECT_FALSE(potion);
    // A quarter of each maximum: 10 + 25 is 35 hp, and a quarter of 50 mp is 12.5, cut to 12.
    EXPECT_EQ(me().hp(), 35);
    EXPECT_EQ(me().mp(), 12);
}

TEST_F(Pickups, FoodHerbsBooksAndCardsEachDoTheirPart) {
    me().set_stemina(1);
    put("meat").send("use", me());
    EXPECT_EQ(me().stemina(), 9);
    put("lvHerb").send("use", me());
    EXPECT_EQ(me().lv, 2);
    put("skillBook").send("use", me());
    put("card").send("use", me());
    // The card is used before the book's pop-up is answered, and both must still be open two
    // frames later.
    player().step(2);
    EXPECT_TRUE(ui_manager::isOpen("skillup/pop"));
    EXPECT_TRUE(ui_manager::isOpen("selectCard/pop"));
    for (const char* name : {"meat", "lvHerb", "skillBook", "card"}) EXPECT_TRUE(lying(name).empty()) << name;
}

TEST_F(Pickups, GearStaysOnTheFloorUntilTheBagHasRoomAndThenLeavesTheRunsSave) {
    // Filled to its last slot, so that the first use has to leave the gear on the floor.
    Object& bag = *core::instance()->box_wear_inven;
    while (inventory::left_wear_inventory_slot_num() > 0) loot().makeRandomWeapon(&bag, 1, -1);
    Object& gear = dropGear(aside);
    // Moved into the line of the shot that picks it up later.
    gear.set_position(map::cellToPos(ahead));
    player().wait_seconds(1);
    gear.send("use", me());
    EXPECT_EQ(lying("wear").size(), 1u);

    bag.child(0).destroy();
    player().wait_seconds(1);
    shoot({0, 1});
    // The object itself changes its parent and is not copied, so the reference stays good until
    // the run is restarted.
    EXPECT_EQ(gear.parent(), &bag);
    EXPECT_EQ(alarm::getCount("ingameEquip"), 1);

    saveAndContinue();
    EXPECT_TRUE(lying("wear").empty());
    // The bag is full again after the restart and the floor is empty, so the piece was neither
    // lost nor doubled.
    EXPECT_EQ(inventory::left_wear_inventory_slot_num(), 0);
}

TEST_F(Pickups, ABarrelBreaksByShotOrDamageAndMayReleaseAnAlertMonster) {
    // With 0 as the first argument no monster comes out, with 1 there is one.
    put("barrel").get<item_barrel>()->setup(0, 1);
    shoot({0, 1});
    EXPECT_TRUE(lying("barrel").empty());
    EXPECT_EQ(map::instance()->box_enemy->child_count(), 0);

    Object& barrel = put("barrel");
    barrel.get<item_barrel>()->setup(1, 1);
    barrel.send("getDmg", dmg{});
    ASSERT_EQ(map::instance()->box_enemy->child_count(), 1);
    EXPECT_TRUE(map::instance()->box_enemy->child(0).get<enemy>()->alert());
}

TEST_F(Pickups, AChestGivesOneBookAndEitherGoldOrGems) {
    int opened = 0, withGems = 0, withGear = 0;
    item_chest::OnUse.add(me(), [&] { ++opened; });
    for (int i = 0; i < 40; ++i) {
        put("chest").send("use", me());
        // Enough for the contents to come out, but less than the two seconds after which a coin is
        // paid and gone.
        player().wait_seconds(1.8f);
        const size_t gems = lying("dia").size();
        EXPECT_EQ(lying("skillBook").size(), 1u);
        EXPECT_EQ(lying("coin").size(), gems ? 0u : 13u);
        EXPECT_TRUE(gems == 0 || (gems >= 4 && gems <= 6)) << gems;
        // This counts chests, however many gems each gave, while withGear adds up pieces.
        withGems += gems > 0;
        withGear += static_cast<int>(lying("wear").size());
        sweep();
    }
    EXPECT_EQ(opened, 40);
    // About one chest in five gives gems, and there is about one piece of gear for every two
    // chests. The draws are random, so 1 to 15 and 11 to 29 are accepted.
    EXPECT_NEAR(withGems, 8, 7);
    EXPECT_NEAR(withGear, 20, 9);
}

TEST_F(Pickups, ABossDropsTwoPiecesOfGearAndACardButForTheLastOne) {
    // Floor 15 has the last boss, who leaves no card. Gear and gold are the same on both floors.
    for (const auto& [floor, cards] : {std::pair{5, 1u}, {15, 0u}}) {
        game::set_offsetCurrentFloor(floor);
        loot().dropItemForBoss(aside);
        player().wait_seconds(2.6f);
        EXPECT_EQ(lying("wear").size(), 2u);
        EXPECT_EQ(lying("card").size(), cards);
        EXPECT_EQ(lying("coin").size(), 20u);
        sweep();
    }
}

// The piece shows in the frame after it is made, the level-up's offer with its passives on the hero's
// next turn.
TEST_F(Pickups, NewGearsIconAndTheLevelUpsPicturesAreUnpackedAsSoonAsTheyAreDue) {
    const auto screen = std::make_shared<AheadRenderer>();
    // Has to be in place before the gear is made, since the request comes within dropGear, before
    // any frame is stepped.
    engine::app().provide<engine::Renderer>(screen);
    const equip& gear = *dropGear(aside).get<equip>();
    ASSERT_EQ(screen->asked.size(), 1u);
    EXPECT_EQ(screen->asked[0], gear.uiSprite()->texture.get());
    // Enough for a level-up. No frame follows, so the pictures below must be asked for within this
    // call.
    me().set_exp(me().maxExp);
    const auto asked = [&](const engine::Texture* page) { return std::ranges::count(screen->asked, page); };
    EXPECT_EQ(asked(me().ar_passive.front().get<equip>()->uiSprite()->texture.get()), 1);
    const auto& rays = *ui_manager::getGbj("levelup/box/rays")->get<engine::Image>();
    EXPECT_EQ(asked(rays.sprite()->texture.get()), 1);
}

TEST_F(Pickups, LootThatIsStillFallingStopsWithTheRun) {
    loot().dropGold(aside, 1000, 200);
    // Leaves in the same frame as the drop, before the gold can have landed.
    game::instance()->exitToLobby();
    player().wait_until([] { return engine::app().scene_name() == "lobby"; }, "the lobby");
    // Gives a drop that was still pending the time to show up in the lobby.
    player().wait_seconds(1);
    EXPECT_EQ(engine::find_component<item_coin>(), nullptr);
}

TEST_F(Pickups, TheExitLetsAShotPassAndAnswersAWalk) {
    shoot({0, -1});
    // Stopping below -1 proves that the hero crossed the exit at -0.75. The walk then comes back
    // to that same cell.
    ASSERT_LT(me().position().y, -1);
    EXPECT_FALSE(ui_manager::isOpen("nextFloor"));

    me().startTargetMove(map::cellToPos({11, 17}));
    player().wait_until([] { return ui_manager::isOpen("nextFloor"); }, "the question", 5);
}

}  // namespace
}  // namespace murko
