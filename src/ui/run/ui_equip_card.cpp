#include "engine/content/type.h"
#include "equipment/hero_equip.h"
#include "record/common.h"

namespace murko {

/// The list of the cards held. Its slots fill themselves when shown, and the spare ones hide again.
class ui_equip_card : public Component {
public:
    static void describe(Type<ui_equip_card>& type) {
        type.field("box_list", &ui_equip_card::box_list);
        type.field("ui_noCard", &ui_equip_card::ui_noCard);
    }

    Ref<Object> box_list, ui_noCard;

private:
    void on_enable() override {
        const Ref<hero_equip> carried = hero_equip::instance();
        if (!carried) return;
        for (Object* slot : box_list->children()) slot->set_active(true);
        ui_noCard->set_active(carried->box_card->child_count() == 0);
    }
};
ENGINE_COMPONENT(ui_equip_card);

}  // namespace murko
