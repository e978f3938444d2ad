#include "platform/gles/gles_renderer.h"
#include "platform/gles/gl_objects.h"

#include <gmock/gmock.h>
#include <unistd.h>
#include <zstd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include "engine/base/build_settings.h"
#include "engine/content/type.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/drawable.h"
#include "engine/draw/drawing.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/typefaces.h"
#include "platform/headless/offscreen_context.h"
#include "support/engine_fixture.h"

namespace platform {
namespace {

using namespace engine;

using Clock = std::chrono::steady_clock;
constexpr Clock::time_point at_once = Clock::time_point::max();

/// Stands in for a canvas: a blue panel, its children, then a white sheet clipped to the top right.
class Backboard : public Drawable {
    bool draws_descendants() const override { return true; }
    void draw(DrawList& list) override {
        list.quad({}, {}, {-4, -4}, {4, 4}, {}, Color::blue);
        for (Object* child : object().children_view()) list.nested(*child);
        list.push_clip({}, {0, 0}, {4, 4});
        list.quad({}, {}, {-5, -5}, {5, 5}, {}, Color::white);
        list.pop_clip();
    }
};
ENGINE_COMPONENT(Backboard);

/// The screen is 100 pixels square and shows -5 to 5 on both axes.
struct GlesRendererTest : test::EngineTest {
    GlesRendererTest()
        : EngineTest(
              {.resource_roots = build_settings().resource_roots(), .device = {.screen_size = {100, 100}}}) {}

    Object& add_camera(const std::string& more = "") {
        return spawn("{position: [0, 0, -10], Camera: {background: '#000000', layers: [0]}, " + more + "}");
    }
    void add_box(const std::string& place, const std::string& color, Object* parent = nullptr) {
        spawn("{" + place + ", Mesh: {shapes: {box: 2, emissive: 1, color: '" + color + "'}}}", parent);
    }
    void add_square(const std::string& place, const std::string& fields) {
        spawn("{" + place + ", SpriteRenderer: {sprite: sprite/fx/square, size: 2, " + fields + "}}");
    }
    void shoot(GlesRenderer::Smoothing smoothing = GlesRenderer::Smoothing::off, Vec2i origin = {}) {
        GlesRenderer renderer(smoothing);
        renderer.set_origin(origin);
        app().system<Drawing>().render(renderer);
        picture = context.read();
    }
    Color at(int x, int y) const { return picture.at(50 + x, 49 - y); }

