/*
 * Plays a run in a loop: look at the game, act if the hero is free, let a few frames pass. play()
 * asks hero_is_free(), which also clears pop-ups through Answers and notes how the run is ending.
 * take_turn() then surveys the floor, picks a goal, and chooses between walking, a skill and a
 * shot. `_memory` holds what was tried on the present floor and is dropped on the next one. Its
 * count of vain turns makes the bot give up detours first, then caution, and at last the floor.
 */
#include "playtest/bot/bot.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/nav/nav_grid.h"
#include "equipment/equip.h"
#include "equipment/hero_equip.h"
#include "equipment/skills/aimed_skills.h"
#include "equipment/skills/self_skills.h"
#include "playtest/bot/hands.h"
#include "playtest/bot/shots.h"
#include "playtest/driver.h"
#include "run/events/incident_kinds.h"
#include "run/events/incident_shop.h"
#include "run/game.h"
#include "run/tutorial/storyCut.h"
#include "units/hero/hero.h"

namespace playtest {
namespace {

using namespace murko;

constexpr double longest_turn = 60;  // seconds
// Counted since the floor began or the bosses' HP last fell to a new low. Detours end at 45 such
// turns, hazards are ignored on walks after 90, and the 301st gives the floor up.
constexpr int most_turns_in_vain = 300;
constexpr int most_turns_for_detours = 45;
constexpr int most_turns_per_pursuit = 14;
constexpr int frames_per_glance = 3;

// In cells.
constexpr float worth_of_a_chaser = 22;
constexpr float worth_of_a_sleeper = 22;
constexpr float worth_of_an_event = 20;
// High enough to outrank what lies near: at 40 cells it rates 200 / 44 = 4.5, more than a sleeper
// one cell away at 22 / 5 = 4.4.
constexpr float worth_of_a_camp = 200;

// World units.
constexpr float walk_per_stamina = 1.7f;
constexpr float walker_handles = 0.12f;  // beyond a hazard's radius

bool threatens(const Survey::Foe& foe) { return foe.alert && !foe.hidden; }

bool belongs_to_camp(const Object& event) { return event.get<incident_camp>() || event.get<incident_shop>(); }

/// Its length, if the way is open and safe.
std::optional<float> walk_to(const Survey& survey, Vec2 target) {
    float length = 0;
    Vec2 at = survey.hero;
    for (const Vec2 next : map::instance()->Astar->find_path(at, target)) {
        if (survey.hazard_between(at, next, walker_handles)) return std::nullopt;
        length += distance(at, next);
        at = next;
    }
    // A path that ends short of the target is no way there, so its last point must lie within 0.8
    // of a cell. An empty path has length 0 and passes if the hero is that close already.
    return distance(at, target) < map::sx * 0.8f ? std::optional(length) : std::nullopt;
}

}  // namespace

std::string whose_turn() {
    const Ref<game> run = game::instance();
    if (!run || !run->currentTurnUnit()) return "nobody";
    const Object* bullet = engine::find_with_tag("bullet");
    return run->currentTurnUnit()->source().path() +
           (bullet ? ", with " + bullet->source().path() + " about" : "");
}

Bot::Bot(Driver& driver, Habits habits)
    : _driver(driver), _habits(habits), _chance(driver.settings().seed), _answers(driver, _chance) {}

const Report& Bot::play(const std::function<bool()>& pause) {
    const engine::Time& time = _driver.app().time();
    const engine::Time start = time;
    // The clock starts anew with each call, so time spent by the caller in between does not look
    // like a stuck turn.
    _last_turn_at = time.real_elapsed;
    std::string refusal;
    while (_report.outcome == Outcome::playing) {
        try {
            if (hero_is_free()) {
                // The hero has not acted yet when `pause` breaks off, so the next call can still
                // take this very turn.
                if (pause && pause()) break;
                take_turn();
            }
            refusal.clear();
        } catch (const Failure& failure) {
            // A pop-up may come between a look and a touch. One that stays in the way ends as stuck.
            refusal = std::string("; ") + failure.what();
        }
        _driver.step(frames_per_glance);
        if (!_driver.running()) {
            give_up("the game has quit");
        } else if (_driver.app().scene_name() == "lobby") {
            // Back in the lobby, the ending noted during the run becomes the outcome. Without one,
            // the run ended in a way the bot did not see, which counts as stuck.
            _ending == Outcome::playing ? give_up("the run broke off") : void(_report.outcome = _ending);
        } else if (time.real_elapsed - _last_turn_at > longest_turn) {
            give_up("the turn does not pass; it is with " + whose_turn() + refusal);
        }
    }
    // Added up, since one run may be played over several calls.
    _report.frames += time.frame - start.frame;
    _report.seconds += time.real_elapsed - start.real_elapsed;
    return _report;
}

void Bot::give_up(const std::string& trouble) {
    _report.outcome = Outcome::stuck;
    _report.trouble = trouble;
}

bool Bot::hero_is_free() {
    const Ref<game> run = game::instance();
    const Ref<hero> player = hero::instance();
    if (!run || !player || run->totalUnitN() == 0) return false;
    if (_habits.immortal) run->bl_debug_immortal = true;
    // A change of floor drops the memory, so turn counts and finished goals begin again.
    if (std::exchange(_report.floor, game::offsetCurrentFloor()) != game::offsetCurrentFloor()) _memory = {};
    // Noted here but reported in the lobby, so that the loop goes on and answers the closing
    // pop-ups.
    if (player->bl_death()) _ending = Outcome::died;
    // Must come before answer() below, which closes the very story that marks the win.
    if (game::bl_lastFloor() && storyCut::instance() && storyCut::instance()->isActive())
        _ending = Outcome::cleared;
    // A hero that is stunned again and again still has its turns pass.
    if (player->bl_myTurn() && player->bl_skipTurn && !std::exchange(_skipping, true))
        _last_turn_at = engine::time().real_elapsed;
    // `_skipping` lets a lost turn restart the clock once, so a single one that hangs still times
    // out. It is cleared here for the next.
    if (!player->bl_myTurn()) _skipping = false;
    // answer() comes first, so that a pop-up is dealt with even while the hero cannot be
    // controlled.
    return !_answers.answer() && player->canControl() && !run->getIsSimulating();
}

/// Drawn from its place, so that the answer outlasts a restart.
bool Bot::is_curious_about(const Object& event) const {
    const Cell cell = map::posToCell(event.position().xy());
    // Floor 3 and cell (12, 7) give (300 + 12) * 100 + 7 = 31207, a number of its own as long as
    // both coordinates stay below 100.
    const int place = (_report.floor * 100 + cell.x) * 100 + cell.y;
    return engine::Random(_driver.settings().seed + place).value() < _habits.curiosity;
}

void Bot::take_turn() {
    // Collected before the goal is chosen, or the event just answered could be picked again.
    if (_answers.visited) _memory.done_with.push_back(std::exchange(_answers.visited, {}));
    const Survey survey = Survey::take();
    const Goal goal = choose_goal(survey);
    // Stairs that the hero merely slides onto during a detour are thus declined.
    _answers.descend = goal.kind == Goal::Kind::leave;
    if (goal.kind == Goal::Kind::visit) _answers.visiting = goal.object;

    // Out of patience, it stops trading blows with what heals as fast as it is hurt.
    const auto overdue = static_cast<float>(std::max(0, _memory.turns_in_vain - most_turns_for_detours));
    // Zeal drops to 0 as soon as the way out is overdue, which also rules out skills below. Whim
    // climbs slowly: 10 turns over give 1.5, and 115 turns over reach the cap of 12.
    const Mood mood{.zeal = _answers.descend && overdue > 0 ? 0.0f : 1.0f,
                    .whim = std::min(0.5f + 0.1f * overdue, 12.0f)};
    const Shot shot = best_shot(survey, Distances(*map::instance(), goal.at), _chance, mood);
    const hero& player = *hero::instance();
    // A skill ends the method without counting a turn, and the next glance plans afresh. In aim
    // mode use_a_skill() declines, so the pull goes straight at a clear target if there is one.
    if (walks(survey, goal, shot)) {
        tap_floor(_driver, goal.at);
    } else if (mood.zeal > 0 && use_a_skill(survey, shot)) {
        return;
    } else if (const auto target = player.bl_aimMode ? clear_target(survey) : std::nullopt) {
        pull_and_release(_driver, normalized(*target - survey.hero), player.buff_moveDist);
    } else {
        pull_and_release(_driver, shot.direction, shot.fuel);
    }
    // Thrown before the turn is counted: play() keeps the text, tries again, and reports it if the
    // clock runs out.
    if (player.leftTurn > 0 && !player.bl_targetMove) throw Failure("the hero does not obey");
    pursue(goal);
    count_turn(survey);
}

void Bot::count_turn(const Survey& survey) {
    _last_turn_at = engine::time().real_elapsed;
    ++_report.turns;
    float boss_hp = 0;
    for (const Survey::Foe& foe : survey.foes) boss_hp += foe.boss ? foe.hp : 0;
    // The first turn on a floor sets the mark. From 80, a fall to 75 starts the count over;
    // healing to 78 and falling back to 75 does not, so a boss that heals as fast as it is hurt
    // uses the patience up. Without a boss the sum stays 0 and the count just grows.
    if (_memory.turns++ == 0 || boss_hp < _memory.least_boss_hp) {
        _memory.least_boss_hp = boss_hp;
        _memory.turns_in_vain = 0;
    }
    if (++_memory.turns_in_vain > most_turns_in_vain) give_up("the floor cannot be left");
}

Bot::Goal Bot::choose_goal(const Survey& survey) {
    const auto boss = std::ranges::find_if(survey.foes, &Survey::Foe::boss);
    // This goal carries no object, so pursue() does not count its turns and the boss is not put
    // aside after 14 of them.
    if (boss != survey.foes.end() && game::bl_bossFloor()) return {Goal::Kind::fight, boss->at, {}};
    const auto detour = _memory.turns_in_vain < most_turns_for_detours ? best_detour(survey) : std::nullopt;
    return detour.value_or(Goal{Goal::Kind::leave, survey.exit, {}});
}

/// What is worth the most beyond the cells that it adds to the way out.
std::optional<Bot::Goal> Bot::best_detour(const Survey& survey) const {
    const Distances from_hero(*map::instance(), survey.hero), to_exit(*map::instance(), survey.exit);
    std::optional<Goal> best;
    float best_rank = 0;
    const auto weigh = [&](Goal::Kind kind, Object& object, float worth) {
        const Vec2 at = object.position().xy();
        const float way = from_hero.from(at);
        // Seven cells to the object and ten on to the exit, against twelve straight there, make 5
        // extra.
        const float extra = way + to_exit.from(at) - to_exit.from(survey.hero);
        // The 4 keeps things at the hero's feet from dwarfing the rest. A worth of 22 at 7 cells
        // ranks 22 / 11 = 2, or 3 if already pursued; that bonus stops the bot from wavering
        // between goals of like rank.
        const float rank = worth / (way + 4) * (&object == _memory.pursued.get() ? 1.5f : 1);
        if (extra > worth || rank <= best_rank || is_done_with(object)) return;
        best = {kind, at, object};
        best_rank = rank;
    };

    // Poor health or stamina rules out fights and curiosity, while loot, camps and merchants still
    // count.
    const bool fit = survey.health > 0.5f && survey.stamina > 0.3f;
    for (const Survey::Foe& foe : survey.foes) {
        if (fit)
            weigh(Goal::Kind::fight, *foe.object, threatens(foe) ? worth_of_a_chaser : worth_of_a_sleeper);
    }
    for (const Survey::Loot& loot : survey.loot) weigh(Goal::Kind::fetch, *loot.object, loot.worth);
    for (Object* event : survey.events) {
        if (belongs_to_camp(*event)) {
            weigh(Goal::Kind::visit, *event, worth_of_a_camp);
        } else if (fit && is_curious_about(*event)) {
            weigh(Goal::Kind::visit, *event, worth_of_an_event);
        }
    }
    return best;
}

bool Bot::is_done_with(const Object& object) const {
    return std::ranges::find(_memory.done_with, &object, &Ref<Object>::get) != _memory.done_with.end();
}

void Bot::pursue(const Goal& goal) {
    // The count is of turns in a row: another goal, or the way out, starts it at 0. On the 14th
    // turn the object is put aside for the rest of the floor.
    if (std::exchange(_memory.pursued, goal.object) != goal.object) _memory.turns_pursued = 0;
    if (goal.object && ++_memory.turns_pursued >= most_turns_per_pursuit)
        _memory.done_with.push_back(goal.object);
}

/// A shot goes three times as far on a point of stamina, so it walks only where it has to.
bool Bot::walks(const Survey& survey, const Goal& goal, const Shot& shot) const {
    const bool allowed =
        hero::instance()->skillComboCount() == 0 && !(game::bl_bossFloor() && game::bl_bossAlive());
    if (!allowed || goal.kind == Goal::Kind::fight) return false;
    const bool desperate = _memory.turns_in_vain > 2 * most_turns_for_detours;
    // When desperate, the survey holds nothing but the hero's place, so no hazard can close the
    // way.
    const auto length = walk_to(desperate ? Survey{.hero = survey.hero} : survey, goal.at);
    if (!length) return false;
    if (game::bl_campFloor() || desperate) return true;
    if (goal.kind != Goal::Kind::leave && (shot.damage > 0 || survey.marked(goal.at))) return false;
    // A walk below 1.7 * 0.5 = 0.85 units for loot, or 1.7 * 1.2 = 2.04 otherwise, is taken as it
    // is. A longer one needs a shot that hurts nothing and scores below 4.
    return *length < walk_per_stamina * (goal.kind == Goal::Kind::fetch ? 0.5f : 1.2f) ||
           (shot.score < 4 && shot.damage == 0);
}

bool Bot::use_a_skill(const Survey& survey, const Shot& shot) {
    const hero& player = *hero::instance();
    if (!player.canUseSkill() || player.bl_aimMode) return false;
    const bool can_stand_and_aim =
        player.skillComboCount() == 0 && clear_target(survey) && !survey.marked(survey.hero);
    const bool in_reach = std::ranges::any_of(
        survey.foes, [&](const Survey::Foe& foe) { return !foe.hidden && distance(foe.at, shot.end) < 1; });
    const auto& slots = hero_equip::instance()->ar_skillSlot;
    // A random start keeps the first slot from being favoured. Of 3 slots, a start of 2 tries 2,
    // 0, 1.
    const auto first = static_cast<size_t>(_chance.integer(0, static_cast<int>(slots.size())));
    for (size_t i = 0; i < slots.size(); ++i) {
        const size_t slot = (first + i) % slots.size();
        if (!slots[slot] || !slots[slot]->get<equip>()->bl_canSkill()) continue;
        // Aimed skills need a clear target from an unmarked place where the hero stands. The
        // others need a shot that does damage and ends within 1 unit of a foe that is not hidden.
        if (slots[slot]->get<aimed_skill>() ? !can_stand_and_aim : !in_reach || shot.damage == 0) continue;
        // It sees through the fog anyway.
        if (slots[slot]->get<equip_farSight>() && player.mp() < player.maxMp) continue;
        tap_skill(_driver, slot);
        return true;
    }
    return false;
}

}  // namespace playtest
