#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace murko {

/// A short text above the pointer, as the main camera sees it.
class tooltip : public engine::Component {
public:
    static void describe(engine::Type<tooltip>& type);

    engine::Ref<engine::Object> pop;
    engine::Ref<engine::Widget> tr_box;
    engine::Ref<engine::Label> tx;
    float margin = 25;  ///< the box's size beyond the text's

    static tooltip* instance() { return _instance.get(); }

    /// Does nothing for an empty text, or while another is shown.
    void open(const std::string& str);
    void close() { pop->set_active(false); }
    bool isOpened() const { return pop->active_self(); }

private:
    void on_create() override;
    void on_frame() override { fitBox(); }

    void fitBox();
    void keepOnScreen();

    static inline engine::Ref<tooltip> _instance;
};

}  // namespace murko
