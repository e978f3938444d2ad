/*
 * Finds clips by path in an index read from clips.tsv. The index is a system that fills its map
 * when constructed; load() then only searches it, and returns a copy of the entry, or null for an
 * unknown path.
 */
#include "engine/audio/audio_clip.h"

#include <map>

#include "engine/base/strings.h"
#include "engine/content/resources.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

/// What the cooking made: one line of path, file and seconds for each clip.
struct ClipIndex : System {
    ClipIndex() {
        // If the file can't be read, the index stays empty and each load returns null.
        for (const std::string& line : split(resources().read("clips.tsv").value_or(""), "\n")) {
            if (line.empty()) continue;
            const auto cells = split(line, "\t");
            if (const auto seconds = cells.size() == 3 ? parse_number(cells[2]) : std::nullopt) {
                // When a path is listed twice, the later line wins.
                clips[cells[0]] = {cells[1], static_cast<float>(*seconds)};
            } else {
                // A bad line is reported and skipped, and the lines after it still count.
                log_error("clips.tsv has a malformed line: " + line);
            }
        }
    }

    std::map<std::string, AudioClip> clips;
};

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::load(const std::string& path) {
    const auto& clips = app().system<ClipIndex>().clips;
    const auto found = clips.find(path);
    return found == clips.end() ? nullptr : std::make_shared<AudioClip>(found->second);
}

}  // namespace engine
