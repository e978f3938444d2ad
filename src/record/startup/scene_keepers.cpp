#include "engine/content/type.h"
#include "record/common.h"

namespace murko {

/// Its object survives scene changes.
class DontDestroyOnLoadObj : public Component {
    void on_create() override { object().keep_across_scenes(); }
};
ENGINE_COMPONENT(DontDestroyOnLoadObj);

/// Marks the object that stands for the UI's event handling. One made while another is current is destroyed.
class eventSysChecker : public Component, public single<eventSysChecker> {
    void on_create() override {
        if (instance()) {
            object().destroy();
        } else {
            become_instance();
        }
    }
};
ENGINE_COMPONENT(eventSysChecker);

}  // namespace murko
