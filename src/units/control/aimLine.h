#pragma once

#include <array>

#include "engine/content/binding.h"
#include "record/common.h"

namespace murko {

/// The arrow under the hero that grows with the pull.
class heroAimLine : public Component {
public:
    static void describe(Type<heroAimLine>& type);

    Ref<Object> gbj_skin;
    std::array<Ref<Object>, 2> ar_bar;  ///< for a pull too short to shoot, and for one that shoots
    Ref<engine::SpriteRenderer> mr;     ///< its pattern scrolls with the pull
    /// The part of the short-pull bar that grows with the pull. The rest keeps its size, so that even the
    /// shortest pull shows at the hero that letting go will not shoot.
    Ref<Object> tr_cancelStretch;

    void visible(bool shown) { gbj_skin->set_active(shown); }
    void setMode(bool move);
    void setup(Vec2 pos0);
    /// `angle` is in degrees from +x.
    void setup(Vec2 pos0, float angle, float dist);

private:
    void on_create() override;

    bool _move = false;
};

/// A monster's line of sight. Its sprite is one unit long, up from its origin.
class aimLine final : public Component {
public:
    void setup(Vec2 pos0, Vec2 pos1);
    void visible(bool shown);
    /// Keeps the sprite's own alpha.
    void visible(bool shown, Color color);

private:
    void on_create() override;

    Ref<engine::SpriteRenderer> sr;
};

/// Lets content react, in every frame, to being the first thing in the way of the player's aim.
class aimedInfoLinker : public Component {
public:
    static void describe(Type<aimedInfoLinker>& type);

    engine::Binding func;

    void aimedInfo() { func.invoke(); }
};

}  // namespace murko
