#pragma once

#include "record/common.h"

namespace engine {
class Mesh;
}

namespace murko {

/// Dresses the hero's model. Every piece is there from the start, named by its look code ("2-1"), and the one
/// that is worn is switched on. `code` is an item's uiSpritePath, which ends in the look code.
class heroSkin : public Component {
public:
    static void describe(Type<heroSkin>& type);

    std::vector<Ref<Object>> ar_rightHand, ar_leftHand;  ///< holders by weapon type; may have gaps
    Ref<Object> box_back, box_skin_head, box_skin_body;
    Ref<Object> root;  ///< the bones; the model's other children are its skins

    Ref<engine::Animator> ani;

    /// 0 is the burning skeleton; hero code + 1 is that hero.
    void setSkin(int n);
    void setWeaponTypeN(const std::string& code, int weaponType);
    void setHead(const std::string& code);
    void setBody(const std::string& code);
    void setBack(const std::string& name);
    /// All four, from what the selected hero wears.
    void showWornGear();

private:
    void on_create() override;
};

/// Keeps a display model in step with the selected hero.
class heroSkin_autoSetting : public Component {
public:
    void check();
    void checkEquipLook();
    void skel();

    static void describe(Type<heroSkin_autoSetting>& type);

private:
    void on_create() override;
    void on_enable() override { check(); }

    Ref<murko::heroSkin> heroSkin;
};

/// A hero's own hat. It lies among the head pieces, so that gear replaces it, and shows only with its skin.
class heroSkin_hat : public Component {
public:
    static void describe(Type<heroSkin_hat>& type);

    Ref<Object> skin;
    Ref<engine::Mesh> mesh;

private:
    void on_late_frame() override;
};

}  // namespace murko
