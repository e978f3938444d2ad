/*
 * Draws skill offers, builds a real item for each and hands the chosen one to the hero. open()
 * drops the old offers, draws raises before new skills, makes the items under box_tmp_skill and
 * shows them; select() and close() both end by discarding what is left. ar_skillCode, ar_skillLv
 * and ar_gbj_skill run in parallel, so one index means the same offer in all three and in the
 * slots. Names tie it together: a skill's object name is compared with the skill paths and with
 * the carried skills.
 */
#include "ui/run/ui_skillup.h"

#include <algorithm>
#include "engine/content/type.h"
#include "engine/widgets/label.h"
#include "equipment/hero_equip.h"
#include "equipment/itemGenerator.h"
#include "run/floor/map.h"
#include "run/gameUtil.h"
#include "ui/common/ui_slot_item.h"
#include "units/hero/hero.h"

namespace murko {

namespace {

constexpr size_t max_offers = 3;
constexpr int max_redraws = 1000;
constexpr Vec3 out_of_sight{-999, -999, 0};

const std::vector<std::string>& skill_paths() { return itemGenerator::instance()->ar_path_skill; }

std::vector<Object*> carried_skills() {
    std::vector<Object*> skills = hero_equip::instance()->box_skill->children();
    // A destroyed object can still be among the children, and must be neither raised nor matched
    // by name.
    std::erase_if(skills, [](const Object* skill) { return skill->destroyed(); });
    return skills;
}

const equip* carried_skill(const std::string& name) {
    for (const Object* skill : carried_skills()) {
        if (skill->name() == name) return skill->get<equip>();
    }
    return nullptr;
}

/// -1 for a skill that is never offered.
int code_of(const Object& skill) {
    const auto found = std::ranges::find(skill_paths(), skill.name());
    return found == skill_paths().end() ? -1 : static_cast<int>(found - skill_paths().begin());
}

}  // namespace

void ui_skillup::describe(Type<ui_skillup>& type) {
    type.field("box_slot", &ui_skillup::box_slot);
    type.field("pop", &ui_skillup::pop);
    type.operation("select", &ui_skillup::select);
    type.operation("close", &ui_skillup::close);
}
ENGINE_COMPONENT(ui_skillup);

void ui_skillup::on_create() {
    become_instance();
    box_tmp_skill = Object::create("box_tmp_skill(ui_skillup)");
    for (const Object* slot : box_slot->children()) ar_slot.emplace_back(slot->get<skillup_slot>());
    pop->set_active(false);
}

void ui_skillup::open(int newSkillCount, int ownSkillCount) {
    discardOffers();
    pop->set_active(true);
    // Raises come first and so get the room first. With no new skills asked for, the chance roll
    // is overruled, since raises are then all there is to offer.
    drawRaises(ownSkillCount, newSkillCount == 0);
    drawNewSkills(newSkillCount);
    for (const skillCode& offer : ar_skillCode) makeItem(offer);
    for (size_t i = 0; i < ar_slot.size(); ++i) {
        ar_slot[i]->object().set_active(i < ar_skillCode.size());
        if (i < ar_skillCode.size()) showOffer(i);
    }
}

bool ui_skillup::isOffered(int code) const {
    return std::ranges::find(ar_skillCode, code, &skillCode::n) != ar_skillCode.end();
}

// The fuller the skill bar, the likelier a raise.
void ui_skillup::drawRaises(int count, bool certain) {
    const std::vector<Object*> carried = carried_skills();
    // With 3 skills carried and 6 slots, each try has a chance of 0.5.
    const float chance =
        static_cast<float>(carried.size()) / static_cast<float>(hero_equip::instance()->ar_skillSlot.size());
    // With nothing carried the count becomes 0, so the random pick below never sees an empty list.
    count = std::min(count, static_cast<int>(carried.size()));
    for (int i = 0; i < count && ar_skillCode.size() < max_offers; ++i) {
        if (!verse::randBool(chance) && !certain) continue;
        // A skill that is not in skill_paths() or is already offered is rolled again; if the limit
        // runs out, this raise is left out.
        for (int draw = 0; draw <= max_redraws; ++draw) {
            const int code = code_of(*verse::getRandom(carried));
            if (code < 0 || isOffered(code)) continue;
            ar_skillCode.push_back({code, en_slotType::up});
            break;
        }
    }
}

void ui_skillup::drawNewSkills(int count) {
    const std::vector<std::string>& paths = skill_paths();
    if (paths.empty()) return;
    const auto draw = [&] { return engine::rng().integer(0, static_cast<int>(paths.size())); };
    const auto known = [&](int code) {
        return isOffered(code) || gameUtil::isHeroEquipSkill(paths[static_cast<size_t>(code)]);
    };
    for (int i = 0; i < count; ++i) {
        int code = draw();
        // Unlike a raise, a new skill is not left out at the limit: the last draw is taken even if
        // known, so the loop ends for a hero who has them all.
        for (int redraw = 0; redraw < max_redraws && known(code); ++redraw) code = draw();
        ar_skillCode.push_back({code, en_slotType::get});
        if (ar_skillCode.size() >= max_offers) break;
    }
}

void ui_skillup::makeItem(const skillCode& offer) {
    const Template skill = Template::load("equip/skill/" + skill_paths()[static_cast<size_t>(offer.n)]);
    Object& item = engine::instantiate(skill, out_of_sight, {}, &*box_tmp_skill);
    // A raise is varied by 0.7 to 1.3, a new skill is not. Factor 4 with a roll of 1.2 gives 4.8
    // before it is made whole; a new skill at factor 0.3 rounds to 0 and is lifted to 1 below.
    const int lv = offer.type == en_slotType::up
                       ? gameUtil::floatToFInt(map::dSkillFactor() * engine::rng().real(0.7f, 1.3f))
                       : engine::round_to_int(map::dSkillFactor());
    ar_skillLv.push_back(std::max(lv, 1));
    item.get<equip>()->lv = ar_skillLv.back();
    ar_gbj_skill.emplace_back(item);
}

void ui_skillup::showOffer(size_t index) {
    skillup_slot& slot = *ar_slot[index];
    const Ref<Object> item = ar_gbj_skill[index];
    slot.setMode(ar_skillCode[index].type, ar_skillLv[index]);
    if (const equip* carried = carried_skill(item->name())) {
        // For display the item takes the carried level, and the range holds the step: carried 5
        // and a raise of 2 give 5 to 7.
        item->get<equip>()->lv = carried->lv;
        const lvRange raise{.lv1 = carried->lv, .lv2 = carried->lv + ar_skillLv[index]};
        slot.ui_slot_item->updateIcon(item, -1, true, &raise);
    } else {
        slot.ui_slot_item->updateIcon(item);
    }
}

void ui_skillup::select(int n) {
    const auto index = static_cast<size_t>(n);
    Object& item = *ar_gbj_skill.at(index);
    // showOffer() gave the item the carried level. For the hand-over it has to hold the added
    // levels again, so 2 in that example and not 5.
    if (carried_skill(item.name())) item.get<equip>()->lv = ar_skillLv[index];
    // Hiding lifts the pause, so it comes first: a full skill bar answers with a pop-up that pauses anew.
    pop->set_active(false);
    hero::instance()->tryEquip(item);
    discardOffers();
}

void ui_skillup::close() {
    pop->set_active(false);
    discardOffers();
}

void ui_skillup::discardOffers() {
    ar_skillCode.clear();
    ar_skillLv.clear();
    ar_gbj_skill.clear();
    if (!box_tmp_skill) return;
    // Counting down keeps the remaining indices valid whether or not a destroyed child leaves the
    // list at once.
    for (int i = box_tmp_skill->child_count() - 1; i >= 0; --i) box_tmp_skill->child(i).destroy();
}

void skillup_slot::describe(Type<skillup_slot>& type) {
    type.field("ui_slot_item", &skillup_slot::ui_slot_item);
    type.field("tx_type", &skillup_slot::tx_type);
    type.field("ar_bt", &skillup_slot::ar_bt);
}
ENGINE_COMPONENT(skillup_slot);

// The number is used only for a raise; a new skill is just marked as new.
void skillup_slot::setMode(ui_skillup::en_slotType type, int n) {
    const bool raise = type == ui_skillup::en_slotType::up;
    tx_type->set_text(raise ? engine::format("<color=#00ffff>LV +{0}</color>", n)
                            : "<color=#ffff00>new!</color>");
    ar_bt[0]->set_active(!raise);
    ar_bt[1]->set_active(raise);
}

}  // namespace murko
