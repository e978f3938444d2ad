/*
 * Turns the command line into Options. parse_options() offers the front word to one option after
 * another; the Arguments method that recognises it drops it from the span, and a word that none
 * takes ends in a UsageError. The span only refers to the words, so they must outlive the parsing.
 */
#include "app/options.h"

#include "engine/base/strings.h"

namespace app {
namespace {

constexpr int min_side = 64;
constexpr int max_side = 8192;

// Text that does not parse becomes 0, which is below min_side and fails the same range test.
bool parse_side(std::string_view text, int& side) {
    side = engine::parse_int(text).value_or(0);
    return side >= min_side && side <= max_side;
}

}  // namespace

bool Arguments::flag(std::string_view name) {
    if (done() || _words.front() != name) return false;
    _words = _words.subspan(1);
    return true;
}

bool Arguments::value(std::string_view name, std::string& out) {
    if (done()) return false;
    const std::string_view word = _words.front();
    // Without '=' the whole word is compared: "--size=540x960" is cut to "--size", while "--sizes"
    // does not match.
    if (word.substr(0, word.find('=')) != name) return false;
    const bool joined = word != name;
    if (joined) {
        out = word.substr(name.size() + 1);
    } else {
        // As the last word an option gets an empty value, just like "--size=". The throw below
        // then keeps subspan(2) from reaching past the end.
        out = _words.size() > 1 ? _words[1] : "";
    }
    if (out.empty()) throw UsageError(std::string(name) + " needs a value");
    _words = _words.subspan(joined ? 1 : 2);
    return true;
}

// Needs a next word: front() must not be called once done() is true.
void Arguments::reject() const {
    throw UsageError("unknown option '" + std::string(_words.front()) + "' (try --help)");
}

engine::Vec2i parse_size(std::string_view text) {
    const auto x = text.find('x');
    engine::Vec2i size;
    if (x == text.npos || !parse_side(text.substr(0, x), size.x) || !parse_side(text.substr(x + 1), size.y)) {
        throw UsageError("--size takes WIDTHxHEIGHT, each from " + std::to_string(min_side) + " to " +
                         std::to_string(max_side) + ", not '" + std::string(text) + "'");
    }
    return size;
}

Options parse_options(std::span<const char* const> words) {
    Options options;
    std::string size;
    // A repeated option overwrites its earlier value. --help does not end the loop, so a mistake
    // after it is still reported.
    for (Arguments args(words); !args.done();) {
        if (args.flag("--help")) {
            options.help = true;
        } else if (args.flag("--version")) {
            options.version = true;
        } else if (args.flag("--editor")) {
            options.editor = true;
        } else if (args.value("--size", size)) {
            options.size = parse_size(size);
        } else if (!args.value("--data-dir", options.data_dir) &&
                   !args.value("--cloud-dir", options.cloud_dir) &&
                   !args.value("--resources", options.resources_dir)) {
            args.reject();
        }
    }
    return options;
}

std::string_view usage() {
    return R"(Usage: murko [OPTION]...

  --data-dir DIR    keep saves and preferences in DIR (default: your data folder)
  --cloud-dir DIR   keep the cloud copy of the save in DIR
  --size WxH        open a window of this size (default: fit the desktop)
  --editor          open the map editor
  --resources DIR   look for resources in DIR first; the editor saves below it
  --help            show this text
  --version         show the version

Drag and release to shoot, click to walk. Drag with the right or middle button to look
around, turn the wheel to zoom, press Escape to go back.
)";
}

}  // namespace app
