/*
 * Shows small widget trees on a 720 by 1280 canvas, whose origin is its centre and whose y grows
 * upwards, and compares the rectangles they end in. Trees come from YAML and are then changed
 * through objects or widgets; frames() runs the layout where a change needs it, while some checks
 * read places before any frame on purpose. The tests go from anchors through line and grid layouts
 * to image patches, and compare trees placed by different routes, which must agree exactly.
 */
#include "engine/widgets/layout.h"

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "support/screen_fixture.h"

namespace engine {
namespace {

using Widgets = test::ScreenTest;

// A rectangle is its left, bottom, width and height. On a stretched axis the size is added to the
// anchored span: 720 - 40 = 680 for the bottom edge. A fill gives left, top, right and bottom
// margins, so 10, 20, 30, 40 leaves 680 by 1220 from (-350, -600), whatever the size or pivot.
TEST_F(Widgets, AnchorsPlaceThemInTheirParent) {
    const struct {
        const char* yaml;
        Rect place;
    } cases[] = {
        {"Widget: {size: [200, 80]}", {-100, -40, 200, 80}},
        {"Widget: {anchor: top, size: [200, 80]}, position: [10, -20]", {-90, 540, 200, 80}},
        {"Widget: {anchor: bottom_right, pivot: 0.5, size: 40}", {340, -660, 40, 40}},
        {"Widget: {anchor: bottom_edge, size: [-40, 90]}", {-340, -640, 680, 90}},
        {"Widget: {anchor: [0.5, 0, 1, 0.25], size: 0}", {0, -640, 360, 320}},
        {"Widget: {fill: [10, 20, 30, 40], size: 5}", {-350, -600, 680, 1220}},
        {"Widget: {fill: [10, 20, 30, 40], pivot: [0, 1]}", {-350, -600, 680, 1220}},
    };
    for (const auto& c : cases) {
        show(std::string("  plain: {children: {w: {") + c.yaml + "}}}");
        EXPECT_EQ(place("plain/w"), c.place) << c.yaml;
        // A copy must end where its original did, not be offset a second time.
        duplicate(at("plain/w"), &at("plain")).set_name("copy");
        frames();
        EXPECT_EQ(place("plain/copy"), c.place) << c.yaml;
        root->destroy();
    }
}

// A tree created in one go is placed from the top down; a widget added under one already placed finds its
// parent itself. Both must end in the same place, to the last bit, and a widget given another parent follows
// that one from then on.
TEST_F(Widgets, ATreeCreatedAtOnceEndsWhereOneBuiltPieceByPieceDoes) {
    // Parents stand before their children, because the first build spawns in this order. "plain"
    // has no Widget and therefore no place to check; "inner" measures its margins from "box",
    // straight through it: -340 + 10 = -330 and 20 + 40 = 60.
    const struct {
        const char* name;
        int parent;  ///< in this table; -1 for the canvas
        const char* fields;
        Rect place;
    } pieces[] = {
        {"box",
         -1,
         "Widget: {anchor: top_edge, size: [-40, 600], pivot: [0.5, 1]}, position: [0, -20]",
         {-340, 20, 680, 600}},
        {"plain", 0, "position: [0, 0]", {}},
        {"inner", 1, "Widget: {fill: [10, 20, 30, 40]}", {-330, 60, 640, 540}},
        {"cell",
         2,
         "Widget: {anchor: [0, 0, 0.5, 1], size: [-4, -8], pivot: 0}, position: [2, 4]",
         {-328, 64, 316, 532}},
        {"hidden", 2, "Widget: {anchor: right_edge, size: [50, -10]}, active: false", {260, 65, 50, 530}},
        {"side", 0, "Widget: {anchor: bottom_right, size: 30, pivot: 1}", {310, -10, 30, 30}},
    };
    const int count = static_cast<int>(std::size(pieces));
    const auto path = [&](int i) {
        std::string out = pieces[i].name;
        // Climbs to the top, putting each parent in front: the cell becomes
        // "box/plain/inner/cell".
        for (int up = pieces[i].parent; up >= 0; up = pieces[up].parent) out = pieces[up].name + ("/" + out);
        return out;
    };
    // Read before any frame, whose layout would place everything again. A widget spawned inactive is placed
    // once shown; one inactive in a new tree is placed with the tree.
    const auto placed = [&] {
        // Both builds must have it shown before reading, or the one spawned inactive would not be
        // placed yet.
        at("box/plain/inner/hidden").set_active(true);
        std::vector<Rect> rects;
        for (int i = 0; i < count; ++i) {
            if (!at(path(i)).get<Widget>()) continue;
            EXPECT_EQ(place(path(i)), pieces[i].place) << path(i);
            // Screen rectangles are kept as well, to compare the two builds with each other and
            // not just with the table.
            rects.push_back(root->get<Canvas>()->to_screen(at(path(i)), the<Widget>(path(i)).rect()));
        }
        return rects;
    };

    show("");
    for (int i = 0; i < count; ++i) {
        Object* parent = pieces[i].parent < 0 ? root.get() : &at(path(pieces[i].parent));
        spawn(std::string("{") + pieces[i].fields + "}", parent).set_name(pieces[i].name);
    }
    // Taken before the tree is destroyed, as the second build uses the same names and paths.
    const std::vector<Rect> piece_by_piece = placed();
    root->destroy();

    // Writes a piece with its descendants nested under "children", so that spawning piece 0
    // creates the whole tree in one call.
    const std::function<std::string(int)> body = [&](int i) {
        std::string children;
        for (int j = 0; j < count; ++j) {
            if (pieces[j].parent == i)
                children += (children.empty() ? "" : ", ") + (pieces[j].name + (": " + body(j)));
        }
        return "{" + std::string(pieces[i].fields) +
               (children.empty() ? "" : ", children: {" + children + "}") + "}";
    };
    show("");
    spawn(body(0), root.get()).set_name(pieces[0].name);
    EXPECT_EQ(placed(), piece_by_piece);

    // Moved under the corner, the cell follows the corner's bottom left as that grows from its top right, and
    // stretches by half the corner's growth across.
    at("box/plain/inner/cell").set_parent(&at("box/side"));
    frames();
    const Rect before = place("box/side/cell");
    // From 30 to 50, with its top right held by the pivot, the corner's bottom left moves by 20
    // both ways. The cell spans half its width and all its height, so it gains 10 and 20.
    the<Widget>("box/side").set_size({50, 50});
    frames();
    EXPECT_EQ(place("box/side/cell"),
              (Rect{before.x - 20, before.y - 20, before.width + 10, before.height + 20}));
}

// The scale of 1/128 puts the top edge at 640 / 128 = 5 in the world. With 1680 rows the half
// height becomes 840, so a bar 100 high starts at 740.
TEST_F(Widgets, ATallScreenKeepsTheWidthAndGainsHeight) {
    show("  top: {Widget: {anchor: top_edge, size: [0, 100]}}");
    EXPECT_FLOAT_EQ(at("top").position().y, 5);
    EXPECT_FLOAT_EQ(root->local_scale().x, 1.0f / 128);
    application->device().screen_size = {720, 1680};
    frames();
    EXPECT_EQ(place("top"), (Rect{-360, 740, 720, 100}));
}

TEST_F(Widgets, AMovedObjectKeepsItsNewDistanceFromTheAnchor) {
    show(R"(
  box:
    Widget: {size: 400}
    children:
      w: {Widget: {anchor: top, size: 20}, active: false}
      page: {Widget: {fill: 10}})");
    // Moved while inactive: once shown, the widget must take its offset from the new position
    // rather than go back to the old one. The box's top edge is at 200, so y = 150 becomes an
    // offset of -50.
    at("box/w").set_local_position({30, 150, 0});
    at("box/w").set_active(true);
    frames();
    EXPECT_EQ(the<Widget>("box/w").offset(), (Vec2{30, -50}));
    the<Widget>("box").set_height(600);
    // Read without a frame, as resizing a parent moves its children at once: the top edge is now
    // at 300, and 300 - 50 = 250.
    EXPECT_EQ(at("box/w").local_position(), Vec3(30, 250, 0));

    // Moves only the top right corner, to 200 - 50 = 150 and 300 - 166 = 134. The bottom left
    // keeps its margin of 10.
    the<Widget>("box/page").set_offset_max({-50, -166});
    EXPECT_EQ(place("box/page"), (Rect{-190, -290, 340, 424}));

    // A change of parent leaves it where it is on the screen, with its top centre still at (30,
    // 250).
    at("box/w").set_parent(root.get());
    frames();
    EXPECT_EQ(place("w"), (Rect{20, 230, 20, 20}));
}

// The column fits its height to 20 + 50 + 10 + 70 + 20 = 170, hanging from the top at 640. The
// loose child takes no slot and covers the list, padding included. In the row, two children share
// 260 - 20 = 240, so each is 120 wide, and the alignment overrides the anchor that y asked for.
TEST_F(Widgets, LinesNestFitTheirContentAndCloseGaps) {
    show(R"(
  list:
    Widget: {anchor: top, size: [300, 0]}
    ColumnLayout: {spacing: 10, padding: 20, stretch: true, fit: true}
    children:
      face: {Widget: {fill: 0, loose: true}}
      a: {Widget: {size: 50}}
      row:
        Widget: {size: 70}
        RowLayout: {spacing: 20, share: true, align: bottom}
        children: {x: {Widget: {size: 30}}, y: {Widget: {size: 40, anchor: top_left}}})");
    EXPECT_EQ(place("list/face"), (Rect{-150, 470, 300, 170}));
    EXPECT_EQ(place("list/a"), (Rect{-130, 570, 260, 50}));
    EXPECT_EQ(place("list/row/y"), (Rect{10, 490, 120, 40}));
    at("list/a").set_active(false);
    frames();
    // With the first child hidden, its slot and one spacing go too, and the row moves up to 640 -
    // 20 - 70 = 550.
    EXPECT_EQ(place("list/row/x"), (Rect{-130, 550, 120, 30}));
}

// Three cells and two gaps fill the width exactly, 3 * 100 + 2 * 20 = 340, so the fourth starts a
// second row. Hiding the first pulls it back to the end of the first row, unless the grid keeps
// gaps.
TEST_F(Widgets, AGridWrapsAndMayKeepHiddenCells) {
    show(R"(
  grid:
    Widget: {anchor: top, size: [340, 0]}
    GridLayout: {cell: [100, 50], spacing: [20, 10], fit: true}
    children:
      c$(i): {repeat: 4, Widget: {}})");
    EXPECT_EQ(place("grid/c3"), (Rect{-170, 530, 100, 50}));
    EXPECT_EQ(the<Widget>("grid").height(), 110);
    at("grid/c0").set_active(false);
    frames();
    EXPECT_EQ(place("grid/c3"), (Rect{70, 590, 100, 50}));
    the<GridLayout>("grid").keep_gaps = true;
    frames();
    EXPECT_EQ(place("grid/c3"), (Rect{-170, 530, 100, 50}));
}

TEST_F(Widgets, AFittedLabelWrapsAtTheWidthItsColumnGivesIt) {
    show(R"(
  list:
    Widget: {size: [150, 0]}
    ColumnLayout: {stretch: true, fit: true}
    children:
      tx: {Widget: {size: 900}, Label: {text: dungeon dungeon dungeon, size: 30, wrap: true, fit: height}})");
    // The stretched label is 150 wide, not 900, so each word gets its own line of 30 * 1.2 = 36.
    // Measured at its old width it would have been a single line.
    EXPECT_NEAR(the<Widget>("list").height(), 3 * 36, 10);
}

TEST_F(Widgets, ImagesKeepTheirCornersAndFillByArea) {
    show("  i: {Widget: {size: [200, 100], pivot: 0}, Image: {}}");
    auto& image = the<Image>("i");
    image.set_sprite(
        Asset<Sprite>(std::make_shared<Sprite>(Sprite{.size = {40, 40}, .borders = {10, 4, 10, 16}})));
    EXPECT_EQ(image.patches().count, 9u);
    // The first patch is the bottom left corner. Drawn at the border's own size, 10 by 16, it
    // takes 10 / 40 and 16 / 40 of the sprite.
    EXPECT_EQ(image.patches().items[0].corners[2], (Vec2{10, 16}));
    EXPECT_EQ(image.patches().items[0].shares[2], (Vec2{0.25f, 0.4f}));

    // The areas are shares of 200 * 100 = 20000. A fill above 1 counts as full, and one that is
    // not a number draws nothing, which leaves the last corner at zero.
    const struct {
        Image::Fill towards;
        float fill, area;
        Vec2 last_corner;
    } cases[] = {{Image::Fill::right, 0.25f, 5000, {50, 100}},
                 {Image::Fill::up, 0.5f, 10000, {200, 50}},
                 {Image::Fill::clockwise, 0.375f, 7500, {200, 0}},
                 {Image::Fill::anticlockwise, 0.75f, 15000, {200, 0}},
                 {Image::Fill::right, 7, 20000, {200, 100}},
                 {Image::Fill::right, NAN, 0, {}}};
    for (const auto& c : cases) {
        image.fill_towards = c.towards;
        image.set_fill(c.fill);
        float area = 0;
        Vec2 last;
        for (const auto& patch : image.patches()) {
            // Half the cross product of the diagonals is the area of a quad, even one cut at a
            // slant or with two corners in one place. For 50 by 100 that is (50 * 100 + 100 * 50)
            // / 2 = 5000.
            area +=
                std::abs(cross(patch.corners[2] - patch.corners[0], patch.corners[3] - patch.corners[1])) / 2;
            last = patch.corners[2];
        }
        EXPECT_NEAR(area, c.area, 1) << enum_name(c.towards);
        EXPECT_LT(distance(last, c.last_corner), 0.1f) << enum_name(c.towards);
    }
}

// A scene's tree placed before its load, whether the load takes it whole or copies it, is where one placed as
// it enters is, to the last bit: as the scene is loaded, before any layout, and on a taller screen after.
TEST_F(Widgets, AScenePlacedAheadIsWhereOnePlacedAsItEntersIs) {
    define("scene/screen", R"(
children:
  ui:
    Widget: {}
    Canvas: {camera: camera}
    children:
      camera: {Camera: {}, position: [0, 0, -1280]}
      box:
        Widget: {anchor: top_edge, size: [-40, 600], pivot: [0.5, 1]}
        position: [0, -20]
        children:
          plain:
            children:
              inner:
                Widget: {fill: [10, 20, 30, 40]}
                children:
                  cell: {Widget: {anchor: [0, 0, 0.5, 1], size: [-4, -8], pivot: 0}, position: [2, 4]}
                  hidden: {Widget: {anchor: right_edge, size: [50, -10]}, active: false}
          side: {Widget: {anchor: bottom_right, size: 30, pivot: 1}}
  bare:
    children:
      corner: {Widget: {anchor: top_right, size: 10}, position: [-5, -5]})");
    const char* const paths[] = {
        "ui/box",      "ui/box/plain/inner", "ui/box/plain/inner/cell", "ui/box/plain/inner/hidden",
        "ui/box/side", "bare/corner"};
    std::vector<Vec3> seen;
    const auto look = [&] {
        for (const char* path : paths) {
            const std::string_view whole(path);
            const size_t slash = whole.find('/');
            seen.push_back(
                find_named(whole.substr(0, slash))->find(whole.substr(slash + 1))->local_position());
        }
    };
    // Records the places as the load finishes, before a frame could lay anything out and hide a
    // difference.
    application->scene_loaded.add(*application, [&](const std::string&) { look(); });
    // Adds the places on the taller screen to those recorded at the load, then puts the screen
    // back and empties the list, so that each load starts alike.
    const auto shown = [&] {
        frames();
        find_named("ui")->find("box/plain/inner/hidden")->set_active(true);
        application->device().screen_size = {720, 1680};
        frames();
        look();
        application->device().screen_size = {720, 1280};
        return std::exchange(seen, {});
    };
    const auto placeAhead = [] { Widget::place_ahead(Template::load("scene/screen").prototype()); };
    // Loaded before the first call of placeAhead, so that the reference comes from a prototype not
    // yet placed.
    application->load_scene("screen");
    const std::vector<Vec3> asEntered = shown();
    const struct {
        const char* how;
        std::function<void()> load;
    } cases[] = {
        {"taken",
         [&] {
             // Prepares the scene to the end, so that the load can take the prepared tree. Placing
             // has to come between the two, when the tree exists but has not entered yet.
             while (!application->prepare_scene("screen", std::chrono::steady_clock::time_point::max())) {
             }
             placeAhead();
             application->load_scene("screen");
         }},
        {"copied",
         [&] {
             placeAhead();
             application->load_scene("screen");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        c.load();
        EXPECT_EQ(shown(), asEntered);
    }
}

}  // namespace
}  // namespace engine
