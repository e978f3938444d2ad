/*
 * Spawns pickups, effects and floating texts for the game scene, finds free spots for them, words
 * skill damage, and passes battle events on to the equipment. The functions are static, but those
 * that start a routine or use a pre_ template go through instance(), so they need a created
 * gameUtil. Items pass through spawnItem, which moves them to a free spot and hangs them under the
 * map's item box. Damage numbers either join a text already standing over their target or go
 * through showText. The event functions pack their arguments into a struct and hand it to
 * broadcast.
 */
#include "run/gameUtil.h"

#include "engine/content/type.h"
#include "engine/draw/line.h"
#include "engine/physics/physics.h"
#include "equipment/hero_equip.h"
#include "equipment/skills/equip_skill.h"
#include "record/core.h"
#include "record/strings/localStr.h"
#include "record/verse.h"
#include "run/floor/map.h"
#include "run/pickups/itemDropAni.h"
#include "run/pickups/item_coin.h"
#include "units/damage/dmgObj.h"
#include "units/effects/ef_text.h"

namespace murko {
namespace {

constexpr float smallPickupRadius = 0.1f;
constexpr float textHeight = -1;

// Makes the text object at a fixed height, then fills it in. The parent is set first and the
// stacking comes last, when wording and size are already known. The template must carry an
// ef_text, as the component is used without a check.
ef_text& showText(const Template& pre, Vec2 position, const std::string& text, Color color, float fontScale,
                  Object* stackOn, Object* parent = nullptr) {
    Object& shown = engine::instantiate(pre, Vec3(position, textHeight));
    if (parent) shown.set_parent(parent);
    ef_text& floating = *shown.get<ef_text>();
    floating.setup(text, color, fontScale);
    if (stackOn) floating.stackOn(*stackOn);
    return floating;
}

/// A column keeps its texts apart by itself, and a scattered one would stand askew in it. The offset is drawn
/// all the same, so that how the texts are shown never shifts the luck of what follows.
Vec2 scatter(const Object* stackOn) {
    const float x = engine::rng().real(-0.1f, 0.1f);
    const Vec2 offset{x, engine::rng().real(-0.1f, 0.1f)};
    return stackOn ? Vec2{} : offset;
}

/// What stands above a damage number.
std::string dmgHeader(bool isCritical, bool isBackAttack) {
    // Both flags give the two words with a space between them inside one size tag. With neither,
    // the result is empty and has no tag at all.
    std::string words = isBackAttack ? localStr::getStr("backAttack") : "";
    if (isCritical) words += (isBackAttack ? " " : "") + localStr::getStr("critical");
    return words.empty() ? words : "<size=1.5>" + words + "</size>";
}

// Gives a from-to pair only when there is a range and dmgAmount_b.y is above zero. Otherwise it is
// a single figure, scaled by multiply: 12 at 1.5 reads as 18.
std::string dmgAmountText(const equip_skill& skill, const lvRange* range, float multiply) {
    const auto number = [](float amount) { return localStr::number(amount, "0.#"); };
    if (!range || skill.dmgAmount_b.y <= 0) return number(skill.dmgAmount_desc() * multiply);
    return core::str_changeL + number(skill.dmgAmount_desc(skill.lv1(*range))) + " " + core::str_changeIcon +
           " " + number(skill.dmgAmount_desc(skill.lv2(*range))) + core::str_changeR;
}

/// To the run's items, then to what the hero wears. Each root gets its own copy of the values.
template <class... Values>
void broadcast(std::string_view message, const Values&... values) {
    // Either root may be absent, and is then passed over without keeping the message from the
    // other.
    if (const auto slots = hero_equip::instance(); slots && slots->box_equip)
        slots->box_equip->broadcast(message, Values(values)...);
    if (const auto record = core::instance(); record && record->box_wear_equip())
        record->box_wear_equip()->broadcast(message, Values(values)...);
}

}  // namespace

void gameUtil::describe(Type<gameUtil>& type) {
    type.field("amg", &gameUtil::amg);
    type.field("pre_deathFire", &gameUtil::pre_deathFire);
    type.field("pre_ef_hit", &gameUtil::pre_ef_hit);
    type.field("pre_ef_text", &gameUtil::pre_ef_text);
    type.field("pre_ef_textDmg", &gameUtil::pre_ef_textDmg);
}
ENGINE_COMPONENT(gameUtil);

// Direct damage has no case of its own and comes out white, as would a type added without one.
Color gameUtil::getDmgColor(dmg::en_type type) {
    switch (type) {
        case dmg::en_type::physical: return color_physical;
        case dmg::en_type::magical: return color_magical;
        case dmg::en_type::hungry: return color_hungry;
        case dmg::en_type::deathFire: return color_deathFire;
        default: return Color::white;
    }
}

// At scale 1 this is 1 for a target of 60 frames, 0.5 for 120 and 2 for 30, so a step taken once a
// frame covers the same distance per second. Half the scale halves it again.
float gameUtil::timeScale() {
    return engine::time().scale * 60 / static_cast<float>(engine::time().target_frame_rate);
}

// Leaves the frame rate out, so it does not suit steps that are counted per drawn frame.
float gameUtil::physicsTimeScale() { return engine::time().scale; }

// The given position is only where the search starts; the item may land up to 1.2 away. The parent
// matters too: droppedWear takes gear as lying on the floor only while it is a direct child of
// box_item. A map must exist.
Object& gameUtil::spawnItem(const std::string& code, Vec2 position, float hitRadius) {
    Object& item = engine::instantiate(getItemPre(code), findItemDropPos(position, hitRadius), {},
                                       &*map::instance()->box_item);
    item.add<itemDropAni>();
    return item;
}

// A fractional amount is settled by chance here, so 2.3 makes a coin worth 2 or, three times in
// ten, 3.
void gameUtil::spawnCoin(Vec2 position, float amount, bool /*scaleWithFloor*/) {
    spawnItem("coin", position, smallPickupRadius).get<item_coin>()->set_amount(floatToFInt(amount));
}

void gameUtil::spawnDia(Vec2 position, bool /*scaleWithFloor*/) {
    spawnItem("dia", position, smallPickupRadius);
}

void gameUtil::spawnItems(std::vector<std::string> codes, Vec2 position) {
    instance()->start(co_spawnItems(std::move(codes), position));
}

// The list is taken by value because the routine lives on over several frames, when a caller's own
// list may be gone.
Routine gameUtil::co_spawnItems(std::vector<std::string> codes, Vec2 position) {
    for (const std::string& code : codes) {
        // One that cannot be made must not cost the player the rest.
        verse::tryAction([&] { spawnItem(code, position, smallPickupRadius); }, "spawnItems");
        // Waits after a failed code as well, so five codes take five frames whatever becomes of
        // them.
        co_await engine::next_frame();
    }
}

void gameUtil::spawnDeathFire(Vec2 position, const dmg& hit) {
    engine::instantiate(instance()->pre_deathFire, position).get<dmgObj>()->set_dmg(hit);
}

Template gameUtil::getItemPre(const std::string& name) { return Template::load("object/item/" + name); }

Template gameUtil::getEffectPre(const std::string& path) { return Template::load("ef/" + path); }

// Searches outward in 13 rings, from reach 0 (the origin itself) to 1.2, with random headings.
// Outer rings get more tries: 15 on the first, 18 on the second, 51 on the last, 429 at most. The
// number of random draws therefore depends on how crowded the place is.
Vec2 gameUtil::findEmptyPos(Vec2 origin, LayerMask mask, float hitRadius) {
    constexpr int rings = 13;
    constexpr float ringGap = 0.1f;
    engine::Physics& physics = engine::physics();
    for (int ring = 0; ring < rings; ++ring) {
        const float reach = static_cast<float>(ring) * ringGap;
        for (int tries = 3 * ring + 15; tries > 0; --tries) {
            const Vec2 heading = normalized(engine::rng().in_unit_circle());
            // Without the ray a spot beyond a wall could be chosen, free in itself but out of
            // reach from the origin.
            if (physics.raycast(origin, heading, reach, layer_block)) continue;
            const Vec2 spot = origin + heading * reach;
            // Blocks count as obstacles whatever mask the caller gives.
            if (!physics.any_in_circle(spot, hitRadius, mask | layer_block)) return spot;
        }
    }
    return origin;
}

// Items are in the mask, so drops from one place spread out instead of piling up; enemy spawns
// ignore them.
Vec2 gameUtil::findItemDropPos(Vec2 origin, float hitRadius) {
    return findEmptyPos(origin, layer_item | layer_enemy | layer_hero, hitRadius);
}

Vec2 gameUtil::findEnemySpawnPos(Vec2 origin, float hitRadius) {
    return findEmptyPos(origin, layer_enemy | layer_hero, hitRadius);
}

void gameUtil::ef_hit(Vec2 position) { engine::instantiate(instance()->pre_ef_hit, Vec3(position, -0.15f)); }

void gameUtil::ef_textNum(Vec2 position, const std::string& text, Color color, float fontScale,
                          Object* stackOn) {
    showText(instance()->pre_ef_textDmg, position + scatter(stackOn), text, color, fontScale, stackOn);
}

void gameUtil::ef_textDmg(Vec2 position, const dmg& hit, int amount, bool isBackAttack, Object* stackOn) {
    if (amount <= 0) return;
    // Death fire gets no header and no line break. Any other type gets the break even when the
    // header is empty, so a plain hit has the prefix "\n".
    const std::string prefix =
        hit.type == dmg::en_type::deathFire ? "" : dmgHeader(hit.isCritical, isBackAttack) + "\n";
    const Color color = getDmgColor(hit.type);
    // Drawn before the early return below, so a number that joins an older one uses up as much
    // luck as a new one.
    const Vec2 offset = scatter(stackOn);
    if (stackOn && ef_text::addToNewest(*stackOn, prefix, color, amount)) return;
    ef_text& number = showText(instance()->pre_ef_textDmg, position + offset,
                               prefix + localStr::count(amount), color, 0.75f, stackOn);
    // Gives the text its prefix and amount apart from each other, as the finished string alone
    // could not be added to.
    number.setAmount(prefix, amount);
}

void gameUtil::ef_textLog(Vec2 position, const std::string& text, Color color, float fontScale,
                          Object* stackOn) {
    showText(instance()->pre_ef_text, position, text, color, fontScale, stackOn);
}

// The target is both the column and the parent, which is what makes the text move along with it.
void gameUtil::ef_textLog(Vec2 position, const std::string& text, Color color, Object& target,
                          float fontScale) {
    showText(instance()->pre_ef_text, position, text, color, fontScale, &target, &target);
}

// For 2.3 the floor is 2 and the fraction 0.3, so 3 comes out in about 30% of calls. A whole
// number has fraction 0 and stays as it is. Negative values work alike: -1.2 gives -2, or -1 in
// 80%. The added one cannot overflow, as the sum saturates.
int gameUtil::floatToFInt(float value) {
    const float whole = std::floor(value);
    return engine::saturating_add(engine::to_int(whole), engine::rng().value() < value - whole ? 1 : 0);
}

// Growth is linear and starts at level 1, which gives the bare base: (10, 0.2) is 10 at level 1
// and 14 at level 3.
float gameUtil::valueToFloatByLv(Vec2 pair, int lv) {
    return pair.x * (pair.y * static_cast<float>(lv - 1) + 1);
}

// Always rounds down: (10, 0.25) at level 2 is 12.5 and gives 12.
int gameUtil::valueToIntByLv(Vec2 pair, int lv) { return engine::floor_to_int(valueToFloatByLv(pair, lv)); }

float gameUtil::gapAngle(Vec3 fwd, Vec3 targetDir) { return angle_between(fwd, targetDir); }

// Tells the side by the sign of the cross product along up. With up +z, turning from +x to +y
// gives 1 and from +x to -y gives -1. Directions that are parallel or exactly opposite give 0.
int gameUtil::AngleDir(Vec3 fwd, Vec3 targetDir, Vec3 up) {
    const float side = dot(cross(fwd, targetDir), up);
    return side > 0 ? 1 : (side < 0 ? -1 : 0);
}

float gameUtil::AngleTo(Vec2 pos, Vec2 target) {
    // This angle has no sign, so the height of the target decides it: straight down is -90, while
    // straight left stays 180.
    const float angle = angle_between(Vec3{1, 0, 0}, target - pos);
    return target.y < pos.y ? -angle : angle;
}

std::string gameUtil::getOptionDesc(std::string_view key) { return localStr::getStr(key); }

// Hungry and death fire skills have no text. The zero ratio is tested before the direct type, so a
// direct skill without a ratio still stands in brackets. What remains reads as amount plus stat
// share, in colour.
std::string gameUtil::getSkillDmgDesc(const equip_skill& skill, const lvRange* range, float descDmgMultiply) {
    const dmg::en_type type = skill.dmgType;
    if (type == dmg::en_type::hungry || type == dmg::en_type::deathFire) return {};

    // Magical gives "magicalDmg" for the kind of damage and, with the prefix added below,
    // "stat_magicalDmg" for the stat it grows with.
    const std::string key = engine::enum_name(type) + "Dmg";
    const std::string amount = dmgAmountText(skill, range, descDmgMultiply);
    const std::string kind = localStr::getStr(key);
    if (skill.dmgRatioPower() == 0) return "(" + amount + " " + kind + ")";
    if (type == dmg::en_type::direct) return amount + " " + kind;

    const std::string ratio = verse::Translate("stat_" + key) + " " +
                              verse::toStringPercent(skill.addDmgMultiply() * descDmgMultiply, false, "F1");
    const char* color = type == dmg::en_type::magical ? colorCode_magical : colorCode_physical;
    return color + amount + " + " + ratio + "</color> " + kind;
}

bool gameUtil::isHeroEquipSkill(std::string_view name) {
    for (const Object* skill : hero_equip::instance()->box_skill->children_view()) {
        // A skill that is already destroyed can still hang in the box, and must not count as worn.
        if (!skill->destroyed() && skill->name() == name) return true;
    }
    return false;
}

// Needs no clean-up by the caller: the line has an object of its own, which goes after the
// duration.
void gameUtil::DrawLine(Vec2 start, Vec2 end, float z, float width, Color color, float duration) {
    Object& holder = Object::create("line");
    holder.set_position({start, z});
    auto& line = holder.add<engine::LineRenderer>();
    line.points = {{start, z}, {end, z}};
    line.width = width;
    line.start_color = line.end_color = color;
    line.sorting_layer = engine::SortingLayer::ingameUI;
    line.sorting_order = 1;
    holder.destroy_after(duration);
}

void gameUtil::event_OnHit(Object& owner, Object& target, int count) {
    broadcast("OnHit", hit_event{&owner, &target, count});
}

void gameUtil::event_OnHitBlock(Object& owner, Object& target, int count) {
    broadcast("OnHitBlock", hit_event{&owner, &target, count});
}

void gameUtil::event_OnHitEnemy(Object& owner, Object& target, int count) {
    broadcast("OnHitEnemy", hit_event{&owner, &target, count});
}

void gameUtil::event_OnStartShot(Object& owner) { broadcast("OnStartShot", shot_event{&owner}); }

void gameUtil::event_OnEndShot(Object& owner) { broadcast("OnEndShot", shot_event{&owner}); }

void gameUtil::event_OnAimShot(Vec2 dir, float fuel) { broadcast("OnAimShot", aim_event{dir, fuel}); }

// The one event that also reaches box_series, after the two equipment roots.
void gameUtil::event_OnStartTurn() {
    broadcast("OnStartTurn");
    if (const auto record = core::instance(); record && record->box_series)
        record->box_series->broadcast("OnStartTurn");
}

void gameUtil::event_OnEndTurn() { broadcast("OnEndTurn"); }

void gameUtil::event_OnSteminaTurn() { broadcast("OnSteminaTurn"); }

void gameUtil::event_OnDeath() { broadcast("OnDeath"); }

// Here the owner is the one who was hit, and the attacker may be empty.
void gameUtil::event_OnGetHit(Object& owner, Ref<Object> attacker, int count) {
    broadcast("OnGetHit", hit_event{&owner, attacker, count});
}

void gameUtil::event_OnEnemyDmg(Object& owner, Object& monster, const dmg& hit) {
    broadcast("OnEnemyDmg", enemy_dmg_event{&owner, &monster, hit});
}

void gameUtil::event_OnForm(equip_skill& skill) { broadcast("OnForm", form_event{&skill}); }

}  // namespace murko