    OffscreenContext context{{120, 100}};
    Picture picture;
};

TEST_F(GlesRendererTest, TextStandsUprightInItsColoursAndOutline) {
    add_camera();
    // An em is 80 pixels: the T is 57 high and centred, with strokes about 11 thick.
    spawn("WorldText: {text: '<color=#ff0000>T', size: 80, color: '#00ff00', outline_color: '#0000ff'}");
    shoot();
    EXPECT_EQ(at(15, 23), Color::red);
    EXPECT_EQ(at(0, -23), Color::red);
    EXPECT_EQ(at(10, -23), Color::blue);
    EXPECT_EQ(at(18, -23), Color::black);
}

TEST_F(GlesRendererTest, ModelsHideByDepthAndSpritesByOrder) {
    add_camera();
    add_box("position: [-3, 3, -1]", "#ff0000");
    add_box("position: [-3, 3, 1]", "#00ff00");
    add_square("position: [-3, 3]", "color: '#0000ff', sorting_layer: ingameUI");
    add_square("position: [0, 3, 1]", "color: '#ff0000', sorting_layer: fog");
    add_square("position: [0, 3]", "color: '#00ff00', sorting_order: 9");
    add_square("position: [3, 3]", "color: '#ff0000'");
    add_square("position: [3, 3]", "color: '#00ff00', additive: true");
    add_box("position: [0, -3, -1]", "#ff0000");
    add_square("position: [0, -3]", "color: '#0000ff', on_top: true");
    for (const auto smoothing : {GlesRenderer::Smoothing::off, GlesRenderer::Smoothing::on}) {
        shoot(smoothing, {20, 0});
        EXPECT_EQ(at(-10, 30), Color::red);
        EXPECT_EQ(at(20, 30), Color::red);
        EXPECT_EQ(at(50, 30), (Color{1, 1, 0}));
        EXPECT_EQ(at(20, -30), Color::blue);
        EXPECT_EQ(at(20, 0), Color::black);
    }
}

TEST_F(GlesRendererTest, APictureThatMadeRoomForOthersComesBack) {
    add_camera();
    GlesRenderer renderer(GlesRenderer::Smoothing::off);
    const auto show = [&](int page) {
        const std::string name = (page < 6 ? "intro" : "end") + std::to_string(page % 6 + 1);
        Object& object = spawn("SpriteRenderer: {size: 10, sprite: storycut/" + name + "}");
        app().system<Drawing>().render(renderer);
        object.destroy();
        return context.read().rgba;
    };
    const auto first = show(0);
    for (int page = 1; page < 12; ++page) EXPECT_TRUE(show(page) != first) << page;
    EXPECT_TRUE(show(0) == first);
}

TEST_F(GlesRendererTest, AFrameShowsOnlyItsOwnShapesAfterLargerAndSmallerFrames) {
    add_camera();
    GlesRenderer renderer(GlesRenderer::Smoothing::off);
    const auto shot = [&](GlesRenderer& with, int boxes) {
        std::vector<Object*> shown;
        for (int box = 0; box < boxes; ++box) {
            const std::string place = "position: [" + std::to_string(box % 4 * 2 - 3) + ", " +
                                      std::to_string(box / 4 * 2 - 3) + "]";
            shown.push_back(
                &spawn("{" + place + ", Mesh: {shapes: {box: 1, emissive: 1, color: '#ff0000'}}}"));
        }
        app().system<Drawing>().render(with);
        for (Object* object : shown) object->destroy();
        return context.read().rgba;
    };
    // Growing, shrinking, and growing again within what it grew to.
    const std::vector<int> counts{2, 16, 1, 9};
    std::vector<std::vector<std::uint8_t>> shots;
    for (const int boxes : counts) shots.push_back(shot(renderer, boxes));
    for (std::size_t i = 0; i < counts.size(); ++i) {
        GlesRenderer fresh(GlesRenderer::Smoothing::off);
        EXPECT_TRUE(shots[i] == shot(fresh, counts[i])) << counts[i] << " boxes";
    }
}

/// An opaque page of one level, 2048 pixels square, in stripes of 256 rows that repeat `colors` from the
/// top down: large enough that preparing it takes several slices.
std::shared_ptr<const Sprite> striped_page(const std::string& name,
                                           const std::vector<std::uint16_t>& colors) {
    constexpr int side = 2048, stripe = 256;
    std::vector<std::int32_t> header{side, side, 1, 1};
    std::vector<std::uint16_t> data(side * side);
    for (int row = 0; row < side; ++row)
        std::fill_n(data.begin() + row * side, side, colors[(row / stripe) % colors.size()]);
    std::vector<char> raw(header.size() * 4 + data.size() * 2);
    std::memcpy(raw.data(), header.data(), header.size() * 4);
    std::memcpy(raw.data() + header.size() * 4, data.data(), data.size() * 2);
    std::vector<char> packed(ZSTD_compressBound(raw.size()));
    packed.resize(ZSTD_compress(packed.data(), packed.size(), raw.data(), raw.size(), 1));
    const std::string file = testing::TempDir() + "murko_" + name + std::to_string(getpid()) + ".page";
    std::ofstream(file, std::ios::binary).write(packed.data(), static_cast<std::streamsize>(packed.size()));
    return std::make_shared<const Sprite>(
        Sprite{.texture = std::make_shared<Texture>(file), .size = {side, side}});
}

TEST_F(GlesRendererTest, APageShowsTheSameWhetherPreparedInSlicesOrDrawnAtOnce) {
    constexpr std::uint16_t red = 0xf800, green = 0x07e0, blue = 0x001f, white = 0xffff;
    const auto first = striped_page("first", {red, green, blue, white});
    const auto second = striped_page("second", {white, blue, green, red});
    add_camera();
    // The first fills the left half of the screen, the second the right.
    for (const auto& [sprite, x] : {std::pair{first, -2.5f}, std::pair{second, 2.5f}}) {
        Object& object = spawn("{position: [" + std::to_string(x) + ", 0], SpriteRenderer: {size: [5, 10]}}");
        object.get<SpriteRenderer>()->sprite = Asset<Sprite>(sprite);
    }
    const auto expect_stripes = [&](const std::string& how) {
        const Color order[] = {Color::red, Color::green, Color::blue, Color::white};
        for (int stripe = 0; stripe < 8; ++stripe) {
            const int y = 44 - stripe * 25 / 2;
            EXPECT_EQ(at(-25, y), order[stripe % 4]) << how << ", stripe " << stripe;
            EXPECT_EQ(at(25, y), order[3 - stripe % 4]) << how << ", stripe " << stripe;
        }
    };
    const auto draw = [&](GlesRenderer& renderer) {
        app().system<Drawing>().render(renderer);
        picture = context.read();
    };
    {
        GlesRenderer renderer(GlesRenderer::Smoothing::off);
        draw(renderer);
        expect_stripes("drawn at once");
    }
    {
        // Half made when the next is asked for, and half made when drawn.
        GlesRenderer renderer(GlesRenderer::Smoothing::off);
        renderer.prepare(*first->texture, Clock::now() + std::chrono::milliseconds(1));
        renderer.prepare(*second->texture, Clock::now() + std::chrono::milliseconds(1));
        draw(renderer);
        expect_stripes("drawn while prepared");
    }
    // In slices of a millisecond; and in slices that each leave no time, after one that left plenty, so
    // that each page's storage waits for the slice after.
    for (const auto slice : {std::chrono::microseconds(1000), std::chrono::microseconds(0)}) {
        GlesRenderer renderer(GlesRenderer::Smoothing::off);
        renderer.prepare(Texture(Texture::Format::color, 1, 1), Clock::now() + std::chrono::seconds(1));
        for (const auto& sprite : {first, second}) {
            while (!renderer.prepare(*sprite->texture, Clock::now() + slice)) {
            }
        }
        draw(renderer);
        expect_stripes("prepared in slices of " + std::to_string(slice.count()) + " us");
    }
    for (const auto& sprite : {first, second}) std::filesystem::remove(sprite->texture->file());
}

TEST_F(GlesRendererTest, APageCutShortAfterItsHeaderIsLoggedOnceAndDrawnBlack) {
    const auto page = striped_page("cut", {0xffff});
    std::filesystem::resize_file(page->texture->file(), 64);
    add_camera();
    spawn("SpriteRenderer: {size: 10}").get<SpriteRenderer>()->sprite = Asset<Sprite>(page);
    for (const bool ahead : {false, true}) {
        GlesRenderer renderer(GlesRenderer::Smoothing::off);
        if (ahead) renderer.prepare_soon(*page->texture);  // its fault is found on another thread
        for (int frame = 0; frame < 2; ++frame) EXPECT_NO_THROW(app().system<Drawing>().render(renderer));
        const std::vector<std::string> failures = take_failures();
        ASSERT_EQ(failures.size(), 1u) << "unpacked ahead " << ahead;
        EXPECT_THAT(failures[0], testing::HasSubstr("cannot load the picture " + page->texture->file()));
    }
    std::filesystem::remove(page->texture->file());
}

/// Six pictures of four bytes a pixel: five of them fill what preparing may take.
struct TextureCacheTest : testing::Test {
    TextureCacheTest() {
        for (int i = 0; i < 6; ++i)
            pictures.push_back(std::make_unique<Texture>(Texture::Format::color, 1024, 1024));
    }
    void prepare_first_five() {
        for (int i = 0; i < 5; ++i) {
            cache.prepare(*pictures[i], at_once);
            cache.end_frame();
        }
    }

