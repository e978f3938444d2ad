#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/base/build_settings.h"
#include "engine/content/resources.h"
#include "engine/draw/texture.h"
#include "engine/scene/application.h"
#include "engine/scene/object.h"
#include "engine/text/fonts.h"
#include "engine/text/utf8.h"
#include "engine/text/world_text.h"
#include "platform/gles/gl_objects.h"
#include "platform/gles/gles_renderer.h"
#include "platform/headless/offscreen_context.h"

namespace {

using namespace engine;

/// A fresh atlas holds about 200 ideographs on its first page: each run stays within it.
constexpr int frames_per_run = 150;

std::string ideograph(int index) {
    std::string utf8;
    text::append_character(utf8, static_cast<char32_t>(0x4e00 + index));
    return utf8;
}

/// Whole frames at 540 by 960, each waited for, of a label that shows one ideograph: a new one each frame
/// (the atlas draws it and the renderer updates its page), or one of those shown before.
void label_frames(benchmark::State& state, bool new_glyphs) {
    const platform::OffscreenContext context({540, 960});
    Application application({.resource_roots = build_settings().resource_roots(), .seed = 1});
    application.provide<Renderer>(
        std::make_shared<platform::GlesRenderer>(platform::GlesRenderer::Smoothing::off));
    application.system<Fonts>().set_language("zh-Hans");
    application.resources().add_file("bench/camera.yaml",
                                     "{position: [0, 0, -10], Camera: {background: '#000000', layers: [0]}}");
    application.resources().add_file("bench/label.yaml", "WorldText: {text: '', size: 20}");
    instantiate(Template::load("bench/camera"));
    auto& label = *instantiate(Template::load("bench/label")).get<WorldText>();
    const auto frame = [&] {
        application.frame();
        context.finish();
    };
    // The page exists, the shaders are compiled, and for known glyphs every one of them is drawn.
    for (int index = 0; index < (new_glyphs ? 1 : frames_per_run); ++index) {
        label.text = ideograph(index);
        frame();
    }
    int index = 1;
    for ([[maybe_unused]] auto step : state) {
        label.text = ideograph(new_glyphs ? index++ : index++ % frames_per_run);
        frame();
    }
}
BENCHMARK_CAPTURE(label_frames, new_glyph, true)
    ->Iterations(frames_per_run)
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(label_frames, known_glyph, false)
    ->Iterations(frames_per_run)
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

/// The renderer's share alone: a glyph's worth of a 1024-pixel page changed, then sent and waited for, as
/// its area alone or as the whole page.
void glyph_page_update(benchmark::State& state, bool whole) {
    const platform::OffscreenContext context({8, 8});
    platform::TextureCache cache;
    Texture page(Texture::Format::distance, 1024, 1024);
    cache.bind(page);
    int glyph = 0;
    for ([[maybe_unused]] auto step : state) {
        const Texture::Area area{glyph % 16 * 64, glyph / 16 % 16 * 64, 60, 62};
        std::uint8_t* pixels = whole ? page.edit_pixels() : page.edit_pixels(area);
        pixels[area.y * 1024 + area.x] = static_cast<std::uint8_t>(++glyph);
        cache.bind(page);
        context.finish();
    }
}
BENCHMARK_CAPTURE(glyph_page_update, part, false)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(glyph_page_update, whole, true)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
