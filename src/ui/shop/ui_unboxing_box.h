#pragma once

#include "record/common.h"

namespace murko {

/// The box on the opening screen. Its animation "unbox" is a loop that calls stop(), open() and stop()
/// again, and each tap lets it run on to the next stop.
class ui_unboxing_box : public Component {
public:
    static void describe(Type<ui_unboxing_box>& type);

    Ref<Object> btNext, btEnd;
    // By sprite code: 0 the unique box, 1 the legend boxes, 2 the store's set packs.
    std::vector<Asset<engine::Sprite>> ar_sp_box, ar_sp_box_open;  ///< the picture behind the model
    std::vector<Ref<Object>> ar_model;
    Ref<Object> gbj_slot;

    void setup(int spriteCode);
    void stop();
    void open();
    void onClick();

private:
    void on_create() override;
    void on_enable() override { shut(); }
    void shut();

    Ref<engine::Animator> anim;
    Ref<engine::Image> img;
    bool isOpened = false;
    size_t boxSpriteCode = 0;
};

}  // namespace murko
