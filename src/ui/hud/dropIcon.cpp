#include <algorithm>
#include "engine/content/type.h"
#include "engine/text/world_text.h"
#include "engine/widgets/label.h"
#include "equipment/equip.h"
#include "run/pickups/itemDropAni.h"
#include "units/camera/heroCam.h"

namespace murko {

/// The name over a piece of gear that lies on the floor. The item is on this object or above it.
class name_plate : public Component {
public:
    static void describe(Type<name_plate>& type) {
        type.field("box_name", &name_plate::box_name);
        type.field("tr_name_bg", &name_plate::tr_name_bg);
    }

    Ref<Object> box_name;
    Ref<Object> tr_name_bg;  ///< scaled by about 30 for each unit of the text's size

private:
    void on_create() override {
        box_name->set_active(false);
        equip = object().get_above<murko::equip>();
    }
    void on_start() override {
        if (isWear()) setName(equip->nameWithGrade());
    }
    void on_frame() override {
        const Ref<heroCam> rig = heroCam::instance();
        if (!rig || !isWear()) return;
        const bool landed = !object().get_above<itemDropAni>();
        box_name->set_active(landed);
        if (!landed) return;
        const Vec2 size = nameSize() * 30;
        tr_name_bg->set_local_scale({std::max(size.x - 10, 0.0f), std::max(size.y + 9, 0.0f), 0});
        followZoom(*rig);
    }

    bool isWear() const { return equip && equip->equipType == murko::equip::en_equipType::wear; }
    virtual void setName(std::string name) = 0;
    virtual Vec2 nameSize() const = 0;
    virtual void followZoom(const heroCam&) {}

    Ref<murko::equip> equip;
};

/// In the world, where it grows as the camera zooms out.
class dropIcon : public name_plate {
public:
    static void describe(Type<dropIcon>& type) {
        type.base<name_plate>();
        type.field("tx_name", &dropIcon::tx_name);
    }

    Ref<engine::WorldText> tx_name;

private:
    void setName(std::string name) override { tx_name->text = std::move(name); }
    Vec2 nameSize() const override { return tx_name->rendered_size(); }
    void followZoom(const heroCam& rig) override {
        const float scale = rig.r_orth() * 1.25f;
        box_name->set_local_scale({scale, scale, scale});
    }
};
ENGINE_COMPONENT(dropIcon);

/// On a screen.
class dropIcon_ui : public name_plate {
public:
    static void describe(Type<dropIcon_ui>& type) {
        type.base<name_plate>();
        type.field("tx_name", &dropIcon_ui::tx_name);
    }

    Ref<engine::Label> tx_name;

private:
    void setName(std::string name) override { tx_name->set_text(std::move(name)); }
    Vec2 nameSize() const override { return tx_name->rendered_size(); }
};
ENGINE_COMPONENT(dropIcon_ui);

}  // namespace murko
