#pragma once

#include "record/common.h"

namespace engine {
class Widget;
}  // namespace engine

namespace murko {

/// A short text above the pointer, as the main camera sees it.
class tooltip : public Component, public single<tooltip> {
public:
    static void describe(Type<tooltip>& type);

    Ref<Object> pop;
    Ref<engine::Widget> tr_box;
    Ref<engine::Label> tx;
    float margin = 25;  ///< the box's size beyond the text's

    /// Does nothing for an empty text, or while another is shown.
    void open(const std::string& str);
    void close() { pop->set_active(false); }
    bool isOpened() const { return pop->active_self(); }

private:
    void on_create() override;
    void on_frame() override { fitBox(); }

    void fitBox();
    void keepOnScreen();
};

}  // namespace murko
