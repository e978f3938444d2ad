/*
 * Checks what is sent to be drawn: most tests spawn objects from YAML, let the Drawing system
 * compose a Frame, and examine its vertices, indices and draw calls. Others cover cameras,
 * batching, tile maps, particles and movies by their own results. Two helper components work
 * through values kept per app: TileGone writes down how tiles go, and HoldsPicture looks up in
 * which frame to ask for a held picture. A restart begins with fresh values, so a test has to fill
 * them after it.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "engine/draw/drawing.h"

#include "engine/content/type.h"
#include "engine/draw/camera.h"
#include "engine/draw/geometry.h"
#include "engine/draw/mesh.h"
#include "engine/draw/movie_player.h"
#include "engine/draw/particle_system.h"
#include "engine/draw/prepare_drawing.h"
#include "engine/engine.h"
#include "engine/scene/preparation.h"
#include "support/engine_fixture.h"
#include "support/sample_floor.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Notes each tile object's cell as it is switched off by its destruction, whether its map still held the
// cell then, and how many other tiles were still active.
PerApp<std::vector<std::string>> tiles_gone;
// Filled together with tiles_gone, so entries at the same index belong to the same tile.
PerApp<std::vector<int>> tiles_still_active;

class TileGone : public Component {
public:
    static void describe(Type<TileGone>& /*type*/) {}

private:
    void on_disable() override {
        // The position equals the cell just for a map at the origin with cells of size 1, as in
        // the test that uses this component.
        const Vec3 at = object().position();
        const Vec2i cell{static_cast<int>(at.x), static_cast<int>(at.y)};
        // Asks about the fixed cell {40, 60}, whichever tile is going. It is still held when
        // clear_tile removes another tile, but no longer once clear() switches its tiles off.
        const bool held = object().parent()->get<TileMap>()->has_tile({40, 60});
        tiles_gone->push_back(std::to_string(cell.x) + "," + std::to_string(cell.y) + (held ? " held" : ""));
        const auto siblings = object().parent()->children_view();
        tiles_still_active->push_back(static_cast<int>(std::ranges::count_if(
            siblings, [&](const Object* tile) { return tile != &object() && tile->active(); })));
    }
};
ENGINE_COMPONENT(TileGone);

// The frames in which to ask for the picture to be held, and when: "frame" in the frame's step, "gui" after
// its drawing, "before" between the frame before and this one.
PerApp<std::map<std::int64_t, std::string>> holds_asked;

// Acts when both the current frame and the step match an entry. The step "before" is never passed
// in here; the test makes that request itself between frames.
void ask_hold(const char* step) {
    const auto asked = holds_asked->find(time().frame);
    if (asked != holds_asked->end() && asked->second == step) app().hold_picture();
}

class HoldsPicture : public Component {
public:
    static void describe(Type<HoldsPicture>& /*type*/) {}

private:
    void on_frame() override { ask_hold("frame"); }
    void on_gui() override { ask_hold("gui"); }
};
ENGINE_COMPONENT(HoldsPicture);

/// Notes the frame of each picture that it is given.
class NotingRenderer final : public Renderer {
public:
    std::vector<std::int64_t> frames;

    void render(const Frame& /*frame*/) override { frames.push_back(time().frame); }
};

struct DrawingTest : test::EngineTest {
    // Adds the build's resource roots, since some tests draw a sprite from the resources,
    // sprite/fx/square.
    DrawingTest() : EngineTest({.resource_roots = build_settings().resource_roots()}) {}

    const Frame& compose() { return app().system<Drawing>().compose(); }
    // Composes a new frame at each call. With nothing drawn the result is minus infinity, so an
    // empty frame cannot pass for one that ends at 0.
    float reach_in_x() {
        float most = -INFINITY;
        for (const Vertex& vertex : compose().vertices) most = std::max(most, vertex.position.x);
        return most;
    }
};

TEST_F(DrawingTest, TemplatesShareShapesOnlyWhenTheyAreWrittenAlike) {
    // Each call spawns from a text of its own, so an equal result means that separate templates
    // share the model.
    const auto shapes_of = [&](const std::string& shapes) {
        return spawn("Mesh: {shapes: " + shapes + "}").get<Mesh>()->shapes;
    };
    const auto box = shapes_of("{box: 1}");
    EXPECT_TRUE(shapes_of("{box: 1}") == box);
    EXPECT_FALSE(shapes_of("{box: 2}") == box);
    EXPECT_FALSE(shapes_of("{cone: 1}") == box);
}

