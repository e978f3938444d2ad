/*
 * Switches parts of the hero's model on and off to match the gear worn. Worn items are looked up
 * in the core's wear box, their sprite paths are cut down to look codes, and in the matching
 * holder the piece of that name is shown while its siblings are hidden. The back piece takes its
 * name from the inventory instead. The display component chooses a skin before it dresses it, both
 * on enabling and through its operations.
 */
#include "units/hero/heroSkin.h"

#include "engine/anim/animator.h"
#include "engine/content/type.h"
#include "engine/draw/mesh.h"
#include "equipment/equip.h"
#include "equipment/inventory.h"
#include "record/core.h"

namespace murko {
namespace {

// Sought as a piece name when the head or body slot is empty; if no piece bears it, the holder
// ends up showing nothing.
constexpr const char* nothingWorn = "xxxxxxx";
// A closed helm shrinks the head that it hides, so that no nose or ear pokes through.
constexpr float headScale = 0.7f, coveredHeadScale = 0.55f;

// Takes the third part of a path: "a/b/2-1" gives "2-1". A shorter path is logged and returned
// whole.
std::string lookCode(const std::string& code) {
    const auto parts = engine::split(code, "/");
    if (parts.size() > 2) return std::string(parts[2]);
    engine::log_warning("error : " + code);
    return code;
}

std::string armorCode(const std::string& code) { return code.empty() ? nothingWorn : lookCode(code); }

/// The child that it left showing, if any.
const Object* showOnly(const Object& holder, const std::string& name) {
    const Object* shown = nullptr;
    for (Object* piece : holder.children_view()) {
        piece->set_active(piece->name() == name);
        if (piece->name() == name) shown = piece;
    }
    return shown;
}

// Passes over destroyed items still listed in the box; if two share a slot, the later one wins.
// Null means an empty slot.
const equip* worn(int wearN) {
    const equip* last = nullptr;
    for (const Object* item : core::instance()->box_wear_equip()->children_view()) {
        const equip* piece = item->destroyed() ? nullptr : item->get<equip>();
        if (piece && piece->wearN == wearN) last = piece;
    }
    return last;
}

}  // namespace

void heroSkin::describe(Type<heroSkin>& type) {
    type.field("ar_rightHand", &heroSkin::ar_rightHand);
    type.field("ar_leftHand", &heroSkin::ar_leftHand);
    type.field("box_back", &heroSkin::box_back);
    type.field("box_skin_head", &heroSkin::box_skin_head);
    type.field("box_skin_body", &heroSkin::box_skin_body);
    type.field("root", &heroSkin::root);
}
ENGINE_COMPONENT(heroSkin);

void heroSkin::on_create() { ani = get<engine::Animator>(); }

void heroSkin::setSkin(int n) {
    const Object* chosen = &object().child(n);
    for (Object* skin : object().children_view()) {
        if (skin != root.get()) skin->set_active(skin == chosen);
    }
}

void heroSkin::setWeaponTypeN(const std::string& code, int weaponType) {
    const std::string look = lookCode(code);
    for (const std::vector<Ref<Object>>* hand : {&ar_rightHand, &ar_leftHand}) {
        // The index must advance for gaps too, or later holders would answer to the wrong weapon
        // type. A type of -1 matches none, so both hands are emptied.
        for (int type = 0; const Ref<Object>& holder : *hand) {
            const bool held = type++ == weaponType;
            if (!holder) continue;
            holder->set_active(held);
            if (held) showOnly(*holder, look);
        }
    }
}

void heroSkin::setHead(const std::string& code) {
    const Object* piece = showOnly(*box_skin_head, armorCode(code));
    // Without a matching piece the head keeps its previous scale.
    if (!piece) return;
    box_skin_head->parent()->set_local_scale(
        Vec3::all(piece->tag() == "fullHead" ? coveredHeadScale : headScale));
}

void heroSkin::setBody(const std::string& code) { showOnly(*box_skin_body, armorCode(code)); }

void heroSkin::setBack(const std::string& name) {
    if (box_back) showOnly(*box_back, name);
}

// Slots 0, 1 and 2 are weapon, head and body. An empty slot passes an empty path, and an empty
// weapon slot also passes type -1.
void heroSkin::showWornGear() {
    const auto path = [](const equip* piece) { return piece ? piece->uiSpritePath : std::string(); };
    const equip* weapon = worn(0);
    setWeaponTypeN(path(weapon), weapon ? weapon->weaponTypeN : -1);
    setHead(path(worn(1)));
    setBody(path(worn(2)));
    setBack(inventory::instance() ? inventory::instance()->skin_backCode : "");
}

void heroSkin_autoSetting::describe(Type<heroSkin_autoSetting>& type) {
    type.operation("check", &heroSkin_autoSetting::check);
    type.operation("skel", &heroSkin_autoSetting::skel);
}
ENGINE_COMPONENT(heroSkin_autoSetting);

void heroSkin_autoSetting::on_create() { heroSkin = get<murko::heroSkin>(); }

void heroSkin_autoSetting::check() {
    heroSkin->setSkin(core::instance()->selectedHeroCode() + 1);
    checkEquipLook();
}

void heroSkin_autoSetting::checkEquipLook() { heroSkin->showWornGear(); }

void heroSkin_autoSetting::skel() {
    heroSkin->setSkin(0);
    checkEquipLook();
}

void heroSkin_hat::describe(Type<heroSkin_hat>& type) {
    type.field("skin", &heroSkin_hat::skin);
    type.field("mesh", &heroSkin_hat::mesh);
}
ENGINE_COMPONENT(heroSkin_hat);

// Toggles the mesh and not the object, whose active flag belongs to the choice of head piece; the
// hat is seen only when both are on.
void heroSkin_hat::on_late_frame() { mesh->set_enabled(skin->active_self()); }

}  // namespace murko
