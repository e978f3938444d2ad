#pragma once

// The skills that act on the hero.
#include "equipment/skills/equip_skill.h"

namespace murko {

class equip_stats;
struct form_event;

/// Gives the hero its buff when used.
class equip_self_buff : public equip_skill {
public:
    static void describe(Type<equip_self_buff>& type);

    Template pre_ef_use;

    void useSkill() override;
    std::string updatedDesc(const lvRange* range) override;
};

/// Lifts the fog in a growing circle when used.
class equip_farSight : public equip_skill {
public:
    static void describe(Type<equip_farSight>& type);

    static constexpr int radius = 13;  ///< cells

    Template pre_ef_use;

    void useSkill() override;
    std::string updatedDesc(const lvRange* range) override;

private:
    static Routine co_reveal(Cell origin);
};

/// Turns the hero into something else, which uses the item's other skills every turn.
class equip_form : public equip_skill {
public:
    static void describe(Type<equip_form>& type);

    std::string code_form;  ///< below "object/form/"
    Template pre_formEf;
    Vec2 turnDuration_b{1, 0};  ///< the turn of its use included

    int turnDuration() const { return relativeInt(turnDuration_b); }
    Template pre_form() const { return Template::load("object/form/" + code_form); }
    void useSkill() override;
    void stopActive();
    std::string updatedDesc(const lvRange* range) override;

private:
    void on_destroy() override;
    void OnStartTurn();
    void OnEndTurn();
    void OnForm(const form_event& change);
    void OnDeath();
    void changeBack();

    int leftTurn = 0;
    std::vector<Ref<equip_skill>> ar_equipSkill;
};

/// Switches a stat block on while the hero's health is low. For set bonuses: in the slots of a run a
/// block counts whether it is on or not.
class equip_hpLower_getStats : public equip_skill {
public:
    static void describe(Type<equip_hpLower_getStats>& type);

    Ref<equip_stats> stat;
    float hpPer = 0.35f;  ///< on at this share of the maximum, and below
    Template pre_ef_able;

    void check();
    void on();
    void off();
    std::string updatedDesc(const lvRange* range) override;

private:
    void on_create() override;
    void on_destroy() override { off(); }

    Ref<Object> ef_able;
};

}  // namespace murko
