#pragma once

#include <optional>
#include <string_view>

namespace murko {

/// All that the music of a run depends on.
struct bgm_situation {
    int realAct = 1;  ///< 1 to 6
    bool story = false;
    bool firstFloor = false;
    bool lastFloor = false;
    bool heroDead = false;
    bool campFloor = false;
    bool bossFloor = false;
    bool bossFighting = false;
};

/// The track's name; an empty one for silence; nothing to leave the music as it is.
std::optional<std::string_view> chooseBgm(const bgm_situation& now);

}  // namespace murko
