#pragma once

#include <iosfwd>

namespace playtest {

struct Settings;

/// Has the game that is started with these settings tell what the player owns, as it stands in memory. Each
/// line is flushed, so that the last ones survive a kill:
///
///     writing {...}    at the end of a frame whose changes are still on their way to the disk
///     holding {...}    at the end of a frame, once the disk holds all of it, if anything differs
void keep_journal(Settings& settings, std::ostream& out);

}  // namespace playtest
