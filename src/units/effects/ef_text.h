#pragma once

#include "record/common.h"

namespace engine {
class WorldText;
}

namespace murko {

/// A text that floats up from the floor.
///
/// The texts that one target gets form a column: the newest stands at the target and the earlier ones
/// are pushed up above it, so that quick hits never print over each other. A damage number that follows
/// one of the same look adds itself to it. Texts keep their size on the screen as the camera zooms in,
/// and give a little of it up as it zooms out.
class ef_text : public Component {
public:
    static void describe(Type<ef_text>& type);

    Ref<engine::WorldText> tm_p;
    float move_speed = 0.2f;  ///< both its rise in units and its loss of alpha, each second

    /// Starts the fading, at the end of which it is destroyed.
    void setup(const std::string& text, Color color, float fontScale);
    /// Joins the target's column, at its foot. A column keeps its newest few texts.
    void stackOn(Object& target);
    /// Makes it a number that a later one of the same look adds itself to. `prefix` stands before it.
    void setAmount(const std::string& prefix, int amount);

    /// Adds to the target's newest text when that is a number of the same look shown a moment ago, and
    /// shows it afresh. False when there is none to add to.
    static bool addToNewest(const Object& target, const std::string& prefix, Color color, int amount);
    /// The target's texts, oldest first.
    static std::vector<ef_text*> column(const Object& target);
    /// A floor's texts end with the floor.
    static void clearAll();

private:
    void on_create() override;
    void on_frame() override;
    void on_late_frame() override;

    /// Its distance above the column's foot, on the screen, in units.
    float heightOnScreen() const;
    float zoom() const;

    float a = 1;
    bool bl_fade = false;
    float age = 0;   ///< seconds since it was shown, or added to
    float rise = 0;  ///< how far it has drifted toward the viewer
    Vec3 anchor;     ///< where it began, beside its parent when it has one
    Ref<Object> target;
    std::string prefix;
    int amount = 0;  ///< 0 for a text that nothing adds to

    static inline PerApp<std::vector<Ref<ef_text>>> ar_live;
};

}  // namespace murko
