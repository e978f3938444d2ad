#pragma once

#include <memory>
#include <string>

namespace engine {

/// A cooked effect or piece of music, as in `Asset<AudioClip>::load("sound/click")`.
/// Loading one reads no sound: the output does that when the clip is first played.
struct AudioClip {
    static std::shared_ptr<const AudioClip> load(const std::string& path);

    std::string file;  ///< among the resources
    float seconds = 0;

    /// Music is decoded while it plays, one piece at a time.
    bool streamed() const { return file.ends_with(".ogg"); }
};

}  // namespace engine
