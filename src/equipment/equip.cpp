/*
 * Holds the state of one item, whether worn gear, skill or passive, and works out its grade,
 * strength, prices, costs and cooldown from it. Numbers are brought into range on creation,
 * because grade and reinforcement feed the tables and formulas used later. On start the item shows
 * its icon, resumes saving and attaches its option components. Reinforcing spends another item's
 * experience, while using a skill charges the hero and starts a cooldown that turns count down.
 */
#include "equipment/equip.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/content/type.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/storage/auto_save.h"
#include "engine/widgets/image.h"
#include "equipment/inventory.h"
#include "equipment/skills/equip_skill.h"
#include "record/core.h"
#include "record/sound/sound_manager.h"
#include "record/strings/localStr.h"
#include "run/floor/map.h"
#include "run/gameUtil.h"
#include "run/pickups/itemDropAni.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

constexpr int levelsPerGrade = 10;
constexpr int bowTypeN = 5;
constexpr int ringWearN = 6;
// The last level whose grade_int is still legend.
constexpr int highestWearLv = levelsPerGrade * static_cast<int>(equip::en_grade::legend);
constexpr int highestLv = 10'000;  // of skills and reinforcing: far beyond play, and safe to reckon with

struct GradeValues {
    int feedExp, expGap, feedPrice;
};

// Grades count from 1. An unknown grade is worth nothing but keeps a gap of 25, so that maxExp
// stays above minExp and levelling can advance.
GradeValues valuesOf(int grade) {
    constexpr GradeValues byGrade[] = {{25, 25, 300},    {50, 50, 600},    {100, 100, 1100},
                                       {200, 200, 2000}, {400, 400, 3600}, {800, 800, 6400}};
    return grade >= 1 && grade <= std::ssize(byGrade) ? byGrade[grade - 1] : GradeValues{0, 25, 0};
}

/// A save may hold anything, and these numbers index tables.
void keepInRange(equip& item) {
    const bool wear = item.equipType == equip::en_equipType::wear;
    // Worn items start at level 1, because grade_int divides lv - 1.
    item.lv = wear ? std::clamp(item.lv, 1, highestWearLv) : std::clamp(item.lv, 0, highestLv);
    item.reinforceLv = std::clamp(item.reinforceLv, 0, highestLv);
    item.wearN = std::clamp(item.wearN, 0, ringWearN);
    item.weaponTypeN = std::clamp(item.weaponTypeN, 0, bowTypeN);
    item.minExp = std::max(item.minExp, 0);
    // Must come last: maxExp depends on lv, reinforceLv and minExp, which are all corrected above.
    item.exp = std::clamp(item.exp, 0, item.maxExp());
    // Bound to a hero that does not exist, it could never be worn.
    if (const auto record = core::instance(); record && item.belong >= record->heroCount()) item.belong = -1;
}

bool heroHas(equip::en_requireStat stat, int points) {
    if (const auto player = hero::instance()) {
        switch (stat) {
            case equip::en_requireStat::stat_str: return player->stat_str >= points;
            case equip::en_requireStat::stat_dex: return player->stat_dex >= points;
            case equip::en_requireStat::stat_int: return player->stat_int >= points;
            case equip::en_requireStat::stat_con: return player->stat_con >= points;
        }
    }
    // Without a hero, only a requirement of zero points or fewer is met.
    return points <= 0;
}

}  // namespace

void equip::describe(Type<equip>& type) {
    type.field("equipType", &equip::equipType);
    type.field("basePrice", &equip::basePrice);
    type.field("requireStat", &equip::requireStat);
    type.field("requireStatPoint", &equip::requireStatPoint);
    type.field("requireStat2", &equip::requireStat2);
    type.field("requireStatPoint2", &equip::requireStatPoint2);
    type.field("requireWeaponType", &equip::requireWeaponType);
    type.field("coolTime_b", &equip::coolTime_b);
    type.field("mp_cost_b", &equip::mp_cost_b);
    type.field("img_icon", &equip::img_icon);

    type.saved("lv", &equip::lv);
    type.saved("belong", &equip::belong);
    type.saved("exp", &equip::exp);
    type.saved("minExp", &equip::minExp);
    type.saved("reinforceLv", &equip::reinforceLv);
    type.saved("isNew", &equip::isNew);
    type.saved("uiSpritePath", &equip::uiSpritePath);
    type.saved("namePath", &equip::namePath);
    type.saved("seriesType", &equip::seriesType);
    type.saved("wearN", &equip::wearN);
    type.saved("bl_weapon", &equip::bl_weapon);
    type.saved("weaponTypeN", &equip::weaponTypeN);
    type.saved("coolTimer", &equip::coolTimer);
    type.saved("count", &equip::count);
    type.saved("ar_path_mainOption", &equip::ar_path_mainOption);
    type.saved("ar_path_option", &equip::ar_path_option);
    type.saved("isLoaded", &equip::isLoaded);
    type.saved("useAutoSave", &equip::useAutoSave);

    type.message("use", &equip::use);
    type.message("useSkill", &equip::useSkill);
    type.message("OnSteminaTurn", &equip::OnSteminaTurn);
}
ENGINE_COMPONENT(equip);

