#pragma once

#include "record/common.h"

// What takes part in the fog. It lies flat on the ground, so whatever stands up has to hide itself.
namespace murko {

/// The fog over one cell.
class veil final : public Component {
public:
    static void describe(Type<veil>& type);

    void on();
    void off();

private:
    /// Found when first switched: a floor wakes a thousand veils at once, and switches only those that it
    /// reveals.
    engine::SpriteRenderer& look();

    Ref<engine::SpriteRenderer> sr;
};

/// Keeps its skin hidden until its cell is revealed.
class objVeil final : public Component {
public:
    static void describe(Type<objVeil>& type);

    Ref<Object> skin;

    /// The skin may be gone by then, like the spear of a trap that has fired.
    void unveil() {
        if (skin) skin->set_active(true);
    }

private:
    void on_start() override;
};

/// The look of a wall or a rock, at one of several heights.
class TileGbj final : public Component {
public:
    static void describe(Type<TileGbj>& type);

    std::vector<float> ar_scaleY;        ///< factors of its height
    std::vector<float> ar_scaleYChance;  ///< a weight for each
    Ref<Object> skin;

    void setVisible(bool visible) { skin->set_active(visible); }

private:
    void on_create() override;
    void on_start() override;
};

/// Registers a restored item on its cell, as its spawner did the first time.
class register_item : public Component {
public:
    static void describe(Type<register_item>& type);

    bool isLoaded = false;

private:
    void on_start() override;
};

}  // namespace murko
