#pragma once

#include "engine/content/asset.h"
#include "engine/content/binding.h"
#include "engine/scene/event.h"
#include "engine/widgets/element.h"

namespace engine {

struct Sprite;

/// Acts when a touch that began on it ends on it. It sinks while held and is dull while not interactable,
/// together with everything below it.
class Button : public Control {
public:
    static void describe(Type<Button>& type);

    Binding on_click;
    /// Raised after `on_click`.
    Event<> invoked;

    float pressed_scale = 0.95f;
    Color pressed_tint{0.82f, 0.82f, 0.86f, 1};
    Color disabled_tint{0.62f, 0.62f, 0.66f, 1};
    Asset<Sprite> disabled_sprite;  ///< for the Image on the same object

    /// Does what a tap does, even while not interactable.
    void invoke();
    bool held() const { return _held; }

private:
    void on_disable() override;
    void restyle(Look& look) override;
    void set_held(bool held) override;
    void clicked() override { invoke(); }

    bool _held = false;
    double _released_at = -1;  ///< real seconds
};

}  // namespace engine