void equip::on_create() {
    keepInRange(*this);
    // The first child serves as the skin. Passive items get none, which is why the skin is tested
    // before it is used in on_start and hideSkin.
    if (equipType != en_equipType::passive && object().child_count() > 0) gbj_skin = object().child(0);
}

void equip::on_start() {
    if (gbj_skin) showIcon();
    // The saved flag brings the AutoSave component back on an item that had it.
    if (useAutoSave) object().get_or_add<engine::AutoSave>();
    setupAll_optionComponent();
}

void equip::showIcon() {
    if (img_icon) {
        img_icon->set_sprite(uiSprite());
    } else if (auto* picture = gbj_skin->get<engine::SpriteRenderer>()) {
        picture->sprite = uiSprite();
    }
}

Asset<engine::Sprite> equip::uiSprite() const {
    if (uiSpritePath.empty()) return {};
    return Asset<engine::Sprite>::load("sprite/icon/" + uiSpritePath);
}

// A negative belong leaves the item open to every hero.
bool equip::canEquip() const { return belong < 0 || belong == core::instance()->selectedHeroCode(); }

bool equip::isEquipped() const { return object().tag() == "item_equip"; }

// Levels 1 to 10 are grade 1 and level 11 begins grade 2. Anything not worn stays at grade 1.
int equip::grade_int() const { return equipType == en_equipType::wear ? (lv - 1) / levelsPerGrade + 1 : 1; }

equip::en_grade equip::grade() const { return static_cast<en_grade>(grade_int()); }

int equip::statLv() const { return statLv(lv, reinforceLv); }

// The grade comes from the item's own lv, even when another level is passed in.
int equip::statLv(int level, int reinforceLevel) const {
    if (equipType != en_equipType::wear) return level;
    const auto g = static_cast<float>(grade_int());
    // Reinforce levels 1 to 6 give 1, 2, 6, 7, 8 and 12 steps. At grade 3 a step is worth 2, so
    // level 3 adds 12.
    const int steps = 2 * reinforceLevel - reinforceLevel % 3;  // every third level leaps
    return level + engine::round_to_int(1.5f * g * g) + engine::round_to_int((g - 1) * 0.5f + 1) * steps;
}

int equip::relativeLv() const { return relativeLv(lv); }

int equip::relativeLv(int level) const {
    return engine::round_to_int(static_cast<float>(level) / map::dSkillFactor());
}

// A grade 2 item with 200 exp yields 200 / 4 + 50 = 100, and so sells for 400.
int equip::consumeExp() const { return exp / 4 + valuesOf(grade_int()).feedExp; }

int equip::lvExpGap() const {
    // The gap doubles with every third reinforce level: at grade 1 it is 25 for levels 0 to 2 and
    // 50 for 3 to 5.
    return engine::to_int(std::ldexp(valuesOf(grade_int()).expGap, reinforceLv / 3));
}

// Saturates because high reinforce levels would push the sum past the range of int.
int equip::maxExp() const { return engine::saturating_add(minExp, lvExpGap()); }

int equip::sellPrice() const { return consumeExp() * 4; }

int equip::disassemblePrice() const { return valuesOf(grade_int()).feedPrice; }

// Items at level 0 still cost their base price.
int equip::price() const { return basePrice * std::max(lv, 1); }

void equip::getReinforceExp(const Object& stuff) {
    // The material must carry an equip component. Experience is a running total that is not reset
    // on a level: a fresh grade 1 item fed another fresh one reaches 25, gains a level, and next
    // needs 50. One feeding may raise several levels.
    exp += stuff.get<equip>()->consumeExp();
    while (exp >= maxExp()) reinforceLvUp();
}

void equip::reinforceLvUp() {
    // Has to be read before reinforceLv rises, since the new level may have a larger gap.
    minExp = maxExp();
    ++reinforceLv;
    OnReinforceLvUp.raise(grade_int(), reinforceLv);
}

int equip::mp_cost() const { return mp_cost(lv); }

int equip::mp_cost(int level) const { return gameUtil::valueToIntByLv(mp_cost_b, level); }

// Rounded up to whole turns, as coolTimer is counted down by one at a time.
int equip::coolTime() const { return engine::ceil_to_int(coolTime(lv)); }

