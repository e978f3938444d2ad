#pragma once

#include <array>

#include "record/common.h"

namespace engine {
class Light;
}

namespace murko {

/// The loading scene: shows a tip and swings two doors open while core::nextScene loads.
class sceneLoad : public Component {
public:
    static void describe(Type<sceneLoad>& type);

    Ref<engine::Label> tx_tip;
    /// Every tip that the doors may show, in the language chosen.
    static std::vector<std::string> tips();
    Ref<engine::Image> bar;
    Ref<engine::Light> cLight;
    std::array<Ref<Object>, 2> tr_door;
    std::vector<Ref<Object>> backLight;  ///< shown once the doors are ajar
    float doorAngle = 120;               ///< degrees, when wide open
    float openTime = 1;  ///< seconds that the doors take at the least, so that the tip can be read

    /// How often the first tip has been shown.
    static int tipCount();
    static void set_tipCount(int value);

private:
    void on_create() override { start(co_load()); }
    void on_start() override;
    Routine co_load();
    void showLight(float progress);
    void showOpening(float share);
};

}  // namespace murko
