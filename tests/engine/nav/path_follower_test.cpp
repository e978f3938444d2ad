/*
 * Walks a follower through a small room by hand and checks where it stops and how far it went. The
 * fixture spawns the room with its NavGrid and then the walker; a test sets a destination, asks
 * for a path and calls step until the walker has had ample time. Doors and monsters are changed
 * between walks.
 */
#include "engine/nav/path_follower.h"

#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "support/engine_fixture.h"

namespace engine {
namespace {

class Odometer : public PathFollower {
public:
    float walked = 0;

private:
    void apply_step(Vec2 step) override {
        // Adds up each step's length, so a detour or a step back shows even when the end point is
        // right.
        walked += length(step);
        PathFollower::apply_step(step);
    }
};
ENGINE_COMPONENT(Odometer);

/// A room 7 cells by 5 with a wall across it at x = 0, and a door in the wall.
class Walks : public test::EngineTest {
protected:
    void walk_to(Vec2 destination) {
        walker.set_destination(destination);
        walker.search_path();
        walk_on();
    }
    // Asks for no new path, so what happens here rests on the path and destination the walker
    // already has. It must count as arrived even where it was stopped short.
    void walk_on() {
        for (int i = 0; i < 500; ++i) walker.step(2.5f);
        EXPECT_TRUE(walker.arrived());
    }

    Object& room = spawn(R"(
NavGrid: {cells: [7, 5], obstacles: [10, 16]}
children:
  north: {layer: 10, position: [0, 0.375], BoxCollider: {size: [0.25, 0.5]}}
  door: {layer: 10, BoxCollider: {size: 0.25}}
  south: {layer: 10, position: [0, -0.375], BoxCollider: {size: [0.25, 0.5]}}
  monster: {layer: 16, position: [0.75, -0.5], CircleCollider: {radius: 0.1}}
  coin: {layer: 11, position: [0.25, 0], CircleCollider: {radius: 0.1}}
)");
    Odometer& walker = spawn("position: [-0.75, 0, -0.5]").add<Odometer>();
};

TEST_F(Walks, MoveOnlyWhenSteppedAndAtFullSpeed) {
    walker.set_destination({-0.75f, 0.5f});
    walker.search_path();
    frames(3);
    EXPECT_EQ(walker.walked, 0);
    walker.step(2.5f);
    // 0.042 at speed 2.5 means 0.0168 seconds a step. The depth of -0.5 is kept.
    EXPECT_LT(distance(walker.position(), {-0.75f, 0.042f, -0.5f}), 1e-6f);

    // A teleport gives up the old walk, so the steps that follow leave the walker in place.
    walker.teleport({-0.5f, 0, 0});
    walk_on();
    EXPECT_EQ(walker.position(), Vec3(-0.5f, 0, 0));
}

TEST_F(Walks, StopAtAShutDoorAndGoOnWhenItOpens) {
    walk_to({0.7f, 0});
    // The door's face is at -0.125, and a clearance of 0.1 before it gives -0.225.
    EXPECT_NEAR(walker.position().x, -0.225f, 0.002f);

    room.find("door")->get<Collider>()->set_enabled(false);
    walk_on();
    EXPECT_NEAR(walker.position().x, 0.7f, 1e-5f);
    // From -0.75 to 0.7 is 1.45, so the wait at the door cost no extra way.
    EXPECT_NEAR(walker.walked, 1.45f, 1e-4f);
}

TEST_F(Walks, AreBarredByAMonsterOnlyWhereItStandsNow) {
    room.find("door")->destroy();
    room.find("monster")->set_position({});
    walk_to({0.5f, 0});
    EXPECT_LT(walker.position().x, -0.2f);

    room.find("monster")->set_position({0.75f, 0.5f, 0});
    walk_to({0.5f, 0});
    EXPECT_NEAR(walker.position().x, 0.5f, 1e-5f);
}

}  // namespace
}  // namespace engine
