/*
 * Presents the worlds, difficulties and acts, and locks what the player has not reached. The
 * choice lives in core: a selection is stored there first, then "check" is broadcast and the act
 * cards read it back. The cards also do so each frame, so they follow changes made elsewhere. One
 * comparison, isReached(), decides for cards and difficulty buttons alike.
 */
#include "ui/lobby/act_choice.h"

#include <tuple>

#include "engine/content/type.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "record/core.h"
#include "record/strings/localStr.h"
#include "record/verse.h"

namespace murko {
namespace {

bool isReached(int world, int difficult, int act) {
    const core& record = *core::instance();
    // Tuples compare from the left, so the world outweighs the difficulty and that the act. With
    // progress at world 2, difficulty 1, act 3, everything in world 1 is reached, but act 4 of the
    // same difficulty is not.
    return std::tuple(world, difficult, act) <=
           std::tuple(record.accountLastWorldData(), record.accountLastDifficult(), record.accountLastAct());
}

}  // namespace

bool isActOpen(int act) {
    const core& record = *core::instance();
    return isReached(record.selectedWorldCode(), record.selectedDifficultCode(), act);
}

void showAct(int act, engine::Image& picture, engine::Label& title) {
    const int world = core::instance()->selectedWorldCode();
    const int stage = verse::getDiffR(world, core::instance()->selectedDifficultCode(), act);
    picture.set_sprite(Asset<engine::Sprite>::load(engine::format("sprite/illust/act{0}-{1}", world, act)));
    title.set_text(localStr::getStr(engine::format("act{0}-{1}enter", world, act)) +
                   engine::format("\n<size=35><sprite name=floor> {0} ~ {1}</size>",
                                  verse::getRealFloor(stage, core::maxOffsetFloor, 1),
                                  verse::getRealFloor(stage, core::maxOffsetFloor, core::maxOffsetFloor)));
}

void lobby_act_list::describe(Type<lobby_act_list>& type) {
    type.field("n", &lobby_act_list::n);
    type.field("img", &lobby_act_list::img);
    type.field("bt_select", &lobby_act_list::bt_select);
    type.field("tx_title", &lobby_act_list::tx_title);
    type.field("gbj_lock", &lobby_act_list::gbj_lock);
    // The pop-ups reach the cards by this name, so it must match the one they broadcast.
    type.message("check", &lobby_act_list::check);
}
ENGINE_COMPONENT(lobby_act_list);

void lobby_act_list::check() {
    showAct(n, *img, *tx_title);
    const bool open = isActOpen(n);
    bt_select->set_interactable(open);
    gbj_lock->set_active(!open);
}

void pop_difficult::describe(Type<pop_difficult>& type) {
    type.field("ar_bt", &pop_difficult::ar_bt);
    type.field("box_actList", &pop_difficult::box_actList);
    type.operation("selectDifficult", &pop_difficult::selectDifficult);
}
ENGINE_COMPONENT(pop_difficult);

void pop_difficult::check() {
    box_actList->broadcast("check");
    // A difficulty opens with its first act. With progress at world 2, difficulty 1, world 2
    // enables buttons 0 and 1 and leaves 2 disabled.
    for (int difficult = 0; const Ref<engine::Button>& button : ar_bt) {
        button->set_interactable(isReached(core::instance()->selectedWorldCode(), difficult++, 1));
    }
}

void pop_difficult::selectDifficult(int n) {
    core::instance()->set_selectedDifficultCode(n);
    check();
    object().set_active(false);
}

void pop_world::describe(Type<pop_world>& type) {
    type.field("box_actList", &pop_world::box_actList);
    type.field("ar_tx", &pop_world::ar_tx);
    type.operation("selectWorld", &pop_world::selectWorld);
}
ENGINE_COMPONENT(pop_world);

void pop_world::on_create() {
    for (int world = 1; const Ref<engine::Label>& label : ar_tx) {
        label->set_text(engine::format("{0} {1}", localStr::getStr("world"), world++));
    }
}

void pop_world::on_enable() {
    box_actList->broadcast("check");
    // The two pop-ups are not shown together. The other may not have been created yet, hence the
    // test.
    if (const auto other = pop_difficult::instance()) other->object().set_active(false);
}

void pop_world::selectWorld(int n) {
    core& record = *core::instance();
    record.set_selectedWorldCode(n);
    // A world before the last one starts at the top difficulty, any other at the last one reached.
    // If the last world is 3, choosing 2 gives maxDifficult. Both codes must be set before the
    // broadcast, as the cards read both.
    record.set_selectedDifficultCode(n < record.accountLastWorld() ? core::maxDifficult
                                                                   : record.accountLastDifficult());
    box_actList->broadcast("check");
    object().set_active(false);
}

}  // namespace murko
