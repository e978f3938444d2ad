#pragma once

#include "engine/scene/component.h"

namespace murko {

/// For on_create. The first of its kind becomes `instance` and outlives scene changes; a later one has its
/// object destroyed, and false is returned.
template <class T>
bool becomeServiceObject(engine::Ref<T>& instance, T& component) {
    if (instance) {
        component.object().destroy();
        return false;
    }
    instance = component;
    component.object().keep_across_scenes();
    return true;
}

}  // namespace murko
