#pragma once

#include <iosfwd>

namespace playtest {

struct Settings;

/// Has the game that is started with these settings tell what the player owns, as it stands in memory. Each
/// line is flushed, so that the last ones survive a kill:
///
///     writing {...}    before a save file is changed
///     holding {...}    at the end of a frame, once all is committed, if anything differs
///
/// `settings.data` must be set.
void keep_journal(Settings& settings, std::ostream& out);

}  // namespace playtest
