#pragma once

#include "record/common.h"

namespace murko {

/// Leads the player over the first run's first floor, and removes itself when that is left.
class tut0 : public Component {
public:
    enum class en_step {
        story,
        tapToWalk,
        walking,
        pullToShoot,
        firstShot,
        fightFirst,
        findSecond,
        awaitWarning,
        dodge,
        dodging,
        useSkill,
        fightSecond,
        chestCounter,
        openChest,
        findExit,
    };

    static void describe(Type<tut0>& type);

    Ref<Object> tut_tap, tut_drag;
    en_step step = en_step::story;

private:
    void on_create() override;
    void on_frame() override;

    /// Once for each step that is reached, however briefly.
    void enterStep();
    /// Returns how many steps to go on by.
    int runStep();
    void guideToExit();
    void finish();
    /// From the screen's edge while the point is out of sight.
    void pointAt(Vec2 floorPoint);

    int prevStep = -1;
    bool taped = false;  ///< in this frame
};

}  // namespace murko