TEST_F(DrawingTest, PreparingATreeBakesEachOfItsModelsOnceAsAJobOfItsOwn) {
    application->set_spreads_work(true);
    Object& tree = spawn(
        "{Mesh: {shapes: {box: 3}}, children: {a: {Mesh: {shapes: {cone: 3}}}, "
        "b: {active: false, Mesh: {shapes: {box: 3}}}}}");
    const Asset<Geometry> box = tree.get<Mesh>()->shapes;
    const Asset<Geometry> cone = tree.find("a")->get<Mesh>()->shapes;
    // Five slices are expected: three to look through the tree, a and b, then one to bake the box
    // and one for the cone.
    Preparation& preparation = app().system<Preparation>();
    prepare_drawing(tree);
    // The tree is looked through first, an object in each slice that is already over.
    for (int object = 0; object < 3; ++object) {
        EXPECT_FALSE(box->is_baked());
        preparation.run_for(0);
    }
    EXPECT_FALSE(box->is_baked());
    EXPECT_FALSE(cone->is_baked());
    preparation.run_for(0);  // one job at least, and no more in a slice that is already over
    EXPECT_TRUE(box->is_baked());
    EXPECT_FALSE(cone->is_baked());
    preparation.run_for(0);
    EXPECT_TRUE(cone->is_baked());
    EXPECT_TRUE(preparation.done());  // the inactive child's box was the same model
}

TEST_F(DrawingTest, CamerasConvertBetweenWorldAndScreen) {
    // The numbers fit a screen of 540 by 960 with y upwards and z as the depth. Size 4 is half the
    // view's height, so a unit takes 480/4 = 120 pixels: 1 right and 2 down from the centre (270,
    // 480) is (390, 240). The viewport in the upper half has its centre at (270, 720) and 60
    // pixels a unit, giving (330, 780). With a 90 degree view, a depth of 4 shows 4 units up and
    // down, so 120 pixels a unit again.
    const struct {
        const char* yaml;
        Vec3 world, screen;
    } cases[] = {
        {"{position: [1, 0, -10], Camera: {size: 4}}", {2, -2, 0}, {390, 240, 10}},
        {"{position: [0, 0, -1], Camera: {size: 4, viewport: [0, 0.5, 1, 0.5]}}", {1, 1, 0}, {330, 780, 1}},
        {"{rotation: [0, 90, 0], Camera: {orthographic: false, field_of_view: 90}}",
         {4, 2, -1},
         {390, 720, 4}},
    };
    for (const auto& c : cases) {
        const Camera& camera = *spawn(c.yaml).get<Camera>();
        EXPECT_LT(distance(camera.world_to_screen(c.world), c.screen), 0.01f) << c.yaml;
        EXPECT_LT(distance(camera.screen_to_world(c.screen), c.world), 0.001f) << c.yaml;
        // Going along the ray as far as the world point lies from its origin must arrive at that
        // point, so this checks the direction and that distances along the ray are in world units.
        const Ray ray = camera.screen_ray(c.screen.xy());
        EXPECT_LT(distance(ray.at(distance(ray.origin, c.world)), c.world), 0.001f) << c.yaml;
    }
}

TEST_F(DrawingTest, AWholeFloorTakesAHandfulOfDrawCalls) {
    test::build_sample_floor();
    frames();
    // The lower bound keeps an empty or barely filled floor from meeting the limit on draw calls.
    EXPECT_GT(compose().indices.size(), 30000U);
    EXPECT_LE(compose().draw_calls(), 6);
}

TEST_F(DrawingTest, PiecesJoinAnEarlierBatchOnlyWhenNothingBetweenOverlapsThem) {
    const Texture picture("picture");
    const DrawState bar;
    const DrawState label{.texture = &picture};
    // Pieces are 10 wide. At 100 the second bar touches nothing drawn since the first, so it joins
    // that batch and the label does likewise: 2 calls. At 5 it overlaps the first label and must
    // be drawn over it, and the second label overlaps the second bar, so there are 4.
    for (const auto& [second_x, calls] : {std::pair{100, 2}, {5, 4}}) {
        Batcher batcher;
        batcher.begin_pass({});
        for (const int x : {0, second_x}) {
            for (const DrawState& state : {bar, label}) {
                batcher.begin_piece(state, {x, 0, 10, 10});
                batcher.polygon(4);
            }
        }
        batcher.end_pass();
        EXPECT_EQ(batcher.frame().draw_calls(), calls);
    }
}

