/*
 * Draws card templates by code, shows them in the selection window, and instantiates and equips a
 * card for the hero. Random offers go through getRandomCardPre, which redraws until it finds a
 * code outside the exceptions.
 */
#include "equipment/cardGenerator.h"

#include <algorithm>

#include "equipment/hero_equip.h"
#include "record/verse.h"
#include "ui/run/ui_selectCard.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

Template loadCard(const std::string& code) { return Template::load("equip/card/" + code); }

}  // namespace

const std::vector<std::string>& cardGenerator::ar_code() {
    static const std::vector<std::string> codes{"strangeMeteor",    "spiderMan",    "frostWindProtect",
                                                "hellFootstep",     "twinkleFairy", "revengeShuriken",
                                                "arrowRainSupport", "bombBeetle",   "glassCannon",
                                                "vampire",          "growingSword"};
    return codes;
}

void cardGenerator::open_card_select(const std::vector<std::string>& codes) {
    std::vector<Template> cards;
    std::ranges::transform(codes, std::back_inserter(cards), loadCard);
    ui_selectCard::instance()->open(cards);
}

void cardGenerator::open_card_select(int n) {
    std::vector<std::string> except;
    // Compares by name, so a held card's object must be named after its code.
    for (const Object* held : hero_equip::instance()->box_card->children_view())
        except.push_back(held->name());
    std::vector<Template> cards;
    for (int i = 0; i < n; ++i) {
        cards.push_back(getRandomCardPre(except));
        // Keeps the same card from being drawn twice in one offer.
        except.push_back(cards.back().name());
    }
    ui_selectCard::instance()->open(cards);
}

Template cardGenerator::getRandomCardPre(const std::vector<std::string>& exceptCodes) {
    constexpr int maxDraws = 300;
    std::string code;
    // The cap ends the search when every code is excepted, as when n exceeds the cards left; the
    // last draw is then returned although it is an exception.
    for (int draw = 0; draw < maxDraws; ++draw) {
        code = verse::getRandom(ar_code());
        if (std::ranges::find(exceptCodes, code) == exceptCodes.end()) break;
    }
    return loadCard(code);
}

void cardGenerator::getCard(const Template& card) {
    hero_equip::instance()->equip(engine::instantiate(card));
    // Runs after equip, so that the hero's stats are checked with the new card in place.
    hero::instance()->checkStats(false, false);
}

}  // namespace murko
