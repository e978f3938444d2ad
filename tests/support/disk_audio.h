/*
 * Lets a test examine the sound that was played, by having SDL write it to a temporary file and
 * reading the samples back. The object must exist before the device is opened, because SDL looks
 * at the variables then. A test notes position, lets some samples play and passes the noted value
 * to samples_since.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

namespace test {

/// Makes the next sound device that is opened write to a file, faster than real time.
class DiskAudio {
public:
    static constexpr size_t samples_per_second = 2 * 44100;

    DiskAudio() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", _file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }
    ~DiskAudio() { std::filesystem::remove(_file); }

    /// How many samples have been played so far.
    size_t position() const { return std::filesystem::file_size(_file) / sizeof(float); }
    // Has no time limit: it returns once the file has grown enough.
    void let_play(size_t samples) const {
        for (const size_t wanted = position() + samples; position() < wanted;) usleep(500);
    }
    std::vector<float> samples_since(size_t start) const {
        // start must not lie beyond position(), or the unsigned difference wraps round to a huge
        // size.
        std::vector<float> samples(position() - start);
        std::ifstream(_file, std::ios::binary)
            .seekg(static_cast<std::streamoff>(start * sizeof(float)))
            .read(reinterpret_cast<char*>(samples.data()),
                  std::ssize(samples) * std::streamsize{sizeof(float)});
        return samples;
    }

private:
    std::string _file = testing::TempDir() + "murko_audio_" + std::to_string(getpid());
};

// Gives 0 for no samples.
inline float peak(std::span<const float> samples) {
    float highest = 0;
    for (float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

}  // namespace test
