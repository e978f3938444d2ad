#pragma once

#include "record/common.h"

namespace murko {

/// On a screen narrower than the reference, widens perspective cameras and keeps others out of the notch.
class resolution_manager : public Component, public single<resolution_manager> {
public:
    static void describe(Type<resolution_manager>& type);

    bool restrictWith = true;
    Vec2 ref_resolution{720, 1280};
    std::vector<Ref<engine::Camera>> cam_safeArea;
    std::vector<Ref<engine::Camera>> cam_fov;
    std::vector<float> cam_fov_ratio;  ///< for each of cam_fov, its share of the widening

    float fovRatio = 1;

    void check();
    /// The factor `f`, weakened toward 1 by `r`.
    static constexpr float getFloatMutiplyToOne(float f, float r) { return (f - 1) * r + 1; }

private:
    void on_create() override;
    void on_frame() override { check(); }

    std::vector<float> cam_zoomOutSValue;  ///< the fields of view that the cameras came with
};

}  // namespace murko
