#include <algorithm>
#include <optional>
#include <set>

#include "engine/draw/camera.h"
#include "engine/draw/geometry.h"
#include "engine/draw/mesh.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/nav/nav_grid.h"
#include "engine/storage/storage.h"
#include "engine/text/world_text.h"
#include "equipment/itemGenerator.h"
#include "playtest/bot/hands.h"
#include "record/verse.h"
#include "run/events/incident.h"
#include "run/pickups/hole.h"
#include "support/floor_touches.h"
#include "support/hero_fixture.h"
#include "ui/common/ui_manager.h"
#include "ui/run/ui_incident.h"
#include "units/effects/ef_text.h"

namespace murko {
namespace {

using engine::format;

/// Taps on what the player sees of the things that a walk is for, on the floors that the game builds.
class TapReach : public test::HeroTest {
protected:
    static bool walked_onto(const Object& thing) {
        return thing.tag() == "item" || thing.get<hole>() || thing.get<incident>();
    }

    /// A spot this far from the thing, toward the camera or to a side, from which the hero can walk there.
    static std::optional<Vec2> approach(const Object& thing) {
        engine::NavGrid& grid = *engine::NavGrid::current();
        const Vec2 at = thing.position().xy();
        for (const float reach : {1.25f, 0.75f}) {
            for (const float turn : {0, 40, -40, 80, -80}) {
                const Vec2 spot = at + rotated(Vec2{0, -reach}, turn + heroCam::instance()->heading());
                const std::vector<Vec2> out = grid.find_path(at, spot), back = grid.find_path(spot, at);
                if (!out.empty() && distance(out.back(), spot) < 0.01f && !back.empty() &&
                    distance(back.back(), at) < 0.1f)
                    return spot;
            }
        }
        return std::nullopt;
    }

    static bool walkable_from_hero(Vec2 spot) {
        const std::vector<Vec2> way = engine::NavGrid::current()->find_path(me().position().xy(), spot);
        return !way.empty() && distance(way.back(), spot) < 0.01f;
    }

    /// Puts a meal and a piece of gear against walls that stand behind them as the camera sees it, a
    /// piece of gear in the open and a well, all where the hero can walk.
    static void lay_things() {
        const map& floor = *map::instance();
        const Vec2 behind = rotated(Vec2{0, 1}, heroCam::instance()->heading());
        std::vector<Vec2> nooks;
        for (size_t i = 0; i < floor.ar_wall.size(); ++i) {
            const Vec2 way = -normalized(to_vec2(floor.ar_wallDir[i]));  // toward the wall
            const Vec2 before = map::cellToPos(floor.ar_wall[i]) - way * 0.25f;
            if (dot(way, behind) > 0.7f && walkable_from_hero(before)) nooks.push_back(before + way * 0.06f);
        }
        ASSERT_GE(nooks.size(), 2u);
        gameUtil::spawnItem("meat", nooks.front(), 0.06f);
        map::instance()->dropWearItem(nooks.back(), itemGenerator::instance()->makeDungeonItem());
        std::vector<Vec2> open;
        const Cell home = map::posToCell(me().position().xy());
        for (int x = -6; x <= 6 && open.size() < 2; x += 3) {
            for (int y = -6; y <= 6 && open.size() < 2; y += 3) {
                const Vec2 spot = map::cellToPos(home + Cell{x, y});
                if ((x != 0 || y != 0) && verse::isValidCell(home + Cell{x, y}) && walkable_from_hero(spot))
                    open.push_back(spot);
            }
        }
        ASSERT_EQ(open.size(), 2u);
        map::instance()->dropWearItem(open[0], itemGenerator::instance()->makeDungeonItem());
        engine::instantiate(Template::load("object/incident/inci_well"), Vec3(open[1], 0), {},
                            map::instance()->box_item.get());
    }

