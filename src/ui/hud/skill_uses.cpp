#include <array>
#include "engine/content/type.h"
#include "engine/draw/sprite.h"
#include "engine/widgets/image.h"
#include "units/hero/hero.h"

namespace murko {

/// Shows as many of its children as the hero may use skills in a turn.
class ui_skillTurn : public Component {
    void on_frame() override {
        const Ref<hero> player = hero::instance();
        const int allowed = player ? player->skillUseCount : 0;
        for (int i = 0; i < object().child_count(); ++i) object().child(i).set_active(i < allowed);
    }
};
ENGINE_COMPONENT(ui_skillTurn);

/// One of those markers: lit while its use is still to be had.
class skillTurn_list : public Component {
public:
    static void describe(Type<skillTurn_list>& type) {
        type.field("img_turn", &skillTurn_list::img_turn);
        type.field("ar_turnSprite", &skillTurn_list::ar_turnSprite);
        type.field("ef_turn", &skillTurn_list::ef_turn);
    }

    Ref<engine::Image> img_turn;
    std::array<Asset<engine::Sprite>, 2> ar_turnSprite;  ///< used up, available
    Ref<Object> ef_turn;                                 ///< optional

private:
    void on_create() override {
        n = object().sibling_index() + 1;
        if (ef_turn) ef_turn->set_active(false);
    }
    void on_frame() override {
        const Ref<hero> player = hero::instance();
        if (player) img_turn->set_sprite(ar_turnSprite[player->leftSkillUseCount >= n]);
    }

    int n = 0;
};
ENGINE_COMPONENT(skillTurn_list);

}  // namespace murko
