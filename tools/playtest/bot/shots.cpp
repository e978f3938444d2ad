/*
 * Chooses the hero's next shot by flying candidates through the physics world with circle casts
 * and scoring each in cells gained on the goal. best_shot builds one Setting, which all flights
 * share, and one Flight per direction, flown on from strength to strength. A Flight adds up what
 * happens on the way, such as loot, hazards and contacts; rate then adds what depends on the
 * resting place and leaves the flight as it was. The scene is only read, so a rock broken in
 * thought still stands in the casts and the flight keeps its own list of things touched.
 */
#include "playtest/bot/shots.h"

#include <algorithm>
#include <limits>

#include "engine/physics/physics.h"
#include "equipment/hero_equip.h"
#include "equipment/skills/contact_skills.h"
#include "equipment/skills/end_skills.h"
#include "equipment/skills/moving_skills.h"
#include "record/core.h"
#include "run/floor/block.h"
#include "run/game.h"
#include "run/gameUtil.h"
#include "units/hero/hero.h"

namespace playtest {
namespace {

using namespace murko;

constexpr int directions = 72;
// Must rise: best_shot flies the same Flight on from one strength to the next, and fly_to cannot
// go back.
constexpr float strengths[] = {0.12f, 0.18f, 0.25f, 0.32f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1};
// Ends a flight that is caught between close walls. It then rests where it is, short of its
// length, and stronger shots rest there too.
constexpr int most_contacts = 60;
// A step past something the hero flies through; otherwise the next cast would start at the same
// contact and could report it again without end.
constexpr float nudge = 0.03f;
constexpr float pickup_reach = 0.18f;
constexpr float bullet_range = 3;

// Scores are in cells gained on the goal.
constexpr float per_full_strike = 24;
constexpr float per_kill = 14;
constexpr float per_barrel = 2;
constexpr float per_rock = 0.4f;
constexpr float for_marked_ground = -55;
constexpr float for_a_hazard = -45;
// Spread over the hit points the hero has now: with 20 left each lost point costs 8 cells, with 4
// left it costs 40.
constexpr float for_all_hp_left = -160;

/// What the hero's armed skills would do, roughly.
struct Arms {
    struct Strike {
        float damage, range;
        bool hits_all;
    };

    float per_contact = 0;
    std::vector<Strike> at_end;

    // One contact and every last strike together, the yardstick for damage in rate. present_arms
    // starts per_contact at 3, so the divisor is not zero when no skill is armed.
    float full_strike() const {
        float total = per_contact;
        for (const Strike& strike : at_end) total += strike.damage;
        return total;
    }

    void add(const equip_skill& skill) {
        float damage = (skill.dmgAmount() + skill.addDmgAmount()) * std::min(skill.affectPer(), 1.0f);
        if (const auto* volley = dynamic_cast<const bullet_skill*>(&skill))
            damage *= static_cast<float>(volley->shotNum());
        const float range = skill.finalHitrange().y;
        if (is<equip_hit_dmg>(skill) || is<bounce_skill>(skill) || is<moving_skill>(skill)) {
            per_contact += damage;
        } else if (is<equip_end_areaAtk>(skill) || is<equip_end_aoe>(skill)) {
            at_end.push_back({damage, range * map::sy, true});
        } else if (is<end_bullet_skill>(skill)) {
            // An automatic bullet is spent on one foe; other last bullets count against each foe
            // in range and sight.
            at_end.push_back({damage, range, !is<equip_end_auto_bullet>(skill)});
        }
    }

    template <class Kind>
    static bool is(const equip_skill& skill) {
        return dynamic_cast<const Kind*>(&skill) != nullptr;
    }
};

Arms present_arms() {
    Arms arms;
    arms.per_contact = 3;  // a bare hand's worth
    for (const Ref<Object>& holder :
         {hero_equip::instance()->box_equip, core::instance()->box_wear_equip()}) {
        for (const equip_skill* skill : holder->get_all_below<equip_skill>()) {
            if (skill->armed()) arms.add(*skill);
        }
    }
    return arms;
}

/// World units. The hero glides out over the last fifth of a tank.
float length_of_shot(float fuel) {
    const float per_fuel = hero::instance()->moveSpeed() * 2;
    // Both branches meet at a fuel of 0.2: 0.2 - 0.095 and 0.04 / 0.4 + 0.005 each give 0.105. A
    // change to one needs a change to the other, or the length would jump there.
    return per_fuel * (fuel > 0.2f ? fuel - 0.095f : fuel * fuel / 0.4f + fuel * 0.025f);
}

bool in_sight(Vec2 from, Vec2 to) { return !engine::physics().linecast(from, to, gameUtil::layer_block); }

/// What all of a turn's flights have in common.
struct Setting {
    const Survey& survey;
    const Distances& goal;
    float zeal;
    // These initialisers run in the order of declaration, so survey and goal must stay above
    // route, and shooter above per_hp_lost.
    std::vector<Cell> route = goal.route(survey.hero);
    Arms arms = present_arms();
    const murko::hero& shooter = *hero::instance();
    float per_hp_lost =
        game::instance()->bl_debug_immortal ? 0 : for_all_hp_left / static_cast<float>(shooter.hp());
};

/// One imagined shot. A weaker shot is the beginning of a stronger one, so it is flown on and rated again.
class Flight {
public:
    Flight(const Setting& setting, Vec2 direction)
        : _setting(setting),
          _at(setting.survey.hero),
          _direction(direction),
          _dealt(setting.survey.foes.size()) {}