    OffscreenContext context{{8, 8}};
    TextureCache cache;
    std::vector<std::unique_ptr<Texture>> pictures;
};

TEST_F(TextureCacheTest, WhatWasPreparedForAnEarlierLoadingScreenMakesRoomForTheNext) {
    prepare_first_five();
    EXPECT_TRUE(cache.prepare(*pictures[5], at_once));
    EXPECT_FALSE(cache.holds(*pictures[5])) << "made room with what is still to be shown";
    for (int frame = 0; frame < 600; ++frame) cache.end_frame();
    cache.prepare(*pictures[5], at_once);
    EXPECT_TRUE(cache.holds(*pictures[5]));
    EXPECT_FALSE(cache.holds(*pictures[0]));
    EXPECT_TRUE(cache.holds(*pictures[1]));
}

TEST_F(TextureCacheTest, AGlyphPageTakesTheRoomThatPreparingLeavesOnceItsShareIsFull) {
    // A page of glyphs, a byte a pixel, fits in what is kept; a picture of the game's own pixels that would
    // not is refused like one from a file.
    prepare_first_five();
    const Texture glyphs(Texture::Format::distance, 1024, 1024);
    EXPECT_TRUE(cache.prepare(glyphs, at_once));
    EXPECT_TRUE(cache.holds(glyphs));
    EXPECT_TRUE(cache.prepare(*pictures[5], at_once));
    EXPECT_FALSE(cache.holds(*pictures[5]));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(cache.holds(*pictures[i])) << i;
}

TEST(TextureCache, OverTheBudgetWhatEarlierScreensDrewGoesFirstThenWhatWasOnlyPreparedTheLastFirst) {
    OffscreenContext context{{8, 8}};
    // Four bytes a pixel: four are held, then two drawn come to 24 MiB, two more than are kept. With an
    // earlier screen, the first was drawn there, long before.
    for (const bool earlier_screen : {false, true}) {
        TextureCache cache;
        std::vector<std::unique_ptr<Texture>> pictures;
        for (int i = 0; i < 6; ++i)
            pictures.push_back(std::make_unique<Texture>(Texture::Format::color, 1024, 1024));
        if (earlier_screen) {
            cache.bind(*pictures[0]);
            for (int frame = 0; frame < 400; ++frame) cache.end_frame();
        }
        for (int i = earlier_screen ? 1 : 0; i < 4; ++i) {
            cache.prepare(*pictures[i], at_once);
            cache.end_frame();
        }
        for (int i = 4; i < 6; ++i) {
            cache.bind(*pictures[i]);
            cache.end_frame();
        }
        const int dropped = earlier_screen ? 0 : 3;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(cache.holds(*pictures[i]), i != dropped)
                << "earlier screen " << earlier_screen << ", " << i;
    }
}

TEST_F(TextureCacheTest, WhatTheNextScreenAsksForAgainStaysAndWhatItDoesNotMakesRoom) {
    // For a screen that then shows for a second and draws none of them.
    prepare_first_five();
    for (int frame = 0; frame < 60; ++frame) cache.end_frame();
    cache.prepare(*pictures[0], at_once);
    cache.end_frame();
    EXPECT_TRUE(cache.prepare(*pictures[5], at_once));
    EXPECT_TRUE(cache.holds(*pictures[5]));
    EXPECT_TRUE(cache.holds(*pictures[0]));
    EXPECT_FALSE(cache.holds(*pictures[1]));
    EXPECT_TRUE(cache.holds(*pictures[2]));
}

TEST_F(TextureCacheTest, APictureNoLongerDrawnMakesRoomThoughAnOlderOneIsStillToBeShown) {
    // The first is prepared for a screen to come, the next four drawn by one that has gone, a frame each.
    cache.prepare(*pictures[0], at_once);
    cache.end_frame();
    for (int i = 1; i < 5; ++i) {
        cache.bind(*pictures[i]);
        cache.end_frame();
    }
    cache.end_frame();
    EXPECT_TRUE(cache.prepare(*pictures[5], at_once));
    EXPECT_TRUE(cache.holds(*pictures[5])) << "refused while the oldest was kept";
    EXPECT_TRUE(cache.holds(*pictures[0]));
    EXPECT_FALSE(cache.holds(*pictures[1]));
    EXPECT_TRUE(cache.holds(*pictures[2]));
}

TEST(TextureCache, APageWhoseStorageWouldOverrunItsSliceWaitsOnceForTheNext) {
    OffscreenContext context{{8, 8}};
    // Eight MiB, whose storage is first guessed at 8 ms: longer than what is left late in these slices.
    const auto late = striped_page("late", {0xffff});
    const auto early = striped_page("early", {0xffff});
    TextureCache cache;
    const Texture small(Texture::Format::color, 1, 1);
    const auto slice = std::chrono::milliseconds(20);
    cache.prepare(small, Clock::now() + slice);
    EXPECT_FALSE(cache.prepare(*late->texture, Clock::now() + slice / 4)) << "late in its slice";
    EXPECT_FALSE(cache.holds(*late->texture));
    cache.prepare(*late->texture, Clock::now() + slice / 4);
    EXPECT_TRUE(cache.holds(*late->texture)) << "waited once already";
    while (!cache.prepare(*late->texture, Clock::now() + slice)) {
    }
    // Given as long as any call, however long the machine holds the thread up meanwhile.
    cache.prepare(*early->texture, Clock::now() + std::chrono::seconds(10));
    EXPECT_TRUE(cache.holds(*early->texture)) << "at the start of a slice a page does not wait";
    for (const auto& page : {late, early}) std::filesystem::remove(page->texture->file());
}

TEST(TextureCache, APageWhoseStorageNoSliceOfItsScreenHoldsGoesAheadWithoutWaiting) {
    OffscreenContext context{{8, 8}};
    // Storage guessed at 8 ms, longer than this screen's slices of 5 ms: late in one, or at the start of one
    // after an earlier screen's slices of 20 ms.
    const auto page = striped_page("long", {0xffff});
    const Texture small(Texture::Format::color, 1, 1);
    const auto slice = std::chrono::milliseconds(5);
    for (const bool earlier_screen : {false, true}) {
        TextureCache cache;
        if (earlier_screen) {
            cache.prepare(small, Clock::now() + std::chrono::milliseconds(20));
            for (int frame = 0; frame < 31; ++frame) cache.end_frame();
            cache.prepare(*page->texture, Clock::now() + slice);
        } else {
            // Late, with time enough left for its opening whatever holds the thread up.
            cache.prepare(small, Clock::now() + slice);
            cache.prepare(*page->texture, Clock::now() + slice * 4 / 5);
        }
        EXPECT_TRUE(cache.holds(*page->texture)) << "earlier screen " << earlier_screen;
    }
    std::filesystem::remove(page->texture->file());
}

TEST(TextureCache, EachBandThatALateCallHasNoRoomForWaitsForTheNextCallButNeverTwiceInARow) {
    OffscreenContext context{{8, 8}};
    const auto page = striped_page("bands", {0xffff});  // one level of 64 bands of 32 rows
    TextureCache cache;
    const Texture small(Texture::Format::color, 1, 1);
    // Slices as long as that make no band too long to wait for, however long the machine holds one up.
    cache.prepare(small, Clock::now() + std::chrono::seconds(10));
    // Every call comes after its slice's end: the opening waits, then the storage may not, and sends the
    // first band; each band after it waits for a call and is sent by the next.
    const auto late = [&] {
        return cache.prepare(*page->texture, Clock::now() - std::chrono::milliseconds(1));
    };
    EXPECT_FALSE(late());
    EXPECT_FALSE(cache.holds(*page->texture));
    EXPECT_FALSE(late());
    EXPECT_TRUE(cache.holds(*page->texture)) << "its storage waited right after its opening";
    int calls = 2;
    while (!late()) ASSERT_LT(++calls, 1000);
    EXPECT_EQ(calls + 1, 2 + 63 * 2);
    std::filesystem::remove(page->texture->file());
}

/// What the driver holds for the texture bound last, in the texture's own layout.
std::vector<std::uint8_t> read_bound(const Texture& texture) {
    GLint name = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, static_cast<GLuint>(name), 0);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(texture.width()) * texture.height() * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, texture.width(), texture.height(), GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer);
    if (texture.format() == Texture::Format::color) return rgba;
    std::vector<std::uint8_t> red(rgba.size() / 4);
    for (std::size_t pixel = 0; pixel < red.size(); ++pixel) red[pixel] = rgba[pixel * 4];
    return red;
}