TEST_F(DrawingTest, OnlyFacesInSightAreSent) {
    spawn("{position: [0, 0, -5], Camera: {layers: [0]}}");
    // Mirroring by a negative scale reverses the winding of the faces, and still the face towards
    // the camera must be the one kept: four vertices at z = -0.5. The three boxes after it are out
    // of view, on a layer the camera leaves out, and destroyed, so they add nothing.
    spawn("{scale: [-1, 1, 1], Mesh: {shapes: {box: 1}}}");
    spawn("{position: [9, 0], Mesh: {shapes: {box: 1}}}");
    spawn("{layer: 3, Mesh: {shapes: {box: 1}}}");
    spawn("Mesh: {shapes: {box: 1}}").destroy();
    ASSERT_EQ(compose().vertices.size(), 4U);
    EXPECT_EQ(compose().vertices[0].position.z, -0.5f);
}

// What the frame sends, to the bit.
std::string sent(const Frame& frame) {
    // Copies the bytes out, because compose() returns a reference and a later frame could
    // overwrite what it refers to.
    const auto bytes = [](const auto& items) {
        return std::string(reinterpret_cast<const char*>(items.data()), items.size() * sizeof(items[0]));
    };
    return bytes(frame.vertices) + bytes(frame.indices);
}

TEST_F(DrawingTest, AStillModelIsSentAgainAsItWasUntilWhatPlacesOrLightsItChanges) {
    // The shine depends on the side it is seen from and the lamp lies close by, so a change of
    // camera, lamp or ambient light has to show in the vertices as much as a change to the model.
    const std::string model = R"({position: [0.5, 0, 0], Mesh: {shapes: [{box: 1, shine: 1, color: "#a08468"},
        {sphere: 0.5, at: [0, 1, 0], emissive: 1}]}})";
    Object& camera = spawn("{position: [0, 0, -5], rotation: [-30, 0, 0], Camera: {}}");
    Object& lamp = spawn(R"({position: [0.6, 0.4, -1], Light: {color: "#ffb84a", range: 3}})");
    const struct {
        const char* change;
        std::function<void(Object& model)> apply;
    } cases[] = {
        {"moved",
         [](Object& model) {
             model.set_position({0.75f, 0, 0});
         }},
        {"flashed", [](Object& model) { model.get<Mesh>()->flash = Color::red; }},
        {"faded", [](Object& model) { model.get<Mesh>()->tint = Color::white.with_alpha(0.5f); }},
        {"in a new ambient light", [&](Object&) { app().system<Drawing>().ambient.sky = Color::red; }},
        {"seen from another side",
         [&](Object&) {
             camera.set_euler({-40, 10, 0});
         }},
        {"under a lamp moved",
         [&](Object&) {
             lamp.set_position({0.2f, 0.4f, -1});
         }},
    };
    for (const auto& c : cases) {
        Object* still = &spawn(model);
        const std::string first = sent(compose());
        compose();
        EXPECT_TRUE(sent(compose()) == first) << c.change;  // from what was kept
        c.apply(*still);
        const std::string changed = sent(compose());
        // Without this check, a change that had no effect on the frame would let the comparisons
        // that follow pass for nothing.
        EXPECT_FALSE(changed == first) << c.change;
        // And the frames after the change keep to it, from what is kept anew.
        for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(sent(compose()) == changed) << c.change;
        // A new copy in the changed state keeps nothing yet.
        still->destroy();
        // The old copy is destroyed first, as otherwise both would be in the frame. The new one
        // gives the reference: what was kept and renewed must equal what is worked out from the
        // beginning.
        still = &spawn(model);
        c.apply(*still);
        EXPECT_TRUE(sent(compose()) == changed) << c.change;
        still->destroy();
        // Camera, lamp and ambient light outlive the round, so they are put back for the next case
        // to start from the same scene.
        camera.set_euler({-30, 0, 0});
        lamp.set_position({0.6f, 0.4f, -1});
        app().system<Drawing>().ambient = {};
    }
}

