#pragma once

#include <memory>
#include <string>

namespace engine {

template <class T>
class Type;

/// One volume for every source that is routed to it. Its file is the resource path + ".mixer.yaml".
struct MixerGroup {
    static void describe(Type<MixerGroup>& type);
    static std::shared_ptr<const MixerGroup> load(const std::string& path);

    float volume = 1;
};

}  // namespace engine