    void fly_to(float length) {
        // The length is the whole way from the start, not an addition: after fly_to(2), fly_to(3)
        // flies one unit more.
        while (_flown < length && _contacts < most_contacts) {
            const engine::Hit hit = engine::physics().circle_cast(
                _at, hero::radius, _direction, length - _flown, _setting.shooter.layer_physics);
            if (!hit) return advance(length - _flown);
            advance(hit.distance);
            ++_contacts;
            if (bounces_off(*hit.object)) {
                _direction = reflect(_direction, hit.normal);
            } else {
                advance(nudge);
            }
        }
    }

    /// As if it stopped here.
    Shot rate() const {
        const Survey& survey = _setting.survey;
        Shot shot{.score = _gains + progress(), .end = _at};
        const std::vector<float> dealt = with_last_strikes();
        for (size_t i = 0; i < dealt.size(); ++i) {
            const Survey::Foe& foe = survey.foes[i];
            // Damage beyond the foe's hit points earns nothing. With a zeal of 1 and a full strike
            // of 12, a damage of 6 scores 24 * 6 / 12 = 12 cells.
            const float damage = std::min(dealt[i], foe.hp);
            shot.damage += damage;
            shot.score += _setting.zeal * per_full_strike * damage / _setting.arms.full_strike();
            if (damage >= foe.hp) {
                shot.score += per_kill;
            } else {
                shot.score += _setting.per_hp_lost * harm_from(foe);
            }
        }
        // Marked ground costs more to a weak hero: 55 cells at full health, 110 at half, and about
        // 183 from 0.3 downwards.
        if (survey.marked(_at)) shot.score += for_marked_ground / std::max(survey.health, 0.3f);
        return shot;
    }

private:
    float harm_from(const Survey::Foe& foe) const {
        const float away = distance(foe.at, _at);
        const float blow = away < foe.blow.reach ? foe.blow.damage : 0;
        const float shot = away < foe.aimed_shot.reach ? foe.aimed_shot.damage : 0;
        if (blow + shot == 0) return 0;
        // In sight the worse of the two attacks counts, not their sum. Behind a wall the shot is
        // dropped, and an alert foe still counts for half its blow, as it may walk round.
        if (in_sight(_at, foe.at)) return std::max(blow, shot);
        return foe.alert ? blow / 2 : 0;
    }

    float progress() const {
        const Distances& goal = _setting.goal;
        if (!goal.reaches(_setting.survey.hero)) return 0;
        // The distances still count the rocks that this shot has broken.
        const float left = goal.from(_at);
        // Finds broken rocks that still lie between the resting place and the goal. Say the hero
        // starts at 20, breaks a rock at 12 and rests at 13: the gain is 20 - 13 plus the toll of
        // 5, so 12. The toll of a rock already passed is in the difference itself.
        const auto tolls = std::ranges::count_if(_cleared, [&](float rock) { return rock <= left; });
        return goal.from(_setting.survey.hero) - left + Distances::rock_toll * static_cast<float>(tolls);
    }

    void advance(float length) {
        const Vec2 to = _at + _direction * length;
        for (const Survey::Loot& loot : _setting.survey.loot) {
            // The distance is tested first because first_touch records the object; the other way
            // round, loot passed far off would be used up.
            if (distance_to_segment(loot.at, _at, to) < pickup_reach && first_touch(*loot.object))
                _gains += loot.worth;
        }
        // One hazard is charged per flight, however many lie on the way.
        if (!_sprung && _setting.survey.hazard_between(_at, to, hero::radius)) {
            _sprung = true;
            _gains += for_a_hazard;
        }
        _at = to;
        _flown += length;
    }

    bool first_touch(const Object& object) {
        if (std::ranges::find(_touched, &object) != _touched.end()) return false;
        _touched.push_back(&object);
        return true;
    }

