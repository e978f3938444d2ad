#pragma once

#include "record/common.h"

namespace murko {

/// Whether the player has come as far as that act of the selected world and difficulty.
bool isActOpen(int act);
/// Shows that act of the selected world and difficulty: its picture, and its name above its floors.
void showAct(int act, engine::Image& picture, engine::Label& title);

/// The card of one act.
class lobby_act_list : public Component {
public:
    static void describe(Type<lobby_act_list>& type);

    int n = 1;
    Ref<engine::Image> img;
    Ref<engine::Button> bt_select;
    Ref<engine::Label> tx_title;
    Ref<Object> gbj_lock;

    void check();

private:
    void on_enable() override { check(); }
    void on_frame() override { check(); }
};

class pop_difficult : public Component, public single<pop_difficult> {
public:
    static void describe(Type<pop_difficult>& type);

    std::vector<Ref<engine::Button>> ar_bt;  ///< by difficulty
    Ref<Object> box_actList;

    void check();
    void selectDifficult(int n);

private:
    void on_create() override { become_instance(); }
    void on_enable() override { check(); }
};

/// Any world may be looked at; only its acts are locked.
class pop_world : public Component {
public:
    static void describe(Type<pop_world>& type);

    Ref<Object> box_actList;
    std::vector<Ref<engine::Label>> ar_tx;  ///< by world - 1

    void selectWorld(int n);

private:
    void on_create() override;
    void on_enable() override;
};

}  // namespace murko
