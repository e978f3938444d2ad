/*
 * Looks at what covers the run and makes one touch on it per call. answer() tries the pause
 * advertisement, then a story scene, then a table of pop-ups, and hands over to the handler of the
 * first one that is open. Dialogs that need several touches are worked through by calling again,
 * since the state is read afresh from the game's own objects. The caller's wishes come in through
 * `descend` and `visiting`, and `visited` tells it that the wanted event was answered.
 */
#include "playtest/bot/answers.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/widgets/button.h"
#include "equipment/hero_equip.h"
#include "playtest/driver.h"
#include "run/events/incident_kinds.h"
#include "run/events/incident_sealBox.h"
#include "run/events/incident_shop.h"
#include "run/game.h"
#include "run/tutorial/storyCut.h"
#include "ui/common/ui_manager.h"
#include "ui/run/ui_inGameShop.h"
#include "ui/run/ui_incident.h"
#include "units/hero/hero.h"

namespace playtest {
namespace {

using namespace murko;
using engine::format;

bool hurt(float share) {
    return static_cast<float>(hero::instance()->hp()) < share * static_cast<float>(hero::instance()->maxHp);
}

bool can_choose(int n) {
    const engine::Button& button = *ui_incident::instance()->ar_bt_select.at(static_cast<size_t>(n));
    return button.object().active() && button.interactable();
}

}  // namespace

bool Answers::answer() {
    if (_driver.app().paused()) {
        _driver.tap("advertisement/buttons/cancel");
        return true;
    }
    if (storyCut::instance() && storyCut::instance()->isActive()) {
        close_story();
        return true;
    }
    // From front to back.
    static constexpr std::pair<const char*, void (Answers::*)()> pop_ups[] = {
        {"overlays/message/pop", &Answers::dismiss_message},
        {"option", &Answers::resume},
        {"gameOver", &Answers::leave_game_over},
        {"skillChange", &Answers::replace_skill},
        {"selectCard/pop", &Answers::take_card},
        {"skillup/pop", &Answers::take_skill},
        {"levelup", &Answers::take_passive},
        {"nextFloor", &Answers::take_stairs},
        {"shop/pop", &Answers::shop},
        {"incident/pop", &Answers::answer_event}};
    for (const auto& [path, answer_it] : pop_ups) {
        if (!ui_manager::isOpen(path)) continue;
        (this->*answer_it)();
        // One handler per call, because its touch may open or close other pop-ups.
        return true;
    }
    return false;
}

// Starts at a random button and goes round from there, so one that cannot be tapped passes its
// turn to the next. With `count` 4 and a start of 3 it tries 3, 0, 1, 2.
void Answers::tap_any(const std::string& pattern, int count) {
    const int first = _chance.integer(0, count);
    for (int i = 0; i < count; ++i) {
        const std::string path = format(pattern, (first + i) % count);
        if (_driver.can_tap(path)) return _driver.tap(path);
    }
    throw Failure("no " + pattern + " can be tapped");
}

void Answers::close_story() { _driver.tap(_driver.can_tap("bt_next") ? "bt_next" : "story/pop/bt_skip"); }

void Answers::dismiss_message() { _driver.tap("message/pop/box/buttons/bt_0"); }
void Answers::resume() { _driver.tap("bt_resume"); }
void Answers::take_stairs() { _driver.tap(descend ? "bt_go" : "bt_stay"); }

void Answers::leave_game_over() {
    _driver.tap(_driver.visible("firstDeath/bt_reward") ? "firstDeath/bt_reward" : "bt_toTown");
}

// A skill whose requirement is not met has merit 0, so it is the first to go. With slots of merit
// 2, 3 and 5, an offer of level 3 replaces the first; an offer of level 2 is cancelled, as a tie
// keeps what is carried.
void Answers::replace_skill() {
    const hero_equip& carried = *hero_equip::instance();
    const auto merit = [](const Ref<Object>& skill) {
        const equip& item = *skill->get<equip>();
        return item.bl_requireOk() ? item.lv : 0;
    };
    const auto worst = std::ranges::min_element(carried.ar_skillSlot, {}, merit);
    if (merit(carried.tmp_slot) <= merit(*worst)) return _driver.tap("skillChange/box/content/bt_cancel");
    _driver.tap(format("bt_slot{0}/slot", static_cast<int>(worst - carried.ar_skillSlot.begin())));
}

// The first offer whose requirement is met is taken, so the list's order decides, not the level.
void Answers::take_skill() {
    for (const Object* offer : ui_manager::getGbj("skillup/pop/box/content/list/content")->children()) {
        if (!offer->active() || !offer->get<ui_slot_item>()->equip->bl_requireOk()) continue;
        return _driver.tap(offer->name() + (offer->find("bt_take")->active() ? "/bt_take" : "/bt_raise"));
    }
    _driver.tap("skillup/pop/box/content/bt_skip");
}

// Buys one thing per call, and a price equal to the coins in hand will do. While the pop-up stays
// open, later calls go on buying until nothing qualifies, and then close it.
void Answers::shop() {
    for (const Object* offer : ui_inGameShop::instance()->box_slot->children()) {
        const ui_slot_item* slot = offer->active() ? offer->get<ui_slot_item>() : nullptr;
        if (!slot || !slot->gbj_equip || !slot->equip->bl_requireOk()) continue;
        if (slot->equip->price() <= game::instance()->coin()) return _driver.tap(offer->name() + "/bt_buy");
    }
    _driver.tap("shop/pop/box/bt_close");
}

void Answers::answer_event() {
    // Finds the highest choice that can be pressed. Choice 0 is the fallback and is not checked.
    int last = 3;
    while (last > 0 && !can_choose(last)) --last;
    const Ref<Object> event = ui_incident::instance()->current_incidentObject;
    _driver.tap(format("bt_select{0}", event ? choose(*event, last) : last));
    if (event == visiting) visited = event;
}

/// The last choice leaves, but for the creature from the box, which it kills.
int Answers::choose(const Object& event, int last) {
    if (event.get<incident_sealBoxMan>()) return hurt(0.8f) ? 0 : _chance.integer(0, last + 1);
    if (&event != visiting.get()) return last;
    if (event.get<incident_camp>()) return hurt(0.75f) ? 0 : 1;
    if (event.get<incident_shop>()) {
        // The first answer to a visited shop is choice 0. `_browsed` remembers that, so when the
        // same dialog returns it gets choice 1 or is left; without it, choice 0 would be taken
        // again each time.
        if (std::exchange(_browsed, visiting) != visiting) return 0;
        return can_choose(1) ? 1 : last;
    }
    const int choice = _chance.integer(0, last);
    return can_choose(choice) ? choice : last;
}

}  // namespace playtest
