#include "engine/content/type.h"
#include "ui/common/pauseWhenEnable.h"

namespace murko {

/// Holds the run while the player decides whether to go down.
class ui_nextFloor : public pauseWhenEnable {};
ENGINE_COMPONENT(ui_nextFloor);

}  // namespace murko
