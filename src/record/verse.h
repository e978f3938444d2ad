#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "record/common.h"

namespace engine {
class Camera;
class Value;
}  // namespace engine

/// Small rules and conversions that the whole game shares.
namespace murko::verse {

/// What a box may yield.
enum class en_wearType { all, weapon, armor, acc };

inline constexpr Cell noCell{-9999, -9999};

/// From 0 to 1, both included.
float rand();
/// True when the draw is at most `per`.
bool randBool(float per);
/// noCell for an empty list.
Cell getRandom(const std::vector<Cell>& cells);
/// One draw: an index below `count`, which must not be 0.
inline size_t randomIndex(size_t count) {
    return static_cast<size_t>(engine::rng().integer(0, static_cast<int>(count)));
}
/// The element type's empty value for an empty list.
template <class List>
typename List::value_type getRandom(const List& list) {
    if (list.empty()) return {};
    return list[randomIndex(list.size())];
}
float sum(const std::vector<float>& values);
/// -1 for an empty list.
int randomWeightIndex(const std::vector<float>& weights);
/// The weights, scaled to add up to `total`.
std::vector<float> weightToPer(const std::vector<float>& weights, float total);

/// The stage index, 0 to 17: acts run fastest, then difficulties, then worlds.
int getDiffR(int world, int difficult, int act);
int getDiffR_withOutWorld(int difficult, int act);
/// The floor counted through all stages.
constexpr int getRealFloor(int diffR, int maxFloor, int offsetFloor) {
    return offsetFloor + diffR * maxFloor;
}
constexpr int GradeToMinItemLv(int grade) { return 10 * grade - 9; }
int GradeToRandomItemLv(int grade);

/// Not clipped to the grid.
Cell ToCell(Vec2 position);
Cell ToCell(Vec3 position);
/// The cell's own numbers, not its place in the world.
constexpr Vec2 ToFloat(Cell cell) { return engine::to_vec2(cell); }
constexpr Vec3 ToVector3(Vec2 v, float z = 0) { return {v.x, v.y, z}; }
constexpr Vec3 setZ(Vec3 v, float z) { return {v.x, v.y, z}; }

struct Cell3 {
    int x = 0, y = 0, z = 0;
    bool operator==(const Cell3&) const = default;
};
constexpr Cell3 ToV3Cell(Cell cell, int z = 0) { return {cell.x, cell.y, z}; }
/// Counted from the middle of the floor.
Cell3 ToTilePos(Cell cell, int z = 0);
bool isValidCell(Cell cell);
/// The cell must be valid.
bool isVeil(Cell cell);
/// From the centre of the UI root, in its units.
Vec2 worldPosToUiPos(Vec3 position, const engine::Camera& camera);
/// Null, with a warning, when there is no such child.
Object* getChildGbj_ne(const Object& parent, int index);

Vec2 RadianToVector2(float radian);
Vec2 DegreeToVector2(float degree);
/// Degrees from +y, counter-clockwise, -180 to 180.
float ToDirAngle(Vec2 v);
float ToDirAngle(Vec3 v);
/// The turn that points an object's up axis along `v`.
Vec3 To2dEulerAngles(Vec2 v);
Vec3 To2dEulerAngles(Vec3 v);

/// `per` is a share: 0.25 gives "+25%". `rule` is a pattern of engine::format_number.
std::string toStringPercent(float per, bool usePlus = false, std::string_view rule = "F0",
                            bool usePerMark = true);
/// "#RRGGBBAA"
std::string ToColorCode(Color color);
template <class T>
std::string SetColorCode(const T& value, Color color) {
    return "<color=" + ToColorCode(color) + ">" + engine::to_text(value) + "</color>";
}
std::string Translate(std::string_view key);

constexpr int ToInt(bool value) { return value ? 1 : 0; }
constexpr bool ToBool(int value) { return value == 1; }
/// `whenNull`, with a warning, unless the value is an integer.
int int_ne(const engine::Value& value, int whenNull);
/// Logs a failure of the action under `name` instead of letting it out.
void tryAction(const std::function<void()>& action, std::string_view name = "action");

}  // namespace murko::verse
