#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace app {

/// A mistake on the command line. Its text is the one line that the user sees.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Walks through a command line. A value is written `--name VALUE` or `--name=VALUE`.
class Arguments {
public:
    explicit Arguments(std::span<const char* const> words) : _words(words) {}

    bool done() const { return _words.empty(); }
    /// Consumes the next word when it is the option `name`.
    bool flag(std::string_view name);
    /// Consumes the option `name` and its value when it comes next. Throws when the value is missing.
    bool value(std::string_view name, std::string& out);
    /// Throws the error for a next word that nothing consumed.
    [[noreturn]] void reject() const;

private:
    std::span<const char* const> _words;
};

/// Reads "540x960". Throws UsageError.
engine::Vec2i parse_size(std::string_view text);

/// The game's command line.
struct Options {
    std::string data_dir;       ///< empty: the user's data folder
    std::string cloud_dir;      ///< empty: the services' own choice
    engine::Vec2i size;         ///< zero: fit the desktop
    std::string resources_dir;  ///< empty: only the packaged resources
    bool editor = false;
    bool help = false;
    bool version = false;
};

/// `words` leaves the program's name out. Throws UsageError.
Options parse_options(std::span<const char* const> words);

std::string_view usage();

}  // namespace app
