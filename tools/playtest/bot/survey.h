#pragma once

#include <array>
#include <vector>

#include "run/floor/map.h"

namespace playtest {

using engine::Object, engine::Ref, engine::Vec2;

/// What the bot knows of the floor at the start of its turn. Good for that frame only.
struct Survey {
    /// An attack that leaves no mark on the ground.
    struct Threat {
        float reach = 0, damage = 0;
    };
    struct Foe {
        Object* object;
        Vec2 at, facing;
        float radius, hp;
        bool alert, hidden, boss;
        Threat blow, aimed_shot;  ///< the shot needs a line of sight
    };
    struct Loot {
        Object* object;
        Vec2 at;
        float worth;  ///< in cells of detour
    };
    /// A bomb or a trap: not to be touched.
    struct Hazard {
        Vec2 at;
        float radius;
    };
    /// Ground that a monster has marked.
    struct Mark {
        engine::Mat4 to_local;
        engine::Rect area;
        bool round;

        bool covers(Vec2 point) const;
    };

    std::vector<Foe> foes;
    std::vector<Loot> loot;
    std::vector<Hazard> hazards;
    std::vector<Mark> marks;
    std::vector<Object*> events;
    Vec2 hero, exit;
    float health = 1, stamina = 1;  ///< shares of the maximum

    static Survey take();

    bool marked(Vec2 point) const;
    /// Whether a hero that passes from one point to the other comes within `margin` of a hazard.
    bool hazard_between(Vec2 from, Vec2 to, float margin) const;
};

/// How far every cell is from a goal, with rocks as a toll and not as walls.
class Distances {
public:
    static constexpr float rock_toll = 5;

    Distances(const murko::map& floor, Vec2 goal);

    /// In cells; very large where no way leads.
    float from(Vec2 point) const;
    bool reaches(Vec2 point) const;
    /// The cells of the best way, up to the goal.
    std::vector<murko::Cell> route(Vec2 start) const;

private:
    float& at(murko::Cell cell) { return _cells[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)]; }
    float at(murko::Cell cell) const;

    std::array<std::array<float, murko::map::maxCy + 1>, murko::map::maxCx + 1> _cells;
};

float distance_to_segment(Vec2 point, Vec2 from, Vec2 to);
bool is_rock(const Object& object);

}  // namespace playtest
