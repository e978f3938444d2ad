/*
 * Turns presses in the item windows into calls on singletons such as ui_inventory_wear,
 * inventory_reinforce and pop_message. Two abstract bases hold what the bag and the reinforcement
 * window have in common; their subclasses say which window is meant. The page and sort buttons
 * keep no copy of the page or order but read it again each frame, so a change made elsewhere shows
 * without a notification. The set offer takes a longer way: the click opens a question, the answer
 * runs the checks, and only then are gems asked for.
 */
#include <array>

#include "engine/content/binding.h"
#include "engine/content/type.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "record/strings/localStr.h"
#include "ui/common/payment.h"
#include "ui/common/pop_message.h"
#include "ui/common/ui_manager.h"
#include "ui/common/ui_slot_item.h"
#include "ui/items/inventory_reinforce.h"
#include "ui/items/ui_inventory_wear.h"
#include "units/hero/hero.h"

namespace murko {

/// Turns to the page of the bag that its place among its siblings names.
class page_button : public Component {
public:
    static void describe(Type<page_button>& type) {
        type.field("img_bt", &page_button::img_bt);
        type.field("ar_btSprite", &page_button::ar_btSprite);
        // Bound through the base, yet a press lands in the subclass, because OnClick is virtual.
        type.operation("OnClick", &page_button::OnClick);
    }

    Ref<engine::Image> img_bt;
    std::array<Asset<engine::Sprite>, 2> ar_btSprite;  ///< normal, current

    // The place among the siblings is the only source of the number, so the page box must hold
    // nothing but these buttons, in page order: index 0 is page 1, index 2 is page 3.
    int n() const { return object().sibling_index() + 1; }
    virtual void OnClick() = 0;

private:
    // Written once, so the button must already stand in its final place when it is created. Moved
    // later, it would keep its old number but turn to the page of its new place.
    void on_create() override { object().get_below<engine::Label>()->set_text(engine::to_text(n())); }
    // The comparison serves as the index: false is 0, the normal sprite, and true is 1, the
    // current one. On page 3 only the button at index 2 gets sprite 1.
    void on_frame() override { img_bt->set_sprite(ar_btSprite[n() == currentPage()]); }
    virtual int currentPage() const = 0;
};

class bt_inventory_page : public page_button {
    void OnClick() override { ui_inventory_wear::instance()->setPage(n()); }
    int currentPage() const override { return *ui_inventory_wear::page; }
};
ENGINE_COMPONENT(bt_inventory_page);

class bt_reinforce_page : public page_button {
    void OnClick() override { inventory_reinforce::instance()->setPage(n()); }
    int currentPage() const override { return *inventory_reinforce::page; }
};
ENGINE_COMPONENT(bt_reinforce_page);

/// Names the order of a list of items, and switches to the next.
class sort_button : public Component {
public:
    static void describe(Type<sort_button>& type) {
        type.field("tx", &sort_button::tx);
        type.operation("OnClick", &sort_button::OnClick);
    }

    Ref<engine::Label> tx;

    virtual void OnClick() = 0;

private:
    void on_frame() override {
        // The test comes first because order() may read the inventory singleton. Each order needs
        // a string of its own under the key that starts with align_.
        if (inventory::instance()) tx->set_text(localStr::getStr(engine::format("align_{0}", order())));
    }
    virtual inventory::en_align order() const = 0;
};

class bt_invenAlign : public sort_button {
    void OnClick() override { ui_inventory_wear::instance()->toggleAlignType(); }
    inventory::en_align order() const override { return inventory::instance()->alignType; }
};
ENGINE_COMPONENT(bt_invenAlign);

// The window has its own alignType, so switching it leaves the order of the bag as it was. The new
// order is stored before check() runs.
class bt_reinforceAlign : public sort_button {
    void OnClick() override {
        inventory_reinforce::instance()->alignType = inventory::nextAlign(order());
        inventory_reinforce::instance()->check();
    }
    inventory::en_align order() const override { return inventory_reinforce::instance()->alignType; }
};
ENGINE_COMPONENT(bt_reinforceAlign);

/// Offers to make the reinforcement's target a piece of a random set.
class bt_reinforceToSeries : public Component {
public:
    static void describe(Type<bt_reinforceToSeries>& type) {
        type.field("price", &bt_reinforceToSeries::price);
        type.operation("OnClick", &bt_reinforceToSeries::OnClick);
    }

    int price = 100;  ///< gems

    void OnClick() {
        // Answers count the button labels from 0 in the order given to open(): cancel is 0 and the
        // price is 1, so only the price button converts.
        pop_message::OnButton.add(*this, [this](int n) {
            if (n == 1) convert();
        });
        pop_message::instance()->open(localStr::getStr("makeToSeries") + "\n\n<color=#999999>" +
                                          localStr::getStr("makeToSeries_desc") + "</color>",
                                      localStr::getStr("cancel"),
                                      engine::format("<sprite name=dia> {0}", price));
    }

private:
    static constexpr int neededLv = 9;

    // The null test must stay first, since the rest reads the target. A unique piece at +9 without
    // a set passes; at +8, or with a set already, it does not.
    static bool qualifies(const Ref<equip>& target) {
        return target && target->reinforceLv >= neededLv && !target->hasSeriesType() &&
               target->grade() >= equip::en_grade::unique;
    }

    // Tests the target when the answer arrives, not at the click, so the piece judged is the one
    // that would be changed. A refusal replaces the offer with the requirements and costs nothing.
    void convert() const {
        inventory_reinforce& window = *inventory_reinforce::instance();
        if (!qualifies(window.targetEquip)) {
            return pop_message::instance()->open(engine::format(localStr::getStr("makeToSeries_need"),
                                                                engine::format("+{0}", neededLv),
                                                                localStr::getStr("itemGrade4")));
        }
        // The window does not charge for this itself, so the payment has to succeed before the
        // call.
        if (payDia(price)) window.reinforceToSeriesItem("");
    }
};
ENGINE_COMPONENT(bt_reinforceToSeries);

/// Opens the bag in a run, while the hero is free to change its gear.
class bt_wearBag : public Component {
public:
    static void describe(Type<bt_wearBag>& type) {
        type.field("on_open", &bt_wearBag::on_open);
        type.operation("OnClick", &bt_wearBag::OnClick);
    }

    engine::Binding on_open;  ///< not for a click that is refused

    void OnClick() {
        if (!hero::instance() || !hero::instance()->canChangeWear()) return;
        ui_manager::open("inventory");
        on_open.invoke();
    }
};
ENGINE_COMPONENT(bt_wearBag);

/// Lists the slots of the lobby's equipment page.
class ui_lobby_wear : public Component, public single<ui_lobby_wear> {
public:
    static void describe(Type<ui_lobby_wear>& type) {
        type.field("box_inventory", &ui_lobby_wear::box_inventory);
        type.field("box_equip", &ui_lobby_wear::box_equip);
    }

    Ref<Object> box_inventory, box_equip;
    std::vector<Ref<ui_slot_item>> ar_inventory_slot, ar_equip_slot;

private:
    // The slots are gathered once, so both boxes must be filled by now; nothing here picks up a
    // slot that is added later.
    void on_create() override {
        become_instance();
        ar_inventory_slot = ui_slot_item::slotsIn(*box_inventory);
        ar_equip_slot = ui_slot_item::slotsIn(*box_equip);
    }
};
ENGINE_COMPONENT(ui_lobby_wear);

}  // namespace murko
