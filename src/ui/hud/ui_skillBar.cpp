/*
 * Shows the carried skills and lets a tap use them. ui_skillBar reads the skills from hero_equip:
 * the costs are rewritten every frame, but icons and levels only in updateEquipAll. A
 * ui_slot_skillBar keeps the item it got in updateIcon, and its overlays and taps work from that,
 * so it does not notice a changed skill slot until updateEquipAll has run.
 */
#include "ui/hud/ui_skillBar.h"

#include "engine/content/type.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "equipment/hero_equip.h"
#include "record/core.h"
#include "units/hero/hero.h"

namespace murko {

namespace {

constexpr Color cost_too_high{0.71f, 0.18f, 0.18f, 1};
constexpr Color cost_in_reach{0.69f, 0.69f, 0.69f, 1};

Ref<Object> skill_in_slot(size_t index) {
    // Empty while there is no hero_equip. at throws on an index out of range, so the boxes may not
    // have more children than there are skill slots.
    const Ref<hero_equip> carried = hero_equip::instance();
    return carried ? carried->ar_skillSlot.at(index) : Ref<Object>();
}

}  // namespace

void ui_skillBar::describe(Type<ui_skillBar>& type) {
    type.field("box_slot", &ui_skillBar::box_slot);
    type.field("box_mpCost", &ui_skillBar::box_mpCost);
}
ENGINE_COMPONENT(ui_skillBar);

void ui_skillBar::on_create() {
    become_instance();
    for (const Object* slot : box_slot->children()) ar_slot.emplace_back(slot->get<ui_slot_item>());
    for (const Object* cost : box_mpCost->children()) ar_tx_mpCost.emplace_back(cost->get<engine::Label>());
}

void ui_skillBar::updateEquipAll() {
    for (size_t i = 0; i < ar_slot.size(); ++i) ar_slot[i]->updateIcon(skill_in_slot(i));
}

void ui_skillBar::on_frame() {
    const Ref<hero> player = hero::instance();
    for (size_t i = 0; i < ar_tx_mpCost.size(); ++i) {
        engine::Label& label = *ar_tx_mpCost[i];
        const Ref<Object> skill = skill_in_slot(i);
        if (!skill || !player) {
            label.set_text("");
            continue;
        }
        const int cost = skill->get<equip>()->mp_cost();
        label.set_text(engine::format("<sprite name=mpCost_s>{0}", cost));
        // A cost equal to the mana is in reach: with 10 mana, 10 stays grey and 11 turns red.
        label.set_color(player->mp() < cost ? cost_too_high : cost_in_reach);
    }
}

void ui_slot_skillBar::describe(Type<ui_slot_skillBar>& type) {
    type.base<ui_slot_item>();
    type.field("img_coolTime", &ui_slot_skillBar::img_coolTime);
    type.field("gbj_noMp", &ui_slot_skillBar::gbj_noMp);
    type.field("gbj_noNeedStat", &ui_slot_skillBar::gbj_noNeedStat);
}
ENGINE_COMPONENT(ui_slot_skillBar);

void ui_slot_skillBar::updateIcon(Ref<Object> gbj, int lv, bool use_cover, const lvRange*) {
    // An emptied slot returns below with equip still set to the last item, so it is gbj_equip that
    // tells whether the slot is filled. on_frame and onClick test it before they touch equip.
    gbj_equip = gbj;
    img_frame->set_enabled(false);
    img_icon->set_enabled(static_cast<bool>(gbj));
    if (!gbj) {
        img_icon->set_color({0, 0, 0, 0});
        lv_bg->set_active(false);
        tx_lv->set_text("");
        if (tx_desc) tx_desc->set_text("");
        return;
    }
    // equip and itemType must both be set before showLevel, which reads them.
    equip = gbj->get<murko::equip>();
    itemType = equip->equipType;
    img_icon->set_sprite(equip->uiSprite());
    img_icon->set_color({1, 1, 1, 1});
    showLevel(lv >= 0 ? lv : equip->lv);
    if (tx_desc) tx_desc->set_text(equip->updatedDesc());
    if (use_cover && gbj_cover) gbj_cover->set_active(!equip->canEquip());
}

void ui_slot_skillBar::showLevel(int lv) {
    using enum murko::equip::en_equipType;
    if (itemType == wear) {
        lv_bg->set_active(equip->reinforceLv > 0);
        tx_lv->set_text(engine::format("{0}+", equip->reinforceLv));
        img_frame->set_enabled(true);
        // Grades count from 1 and the colours from 0, so grade 2 takes entry 1. At grade 0 the
        // frame keeps the colour it had.
        if (const int grade = equip->grade_int(); grade > 0) {
            img_frame->set_color(
                core::instance()->ar_itemGradeColor_frame.at(static_cast<size_t>(grade - 1)));
        }
    } else if (itemType == skill || itemType == passive) {
        if (itemType == skill) lv_bg->set_active(true);
        tx_lv->set_text(engine::to_text(lv));
    }
}

void ui_slot_skillBar::on_frame() {
    const bool filled = gbj_equip && hero::instance();
    // Each flag below includes the one before, so at most one reason is shown: missing stats
    // before missing mana, and mana before cooling. With a coolTimer of 2 and a coolTime of 5 the
    // overlay fills 0.4.
    const bool allowed = filled && equip->bl_requireOk();
    const bool affordable = allowed && equip->bl_haveMp();
    gbj_noNeedStat->set_active(filled && !allowed);
    gbj_noMp->set_active(allowed && !affordable);
    const bool cooling = affordable && equip->coolTimer > 0;
    img_coolTime->set_fill(
        cooling ? static_cast<float>(equip->coolTimer) / static_cast<float>(equip->coolTime()) : 0);
}

void ui_slot_skillBar::onClick() {
    if (gbj_equip && equip->bl_canSkill() && hero::instance()->canUseSkill()) gbj_equip->send("useSkill");
}

}  // namespace murko
