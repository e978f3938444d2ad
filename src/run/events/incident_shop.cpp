/*
 * Runs the merchant: draws skills to sell, makes their items, and restores the hero's shields for
 * gold. The offers are two lists with the same indices, the saved codes and the items made from
 * them, so whatever changes one has to keep the other in step. The dialog is the hub: shopping
 * hands over to the shop window, and a repair opens the dialog again with a new price.
 */
#include "run/events/incident_shop.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/content/type.h"
#include "equipment/equip.h"
#include "equipment/itemGenerator.h"
#include "record/core.h"
#include "record/strings/localStr.h"
#include "run/floor/map.h"
#include "run/game.h"
#include "run/gameUtil.h"
#include "ui/run/ui_inGameShop.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

// Bounds the search in drawOffer(), which could otherwise run for ever when the hero and the
// earlier offers hold every skill there is.
constexpr int triesPerOffer = 1000;
constexpr float goldPerShieldPoint = 100;
constexpr Vec2 outOfSight{-999, -999};

// Saved codes are indices into this list, so reordering it changes what a continued run finds on
// offer.
const std::vector<std::string>& skillPaths() { return itemGenerator::instance()->ar_path_skill; }

}  // namespace

void incident_shop::describe(Type<incident_shop>& type) {
    type.base<incident>();
    type.saved("ar_skillCode", &incident_shop::ar_skillCode);
    type.field("skillNum", &incident_shop::skillNum);
}
ENGINE_COMPONENT(incident_shop);

bool incident_shop::can_appear() const { return game::bl_campFloor(); }

void incident_shop::on_create() {
    incident::on_create();
    speaker = get<engine::AudioSource>();
}

void incident_shop::on_start() {
    incident::on_start();
    // An empty list means a new merchant. A restored one keeps its codes, soldOut included, so
    // neither are the offers drawn again nor do sold places fill up.
    if (ar_skillCode.empty()) {
        for (int n = 0; n < skillNum; ++n) ar_skillCode.push_back(drawOffer());
    }
    // A soldOut code still adds an entry, an empty one, which keeps both lists at the same
    // indices.
    for (const int code : ar_skillCode) ar_gbj_skill.push_back(makeItem(code));
}

int incident_shop::drawOffer() const {
    int code = soldOut;
    for (int tries = 0; tries < triesPerOffer; ++tries) {
        code = engine::rng().integer(0, static_cast<int>(skillPaths().size()));
        const bool chosen = std::ranges::find(ar_skillCode, code) != ar_skillCode.end();
        if (!chosen && !gameUtil::isHeroEquipSkill(skillPaths().at(static_cast<size_t>(code)))) break;
    }
    // If every try failed, this is the last code drawn, even though it repeats an offer or a skill
    // the hero has.
    return code;
}

Ref<Object> incident_shop::makeItem(int code) {
    // A saved code may also be that of a skill which a later version has dropped.
    if (code < 0 || code >= std::ssize(skillPaths())) return {};
    const Template skill = Template::load("equip/skill/" + skillPaths()[static_cast<size_t>(code)]);
    Object& item = engine::instantiate(skill, outOfSight, {}, &object());
    // The level grows with the floor factor: at 0.5 the bracket is 4, doubled 8, so the draw of 1
    // to 4 gives 8 to 32 before floatToFInt().
    item.get<equip>()->lv =
        gameUtil::floatToFInt(engine::rng().real(1, 4) * (map::d1FloorFactor() * 6 + 1) * 2);
    return item;
}

void incident_shop::sold(int n) {
    // The place is emptied rather than erased, so that the other offers keep their indices. The
    // code goes as well, or a continued run would make the item again.
    ar_gbj_skill.at(static_cast<size_t>(n)) = {};
    ar_skillCode.at(static_cast<size_t>(n)) = soldOut;
}

int incident_shop::repairAmount() {
    const hero& customer = *hero::instance();
    // Each value is held at zero or above on its own, so that a negative one cannot offset the
    // other shield. With maxima of 5 and 3 and shields of 2 and 3, three points are lacking.
    return std::max(0, customer.maxPhysicalProtect()) + std::max(0, customer.maxMagicalProtect()) -
           std::max(0, customer.physicalProtect()) - std::max(0, customer.magicalProtect());
}

int incident_shop::repairPrice() {
    return engine::floor_to_int(static_cast<float>(repairAmount()) * goldPerShieldPoint * map::goldFactor());
}

void incident_shop::openDialog() {
    const bool canRepair = repairAmount() > 0 && game::instance()->coin() >= repairPrice();
    // Answers are numbered by their place in this list, not by the index of their text:
    // str_select(2) comes back as n == 1.
    const std::vector choices{str_select(0), engine::format(str_select(2), localStr::count(repairPrice())),
                              str_select(3)};
    if (tryOpen(str_content(), choices, {true, canRepair, true})) speaker->play();
}

void incident_shop::Ui_incident_OnSelected(int n) {
    if (n == 0) {
        ui_inGameShop::instance()->open(*this, ar_gbj_skill);
    } else if (n == 1) {
        repair();
    } else {
        close();
    }
}

void incident_shop::repair() {
    game& run = *game::instance();
    // Worked out before the shields are filled, after which repairAmount() would be zero and so
    // would the price.
    const int price = repairPrice();
    // Shopping may have spent the gold since the choice was offered.
    if (run.coin() >= price) {
        run.set_coin(run.coin() - price);
        core::AnalyticsReport("useGold", {{"camp_repair", price}});
        hero& customer = *hero::instance();
        customer.set_physicalProtect(customer.maxPhysicalProtect());
        customer.set_magicalProtect(customer.maxMagicalProtect());
    }
    // Opened again whether or not the repair was paid for. After a repair nothing is lacking, so
    // that choice is then barred.
    openDialog();
}

}  // namespace murko
