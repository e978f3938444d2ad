#pragma once

#include <array>

#include "record/common.h"

namespace murko {

/// Money on the floor. It needs no touch: after a moment it goes to the player by itself.
class item_money : public Component {
public:
    static void describe(Type<item_money>& type);

    Ref<Object> ef;   ///< switched on when it is collected
    Ref<Object> sdw;  ///< optional

protected:
    void on_create() override;

    Ref<engine::SpriteRenderer> sr;

private:
    void on_start() override { start(co_life()); }
    Routine co_life();
    virtual void pay() = 0;
};

/// Gold, which goes to the run.
class item_coin : public item_money {
public:
    static void describe(Type<item_coin>& type);

    std::array<Asset<engine::Sprite>, 3> ar_spr;  ///< a coin, a pile, a heap

    int amount() const { return _amount; }
    void set_amount(int value);

private:
    void on_create() override;
    void pay() override;

    int _amount = 5;
};

/// Gems, which go straight to the player's balance.
class item_dia : public item_money {
public:
    static void describe(Type<item_dia>& type);

    int amount = 1;

private:
    void pay() override;
};

}  // namespace murko
