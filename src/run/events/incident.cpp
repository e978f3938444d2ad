/*
 * Carries an event on the floor from the hero's step to its outcome. Walking in calls the derived
 * class's enter(), which can open the dialog with tryOpen; the choice comes back through
 * Ui_incident_OnSelected, where the reward helpers here can be used. The dialog and its OnSelected
 * event are shared by all incidents, so each one subscribes when it opens and unsubscribes in
 * close(). isActive is saved and marks whether the event can still be used.
 */
#include "run/events/incident.h"

#include "engine/content/type.h"
#include "equipment/itemGenerator.h"
#include "record/core.h"
#include "record/sound/sound_manager.h"
#include "record/strings/localStr.h"
#include "run/floor/map.h"
#include "run/gameUtil.h"
#include "ui/run/ui_incident.h"
#include "units/hero/hero.h"
#include "units/monsters/enemy.h"

namespace murko {
namespace {

constexpr float clearance = 0.1f;
constexpr int mostChoices = 4;
constexpr float eventBossScale = 0.75f;

}  // namespace

void incident::describe(Type<incident>& type) {
    type.field("incident_code", &incident::incident_code);
    type.saved("isActive", &incident::isActive);
    type.field("tr_skin", &incident::tr_skin);
    type.field("ar_activeObj", &incident::ar_activeObj);
    type.field("random_skinDirection", &incident::random_skinDirection);
}

void incident::on_create() {
    if (random_skinDirection) tr_skin->set_euler({0, 0, engine::rng().real(0, 360)});
}

void incident::on_start() {
    // Only isActive is saved here, so a used-up incident has to hide its objects again after a
    // load.
    if (!isActive) setDisable();
}

void incident::on_trigger_enter(Object& other) {
    auto* walker = other.tag() == "hero" ? other.get<hero>() : nullptr;
    if (walker && walker->walksInto(object())) enter();
}

bool incident::canLaunch() const {
    // Compares with this object alone: a dialog opened by another incident does not make it false.
    return ui_incident::instance()->current_incidentObject.get() != &object();
}

std::string incident::str_content() const { return localStr::getStr("inci_" + incident_code); }

std::string incident::str_select(int n) const {
    return localStr::getStr(engine::format("inci_{0}_{1}", incident_code, n));
}

void incident::tryOpen(int n, const std::vector<bool>& ar_selectAble) {
    // A count out of range opens nothing and gives no message.
    if (n < 1 || n > mostChoices) return;
    std::vector<std::string> choices;
    // With n = 2 the choices are the texts ending in _0 and _1.
    for (int i = 0; i < n; ++i) choices.push_back(str_select(i));
    tryOpen(str_content(), choices, ar_selectAble);
}

bool incident::tryOpen(const std::string& content, const std::vector<std::string>& ar_str_select,
                       const std::vector<bool>& ar_selectAble) {
    if (!isActive || !canLaunch()) return false;
    ui_incident::instance()->open(object(), content, ar_str_select, ar_selectAble);
    // The merchant opens it again without having closed it.
    ui_incident::OnSelected.remove(*this);
    // A second subscription would answer one choice twice.
    ui_incident::OnSelected.add(*this, &incident::Ui_incident_OnSelected);
    return true;
}

void incident::close() {
    ui_incident::instance()->close();
    // Without this, choices made in another incident's dialog would arrive here as well.
    ui_incident::OnSelected.remove(*this);
}

// Leaves an open dialog alone; that takes close().
void incident::setDisable() {
    for (const Ref<Object>& shown : ar_activeObj) {
        if (shown) shown->set_active(false);
    }
    isActive = false;
}

// Makes the same test as tryOpen but opens nothing itself, so the caller still has to.
bool incident::announce() const {
    if (!isActive || !canLaunch()) return false;
    sound_manager::playOnHub("Mystery HARP");
    return true;
}

void incident::restoreHero(float share, const Template& effect) const {
    hero& guest = *hero::instance();
    // A share of 0.25 with maxHp 80 asks for 20. The number shown is what addHp returns, while for
    // MP it is the rounded share itself.
    const int heal = guest.addHp(engine::round_to_int(share * static_cast<float>(guest.maxHp)));
    const int mana = engine::round_to_int(share * static_cast<float>(guest.maxMp));
    guest.set_mp(guest.mp() + mana);

    // Sets the two numbers to the left and right of the spot, so that they do not cover each
    // other.
    constexpr Vec2 apart{0.28f, 0};
    gameUtil::ef_textNum(place() - apart, engine::format("+{0}", heal), Color::red, 0.8f);
    gameUtil::ef_textNum(place() + apart, engine::format("+{0}", mana), Color::blue, 0.8f);
    // The effect may be missing, in which case there is nothing to remove later.
    if (Object* shown = guest.attachEf(effect, true)) shown->destroy_after(2);
}

void incident::dropWear() const {
    map::instance()->dropWearItem(place(), itemGenerator::instance()->makeDungeonItem());
}

void incident::dropPickup(const std::string& code) const { gameUtil::spawnItem(code, place(), clearance); }

Cell incident::spawnCellNear(Vec2 spot) {
    return map::posToCell(gameUtil::findEnemySpawnPos(spot, clearance));
}

void incident::spawnEventBoss() const {
    const std::string path = verse::getRandom(core::instance()->ar_eventBossPath);
    const std::vector<std::string> drops{"lvHerb"};
    // Every object handed back is adjusted alike, after it has spawned, and must carry an enemy
    // component.
    for (Object* spawned : map::instance()->spawnBoss(path, spawnCellNear(place()), true, drops)) {
        spawned->send("checkVeil");
        enemy& boss = *spawned->get<enemy>();
        boss.haveXp = false;
        boss.setSkinScale(eventBossScale);
        boss.set_lv_offset(core::eventBossLvOffset);
    }
}

}  // namespace murko