TEST_F(DrawingTest, SeeThroughThingsGoByLayerThenOrderThenFromFarToNearThenAsEnabled) {
    spawn("{position: [0, 0, -10], Camera: {}}");
    // Spawned in this order; the red of each names it.
    const struct {
        char name;
        const char* layer;
        int order;
        float z;
    } things[] = {
        {'a', "effect", 0, 0},   {'b', "standard", 3, 5}, {'c', "standard", -2, 0},
        {'d', "standard", 3, 1}, {'e', "ground", 9, 0},   {'f', "standard", 3, 1},
    };
    // The name's character code becomes the red of the colour, 'a' being 61 in hexadecimal, so the
    // drawing order can be read back from the vertices as letters.
    for (const auto& thing : things) {
        char red[8];
        std::snprintf(red, sizeof red, "%02x", thing.name);
        spawn("{position: [0, 0, " + std::to_string(thing.z) +
              "], SpriteRenderer: {sprite: sprite/fx/square, color: \"#" + red + "0000\", sorting_layer: " +
              thing.layer + ", sorting_order: " + std::to_string(thing.order) + "}}");
    }
    std::string drawn;
    const Frame& frame = compose();
    // Each sprite gives four vertices, and red is the lowest byte of a vertex colour.
    for (size_t i = 0; i < frame.vertices.size(); i += 4)
        drawn += static_cast<char>(frame.vertices[i].color & 0xff);
    // Layer comes first: e on the ground despite its order 9, a on effect last. Within standard, c
    // has the lowest order, b at z = 5 is farther from the camera at -10 than d and f at 1, and d
    // was enabled before f.
    EXPECT_EQ(drawn, "ecbdfa");
}

