/*
 * Supplies the small draws, conversions and text helpers that other game code calls. It keeps no
 * state of its own: random draws come from the shared engine::rng(), questions about cells go to
 * map, and localized text goes to localStr. Several functions build on one another, so a change to
 * sum, ToDirAngle(Vec2) or getDiffR_withOutWorld also reaches the functions that call them. Where
 * an answer may not exist, the caller gets a marker such as noCell, -1 or a null pointer and has
 * to test for it.
 */
#include "record/verse.h"

#include <numeric>

#include "engine/draw/camera.h"
#include "engine/widgets/widget.h"
#include "record/core.h"
#include "record/strings/localStr.h"
#include "run/floor/map.h"
#include "ui/common/ui_manager.h"

namespace murko::verse {

float rand() { return engine::rng().value(); }

// A per of 1 or more is true on every draw, since rand() never exceeds 1; a negative one is never
// true.
bool randBool(float per) { return rand() <= per; }

// The empty angle brackets pick the template; a plain call would choose this overload again and
// recurse without end.
Cell getRandom(const std::vector<Cell>& cells) { return cells.empty() ? noCell : getRandom<>(cells); }

float sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.0f); }

// Walks the running total until it reaches the draw. With weights 1 and 3 and a draw of 2.5, the
// total goes 1, then 4, so index 1 is returned.
int randomWeightIndex(const std::vector<float>& weights) {
    const float drawn = engine::rng().real(0, sum(weights));
    float reached = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        reached += weights[i];
        if (drawn <= reached) return static_cast<int>(i);
    }
    return -1;
}

// Weights 1 and 3 with a total of 100 become 25 and 75. The weights must not add up to 0, as their
// sum is the divisor.
std::vector<float> weightToPer(const std::vector<float>& weights, float total) {
    const float whole = sum(weights);
    std::vector<float> shares = weights;
    for (float& share : shares) share = share / whole * total;
    return shares;
}

// World and act count from 1 and difficult from 0, so world 1, difficult 0, act 1 is stage 0.
int getDiffR(int world, int difficult, int act) {
    constexpr int stagesPerWorld = (core::maxDifficult + 1) * core::maxAct;
    return (world - 1) * stagesPerWorld + getDiffR_withOutWorld(difficult, act);
}

int getDiffR_withOutWorld(int difficult, int act) { return difficult * core::maxAct + act - 1; }

// The upper bound is excluded, so grade 1 draws from 1 to 10 and grade 2 from 11 to 20.
int GradeToRandomItemLv(int grade) {
    return engine::rng().integer(GradeToMinItemLv(grade), GradeToMinItemLv(grade + 1));
}

Cell ToCell(Vec2 position) { return map::posToCell(position); }

Cell ToCell(Vec3 position) { return map::posToCell({position.x, position.y}); }

Cell3 ToTilePos(Cell cell, int z) { return {cell.x - map::cx, cell.y - map::cy, z}; }

bool isValidCell(Cell cell) { return map::inGrid(cell); }

bool isVeil(Cell cell) { return map::instance()->cellIsVeil(cell); }

Vec2 worldPosToUiPos(Vec3 position, const engine::Camera& camera) {
    const Vec3 pixels = camera.world_to_screen(position);
    const Vec2 size = ui_manager::instance()->get<engine::Widget>()->size();
    const Vec2 share{pixels.x / static_cast<float>(camera.pixel_width()),
                     pixels.y / static_cast<float>(camera.pixel_height())};
    // A share of 0.75 on a root 1920 wide gives 1440 - 960 = 480, right of the centre.
    return share * size - size / 2;
}

Object* getChildGbj_ne(const Object& parent, int index) {
    if (index >= 0 && index < parent.child_count()) return &parent.child(index);
    engine::log_warning(engine::format("{0} has no child {1}", parent.path(), index));
    return nullptr;
}

Vec2 RadianToVector2(float radian) { return {std::cos(radian), std::sin(radian)}; }

Vec2 DegreeToVector2(float degree) { return RadianToVector2(degree * engine::deg_to_rad); }

// Up gives 0, right gives -90 and left gives 90.
float ToDirAngle(Vec2 v) { return engine::signed_angle({0, 1}, normalized(v)); }

float ToDirAngle(Vec3 v) { return ToDirAngle(Vec2{v.x, v.y}); }

Vec3 To2dEulerAngles(Vec2 v) { return {0, 0, ToDirAngle(v)}; }

Vec3 To2dEulerAngles(Vec3 v) { return {0, 0, ToDirAngle(v)}; }

std::string toStringPercent(float per, bool usePlus, std::string_view rule, bool usePerMark) {
    const std::string number = localStr::number(per * 100, rule);
    // Zero gets the plus sign too; a negative number brings its own minus.
    return (usePlus && per >= 0 ? "+" : "") + (usePerMark ? localStr::percent(number) : number);
}

std::string ToColorCode(Color color) { return "#" + engine::to_hex(color); }

std::string Translate(std::string_view key) { return localStr::getStr(key); }

int int_ne(const engine::Value& value, int whenNull) {
    if (value.is_integer()) return engine::to_int(value.as_number());
    engine::log_warning("expected an integer");
    return whenNull;
}

void tryAction(const std::function<void()>& action, std::string_view name) {
    try {
        // An empty function throws std::bad_function_call, which is caught and logged like other
        // standard exceptions.
        action();
    } catch (const std::exception& failure) {
        engine::log_error(engine::format("try fail action : {0} ({1})", name, failure.what()));
    }
}

}  // namespace murko::verse
