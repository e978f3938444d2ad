#pragma once

#include "record/common.h"

namespace murko {

/// Something on the floor that offers a choice to a hero who walks onto it. A shot passes over.
class incident : public Component {
public:
    static void describe(Type<incident>& type);

    std::string incident_code;  ///< its texts are "inci_" + this, and that + "_0" to "_3"
    bool isActive = true;
    Ref<Object> tr_skin;
    std::vector<Ref<Object>> ar_activeObj;  ///< shown until it is used up
    bool random_skinDirection = false;

    /// Asked of its template while a floor is furnished.
    virtual bool can_appear() const = 0;

    /// False while its dialog waits for a choice.
    bool canLaunch() const;
    std::string str_content() const;
    std::string str_select(int n) const;

    /// With its first `n` choices, 1 to 4.
    void tryOpen(int n, const std::vector<bool>& ar_selectAble = {});
    bool tryOpen(const std::string& content, const std::vector<std::string>& ar_str_select,
                 const std::vector<bool>& ar_selectAble);
    void close();
    void setDisable();

protected:
    void on_create() override;
    void on_start() override;

    /// The hero has walked in, for the first time this turn.
    virtual void enter() = 0;
    virtual void Ui_incident_OnSelected(int n) = 0;

    Vec2 place() const { return position().xy(); }
    /// Whether the dialog may open; if so, with a chime.
    bool announce() const;
    /// Gives the hero that share of its HP and MP.
    void restoreHero(float share, const Template& effect) const;
    void dropWear() const;
    void dropPickup(const std::string& code) const;
    void spawnEventBoss() const;

    /// The free cell nearest to `spot` that a monster fits on.
    static Cell spawnCellNear(Vec2 spot);

private:
    void on_trigger_enter(Object& other) override;
};

}  // namespace murko
