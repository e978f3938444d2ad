/*
 * Draws templates side by side into one PNG. The options name templates or folders; `draw_sheet`
 * opens the folders, measures everything to find one scale for all, then renders each template
 * offscreen and copies it into its cell of a Sheet. An Application has to exist throughout, since
 * resources, device and drawing are reached through it. The exit code is 0 for a clean picture, 1
 * when failures were logged although the picture was saved, and 2 when an exception stopped the
 * work.
 */
#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/base/build_settings.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "engine/content/codec.h"
#include "engine/content/resources.h"
#include "engine/draw/drawing.h"
#include "platform/gles/gles_renderer.h"
#include "platform/headless/offscreen_context.h"
#include "stage.h"

namespace {

using namespace engine;
using preview::Viewpoint;

constexpr const char* usage =
    "usage: preview [--size WxH] [--view game|front|ui] [--zoom N] [--time S] [--state NAME] -o out.png "
    "TEMPLATE|FOLDER...";
/// In a run, on a screen 960 high.
constexpr float game_pixels_per_unit = 120;
// Pixels left free to the right of each cell and below it.
constexpr int gutter = 2;

// The optional values stay empty when not given, because their defaults depend on the viewpoint or
// on what is measured. `size` is that of the whole sheet, not of a cell.
struct Options {
    std::optional<Vec2i> size;
    Viewpoint viewpoint = Viewpoint::game;
    std::optional<float> zoom;
    std::optional<float> seconds;
    std::string state;
    std::string output;
    std::vector<std::string> paths;
};

// Shared by sizes, zoom and time, so all of them lie between 0 and 8192, both included.
float number(const std::string& text) {
    const auto value = parse_number(text);
    if (!value || *value < 0 || *value > 8192) throw std::runtime_error("not a fitting number: " + text);
    return static_cast<float>(*value);
}

void set_option(Options& options, const std::string& name, const std::string& value) {
    // The value is split for every option but matters only to --size: "640x480" gives two sides,
    // while "640" gives one and ends in the usage text.
    if (const auto sides = split(value, "x"); name == "--size" && sides.size() == 2) {
        options.size = {to_int(number(sides[0])), to_int(number(sides[1]))};
    } else if (name == "--view") {
        options.viewpoint = from_value<Viewpoint>(value);
    } else if (name == "--zoom") {
        // Kept above zero because `common_scale` divides by it.
        options.zoom = std::max(0.01f, number(value));
    } else if (name == "--time") {
        options.seconds = number(value);
    } else if (name == "--state") {
        options.state = value;
    } else if (name == "-o") {
        options.output = value;
    } else {
        throw std::runtime_error(usage);
    }
}

Options parse_options(const std::vector<std::string>& words) {
    Options options;
    for (size_t i = 0; i < words.size(); ++i) {
        if (!words[i].starts_with('-')) {
            options.paths.push_back(words[i]);
        } else {
            // Every option takes a value, so the word after it is consumed as well. At the end of
            // the line an empty text stands in; a trailing -o thus leaves the output empty and is
            // refused below.
            set_option(options, words[i], i + 1 < words.size() ? words[i + 1] : "");
            ++i;
        }
    }
    if (options.output.empty() || options.paths.empty()) throw std::runtime_error(usage);
    return options;
}

// A path that is no template is replaced by the templates in that folder. If there are none, the
// path itself stays and still gets a cell, so the result is never shorter than the input.
std::vector<std::string> with_folders_opened(const std::vector<std::string>& paths) {
    std::vector<std::string> result;
    for (const std::string& path : paths) {
        const size_t before = result.size();
        if (!Template::find(path)) {
            for (const Template& found : resources().templates_in(path)) result.push_back(found.path());
        }
        if (result.size() == before) result.push_back(path);
    }
    return result;
}

/// A grid of equal cells, filled row by row.
class Sheet {
public:
    // Needs a count of at least 1. Ten templates without --size give sqrt(10 * 4 / 3) = 3.65, so 4
    // columns and 3 rows; the side is 1500 / 4 = 375, and the sheet measures 1508 by 1131.
    Sheet(int count, const Options& options) {
        const bool screens = options.viewpoint == Viewpoint::ui;
        const Vec2 aspect = to_vec2(options.size.value_or(Vec2i{4, 3}));
        const float width = aspect.x / std::max(aspect.y, 1.0f);
        _columns = screens ? std::min(count, 4) : ceil_to_int(std::sqrt(static_cast<float>(count) * width));
        _columns = clamp(_columns, 1, count);
        const int rows = (count + _columns - 1) / _columns;
        const int side = std::min(480, 1500 / _columns);
        _cell = screens ? Vec2i{540, 960} : Vec2i{side, side};
        // Divides the requested size among the cells, gutters included: 800x600 with 4 columns and
        // 3 rows gives cells of 198 by 198. Remainders are dropped, so the sheet can come out a
        // few pixels smaller.
        if (options.size) _cell = {options.size->x / _columns - gutter, options.size->y / rows - gutter};
        if (_cell.x < 1 || _cell.y < 1) throw std::runtime_error("the sheet is too small");
        _picture.size = {(_cell.x + gutter) * _columns, (_cell.y + gutter) * rows};
        // The offset of the row after the last is the size of the whole picture in bytes, so
        // `_picture.size` must be set first.
        _picture.rgba.resize(offset(0, _picture.size.y));
        // Makes the sheet opaque, so that gutters and unused cells do not show through.
        for (size_t alpha = 3; alpha < _picture.rgba.size(); alpha += 4) _picture.rgba[alpha] = 255;
    }

