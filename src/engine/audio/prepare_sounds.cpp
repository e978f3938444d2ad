#include "engine/audio/prepare_sounds.h"

#include <algorithm>

#include "engine/content/type_info.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

std::vector<Asset<AudioClip>> clips_named_below(const Object& root) {
    using Clip = Asset<AudioClip>;
    std::vector<Clip> clips;
    const auto add = [&](const Clip& clip) {
        if (clip && std::ranges::find(clips, clip) == clips.end()) clips.push_back(clip);
    };
    for (Component* component : root.get_all_below<Component>(Search::all)) {
        for (const FieldInfo& field : component_type(typeid(*component)).fields) {
            const void* value = field.in(static_cast<const void*>(component));
            if (field.ops->type == typeid(Clip)) add(*static_cast<const Clip*>(value));
            if (field.ops->type == typeid(std::vector<Clip>)) {
                for (const Clip& clip : *static_cast<const std::vector<Clip>*>(value)) add(clip);
            }
        }
    }
    return clips;
}

}  // namespace engine