    bool bounces_off(const Object& object) {
        const murko::hero& shooter = _setting.shooter;
        if (object.tag() == "deco") {
            if (first_touch(object)) _gains += per_barrel;
            return false;
        }
        if (object.tag() == "enemy") {
            // A hero who passes through monsters can meet one several times in a single passage,
            // so it is struck once. A hero who bounces strikes at every contact.
            if (first_touch(object) || !shooter.canPassEnemy) strike(object);
            return !shooter.canPassEnemy;
        }
        const block* wall = object.get<block>();
        if (wall && wall->isDoor) return wall->holdsHero();
        // Hard walls and things without a block turn the flight. Below this line wall is not null.
        if (!is_rock(object)) return true;
        // A rock touched before counts as gone, though the cast still finds it.
        if (!first_touch(object)) return false;
        _gains += per_rock;
        if (std::ranges::find(_setting.route, wall->cell) != _setting.route.end())
            _cleared.push_back(_setting.goal.from(map::cellToPos(wall->cell)));
        return !(shooter.bl_rush || shooter.bl_rush_oneTime || shooter.bl_deathFireMode);
    }

    float blow(const Survey::Foe& foe, float damage) const {
        // Behind means more than 120 degrees away from where the foe faces. With a backAttackDmg
        // of 0.5 a blow of 10 then does 15.
        const bool from_behind = dot(foe.facing, normalized(_at - foe.at)) < -0.5f;
        return from_behind ? damage * (1 + _setting.shooter.backAttackDmg) : damage;
    }

    void strike(const Object& monster) {
        const auto& foes = _setting.survey.foes;
        const auto foe = std::ranges::find(foes, &monster, &Survey::Foe::object);
        if (foe != foes.end())
            _dealt[static_cast<size_t>(foe - foes.begin())] += blow(*foe, _setting.arms.per_contact);
    }

    std::vector<float> with_last_strikes() const {
        const auto& foes = _setting.survey.foes;
        // Works on a copy, since the last strikes fall only if the flight ends here and a stronger
        // shot flies on without them.
        std::vector<float> dealt = _dealt;
        for (const Arms::Strike& strike : _setting.arms.at_end) {
            for (size_t i = 0; i < foes.size(); ++i) {
                const Survey::Foe& foe = foes[i];
                // Foes already beaten are passed over, so a strike with one target goes to the
                // next foe in the survey's order, which need not be the nearest.
                if (dealt[i] >= foe.hp || distance(foe.at, _at) > strike.range + foe.radius / 2) continue;
                if (!in_sight(_at, foe.at)) continue;
                dealt[i] += blow(foe, strike.damage);
                if (!strike.hits_all) break;
            }
        }
        return dealt;
    }

    const Setting& _setting;
    Vec2 _at, _direction;
    float _flown = 0, _gains = 0;
    int _contacts = 0;
    bool _sprung = false;
    std::vector<float> _dealt;    ///< by foe
    std::vector<float> _cleared;  ///< how far from the goal the rocks broken on the route were
    std::vector<const Object*> _touched;
};

std::vector<Vec2> directions_to_try(const Survey& survey, engine::Random& chance) {
    std::vector<Vec2> tried;
    // Turns the whole fan by a part of its 5 degree step, so that repeated turns do not try the
    // same directions.
    const float offset = chance.value();
    for (int i = 0; i < directions; ++i)
        tried.push_back(rotated(Vec2{1, 0}, (static_cast<float>(i) + offset) * 360 / directions));
    const auto aim_at = [&](Vec2 point) {
        if (const Vec2 direction = normalized(point - survey.hero); direction != Vec2{})
            tried.push_back(direction);
    };
    for (const Survey::Foe& foe : survey.foes) aim_at(foe.at);
    for (const Survey::Loot& loot : survey.loot) aim_at(loot.at);
    return tried;
}

}  // namespace

Shot best_shot(const Survey& survey, const Distances& goal, engine::Random& chance, Mood mood) {
    const Setting setting{survey, goal, mood.zeal};
    Shot best{.score = std::numeric_limits<float>::lowest()};
    for (const Vec2 direction : directions_to_try(survey, chance)) {
        Flight flight(setting, direction);
        for (const float strength : strengths) {
            const float fuel = strength * setting.shooter.buff_moveDist;
            flight.fly_to(length_of_shot(fuel));
            Shot shot = flight.rate();
            shot.score += chance.value() * mood.whim;
            // On a tie the earlier shot stays, which within one direction is the weaker one.
            if (shot.score <= best.score) continue;
            best = shot;
            best.direction = direction;
            best.fuel = fuel;
        }
    }
    return best;
}

std::optional<Vec2> clear_target(const Survey& survey) {
    std::optional<Vec2> nearest;
    float range = bullet_range;
    for (const Survey::Foe& foe : survey.foes) {
        const float away = distance(foe.at, survey.hero);
        // The line cast comes last, as it is the dearest test. A foe on the hero's own spot gives
        // no direction to fire in.
        if (foe.hidden || away == 0 || away >= range || !in_sight(survey.hero, foe.at)) continue;
        nearest = foe.at;
        range = away;
    }
    return nearest;
}

}  // namespace playtest