    Vec2i cell() const { return _cell; }
    const platform::Picture& picture() const { return _picture; }

    // The picture must have exactly the size of `cell()`, and there may be no more calls than the
    // count given to the constructor. With 4 columns, the sixth picture finds `_filled` at 5 and
    // goes to column 1 of row 1, counted from 0.
    void add(const platform::Picture& cell) {
        const Vec2i at{_filled % _columns * (_cell.x + gutter), _filled / _columns * (_cell.y + gutter)};
        const auto row_bytes = static_cast<size_t>(_cell.x) * 4;
        for (int y = 0; y < _cell.y; ++y) {
            std::copy_n(&cell.rgba[y * row_bytes], row_bytes, &_picture.rgba[offset(at.x, at.y + y)]);
        }
        ++_filled;
    }

private:
    // Four bytes a pixel. The cast comes first so that the product is not computed in int.
    size_t offset(int x, int y) const { return (static_cast<size_t>(y) * _picture.size.x + x) * 4; }

    platform::Picture _picture;
    Vec2i _cell;
    int _columns;
    int _filled = 0;
};

/// Half the height that a cell shows: the same for all, so that their sizes can be compared.
float common_scale(const std::vector<Rect>& extents, Vec2 cell, std::optional<float> zoom) {
    // A given zoom replaces the measured scale: at zoom 1, a cell 960 high shows 960 / 2 / 120 = 4
    // units on each side of the middle.
    if (zoom) return cell.y / 2 / (game_pixels_per_unit * *zoom);
    // Keeps the scale above zero when nothing has an extent. Widths are converted to the height
    // they need: in a cell of 400 by 200, a width of 4 needs a height of 2.
    float largest = 0.1f;
    for (const Rect& extent : extents)
        largest = std::max({largest, extent.height, extent.width * cell.y / cell.x});
    // Slightly more than half, so the largest template fills 1 / 1.24, about 81%, of the cell.
    return largest * 0.62f;
}

void draw_sheet(const Options& options) {
    const std::vector<std::string> paths = with_folders_opened(options.paths);
    Sheet sheet(static_cast<int>(paths.size()), options);
    app().device().screen_size = sheet.cell();
    // The context comes before the renderer, as OpenGL ES calls need one, and its size is that of
    // a single cell.
    const platform::OffscreenContext context(sheet.cell());
    platform::GlesRenderer renderer(platform::GlesRenderer::Smoothing::on);
    // Screens get the time to pop in.
    const float seconds = options.seconds.value_or(options.viewpoint == Viewpoint::ui ? 1.0f : 0.0f);
    preview::Stage stage(options.viewpoint, seconds, options.state);

    std::vector<Rect> extents;
    // A pass of its own, because the scale depends on the largest template and must be known
    // before the first is drawn. Screens are not measured: `extents` stays empty, and the camera
    // is not aimed below.
    if (options.viewpoint != Viewpoint::ui) {
        app().set_failure_output(false);  // they come again below
        for (const std::string& path : paths) {
            stage.show(path);
            extents.push_back(stage.measure());
        }
        app().set_failure_output(true);
    }
    const float half_height = common_scale(extents, to_vec2(sheet.cell()), options.zoom);
    for (size_t i = 0; i < paths.size(); ++i) {
        if (!extents.empty()) stage.aim(extents[i].center() - Vec2{0, half_height * 0.06f}, half_height);
        stage.show(paths[i]);
        app().system<Drawing>().render(renderer);
        // Reads the pixels back before the next template is drawn into the same context.
        sheet.add(context.read());
    }
    // Written once, at the end, so an exception on the way leaves no half-filled sheet.
    sheet.picture().save_png(options.output);
}

}  // namespace

int main(int argc, char** argv) try {
    const Options options = parse_options({argv + 1, argv + argc});
    // Declared before the application, so it outlives the listener that refers to it, even while
    // the application shuts down.
    bool failed = false;
    Application application({.resource_roots = build_settings().resource_roots()});
    application.set_log_output(false);
    application.logged.add(application,
                           [&](const LogEntry& entry) { failed = failed || entry.is_failure(); });
    draw_sheet(options);
    return failed ? 1 : 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
}
