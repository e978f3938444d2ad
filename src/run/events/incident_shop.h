#pragma once

#include "run/events/incident.h"

namespace murko {

/// The merchant of a camp floor, who sells skills and mends shields.
class incident_shop : public incident {
public:
    static void describe(Type<incident_shop>& type);
    static constexpr int soldOut = -1;

    // By offer. Only the codes are saved: a continued run makes the items anew.
    std::vector<int> ar_skillCode;  ///< indices into itemGenerator's ar_path_skill, or soldOut
    std::vector<Ref<Object>> ar_gbj_skill;
    int skillNum = 3;

    bool can_appear() const override;
    void sold(int n);
    /// The shield points that the hero lacks.
    static int repairAmount();
    static int repairPrice();

private:
    void on_create() override;
    void on_start() override;
    void enter() override { openDialog(); }
    void Ui_incident_OnSelected(int n) override;

    int drawOffer() const;
    Ref<Object> makeItem(int code);
    void openDialog();
    void repair();

    Ref<engine::AudioSource> speaker;
};

}  // namespace murko
