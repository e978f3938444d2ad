#include "engine/audio/prepare_sounds.h"

#include <algorithm>

#include "engine/content/type_info.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

namespace {

using Clip = Asset<AudioClip>;

void add_clips_named_in(const Object& object, std::vector<Clip>& clips) {
    const auto add = [&](const Clip& clip) {
        if (clip && std::ranges::find(clips, clip) == clips.end()) clips.push_back(clip);
    };
    for (Component* component : object.get_all<Component>()) {
        for (const FieldInfo& field : component_type(typeid(*component)).fields) {
            const void* value = field.in(static_cast<const void*>(component));
            if (field.ops->type == typeid(Clip)) add(*static_cast<const Clip*>(value));
            if (field.ops->type == typeid(std::vector<Clip>)) {
                for (const Clip& clip : *static_cast<const std::vector<Clip>*>(value)) add(clip);
            }
        }
    }
}

}  // namespace

std::vector<Clip> clips_named_in(const Object& object) {
    std::vector<Clip> clips;
    add_clips_named_in(object, clips);
    return clips;
}

}  // namespace engine