TEST(TextureCache, APageUnpackedAheadIsDrawnFromMemoryAsItsFileWouldShow) {
    OffscreenContext context{{8, 8}};
    constexpr std::uint16_t red = 0xf800, blue = 0x001f;
    const auto page = striped_page("ahead", {red, blue});
    TextureCache cache;
    cache.unpack_ahead(*page->texture);
    for (int waited = 0; waited < 500 && !cache.unpacked(*page->texture); ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(cache.unpacked(*page->texture));
    // The frame that draws it reads no file.
    std::filesystem::remove(page->texture->file());
    cache.bind(*page->texture);
    EXPECT_FALSE(cache.unpacked(*page->texture));
    const std::vector<std::uint8_t> rgba = read_bound(Texture(Texture::Format::color, 2048, 2048));
    // Stripes of 256 rows, in the order of the file's rows.
    for (const auto& [row, color] : {std::pair{0, red}, std::pair{255, red}, std::pair{256, blue},
                                     std::pair{1791, red}, std::pair{2047, blue}}) {
        const std::uint8_t* pixel = &rgba[static_cast<std::size_t>(row) * 2048 * 4 + 1000 * 4];
        EXPECT_EQ(pixel[0], color == red ? 255 : 0) << "row " << row;
        EXPECT_EQ(pixel[2], color == blue ? 255 : 0) << "row " << row;
    }
}

TEST(TextureCache, AHeldPageAskedForSoonIsNotWhatMakesRoomBeforeItsFrame) {
    // Pages of 8 MiB: two are held, a third is more than is kept, and the one drawn longest ago goes.
    OffscreenContext context{{8, 8}};
    const auto first = striped_page("soon_first", {0xf800}), second = striped_page("soon_second", {0x07e0}),
               third = striped_page("soon_third", {0x001f});
    TextureCache cache;
    cache.bind(*first->texture);
    cache.end_frame();
    cache.bind(*second->texture);
    cache.end_frame();
    cache.unpack_ahead(*first->texture);  // play is about to show it again
    cache.end_frame();
    cache.bind(*third->texture);
    cache.end_frame();
    EXPECT_TRUE(cache.holds(*first->texture));
    EXPECT_FALSE(cache.holds(*second->texture));
    EXPECT_TRUE(cache.holds(*third->texture));
    EXPECT_FALSE(cache.unpacked(*first->texture)) << "unpacked again though held";
}

TEST(TextureCache, GlyphsAddedOverSeveralFramesLeaveThePageAsOneWholeUploadWould) {
    OffscreenContext context{{8, 8}};
    text::Typefaces faces;
    text::GlyphAtlas atlas;
    TextureCache cache;
    // About 25 glyphs fill a shelf of the page, so the second frame begins another. Each frame binds the
    // page, as drawing a label does.
    const Texture* page = nullptr;
    std::uint32_t glyph = 36;
    for (const int added : {3, 30, 1}) {
        for (const std::uint32_t last = glyph + added; glyph < last; ++glyph)
            page = atlas.entry(faces, text::FaceId::latin, glyph).page;
        ASSERT_NE(page, nullptr);
        cache.bind(*page);
    }
    EXPECT_TRUE(read_bound(*page) == page->pixels());
}

TEST(TextureCache, PixelsChangedInPartsShowAsTheyAreAfterEveryFrame) {
    OffscreenContext context{{8, 8}};
    using Area = Texture::Area;
    const struct {
        const char* name;
        std::vector<std::vector<Area>> frames;  ///< an empty area stands for an edit of the whole picture
    } cases[] = {
        {"a part in each of two frames", {{{3, 5, 10, 4}}, {{20, 40, 7, 30}}}},
        {"cleared in between", {{{3, 5, 10, 4}}, {{}, {0, 60, 64, 4}}, {{30, 2, 5, 5}}}},
        // The first of the second frame's lies apart from the rest, where it would be lost if the older
        // were merged wrongly.
        {"more parts than are kept apart",
         {{{0, 0, 1, 1}},
          {{30, 26, 3, 3},
           {5, 9, 3, 3},
           {9, 1, 1, 1},
           {4, 4, 4, 4},
           {12, 0, 2, 8},
           {3, 3, 3, 3},
           {7, 2, 2, 2},
           {0, 20, 8, 1},
           {11, 11, 1, 1},
           {2, 14, 2, 2}}}},
        {"spread over most of the picture", {{{0, 0, 8, 8}}, {{0, 0, 4, 4}, {56, 56, 8, 8}}}},
        {"over the edges", {{{0, 0, 8, 8}}, {{60, 62, 10, 10}}, {{-3, -2, 5, 5}}}},
    };
    for (const auto format : {Texture::Format::distance, Texture::Format::color}) {
        for (const auto& c : cases) {
            Texture texture(format, 64, 64);
            const int bytes_per_pixel = format == Texture::Format::color ? 4 : 1;
            // One follows every frame, the other sees only the last.
            TextureCache every_frame, last_frame;
            std::uint8_t value = 0;
            for (const auto& edits : c.frames) {
                for (const Area& area : edits) {
                    const bool whole = area == Area{};
                    std::uint8_t* pixels = whole ? texture.edit_pixels() : texture.edit_pixels(area);
                    if (whole) std::fill_n(pixels, texture.pixels().size(), 0);
                    for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, 64); ++y) {
                        for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, 64); ++x) {
                            for (int byte = 0; byte < bytes_per_pixel; ++byte)
                                pixels[(y * 64 + x) * bytes_per_pixel + byte] = ++value;
                        }
                    }
                }
                every_frame.bind(texture);
                every_frame.end_frame();
            }
            EXPECT_TRUE(read_bound(texture) == texture.pixels()) << c.name;
            last_frame.bind(texture);
            EXPECT_TRUE(read_bound(texture) == texture.pixels()) << c.name << ", seen once";
        }
    }
}