    /// Walks from a spot nearby with one tap at the middle of what is drawn of it. The other things are
    /// taken away meanwhile, so that a walk past one of them does not stop there. None when rock walls it
    /// in, which a shot must break first.
    std::optional<bool> reached_by_a_tap(const Ref<Object>& thing, const std::string& what) {
        const std::optional<Vec2> spot = approach(*thing);
        if (!spot) return std::nullopt;
        std::vector<Ref<Object>> others;
        for (Object* other : map::instance()->box_item->children()) {
            if (other != thing.get() && other->active_self() && walked_onto(*other))
                others.emplace_back(*other);
        }
        for (const Ref<Object>& other : others) other->set_active(false);

        const bool exit = thing->get<hole>();
        incident* event = thing->get<incident>();
        me().object().set_position({*spot, 0});
        me().set_stemina(me().maxStemina);
        map::instance()->checkVeil_fromHero();
        player().step(3);
        tap_floor(playtest::drawn_middle(*thing));
        EXPECT_TRUE(me().bl_targetMove) << what;
        const ui_incident& dialog = *ui_incident::instance();
        // A pop-up holds the walk where it stands.
        const auto over = [&] {
            return !me().bl_targetMove || ui_manager::isOpen("incident/pop") ||
                   ui_manager::isOpen("nextFloor");
        };
        player().wait_until(over, "the walk");
        player().step(3);

        bool reached = false;
        if (exit) {
            reached = ui_manager::isOpen("nextFloor");
            ui_manager::close("nextFloor");
        } else if (event) {
            reached =
                ui_manager::isOpen("incident/pop") && dialog.current_incidentObject.get() == thing.get();
            event->close();
        } else {
            reached = !thing || thing->parent() != map::instance()->box_item.get();
        }
        for (const Ref<Object>& other : others) other->set_active(true);
        wait_for_my_turn();
        return reached;
    }

    void tap_floor(Vec2 pixels) { player().tap(player().touch_position(pixels)); }

    /// Every visible thing of a walk on the floor, by kind.
    std::set<std::string> try_every_thing(int floor) {
        std::set<std::string> kinds;
        std::vector<Ref<Object>> things;
        for (Object* thing : map::instance()->box_item->children()) {
            if (walked_onto(*thing)) things.emplace_back(*thing);
        }
        for (const Ref<Object>& thing : things) {
            if (!thing || !thing->active()) continue;  // gone meanwhile
            const auto* event = thing->get<incident>();
            const std::string what = thing->get<hole>() ? "exit"
                                     : event            ? event->incident_code
                                                        : thing->source().name();
            const std::optional<bool> reached = reached_by_a_tap(thing, what);
            if (!reached) continue;
            EXPECT_TRUE(*reached) << what << " on floor " << floor;
            kinds.insert(event && what != "camp" ? "event" : what);
        }
        return kinds;
    }

    void clear_monsters() {
        for (Object* monster : map::instance()->box_enemy->children()) monster->destroy();
        game::instance()->ar_turnUnit.resize(1);
        player().step(2);
    }
};

TEST_F(TapReach, ATapOnWhatIsDrawnOfTheExitACampAnEventOrAPickupGetsThereAtOnceInEveryAct) {
    for (const std::uint64_t act : {0U, 1U, 2U, 3U, 4U, 5U}) {
        SCOPED_TRACE(format("act {0}", act + 1));
        start_run({.world = 1 + static_cast<int>(act) / 3, .act = 1 + static_cast<int>(act) % 3},
                  {.seed = 1 + act});
        engine::prefs().set("noAds", 1);
        std::set<std::string> kinds;
        for (const int floor : {2, 4}) {
            game::instance()->moveToFloor(floor);
            player().step(5);
            test::wait_for_floor(player());
            clear_monsters();
            wait_for_my_turn();
            if (floor == 2) {
                lay_things();
                player().wait_seconds(1);  // for the drops to land
            }
            kinds.merge(try_every_thing(floor));
        }
        for (const char* kind : {"exit", "camp", "event", "meat", "wear", "heart"})
            EXPECT_TRUE(kinds.contains(kind)) << kind;
    }
}

TEST_F(TapReach, ARefusedWalkSaysWhyInTheMiddleOfTheScreenAtAnyZoom) {
    start_plain();
    heroCam& rig = *heroCam::instance();
    const float reference = rig.cam->size;
    --me().leftSkillUseCount;  // a skill forbids walking for the rest of the turn
    for (const float size : {reference, reference + 3}) {
        rig.zoomTo(size);
        rig.moveTo({2, 3});  // the player has looked away from the hero
        player().step(2);
        tap_floor(rig.cam->world_to_screen({1.5f, 3.5f, 0}).xy());
        const ef_text* words = engine::find_component<ef_text>();
        ASSERT_TRUE(words) << size;
        EXPECT_LT(distance(words->object().position().xy(), Vec2{2, 3}), 0.1f) << size;
        EXPECT_NEAR(words->tm_p->size / size, 2.3f * 0.85f / reference, 1e-3f) << size;
        EXPECT_EQ(me().position(), Vec3{});
        player().wait_seconds(3);
    }
}

}  // namespace
}  // namespace murko
