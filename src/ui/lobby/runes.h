#pragma once

#include "record/common.h"

namespace murko {

class equip;

/// One row of the rune screen. Its place among its siblings is the number of its rune.
class rune_list : public Component {
public:
    static void describe(Type<rune_list>& type);

    Ref<engine::Label> tx_lv;
    int maxLv = 10;
    // Optional.
    Ref<engine::Image> bar;
    Ref<engine::Button> bt_up;

    int n() const { return object().sibling_index(); }
    /// 0, for good, in a row beyond the last rune.
    int lv() const;
    void set_lv(int value);
    murko::equip& equip() const;

    void lvUp();
    void popDesc();

private:
    void on_frame() override;
    bool canLvUp() const;
};

/// Rune points spent, out of all.
class tx_runePoint : public Component {
public:
    void check();

private:
    void on_frame() override { check(); }
};

class ui_lobby_rune : public Component, public single<ui_lobby_rune> {
private:
    void on_create() override { become_instance(); }
    void on_enable() override;
};

/// Gives back every rune point, for gems.
class bt_resetRune : public Component {
public:
    static void describe(Type<bt_resetRune>& type);

    Ref<engine::Label> tx;

    static int price();
    void OnClick();

private:
    void on_frame() override;
};

}  // namespace murko
