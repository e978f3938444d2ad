#pragma once

#include "record/common.h"

namespace murko {

class hero;

/// A pickup that acts when the moving hero touches it.
class item : public Component {
public:
    static void describe(Type<item>& type);

    virtual void use(hero& /*taker*/) {}
};

/// Restores HP and MP. It stays where it is while the hero cannot heal.
class heart : public item {
public:
    static void describe(Type<heart>& type);

    float hp_heal_amount = 0;  ///< a share of each maximum
    Template ef;

    void use(hero& taker) override;
};

/// Offers a choice of cards.
class item_card : public item {
public:
    void use(hero& taker) override;
};

/// Food: restores stamina.
class item_energy : public item {
public:
    void use(hero& taker) override;
};

/// Gives a level.
class item_lvHerb : public item {
public:
    void use(hero& taker) override;
};

/// Offers a choice of skills.
class item_skillBook : public item {
public:
    void use(hero& taker) override;
};

}  // namespace murko
