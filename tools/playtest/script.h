#pragma once

#include <iosfwd>
#include <string_view>

namespace playtest {

class Driver;

/// Carries out one line of a script; `tree` prints to `out`. Blank lines and those that start with '#'
/// do nothing. Throws Failure.
void run_command(Driver& driver, std::string_view line, std::ostream& out);

/// Runs the lines up to the first that fails, and throws Failure with that line's number.
void run_script(Driver& driver, std::istream& script, std::ostream& out);

/// The commands, as a text for --help.
std::string_view command_help();

}  // namespace playtest