TEST_F(DrawingTest, AHeldFrameDrawsNothingAndTheNextDraws) {
    // Frame 3 is left out when asked for in time. Asking in frame 4 as well does not hold a second
    // picture in a row, asking after the drawing affects neither that frame nor the next, and the
    // first frame has no earlier picture to keep.
    const struct {
        const char* when;
        std::map<std::int64_t, std::string> asked;
        std::vector<std::int64_t> drawn;
    } cases[] = {
        {"in its step", {{3, "frame"}}, {1, 2, 4, 5}},
        {"between frames", {{3, "before"}}, {1, 2, 4, 5}},
        {"in two frames in a row", {{3, "frame"}, {4, "frame"}}, {1, 2, 4, 5}},
        {"after its drawing", {{3, "gui"}}, {1, 2, 3, 4, 5}},
        {"in the first frame, with nothing drawn before", {{1, "frame"}}, {1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        // Every case needs a new app, since the frame numbers asked for count from 1. The renderer
        // and holds_asked belong to that app and are therefore set after the restart.
        restart({.resource_roots = build_settings().resource_roots()});
        const auto renderer = std::make_shared<NotingRenderer>();
        app().provide<Renderer>(renderer);
        spawn("{position: [0, 0, -5], Camera: {}}");
        spawn("{SpriteRenderer: {sprite: sprite/fx/square}, HoldsPicture: {}}");
        *holds_asked = c.asked;
        for (std::int64_t frame = 1; frame <= 5; ++frame) {
            // The request is made before frames() starts the frame, so it counts for the frame
            // about to run.
            if (const auto asked = c.asked.find(frame); asked != c.asked.end() && asked->second == "before")
                app().hold_picture();
            frames();
            const bool drawn = std::ranges::find(c.drawn, frame) != c.drawn.end();
            EXPECT_EQ(app().picture_held(), !drawn) << c.when << ", frame " << frame;
        }
        EXPECT_EQ(renderer->frames, c.drawn) << c.when;
    }
}

TEST_F(DrawingTest, SkinnedShapesFollowTheirBonesAndRestWithoutThem) {
    spawn("{position: [0, 0, -5], Camera: {}}");
    Object& model = spawn(R"(
SkinnedMesh: {shapes: {box: 1, bone: [0, 1]}, bones: [hip, neck]}
children: {hip: {}, neck: {position: [0, 1]}})");
    // Moves the bone 2 along x from its place at rest, which carries the box's edge from 0.5 to
    // 2.5. With a null in neck's place the edge is back at 0.5, although the neck object has not
    // moved back.
    model.find("neck")->set_position({2, 1, 0});
    EXPECT_FLOAT_EQ(reach_in_x(), 2.5f);
    model.get<SkinnedMesh>()->set_bones({model.find("hip"), nullptr});
    EXPECT_FLOAT_EQ(reach_in_x(), 0.5f);
}

TEST_F(DrawingTest, TilesCreateAndDestroyTheirObjects) {
    TileMap& map = *spawn("{position: [1, 0], TileMap: {}}").get<TileMap>();
    const Tile wall{.object = define("wall", "{}")};
    map.set_tile({2, -4}, wall);
    map.set_tile({0, 0}, wall);
    // These references turn false when their object is destroyed, so they are taken while both
    // tiles exist and show later which one has gone.
    const Ref<Object> first = map.object_at({2, -4});
    const Ref<Object> second = map.object_at({0, 0});
    // Cells are 0.25 wide here, so cell (2, -4) lies at (0.5, -1) from the map, which itself
    // stands at x = 1.
    EXPECT_EQ(first->position(), Vec3(1.5f, -1, 0));
    // Setting an empty Tile clears the cell and destroys its object, while the other tile stays.
    map.set_tile({2, -4}, {});
    EXPECT_FALSE(first || map.has_tile({2, -4}));
    EXPECT_TRUE(second);
    map.clear();
    EXPECT_FALSE(second || map.object_at({0, 0}));
}

TEST_F(DrawingTest, TileMapsKeepTheirCellsAsTheyGrowAndClearThemColumnByColumn) {
    TileMap& map = *spawn("TileMap: {cell_size: [1, 1]}").get<TileMap>();
    const Tile watched{.object = define("watched", "TileGone: {}")};
    // Each cell but the last lies past the cells before it, on one side or another.
    const Vec2i cells[] = {{0, 0}, {-20, 3}, {15, -30}, {-20, -30}, {15, 3}, {40, 60}, {2, -4}, {0, 1}};
    for (const Vec2i cell : cells) map.set_tile(cell, watched);
    for (const Vec2i cell : cells) {
        ASSERT_TRUE(map.object_at(cell)) << cell.x << "," << cell.y;
        EXPECT_EQ(map.object_at(cell)->position(), Vec3(to_vec2(cell), 0));
    }
    // These free cells lie right beside taken ones or just below the lowest row, where a wrong
    // offset after growing would find a neighbour's tile.
    for (const Vec2i empty : {Vec2i{1, 0}, Vec2i{-21, 3}, Vec2i{16, 3}, Vec2i{0, -31}, Vec2i{40, 59}})
        EXPECT_FALSE(map.has_tile(empty)) << empty.x << "," << empty.y;

    map.clear_tile({2, -4});
    map.set_tile({1, 1}, watched);  // takes the place that the cleared cell let go
    EXPECT_FALSE(map.has_tile({2, -4}));
    EXPECT_EQ(map.object_at({1, 1})->position(), Vec3(1, 1, 0));
    map.clear();
    // After the single tile, clear() goes by rising x and then rising y, whatever the order in
    // which the cells were set.
    EXPECT_THAT(*tiles_gone,
                ElementsAre("2,-4 held", "-20,-30", "-20,3", "0,0", "0,1", "1,1", "15,-30", "15,3", "40,60"));
    // A cleared map's tiles go as one, as the children of one object do: none is still active as the first
    // hears it.
    EXPECT_THAT(*tiles_still_active, ElementsAre(7, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(map.has_tile({0, 0}) || map.object_at({40, 60}));
    // A cleared map must take tiles again, here in a cell that was used before.
    map.set_tile({-20, 3}, watched);
    EXPECT_TRUE(map.object_at({-20, 3}));
}

// A map that lays a floor works out its place in the world once, and a template's turn in it once while
// they stay as they are; it must still place each tile to the bit where instantiating it at its cell would,
// whichever template came before and after the map or what holds it has moved.
TEST_F(DrawingTest, TilesArePlacedAsInstantiatingThemAtTheirCellsWouldPlaceThem) {
    Object& holder = spawn("{position: [0.5, -2, 0.25], rotation: [0, 0, 30], scale: [1.5, 1.5, 1]}");
    Object& floor =
        spawn("{position: [0.3, 0.7], rotation: [10, 0, -45], TileMap: {cell_size: [0.3, 0.2]}}", &holder);
    TileMap& map = *floor.get<TileMap>();
    const Template leaning = define("leaning", "{rotation: [0, 0, 15], scale: [1, 2, 1]}");
    const Template upright = define("upright", "{}");
    // Instantiates the template at the cell's place in the world under the same parent, then lets
    // the map place its own tile and compares the local values exactly, with no tolerance. The
    // scale must be the prototype's own, untouched by the scaled holder.
    const auto expect_placed = [&](Vec2i cell, const Template& tile) {
        const Quat rotation = floor.rotation() * tile.prototype().local_rotation();
        const Object& expected =
            instantiate(tile, floor.to_world(to_vec2(cell) * map.cell_size), rotation, &floor);
        map.set_tile(cell, {.object = tile});
        const Object& placed = *map.object_at(cell);
        EXPECT_EQ(placed.local_position(), expected.local_position()) << cell.x << "," << cell.y;
        EXPECT_EQ(placed.local_rotation(), expected.local_rotation()) << cell.x << "," << cell.y;
        EXPECT_EQ(placed.local_scale(), tile.prototype().local_scale());
    };
    // The same template twice, another, and the first again: a turn kept for one template must not
    // be used for the next.
    expect_placed({3, -7}, leaning);
    expect_placed({-11, 5}, leaning);
    expect_placed({-11, 6}, upright);
    expect_placed({-11, 7}, leaning);
    // From here on something moves before each tile but the last two share no state: first the
    // floor turns, then its holder moves, then the floor moves, then the holder turns. Moves of
    // the holder leave the floor's local values as they were, so the map has to notice them too.
    floor.set_local_euler({0, 0, 70});
    expect_placed({2, 2}, leaning);
    holder.set_position({-4, 9, 0});
    expect_placed({-6, 1}, leaning);
    floor.set_local_position({2, 0, 1});
    expect_placed({5, 5}, leaning);
    holder.set_euler({0, 0, -20});
    expect_placed({5, 6}, upright);
}

TEST_F(DrawingTest, ParticlesAreEmittedByTimeDistanceAndBursts) {
    // Sixty frames make one second, and a life of 9 keeps particles from dying meanwhile.
    // Fractions are dropped: 10.5 a second gives 10, and 21 over half a second gives 10 too. The
    // path is 59 steps of 0.1, or 5.9, which gives 5. The bursts give 3*2+1 = 7, the one at 1.5
    // not being due yet, and the loop of 0.3 starts at 0, 0.3, 0.6 and 0.9, for 4*2 = 8.
    const struct {
        std::string fields;
        int after_a_second;
    } cases[] = {
        {"rate_over_time: 10.5, duration: 2", 10},
        {"rate_over_time: 21, duration: 0.5", 10},
        {"rate_over_time: 21, delay: 0.5", 10},
        {"rate_over_distance: 1", 5},
        {"bursts: [{count: 3, cycles: 2}, {count: 1, time: 0.5}, {count: 9, time: 1.5}], duration: 2", 7},
        {"bursts: [{count: 2}], duration: 0.3, loop: true", 8},
        {"bursts: [{count: 2, cycles: 9, probability: 0}]", 0},
        {"rate_over_time: 50, play_on_enable: false", 0},
    };
    for (const auto& c : cases) {
        Object& effect = spawn("ParticleSystem: {life: 9, " + c.fields + "}");
        for (int i = 0; i < 60; ++i) {
            effect.set_position({0.1f * static_cast<float>(i), 0, 0});
            frames();
        }
        EXPECT_EQ(effect.get<ParticleSystem>()->particle_count(), c.after_a_second) << c.fields;
    }
    // The game's generator must still give the first value of seed 1, so running effects cannot
    // alter the game's own random results.
    EXPECT_EQ(rng().value(), Random(1).value()) << "effects drew from the game's generator";
}

TEST_F(DrawingTest, ChipsBounceLowerAndComeToRest) {
    // Dropped from 1 under a gravity of 2, it lands after 1 s at speed 2 and leaves at 1.
    for (const auto& [time, z] : {std::pair{0.5f, -0.75f}, {1.5f, -0.25f}, {9.0f, 0.0f}}) {
        EXPECT_NEAR(bouncing_height(-1, 0, 2, 0.5f, time), z, 1e-5f);
    }
}

TEST_F(DrawingTest, AMoviePlaysInRealTimeAndStopsAtItsLength) {
    define("logo", "{}");
    MoviePlayer& player = *spawn("MoviePlayer: {movie: logo, length: 1}").get<MoviePlayer>();
    // Stops game time, so the movie can advance by real time alone. The 10 frames before play() do
    // not count; the 30 after it make 0.5 s, and 60 more would make 1.5 but for the length of 1.
    time().scale = 0;
    frames(10);
    player.play();
    frames(30);
    EXPECT_NEAR(player.playback_position(), 0.5, 0.001);
    frames(60);
    EXPECT_EQ(player.playback_position(), 1);
    EXPECT_NE(player.object().find("logo"), nullptr);
}

}  // namespace
}  // namespace engine