float equip::coolTime(int level) const {
    // A base of 10 with 0.5 off per level gives 8 at relative level 5, and the result never drops
    // below 1.
    return std::max(coolTime_b.x - coolTime_b.y * static_cast<float>(relativeLv(level) - 1), 1.0f);
}

bool equip::bl_haveMp() const { return hero::instance()->mp() >= mp_cost(); }

bool equip::bl_requireStat() const { return heroHas(requireStat, requireStatPoint); }

bool equip::bl_requireStat2() const { return heroHas(requireStat2, requireStatPoint2); }

bool equip::bl_requireWeaponType() const {
    const auto player = hero::instance();
    switch (requireWeaponType) {
        case en_requireWeapon::none: return true;
        // Every type below bowTypeN counts as melee. With no hero, only the none case passes.
        case en_requireWeapon::needWeapon_melee: return player && player->weaponTypeN < bowTypeN;
        case en_requireWeapon::needWeapon_bow: return player && player->weaponTypeN == bowTypeN;
    }
    return false;
}

bool equip::bl_requireOk() const { return bl_requireStat() && bl_requireStat2() && bl_requireWeaponType(); }

// Needs a hero to exist, since mana and turn are read from it. A spent count is not tested here;
// useSkill handles that.
bool equip::bl_canSkill() const {
    return coolTimer <= 0 && bl_haveMp() && bl_requireOk() && hero::instance()->bl_myTurn();
}

int equip::currentSeriesNum() const {
    const auto worn = inventory::getAbleSeriesList();
    const auto found = worn.find(seriesType);
    // A series with no entry in the list counts as zero pieces.
    return found == worn.end() ? 0 : found->second;
}

Template equip::getSeriesOption_ghostPre(int pieces) const {
    return hasSeriesType() ? inventory::setBonus(seriesType, pieces) : Template();
}

engine::AudioSource& equip::cAudio() {
    // The source is created on first use, at half volume unless the item is a skill; one already
    // on the object keeps its own volume.
    if (auto* existing = get<engine::AudioSource>()) return *existing;
    auto& speaker = object().add<engine::AudioSource>();
    if (equipType != en_equipType::skill) speaker.volume = 0.5f;
    return speaker;
}

void equip::setupAll_optionComponent() {
    // isLoaded is saved, so an item restored with it set does not attach its options again.
    if (std::exchange(isLoaded, true)) return;
    for (const std::string& code : ar_path_mainOption) setup_optionComponent(code);
    for (const std::string& code : ar_path_option) setup_optionComponent(code);
}

// A code is a template name with an optional level after a dot: "name.3" sets lv_b to 3, and a
// missing or unreadable level gives 1. An unknown template is logged and skipped, so the remaining
// options still load.
void equip::setup_optionComponent(const std::string& code) {
    const std::vector<std::string> pieces = engine::split(code, ".");
    const std::string path = "equip/itemOption/" + pieces[0];
    const Template source = Template::find(path);
    if (!source) {
        engine::log_error("can not find resource : '" + path + "'");
    } else if (const auto* option = source.get<equip_skill>()) {
        gameUtil::CopyComponent(*option, object()).lv_b =
            pieces.size() > 1 ? engine::parse_int(pieces[1]).value_or(1) : 1;
    }
}

void equip::use(hero& taker) {
    // Only worn gear needs a free inventory slot; other types are always passed to tryEquip.
    if (equipType != en_equipType::wear || inventory::left_wear_inventory_slot_num() > 0) {
        sound_manager::playOnHub("getItem");
        taker.tryEquip(object());
        return;
    }
    // With no room the item stays in the world and the hero is shown a message.
    object().get_or_add<itemDropAni>();
    gameUtil::ef_textLog(taker.position().xy(), localStr::getStr("log_needInven"), Color::white,
                         taker.object(), 0.85f);
}

void equip::useSkill() {
    // Zero means used up, and a negative count means no limit, so only positive counts go down
    // below. Mana, cooldown and turn are not checked here; bl_canSkill answers for those.
    if (count == 0) return;
    hero& player = *hero::instance();
    --player.leftSkillUseCount;
    coolTimer = coolTime();
    player.set_mp(player.mp() - mp_cost());
    if (count > 0) --count;
}

void equip::OnSteminaTurn() {
    // Stops at zero, the value from which bl_canSkill allows the skill again.
    if (coolTimer > 0) --coolTimer;
}

void equip::hideSkin() {
    if (gbj_skin) gbj_skin->set_active(false);
}

void equip::setAutoSave(bool on) {
    // The flag is saved and read in on_start, so it must change together with the component.
    useAutoSave = on;
    if (on) {
        object().get_or_add<engine::AutoSave>();
    } else if (auto* save = get<engine::AutoSave>()) {
        save->remove();
    }
}

}  // namespace murko
