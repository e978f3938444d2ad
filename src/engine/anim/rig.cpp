/*
 * Finds the objects that a clip names, remembers how they stood, and writes the clip's values to
 * them. bind() first releases the previous clip, then fills the lists of joints, fields and
 * switches that pose() goes through. Joints hold offsets from a rest pose, so they can fade from
 * one clip to the next; fields and switches change at once. A joint outlives its clip until
 * everything it moved is back at rest.
 */
#include "engine/anim/rig.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace engine {
namespace {

struct Descendant {
    Object* object;
    int depth;
};

/// Level by level.
std::vector<Descendant> descendants_of(const Object& root) {
    std::vector<Descendant> all;
    for (Object* child : root.children_view()) all.push_back({child, 0});
    // Goes by index because the vector grows during the walk. Children land behind all that is
    // already queued, which gives the order by depth.
    for (size_t i = 0; i < all.size(); ++i)
        for (Object* child : all[i].object->children_view()) all.push_back({child, all[i].depth + 1});
    return all;
}

/// Only the shallowest objects of a name count, so that an axe's "head" is not taken for its bearer's.
template <class Visitor>
void for_each_named(const std::string& name, Object& root, const std::vector<Descendant>& below,
                    Visitor visitor) {
    if (name == Clip::self) return visitor(root);
    if (name.find('/') != name.npos) {
        if (Object* object = root.find(name)) visitor(*object);
        return;
    }
    int found_at = -1;
    for (const auto& [object, depth] : below) {
        // Relies on the order by depth: after a match at depth 1, the others at depth 1 are still
        // visited, and the first entry at depth 2 ends the search.
        if (found_at >= 0 && depth > found_at) return;
        if (object->name() != name || object->destroyed()) continue;
        found_at = depth;
        visitor(*object);
    }
}

}  // namespace

void Rig::bind(Object& root, const Asset<Clip>& clip) {
    // Switching objects back runs their components, which may replace what `clip` refers to.
    Asset<Clip> next = clip;
    // Comes before `_clip` changes, because the joints, fields and switches point into the old
    // clip's parts and curves.
    release();
    _clip = std::move(next);
    // With no clip, the joints left over have no part, and pose() takes them back to rest.
    if (!_clip) return;
    const std::vector<Descendant> below = descendants_of(root);
    for (const Clip::Part& part : _clip->parts) {
        for_each_named(part.name, root, below, [&](Object& object) {
            if (!part.pose.empty()) bind_joint(object, part);
            for (const Clip::FieldTrack& track : part.fields) bind_field(object, track);
            if (part.active) _switches.push_back({object, &*part.active, object.active_self()});
        });
    }
}

void Rig::release() {
    // Joints that are still driven stay, since they alone know the rest pose of an object that is
    // now displaced.
    std::erase_if(_joints, [](const Joint& joint) { return !joint.object || joint.driven == 0; });
    for (Joint& joint : _joints) {
        joint.part = nullptr;
        joint.keyed = 0;
        // The last offset written, even one from the middle of a fade, is where the next fade
        // starts, so a change of clip causes no jump.
        joint.faded_from = joint.offset;
    }
    for (const Field& field : _fields)
        if (field.owner) *field.value = field.rest;
    for (const Switch& toggle : _switches)
        if (toggle.object) toggle.object->set_active(toggle.rest);
    _fields.clear();
    _switches.clear();
}

void Rig::bind_joint(Object& object, const Clip::Part& part) {
    const auto known = std::ranges::find(_joints, Ref<Object>(object), &Joint::object);
    Joint& joint = known != _joints.end() ? *known : _joints.emplace_back(Joint{object});
    joint.part = &part;
    // Three channels in a row make one aspect: channel 4 gives 4 / 3 = 1 and sets bit 1, which is
    // `rotation`.
    for (const Clip::PoseTrack& track : part.pose) joint.keyed |= 1u << (track.channel / 3);

    // Read as late as this, the rest pose includes whatever gameplay has done to the part.
    const unsigned fresh = joint.keyed & ~joint.driven;
    // An aspect that is already driven keeps its stored rest, because the object now shows rest
    // plus offset. With position driven and both position and rotation keyed, 3 & ~1 = 2, so only
    // the rotation is read.
    if (fresh & position) joint.rest.position = object.local_position();
    if (fresh & rotation) joint.rest.rotation = object.local_rotation();
    if (fresh & scale) joint.rest.scale = object.local_scale();
    joint.driven |= joint.keyed;
}

void Rig::bind_field(const Object& object, const Clip::FieldTrack& track) {
    for (Component* component : object.components()) {
        if (!track.component->matches(*component)) continue;
        void* field = track.field->in(component);
        float* value = track.color_channel ? &(static_cast<Color*>(field)->*track.color_channel)
                                           : static_cast<float*>(field);
        // The pointer leads into the component, so `owner` must be checked before each use. The
        // last member copies the value before the clip first writes to it.
        _fields.push_back({component, value, &track.curve, *value});
    }
}

void Rig::pose(float time, float weight) {
    for (Joint& joint : _joints)
        if (joint.driven != 0 && joint.object) pose_joint(joint, time, weight);
    // `weight` has no part in this: fields and switches follow the clip from the first frame of a
    // fade.
    for (const Field& field : _fields)
        if (field.owner) *field.value = field.curve->at(time);
    for (const Switch& toggle : _switches) {
        const bool on = toggle.curve->at(time) > 0;
        if (toggle.object && toggle.object->active_self() != on) toggle.object->set_active(on);
    }
}

Rig::Pose Rig::sample(const Clip::Part* part, unsigned keyed, float time) {
    if (!part) return {};
    // Channels without a track keep these values, which change nothing: zero to add or turn by,
    // one to scale by.
    float v[Clip::channel_count] = {0, 0, 0, 0, 0, 0, 1, 1, 1};
    for (const Clip::PoseTrack& track : part->pose) v[track.channel] = track.curve.at(time);
    return {{v[Clip::x], v[Clip::y], v[Clip::z]},
            keyed & rotation ? Quat::from_euler({v[Clip::rx], v[Clip::ry], v[Clip::rz]}) : Quat{},
            {v[Clip::sx], v[Clip::sy], v[Clip::sz]}};
}

void Rig::pose_joint(Joint& joint, float time, float weight) {
    // `offset` refers to the joint's own member, so the blend below is stored there for release()
    // to pick up.
    Pose& offset = joint.offset = sample(joint.part, joint.keyed, time);
    if (weight < 1) {
        const Pose& from = joint.faded_from;
        offset = {lerp(from.position, offset.position, weight), slerp(from.rotation, offset.rotation, weight),
                  lerp(from.scale, offset.scale, weight)};
    }
    Object& object = *joint.object;
    if (joint.driven & position) object.set_local_position(joint.rest.position + offset.position);
    if (joint.driven & rotation) object.set_local_rotation(joint.rest.rotation * offset.rotation);
    if (joint.driven & scale) object.set_local_scale(joint.rest.scale * offset.scale);
    // Must follow the writes above: at full weight they have just put the aspects without tracks
    // exactly at rest. Dropping those lets gameplay move them again, and the next bind() reads
    // their rest afresh.
    if (weight >= 1) joint.driven = joint.keyed;
}

}  // namespace engine
