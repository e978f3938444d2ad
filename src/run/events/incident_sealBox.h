#pragma once

#include "run/events/incident.h"

namespace murko {

/// A box that holds a grateful creature or, now and then, something far worse.
class incident_sealBox : public incident {
public:
    bool can_appear() const override;

private:
    void enter() override;
    void Ui_incident_OnSelected(int n) override;
};

/// The creature out of the box.
class incident_sealBoxMan : public incident {
public:
    static void describe(Type<incident_sealBoxMan>& type);

    Ref<engine::Animator> ani;

    bool can_appear() const override;
    void dropSmall();
    void dropAll();
    static void dropGold(Vec2 pos, float totalGold, int splitNum);

private:
    void on_start() override;
    void enter() override;
    void Ui_incident_OnSelected(int n) override;

    Routine co_wake();
    Routine co_dropDia();
    void kill();

    bool isActive2 = false;  ///< a frame late, or the hero who let it out would enter it at once
};

}  // namespace murko
