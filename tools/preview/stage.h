#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace preview {

enum class Viewpoint { game, front, ui };

/// Shows one template at a time, without the game's logic, under a caption. Needs a running application.
class Stage {
public:
    Stage(Viewpoint viewpoint, float seconds, std::string state);

    /// Replaces what is on show and lets its time pass; the same template always ends up looking the same.
    /// A faulty one is logged.
    void show(const std::string& path);
    /// What it covers as the camera sees it, in world units from its origin.
    engine::Rect measure();
    void aim(engine::Vec2 center, float half_height);

private:
    engine::Object& create(const std::string& path);

    Viewpoint _viewpoint;
    float _seconds;
    std::string _state;
    engine::Ref<engine::Object> _set;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Object> _shown;
};

}  // namespace preview
