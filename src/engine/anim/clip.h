#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/base/math.h"

namespace engine {

class Value;
struct FieldInfo;
struct TypeInfo;

/// Keyframes for the named parts of a tree, and events along the way. See docs/animation.md.
struct Clip {
    /// Offsets from a part's rest pose: units, degrees and factors.
    enum Channel { x, y, z, rx, ry, rz, sx, sy, sz, channel_count };

    struct PoseTrack {
        Channel channel;
        Curve curve;
    };
    struct FieldTrack {
        const TypeInfo* component;
        const FieldInfo* field;
        float Color::*color_channel;  ///< null for a float field
        Curve curve;
    };
    struct Part {
        std::string name;
        std::vector<PoseTrack> pose;
        std::vector<FieldTrack> fields;
        std::optional<Curve> active;
    };
    struct Event {
        float time;
        std::string name;
    };

    /// The part name of the object that plays the clip.
    static constexpr const char* self = ".";

    /// From path + ".clip.yaml".
    static std::shared_ptr<const Clip> load(const std::string& path);
    static std::shared_ptr<const Clip> parse(const Value& source);

    float length = 0;  ///< seconds
    bool loop = false;
    std::vector<Part> parts;
    std::vector<Event> events;  ///< by time
};

}  // namespace engine
