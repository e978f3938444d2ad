#pragma once

#include <algorithm>
#include <vector>

#include "engine/content/type_info.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

/// The handles of one kind (a template, a clip, ...) that the fields of the object's components hold,
/// alone or in a list, in the order of their components and fields, each once.
template <class Handle>
std::vector<Handle> named_in(const Object& object) {
    std::vector<Handle> found;
    const auto add = [&](const Handle& handle) {
        if (handle && std::ranges::find(found, handle) == found.end()) found.push_back(handle);
    };
    for (const Component* component : object.get_all<Component>()) {
        for (const FieldInfo& field : component_type(typeid(*component)).fields) {
            const void* value = field.in(static_cast<const void*>(component));
            if (field.ops->type == typeid(Handle)) add(*static_cast<const Handle*>(value));
            if (field.ops->type == typeid(std::vector<Handle>)) {
                for (const Handle& handle : *static_cast<const std::vector<Handle>*>(value)) add(handle);
            }
        }
    }
    return found;
}

}  // namespace engine
