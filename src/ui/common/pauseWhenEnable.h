#pragma once

#include "record/common.h"

namespace murko {

/// Holds the run still while its object is shown. The object must be active in its scene: the enable that
/// comes with loading does not count.
class pauseWhenEnable : public Component {
public:
    static void describe(Type<pauseWhenEnable>& type);

    bool isFirst = true;

private:
    void on_enable() override;
    void on_disable() override;
};

}  // namespace murko
