#include <algorithm>

#include "engine/content/type.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/widgets/label.h"
#include "equipment/equip.h"
#include "run/pickups/itemDropAni.h"
#include "units/camera/camera_aids.h"
#include "units/camera/heroCam.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

constexpr float plateGap = 0.015f;  // units between two plates on the screen
// The part of the hero that a plate must not cover, in units.
constexpr float heroHeight = 0.5f, heroHalfWidth = 0.16f, heroFeet = 0.05f;

/// A rectangle on the screen, measured in world units along the camera's right and up.
struct ScreenBox {
    Vec2 min, max;

    bool overlaps(const ScreenBox& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

}  // namespace

/// The name over a piece of gear that lies on the floor. The item is on this object or above it.
class name_plate : public Component {
public:
    static void describe(Type<name_plate>& type) {
        type.field("box_name", &name_plate::box_name);
        type.field("tr_name_bg", &name_plate::tr_name_bg);
    }

    Ref<Object> box_name;
    Ref<Object> tr_name_bg;  ///< scaled by about 30 for each unit of the text's size

protected:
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

/// In the world, where it grows as the camera zooms out. Plates of loot that lies close together are lifted
/// apart on the screen, and above the hero, so that every name can be read and the hero stays in sight.
class dropIcon : public name_plate {
public:
    static void describe(Type<dropIcon>& type) {
        type.base<name_plate>();
        type.field("tx_name", &dropIcon::tx_name);
    }

    Ref<engine::WorldText> tx_name;

private:
    void on_create() override {
        name_plate::on_create();
        ar_plate->emplace_back(*this);
    }
    void on_late_frame() override {
        if (std::exchange(*spacedFrame, engine::time().frame) != engine::time().frame) spaceAll();
    }

    void setName(std::string name) override { tx_name->text = std::move(name); }
    Vec2 nameSize() const override { return tx_name->rendered_size(); }
    void followZoom(const heroCam& rig) override {
        const float scale = rig.r_orth() * 1.25f;
        box_name->set_local_scale({scale, scale, scale});
    }

    static Vec2 onScreen(Vec3 point, Vec3 right, Vec3 up) { return {dot(point, right), dot(point, up)}; }
    static void spaceAll();

    static inline PerApp<std::vector<Ref<dropIcon>>> ar_plate;
    static inline PerApp<std::int64_t> spacedFrame{-1};
};
ENGINE_COMPONENT(dropIcon);

void dropIcon::spaceAll() {
    const Object* eye = MainCamera::tr();
    if (!eye) return;
    const Vec3 right = eye->right(), up = eye->up();
    std::erase_if(*ar_plate, [](const Ref<dropIcon>& plate) { return !plate; });

    struct Placed {
        dropIcon* plate;
        ScreenBox box;
    };
    std::vector<Placed> plates;
    for (const Ref<dropIcon>& plate : *ar_plate) {
        if (!plate->box_name->active()) continue;
        const Object& bg = *plate->tr_name_bg;
        const Vec2 half = bg.world_scale().xy() * bg.get<engine::SpriteRenderer>()->size / 2;
        const Vec2 centre = onScreen(plate->object().position(), right, up);
        plates.push_back({plate.get(), {centre - half, centre + half}});
    }
    std::ranges::sort(plates, {}, [](const Placed& placed) { return placed.box.min.y; });

    std::vector<ScreenBox> taken;
    if (const Ref<hero> player = hero::instance()) {
        const Vec2 feet = onScreen(player->position(), right, up);
        const Vec2 head = onScreen(player->position() + Vec3{0, 0, -heroHeight}, right, up);
        taken.push_back({{feet.x - heroHalfWidth, feet.y - heroFeet}, {feet.x + heroHalfWidth, head.y}});
    }
    for (Placed& placed : plates) {
        float lift = 0;
        for (bool moved = true; moved;) {
            moved = false;
            for (const ScreenBox& other : taken) {
                const ScreenBox lifted{placed.box.min + Vec2{0, lift}, placed.box.max + Vec2{0, lift}};
                if (!lifted.overlaps(other)) continue;
                lift = other.max.y - placed.box.min.y + plateGap;
                moved = true;
            }
        }
        taken.push_back({placed.box.min + Vec2{0, lift}, placed.box.max + Vec2{0, lift}});
        placed.plate->box_name->set_position(placed.plate->object().position() + up * lift);
    }
}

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
