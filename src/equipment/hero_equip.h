#pragma once

#include <array>

#include "record/common.h"

namespace murko {

/// Holds the skills, passives and cards of a run, and routes every item that the hero gets.
class hero_equip : public Component, public single<hero_equip> {
public:
    static void describe(Type<hero_equip>& type);

    Ref<Object> box_equip;  ///< the parent of the other five
    Ref<Object> box_skill, box_passive, box_card, box_passive_b, box_tmp;

    std::array<Ref<Object>, 5> ar_skillSlot;
    std::vector<Ref<Object>> ar_passiveSlot;
    Ref<Object> tmp_slot;  ///< a new skill, while the player picks the slot to give up

    static const std::array<Ref<Object>, 8>& ar_wearSlot();
    /// -1 when all are taken.
    int getEmptySlot() const;
    void startingSetup();
    /// A passive is copied, and may be a template's prototype. Any other item is taken over.
    void equip(Object& item);
    void copyGet_skill_direct(const Template& skill, int lv);
    void skill_changeToSlot(int n);
    void skill_changeCancel();
    void checkAll();

private:
    void on_create() override { become_instance(); }
    void on_start() override;
    /// What the options and the floor's monsters make when they first act is built ahead, a slice a frame.
    Routine co_prepareUses();

    bool _gained = false;  ///< an item came since the options were last looked through

    void takeWear(Object& item);
    void takeSkill(Object& item);
    void takePassive(Object& item);
    void fillSlot(int n, Object& skill);
};

}  // namespace murko
