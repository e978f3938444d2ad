/*
 * Fills a fixed set of card slots, found once in on_create(), and shows or hides the window around
 * them.
 */
#include "ui/run/ui_selectCard.h"

#include "engine/content/type.h"
#include "ui/run/ui_cardInfo.h"

namespace murko {

void ui_selectCard::describe(Type<ui_selectCard>& type) {
    type.field("pop", &ui_selectCard::pop);
    type.field("box_card", &ui_selectCard::box_card);
    type.operation("close", &ui_selectCard::close);
}
ENGINE_COMPONENT(ui_selectCard);

void ui_selectCard::on_create() {
    become_instance();
    for (const Object* slot : box_card->children()) ar_card.emplace_back(slot->get<ui_slot_card>());
    close();
}

void ui_selectCard::open(const std::vector<Template>& cards) {
    pop->set_active(true);
    // Every slot is set up again: those beyond the list get an empty Template, and cards beyond
    // the slots are dropped.
    for (size_t i = 0; i < ar_card.size(); ++i) ar_card[i]->setup(i < cards.size() ? cards[i] : Template());
}

}  // namespace murko
