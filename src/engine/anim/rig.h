#pragma once

#include <vector>

#include "engine/anim/clip.h"
#include "engine/content/asset.h"
#include "engine/scene/ref.h"

namespace engine {

class Component;
class Object;

/// Ties a clip to the objects of a tree. It touches only what the clip has tracks for, and hands all of
/// that back as it found it when another clip takes over.
class Rig {
public:
    /// Looks the clip's parts up at and below `root`. An empty clip leaves the tree at rest.
    void bind(Object& root, const Asset<Clip>& clip);
    /// `weight` runs from 0, the pose at the time of binding, to 1, the clip's own.
    void pose(float time, float weight);

private:
    enum Aspect : unsigned { position = 1, rotation = 2, scale = 4 };

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1, 1, 1};
    };
    struct Joint {
        Ref<Object> object;
        const Clip::Part* part = nullptr;
        unsigned keyed = 0;   ///< aspects that the clip has tracks for
        unsigned driven = 0;  ///< those, and the ones still on their way back to rest
        Pose rest, faded_from, offset;
    };
    struct Field {
        Ref<Component> owner;
        float* value;
        const Curve* curve;
        float rest;
    };
    struct Switch {
        Ref<Object> object;
        const Curve* curve;
        bool rest;
    };

    static Pose sample(const Clip::Part* part, unsigned keyed, float time);
    static void pose_joint(Joint& joint, float time, float weight);

    void release();
    void bind_joint(Object& object, const Clip::Part& part);
    void bind_field(const Object& object, const Clip::FieldTrack& track);

    Asset<Clip> _clip;
    std::vector<Joint> _joints;
    std::vector<Field> _fields;
    std::vector<Switch> _switches;
};

}  // namespace engine
