#pragma once

#include "equipment/equip.h"

namespace murko {

/// The widget through which every screen shows an item. It keeps what it was last told to draw.
class ui_slot_item : public Component {
public:
    static void describe(Type<ui_slot_item>& type);

    /// Whenever it is enabled, it shows the run's item of kind `autoLoad_slotType` with its own index.
    bool bl_autoLoad = false;
    murko::equip::en_equipType autoLoad_slotType = murko::equip::en_equipType::wear;
    bool bl_showInfoWhenClick = true;

    Ref<engine::Image> img_icon, img_bg, img_frame;
    Ref<engine::Label> tx_lv;
    Ref<Object> lv_bg;  ///< the parent of tx_lv

    // Optional.
    Ref<Object> gbj_cover, gbj_new;
    Ref<Object> gbj_hint;  ///< shown while the slot is empty
    Ref<engine::Image> img_series;
    Ref<engine::Label> tx_desc;

    Ref<Object> gbj_equip;    ///< empty for an empty slot
    Ref<murko::equip> equip;  ///< keeps the last item when the slot is emptied
    murko::equip::en_equipType itemType = murko::equip::en_equipType::wear;

    /// Those of the holder's children, in their order.
    static std::vector<Ref<ui_slot_item>> slotsIn(const Object& holder);

    int n() const { return object().sibling_index(); }

    /// A skill or passive is labelled with `lv` unless that is negative. With `use_cover` the cover shows
    /// whether the hero can wear the item; without, it is left to the caller.
    virtual void updateIcon(Ref<Object> gbj, int lv = -1, bool use_cover = true,
                            const lvRange* range = nullptr);
    virtual void onClick();

protected:
    void on_create() override;
    void on_enable() override;
    void on_disable() override;

private:
    void showEmpty(bool use_cover);
    void showWear();
    Ref<Object> autoLoadedItem() const;
};

/// A slot with the item's name beside it. It hides itself when it is empty.
class ui_slot_item_name : public ui_slot_item {
public:
    static void describe(Type<ui_slot_item_name>& type);

    Ref<engine::Label> tx_name;

    void updateIcon(Ref<Object> gbj, int lv = -1, bool use_cover = true,
                    const lvRange* range = nullptr) override;
};

}  // namespace murko
