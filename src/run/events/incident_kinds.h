#pragma once

#include "run/events/incident.h"

// The map events that answer with a single outcome. The merchant and the sealed box have their own files.
namespace murko {

/// A camp floor's fire: rest or train, once.
class incident_camp : public incident {
public:
    static void describe(Type<incident_camp>& type);

    Template ef_heal;

    bool can_appear() const override;

private:
    void enter() override { tryOpen(3); }
    void Ui_incident_OnSelected(int n) override;
};

/// A short cut that comes out two floors down, in the sewer.
class incident_sewer : public incident {
public:
    static void describe(Type<incident_sewer>& type);

    std::string mapPath;  ///< below "map/special/"
    std::string conceptCode;

    bool can_appear() const override;

private:
    void enter() override;
    void Ui_incident_OnSelected(int n) override;
};

/// Remains with loot on them, and perhaps an owner.
class incident_skull : public incident {
public:
    static void describe(Type<incident_skull>& type);

    Template pre_enemy;

    bool can_appear() const override;

private:
    void enter() override;
    void Ui_incident_OnSelected(int n) override;
    void raiseOwner() const;
};

/// Heals for ever dearer coins, or is robbed and leaves a curse.
class incident_well : public incident {
public:
    static void describe(Type<incident_well>& type);

    int donateCount = 1;
    std::vector<Template> ar_destroyBuff;
    int destroyBuff_turn = 2;
    Template ef;

    bool can_appear() const override;
    int donation() const;

private:
    void enter() override;
    void Ui_incident_OnSelected(int n) override;
    void donate();
    void dive();
};

}  // namespace murko
