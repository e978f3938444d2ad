/*
 * Shows one item in a pop-up and offers the actions that its state allows. open() keeps the item
 * in gbj_tmpItem, and the texts, the buttons and later clicks read it from there until close()
 * clears it. What is offered depends on the scene, on whether the item is worn, and on the
 * reinforcement window, which may hold a target to feed. Each action does its work on the item
 * before it calls close(), since the reference is gone afterwards.
 */
#include "ui/items/ui_itemInfo.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "record/core.h"
#include "record/sound/sound_manager.h"
#include "record/strings/localStr.h"
#include "run/game.h"
#include "ui/common/payment.h"
#include "ui/common/pop_message.h"
#include "ui/common/ui_slot_item.h"
#include "ui/items/inventory_reinforce.h"

namespace murko {
namespace {

// The frame is added to the text's height, which counts as at least the minimum: a text of 30
// gives a box of 400, one of 120 gives 470.
constexpr float minTextHeight = 50, frameHeight = 350;

bool inRun() { return core::instance()->scene() == core::en_scene::game; }

// isOpen() also covers the case that there is no window, so it must be asked before the instance
// is used.
bool hasTarget() { return inventory_reinforce::isOpen() && inventory_reinforce::instance()->targetGbj; }

}  // namespace

void ui_itemInfo::describe(Type<ui_itemInfo>& type) {
    type.field("icon", &ui_itemInfo::icon);
    type.field("gbj_pop", &ui_itemInfo::gbj_pop);
    type.field("bt_destroy", &ui_itemInfo::bt_destroy);
    type.field("bt_equip", &ui_itemInfo::bt_equip);
    type.field("bt_unequip", &ui_itemInfo::bt_unequip);
    type.field("bt_consume", &ui_itemInfo::bt_consume);
    type.field("bt_reinforce", &ui_itemInfo::bt_reinforce);
    type.field("bt_ok", &ui_itemInfo::bt_ok);
    type.field("tr_box", &ui_itemInfo::tr_box);
    type.field("box_normal", &ui_itemInfo::box_normal);
    type.field("box_reinforce", &ui_itemInfo::box_reinforce);
    type.field("tx_sellPrice", &ui_itemInfo::tx_sellPrice);
    type.field("tx_desc", &ui_itemInfo::tx_desc);
    type.field("tx_reinforcePrice", &ui_itemInfo::tx_reinforcePrice);
    type.field("tx_consumeExp", &ui_itemInfo::tx_consumeExp);
    type.operation("close", &ui_itemInfo::close);
    type.operation("equip", &ui_itemInfo::equip);
    type.operation("unequip", &ui_itemInfo::unequip);
    type.operation("reinforce", &ui_itemInfo::reinforce);
    type.operation("disassemble", &ui_itemInfo::disassemble);
    type.operation("destroy", &ui_itemInfo::destroy);
}
ENGINE_COMPONENT(ui_itemInfo);

void ui_itemInfo::on_create() {
    become_instance();
    gbj_pop->set_active(false);
}

// Valid only while an item is shown. The type is written murko::equip because inside this class
// the bare name means the method.
equip& ui_itemInfo::item() const { return *gbj_tmpItem->get<murko::equip>(); }

int ui_itemInfo::disassemblePrice() const { return item().disassemblePrice(); }

bool ui_itemInfo::isReinforceMode() { return inventory_reinforce::isOpen(); }

// Compares the objects themselves, so a second item with equal values is not the target.
bool ui_itemInfo::isTarget() const {
    return hasTarget() && inventory_reinforce::instance()->targetGbj.get() == gbj_tmpItem.get();
}

void ui_itemInfo::open(Object& gbj) {
    sound_manager::playOnHub("click0");
    gbj_tmpItem = gbj;
    // With the window closed the normal box shows, with it open the other one. For the target
    // itself neither does, as it cannot be fed to itself.
    box_normal->set_active(!isReinforceMode());
    box_reinforce->set_active(isReinforceMode() && !isTarget());
    tx_desc->set_text(description());
    gbj_pop->set_active(true);
    icon->updateIcon(gbj);
    tx_sellPrice->set_text("<sprite name=gold> " + localStr::count(item().sellPrice()));
    showReinforceButtons();
    showWearButtons();
    // Must follow both show calls, because it reads the button states they have just set.
    bt_ok->set_active(
        !bt_destroy->active() && !bt_consume->active() &&
        std::ranges::none_of(bt_reinforce, [](const auto& button) { return button->active(); }));
    fitBox();
}

std::string ui_itemInfo::description() const {
    murko::equip& shown = item();
    if (!isTarget() || shown.reinforceLv >= inventory_reinforce::maxReinforceLv) return shown.updatedDesc();
    // Previews the next step for the target: at +3 the range runs from 3 to 4 while lv stays the
    // same at both ends. At the top level there is no next step, hence the plain text above.
    const lvRange next{shown.lv, shown.lv, shown.reinforceLv, shown.reinforceLv + 1};
    return shown.updatedDesc(&next);
}

void ui_itemInfo::showReinforceButtons() {
    // At the top level an item still goes to the window to join a set.
    const bool finished = item().reinforceLv >= inventory_reinforce::maxReinforceLv && item().hasSeriesType();
    // A window that is open without a target still offers these, since pressing one is how it gets
    // its target.
    for (const Ref<Object>& button : bt_reinforce) button->set_active(!inRun() && !hasTarget() && !finished);

    const bool edible = hasTarget() && inventory_reinforce::instance()->canDisassemble(gbj_tmpItem);
    bt_consume->set_active(edible);
    if (!edible) return;
    tx_reinforcePrice->set_text(localStr::count(disassemblePrice()));
    tx_consumeExp->set_text(localStr::count(item().consumeExp()) + " " + localStr::getStr("consumeExp"));
}

void ui_itemInfo::showWearButtons() {
    using Kind = murko::equip::en_equipType;
    const bool wear = item().equipType == Kind::wear;
    if (!wear && item().equipType != Kind::skill) return;
    // Whether gear is worn is told by the object's tag alone, so code that moves gear must keep
    // the tag right.
    const bool worn = gbj_tmpItem->tag() == "item_equip";
    bt_destroy->set_active(wear);
    bt_unequip->set_active(wear && worn);
    bt_equip->set_active(wear && !worn);
    bt_equip->get<engine::Button>()->set_interactable(item().canEquip());
}

void ui_itemInfo::fitBox() {
    tr_box->set_height(std::max(tx_desc->rendered_height(), minTextHeight) + frameHeight);
}

void ui_itemInfo::close() {
    gbj_tmpItem = {};
    gbj_pop->set_active(false);
}

void ui_itemInfo::equip() {
    inventory::instance()->equip(*gbj_tmpItem);
    close();
}

void ui_itemInfo::unequip() {
    inventory::instance()->unEquip(*gbj_tmpItem);
    close();
}

void ui_itemInfo::reinforce() {
    // open() takes its reference by value, so clearing gbj_tmpItem in close() does not take the
    // target away.
    inventory_reinforce::instance()->open(gbj_tmpItem);
    close();
}

void ui_itemInfo::disassemble() {
    // Read once, so that the amount paid and the amount reported are the same. If the payment
    // fails, the item and the pop-up stay as they are.
    const int price = disassemblePrice();
    if (!payGold(price)) return;
    core::AnalyticsReport("useGold", {{"reinforce", price}});
    inventory_reinforce::instance()->disassemble(*gbj_tmpItem);
    sound_manager::playOnHub("Blacksmith0");
    close();
}

void ui_itemInfo::destroy() {
    // A piece below unique at +0 is sold at once; the same piece at +1, or a unique one at +0,
    // brings up the question.
    if (item().grade() < murko::equip::en_grade::unique && item().reinforceLv == 0) return sellAndClose();
    pop_message::OnButton.add(*this, [this](int n) {
        // Button 0 is yes. The pop-up may have been closed while the question stood, and then
        // there is no item left to sell.
        if (n == 0 && gbj_tmpItem) sellAndClose();
    });
    pop_message& box = *pop_message::instance();
    box.open(localStr::getStr("reallySell?"), localStr::getStr("yes"), localStr::getStr("no"));
    box.backPresses(1);
}

void ui_itemInfo::sellAndClose() {
    if (inRun()) {
        game::instance()->set_coin(game::instance()->coin() + item().sellPrice());
    } else {
        core::instance()->addCoin(item().sellPrice());
    }
    // The price has to be credited before this, because it is read from the item, and close() has
    // to wait until after it. A run pays into its own coins, the lobby into the account's.
    inventory::instance()->destroyItem(*gbj_tmpItem);
    close();
    sound_manager::playOnHub("purchase");
}

}  // namespace murko
