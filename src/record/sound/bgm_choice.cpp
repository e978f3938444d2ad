/*
 * Picks the track for a run's situation from a table by act and a fixed order of precedence.
 */
#include "record/sound/bgm_choice.h"

#include <iterator>

namespace murko {
namespace {

using track = std::optional<std::string_view>;

struct act_music {
    track intro;
    track floors;
    track ending;
};

constexpr act_music acts[] = {
    {"Very Sparse Piano LOOP", "Barren Dungeon LOOP", "Loneliness LOOP"},
    {{}, "Loneliness LOOP", "Barren Ambience LOOP"},
    {{}, "Barren Ambience LOOP", "Frozen Landscape"},
    {"Frozen Landscape", "Espionage LOOP MOVING", "Scary Dungeon LOOP"},
    {{}, "Scary Dungeon LOOP", "Dark Dungeon AMBIENT LOOP"},
    {{}, "Dark Dungeon AMBIENT LOOP", "Wasteland Combat Loop"},
};

}  // namespace

track chooseBgm(const bgm_situation& now) {
    // Act 4 reads acts[3]; an act outside 1 to 6 gets no tracks, so its ordinary floors leave the
    // music alone.
    const act_music act =
        now.realAct >= 1 && now.realAct <= std::ssize(acts) ? acts[now.realAct - 1] : act_music{};
    // A story scene comes before death, camp and boss. In act 2 the intro is absent, so the music
    // just goes on.
    if (now.story && now.firstFloor) return act.intro;
    if (now.story && now.lastFloor) return act.ending;
    if (now.heroDead) return "Very Sparse Piano LOOP";
    if (now.campFloor) return "Pretty Dungeon LOOP";
    if (now.bossFloor) return now.bossFighting ? "Skeletons LOOP" : "";
    return act.floors;
}

}  // namespace murko
