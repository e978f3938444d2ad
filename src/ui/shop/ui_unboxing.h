#pragma once

#include "record/core.h"

namespace engine {
class ParticleSystem;
class Timeline;
}  // namespace engine

namespace murko {

class ui_slot_item;
class ui_unboxing_box;

/// The screen on which boxes are opened. The items are in the bag, and saved, before the first is shown, so
/// leaving early loses nothing.
class ui_unboxing : public Component, public single<ui_unboxing> {
public:
    using OnOpenEvent = Event<core::en_gachaType, int>;

    /// Only for the shop's boxes: the kind, and how many items.
    static inline OnOpenEvent OnOpen;

    static void describe(Type<ui_unboxing>& type);

    Ref<Object> pop;
    Ref<ui_slot_item> slot;
    Ref<Object> gbj_name;
    Ref<engine::Label> tx_name;
    Ref<engine::Timeline> mv;            ///< the box's arrival, played before each item
    Ref<engine::ParticleSystem> ps_eye;  ///< the glow that gives the grade away
    std::vector<Color> ar_eyeColor;      ///< by grade - 1

    /// In the order in which they are revealed.
    const std::vector<Ref<Object>>& item() const { return _item; }
    bool bl_leftItem() const { return index < _item.size(); }

    /// Makes the items, even for a full bag.
    void open(core::en_gachaType type, int count);
    /// For items that are in the bag already. `boxType` is a sprite code of ui_unboxing_box.
    void open(std::vector<Ref<Object>> ar_item, int boxType);
    void openFirstDeathReward();
    void close();

    void startAni();
    void checkEyeColor();
    /// Skips the box's arrival.
    void OnScreenClick();
    /// Reveals the next item.
    void getItem();

private:
    void on_create() override;
    void present(std::vector<Ref<Object>> items);

    Ref<ui_unboxing_box> box;
    std::vector<Ref<Object>> _item;
    size_t index = 0;  ///< of the next item to reveal
};

}  // namespace murko
