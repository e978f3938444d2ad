/*
 * Shows the runes' levels and lets the player raise or reset them with rune points. A row finds
 * its rune by its place among its siblings and uses that index for both the level in core's
 * ar_runeSetting and the equip below box_rune. Raising a level writes both, saves, then has core
 * update the runes. The rows and labels read core again in each frame, so they need no refresh
 * after a change.
 */
#include "ui/lobby/runes.h"

#include "engine/content/type.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "equipment/equip.h"
#include "record/core.h"
#include "record/strings/localStr.h"
#include "ui/common/pop_message.h"
#include "ui/common/tooltip.h"

namespace murko {

void rune_list::describe(Type<rune_list>& type) {
    type.field("tx_lv", &rune_list::tx_lv);
    type.field("maxLv", &rune_list::maxLv);
    type.field("bar", &rune_list::bar);
    type.field("bt_up", &rune_list::bt_up);
    type.operation("lvUp", &rune_list::lvUp);
    type.operation("popDesc", &rune_list::popDesc);
}
ENGINE_COMPONENT(rune_list);

int rune_list::lv() const {
    const std::vector<int>& levels = core::instance()->ar_runeSetting;
    return n() < std::ssize(levels) ? levels[static_cast<size_t>(n())] : 0;
}

// Keeps the two copies of the level equal, in the record and on the rune's equip. It neither
// checks the limit nor saves; lvUp() does both around it.
void rune_list::set_lv(int value) {
    std::vector<int>& levels = core::instance()->ar_runeSetting;
    if (n() >= std::ssize(levels)) return;
    levels[static_cast<size_t>(n())] = value;
    equip().lv = value;
}

// Relies on the children of box_rune having the same order as the rows: the row at index 3 takes
// child 3.
equip& rune_list::equip() const { return *core::instance()->box_rune->child(n()).get<murko::equip>(); }

// With maxLv 10, a rune at 9 can still rise and one at 10 can't, however many points are left.
bool rune_list::canLvUp() const { return lv() < maxLv && core::instance()->leftRunePoint() > 0; }

void rune_list::lvUp() {
    // Checked here as well as on the button, because bt_up is optional and a row without it has
    // nothing to disable.
    if (!canLvUp()) return;
    set_lv(lv() + 1);
    core::instance()->save_rune();
    core::instance()->updateRuneLv();
}

void rune_list::popDesc() { tooltip::instance()->open(std::string(engine::trimmed(equip().updatedDesc()))); }

void rune_list::on_frame() {
    tx_lv->set_text(engine::to_text(lv()));
    // Cast to keep the fraction: level 3 of 10 fills 0.3.
    if (bar) bar->set_fill(static_cast<float>(lv()) / static_cast<float>(maxLv));
    if (bt_up) bt_up->set_interactable(canLvUp());
}

ENGINE_COMPONENT(tx_runePoint);

void tx_runePoint::check() {
    const core& record = *core::instance();
    // The account level stands for the total, so an account at level 12 with 3 points spent reads
    // "3 / 12".
    get<engine::Label>()->set_text(engine::format("{0} / {1}", record.usedRunePoint(), record.accountLv()));
}

ENGINE_COMPONENT(ui_lobby_rune);

void ui_lobby_rune::on_enable() { core::instance()->updateRuneLv(); }

void bt_resetRune::describe(Type<bt_resetRune>& type) {
    type.field("tx", &bt_resetRune::tx);
    type.operation("OnClick", &bt_resetRune::OnClick);
}
ENGINE_COMPONENT(bt_resetRune);

int bt_resetRune::price() {
    constexpr int gemsPerPoint = 5;
    // Grows with the points in use: 7 points cost 35 gems, and none cost 0.
    return core::instance()->usedRunePoint() * gemsPerPoint;
}

void bt_resetRune::on_frame() {
    tx->set_text(engine::format(localStr::getStr("n_dia"), localStr::count(price())));
}

void bt_resetRune::OnClick() {
    core& record = *core::instance();
    if (record.dia() < price()) {
        // A balance equal to the price is enough. With no points spent the price is 0, and the
        // second condition then keeps the click from doing anything.
        pop_message::instance()->open(localStr::getStr("m_needDia"));
    } else if (record.usedRunePoint() > 0) {
        // Paid before the reset, because price() is worked out from the points in use and would
        // change once they are given back.
        record.set_dia(record.dia() - price());
        record.resetRuneSetting();
    }
}

}  // namespace murko