TEST_F(GlesRendererTest, ACanvasDrawsItsModelsInOrderWithDepthOfTheirOwn) {
    add_camera();
    add_box("position: [-1, -1, -5]", "#ffff00");
    Object& board = Object::create("board");
    board.add<Backboard>();
    add_box("position: [0, 0, -1]", "#ff0000", &board);
    add_box("position: [0, 0, 2]", "#00ff00", &board);
    shoot();
    EXPECT_EQ(at(-5, -5), Color::red);
    EXPECT_EQ(at(-15, -15), Color::blue);
    EXPECT_EQ(at(5, 5), Color::white);
    EXPECT_EQ(at(45, 45), Color::black);
}

TEST_F(GlesRendererTest, PixelationCoarsensOnlyItsOwnCamera) {
    add_camera("Pixelation: {size: 256}");  // 20 pixels on this screen
    spawn("{position: [0, 0, -10], Camera: {depth: 1, clear: depth, layers: [5]}}");
    add_box("position: [0.5, 0.5]", "#ff0000");
    add_box("position: [0.5, -3.5], layer: 5", "#00ff00");
    shoot(GlesRenderer::Smoothing::on);
    EXPECT_EQ(at(-9, -9), Color::red);
    EXPECT_EQ(at(12, 12), Color::black);
    EXPECT_EQ(at(-7, -35), Color::black);
    EXPECT_EQ(at(12, -35), Color::green);
}

TEST_F(GlesRendererTest, APerspectiveViewIsLitByAmbientSunAndLamps) {
    spawn("{position: [0, 0, -6], Camera: {orthographic: false, field_of_view: 90}}");
    app().system<Drawing>().ambient = {Color::blue, Color::black, Color::black};
    spawn("Light: {kind: directional, color: '#00ff00'}");
    spawn("{position: [3, 0, -2], Light: {color: '#ff0000', intensity: 99, range: 2.5}}");
    for (const std::string x : {"-3", "3"}) {
        spawn("{position: [" + x + ", 0], Mesh: {shapes: {box: 2, color: '#ffffff'}}}");
    }
    shoot();
    EXPECT_EQ(at(-30, 0), (Color{0, 1, 1}));
    EXPECT_EQ(at(30, 0), Color::white);
    EXPECT_EQ(at(-17, 0).b, 0) << "the inner side shows, and the sky does not reach it";
    EXPECT_GT(at(-17, 0).g, 0.1f);
}

}  // namespace
}  // namespace platform
