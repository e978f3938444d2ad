#pragma once

#include <memory>
#include <vector>

#include "engine/scene/ref.h"

namespace engine {

class Object;
template <class T>
struct Codec;

/// Operations that content has bound by name to a button or a similar trigger:
///
///     on_click: ui_quit.quit
///     on_click: {call: pop_message.OnClick, with: 0}
///     on_click: [{on: ^option, call: set_active, with: true}, {on: ../slot, call: toggle.flip}]
///
/// Without `on`, the receiver is the nearest such component on the object or above it, else the first in
/// the scene. A call without a component is one of the object's own: set_active or destroy.
class Binding {
public:
    bool empty() const { return _calls.empty(); }
    /// In order. A call that fails is logged and the rest go on.
    void invoke() const;

private:
    friend struct Codec<Binding>;
    struct Operation;
    struct Call {
        std::shared_ptr<const Operation> operation;
        Ref<Object> target;  ///< the receiver, or where the search for it starts
    };

    std::vector<Call> _calls;
};

}  // namespace engine
