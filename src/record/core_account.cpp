// The record's balances, account level, progress and best results.
#include <algorithm>
#include <limits>

#include "engine/storage/save_file.h"
#include "record/core.h"
#include "record/services/service_manager.h"
#include "ui/common/ui_manager.h"
#include "units/hero/hero.h"

namespace murko {
namespace {

// Both starting balances apply only while the file has no value of its own. `load_account` does
// not write them; the first setter call does.
constexpr int startingCoin = 6000;
constexpr int startingDia = 50;

// Changes field and file together, so a getter can return the field without reading the file.
template <class T>
void store(T& field, std::string_view key, T value) {
    field = value;
    core::mainFile().set(key, value);
}

/// `least` is also what a new record has.
int readOnce(int& field, std::string_view key, int least, int most) {
    // A negative field means not read yet, so `least` must be 0 or more. A setter also ends the
    // waiting, because its value fills the field. With 1 and 3 as bounds, a stored 7 is read as 3.
    if (field < 0) field = std::clamp(core::mainFile().get(key, least), least, most);
    return field;
}

void flyReward(std::string_view piece, int amount) {
    // Limits the show, not the payment: 500 gold is credited in full but flies as 20 pieces.
    constexpr int mostPieces = 20;
    if (const auto root = ui_manager::instance())
        root->flyCoinsOut(Template::load(piece), std::min(amount, mostPieces));
}

Routine co_reportCombatPower() {
    co_await engine::next_frame();
    if (const auto services = service_manager::instance()) services->reportScore_combatPower();
}

}  // namespace

void core::load_account() {
    const engine::SaveFile& file = mainFile();
    _coin = std::max(file.get("coin", startingCoin), 0);
    _dia = std::max(file.get("dia", startingDia), 0);
    // The level has to be read and bounded before `accountMaxExp`, whose default is calculated
    // from it.
    _accountLv = std::clamp(file.get("accountLv", 1), 1, maxLv);
    _accountExp = file.get<std::uint64_t>("accountExp");
    _accountMaxExp = file.get("accountMaxExp", calculateMaxExpGap());
}

void core::set_coin(int value) { store(_coin, "coin", value); }

void core::set_dia(int value) { store(_dia, "dia", value); }

void core::addCoin(int amount) { set_coin(engine::saturating_add(_coin, amount)); }

void core::addDia(int amount) { set_dia(engine::saturating_add(_dia, amount)); }

void core::getReward(const reward& paid) {
    switch (paid.type) {
        case reward::en_type::xp:
            // One unit of this reward is worth ten points of experience, so an amount of 30 gives
            // 300. The factor 10.0 makes the product a double, which keeps it from overflowing an
            // int.
            getAccountExp(engine::to_int<std::uint64_t>(paid.amount * 10.0));
            return flyReward("ui/getXp", paid.amount);
        case reward::en_type::gold: addCoin(paid.amount); return flyReward("ui/getGold", paid.amount);
        case reward::en_type::dia: addDia(paid.amount); return flyReward("ui/getDia", paid.amount);
    }
}

const std::vector<float>* core::getGachaPertable(en_gachaType type) const {
    // Catches numbers cast to the enum from outside its range. The comparison depends on `unique`
    // staying first and `legendAcc` last.
    if (type < en_gachaType::unique || type > en_gachaType::legendAcc) return nullptr;
    // The four legend kinds share the second table, whose first three grades have no chance at
    // all.
    return &ar_gachaPer[type == en_gachaType::unique ? 0 : 1];
}

void core::set_accountLv(int value) { store(_accountLv, "accountLv", value); }

void core::set_accountExp(std::uint64_t value) { store(_accountExp, "accountExp", value); }

void core::set_accountMaxExp(std::uint64_t value) { store(_accountMaxExp, "accountMaxExp", value); }

std::uint64_t core::calculateMaxExpGap() const {
    // The need grows by a factor of 2.2 every five levels: 500 at level 1, 1100 at level 6, 2420
    // at level 11.
    return engine::to_int<std::uint64_t>(500 * std::pow(2.2f, (static_cast<float>(_accountLv) - 1) * 0.2f));
}

void core::getAccountExp(std::uint64_t amount) {
    // Adds no more than the room left below the type's maximum, as an unsigned sum would otherwise
    // wrap around to a small number.
    set_accountExp(_accountExp + std::min(amount, std::numeric_limits<std::uint64_t>::max() - _accountExp));
    // One payment can raise several levels. With 1700 points at level 1, 500 are used up, then 585
    // at level 2; the remaining 615 are short of the 685 that level 3 takes.
    while (_accountExp >= _accountMaxExp) {
        // At the top level the surplus is dropped and the experience rests exactly at the maximum.
        if (_accountLv >= maxLv) return set_accountExp(_accountMaxExp);
        set_accountLv(_accountLv + 1);
        // Subtracts the finished level's need, so it must run before the next line replaces that
        // need with the new level's.
        set_accountExp(_accountExp - _accountMaxExp);
        set_accountMaxExp(calculateMaxExpGap());
    }
}

int core::accountLastWorld() const { return std::min(accountLastWorldData(), maxWorld); }

int core::accountLastWorldData() const {
    return readOnce(_accountLastWorld, "accountLastWorld", 1, maxWorld + 1);
}

void core::set_accountLastWorld(int value) { store(_accountLastWorld, "accountLastWorld", value); }

int core::accountLastDifficult() const {
    // The outer bound is for values that came through the setter, which `readOnce` returns
    // unchecked.
    return std::min(readOnce(_accountLastDifficult, "accountLastDifficult", 0, maxDifficult), maxDifficult);
}

void core::set_accountLastDifficult(int value) {
    store(_accountLastDifficult, "accountLastDifficult", value);
}

int core::accountLastAct() const { return readOnce(_accountLastAct, "accountLastAct", 1, maxAct); }

void core::set_accountLastAct(int value) { store(_accountLastAct, "accountLastAct", value); }

void core::set_selectedWorldCode(int value) { _selectedWorldCode = std::min(value, maxWorld); }

void core::set_selectedDifficultCode(int value) { _selectedDifficultCode = std::min(value, maxDifficult); }

void core::set_selectedActCode(int value) { _selectedActCode = std::min(value, maxAct); }

void core::selectAllToLast() {
    // True when the stored world is 3, which `accountLastWorld` cuts to 2. The last difficulty and
    // act are then chosen, whatever is stored for them.
    const bool allCleared = accountLastWorld() < accountLastWorldData();
    set_selectedWorldCode(accountLastWorld());
    set_selectedDifficultCode(allCleared ? maxDifficult : accountLastDifficult());
    set_selectedActCode(allCleared ? maxAct : accountLastAct());
}

int core::recordCombatPower() const {
    return readOnce(_maxCombatPower, "maxCombatPower", 0, std::numeric_limits<int>::max());
}

void core::set_recordCombatPower(int value) { store(_maxCombatPower, "maxCombatPower", value); }

void core::checkMaxCombatPower() {
    if (_scene != en_scene::lobby || !hero::instance()) return;
    const int power = hero::instance()->stat_combat();
    // Equalling the record is not enough: nothing is stored or reported.
    if (power <= recordCombatPower()) return;
    set_recordCombatPower(power);
    reportScore_combatPower();
}

void core::reportScore_combatPower() {
    if (_scene == en_scene::lobby) start(co_reportCombatPower());
}

int core::recordRealFloor() { return mainFile().get("maxRealFloor", 0); }

void core::set_recordRealFloor(int value) { mainFile().set("maxRealFloor", value); }

}  // namespace murko
