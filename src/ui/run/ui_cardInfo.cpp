/*
 * Draws cards on slots and opens a popup that shows a single one. A slot remembers the template
 * given to setup, and openInfo and getCard act on that; openInfo hands it to the popup, whose own
 * slot draws it again. That slot needs bl_seeMore off, or the invitation would take the place of
 * the description there too.
 */
#include "ui/run/ui_cardInfo.h"

#include "engine/content/type.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "equipment/cardGenerator.h"
#include "equipment/equip.h"
#include "record/strings/localStr.h"

namespace murko {

void ui_slot_card::describe(Type<ui_slot_card>& type) {
    type.field("bl_seeMore", &ui_slot_card::bl_seeMore);
    type.field("img", &ui_slot_card::img);
    type.field("tx_title", &ui_slot_card::tx_title);
    type.field("tx_desc", &ui_slot_card::tx_desc);
    type.operation("openInfo", &ui_slot_card::openInfo);
    type.operation("getCard", &ui_slot_card::getCard);
}
ENGINE_COMPONENT(ui_slot_card);

void ui_slot_card::setup(const Template& card) {
    object().set_active(static_cast<bool>(card));
    // An empty template only hides the slot; pre_card keeps its earlier value.
    if (!card) return;
    pre_card = card;
    if (equip* item = card.get<equip>()) show(*item);
}

void ui_slot_card::show(equip& card) {
    img->set_sprite(card.uiSprite());
    tx_title->set_text(card.cName());
    tx_desc->set_text(bl_seeMore ? localStr::getStr("seeMore") : card.updatedDesc());
}

void ui_slot_card::openInfo() { ui_cardInfo::instance()->open(pre_card); }

void ui_slot_card::getCard() { cardGenerator::getCard(pre_card); }

void ui_cardInfo::describe(Type<ui_cardInfo>& type) {
    type.field("pop", &ui_cardInfo::pop);
    type.field("card", &ui_cardInfo::card);
    type.operation("close", &ui_cardInfo::close);
}
ENGINE_COMPONENT(ui_cardInfo);

void ui_cardInfo::on_create() {
    become_instance();
    close();
}

void ui_cardInfo::open(const Template& pre_card) {
    pop->set_active(true);
    // A template without an equip still opens the popup, but the slot keeps what it showed before.
    if (pre_card.get<equip>()) card->setup(pre_card);
}

// Draws the held item itself, so the text comes from its present state and not from a template.
// The slot's pre_card is not touched.
void ui_cardInfo::open(Object& held) {
    pop->set_active(true);
    if (equip* item = held.get<equip>()) card->show(*item);
}

}  // namespace murko
