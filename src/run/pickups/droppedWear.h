#pragma once

#include "record/common.h"

namespace murko {

/// Makes a piece of gear a pickup while it lies on the floor, aglow in its grade's colour.
/// Anywhere else the item can be neither seen nor touched.
class droppedWear : public Component {
public:
    static void describe(Type<droppedWear>& type);

    Ref<Object> skin, marker;
    std::vector<Ref<engine::SpriteRenderer>> ar_glow;  ///< each keeps its own alpha

private:
    void on_late_frame() override;
    void tintGlow();

    bool _lying = false, _shown = false;
};

}  // namespace murko
