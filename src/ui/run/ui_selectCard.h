#pragma once

#include "record/common.h"

namespace murko {

class ui_slot_card;

/// Lets the player keep one of a few cards.
class ui_selectCard : public Component, public single<ui_selectCard> {
public:
    static void describe(Type<ui_selectCard>& type);

    Ref<Object> pop, box_card;

    void open(const std::vector<Template>& cards);
    void close() { pop->set_active(false); }

private:
    void on_create() override;

    std::vector<Ref<ui_slot_card>> ar_card;
};

}  // namespace murko
