#pragma once

#include <array>

#include "record/common.h"

namespace murko {

class skillup_slot;
class ui_slot_item;

/// Offers new skills, and raises for those that the hero has.
class ui_skillup : public Component, public single<ui_skillup> {
public:
    enum class en_slotType { get, up };
    struct skillCode {
        int n = 0;  ///< index into itemGenerator's ar_path_skill
        en_slotType type = en_slotType::get;
    };

    static void describe(Type<ui_skillup>& type);

    Ref<Object> box_slot, pop;

    // By offer.
    std::vector<skillCode> ar_skillCode;
    std::vector<int> ar_skillLv;  ///< a new skill's level, or the levels that a raise adds
    std::vector<Ref<Object>> ar_gbj_skill;

    /// At most so many of each kind, and three in all.
    void open(int newSkillCount, int ownSkillCount);
    void select(int n);
    void close();

private:
    void on_create() override;
    void on_disable() override { discardOffers(); }

    bool isOffered(int code) const;
    void drawRaises(int count, bool certain);
    void drawNewSkills(int count);
    void makeItem(const skillCode& offer);
    void showOffer(size_t index);
    void discardOffers();

    std::vector<Ref<skillup_slot>> ar_slot;
    Ref<Object> box_tmp_skill;
};

class skillup_slot : public Component {
public:
    static void describe(Type<skillup_slot>& type);

    Ref<murko::ui_slot_item> ui_slot_item;
    Ref<engine::Label> tx_type;
    std::array<Ref<Object>, 2> ar_bt;  ///< take, raise

    void setMode(ui_skillup::en_slotType type, int n);
};

}  // namespace murko
