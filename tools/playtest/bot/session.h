#pragma once

#include <iosfwd>
#include <string>

#include "playtest/bot/bot.h"
#include "playtest/bot/outfit.h"

namespace playtest {

struct BotRequest {
    Outfit outfit;
    Habits habits;
    std::string shots;  ///< a folder for pictures of every floor; empty for none
    bool trace = false;
};

/// Plays one act from the lobby and prints the result as the last line, in JSON. Throws Failure after
/// that when the bot was stuck or an error was logged.
void play_act(Driver& driver, const BotRequest& request, std::ostream& out);

}  // namespace playtest
