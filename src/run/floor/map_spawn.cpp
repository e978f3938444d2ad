// Putting items, monsters, bosses and traps on the floor.
#include <limits>

#include "engine/storage/auto_save.h"
#include "record/verse.h"
#include "run/floor/layout.h"
#include "run/floor/map.h"
#include "run/game.h"
#include "run/gameUtil.h"
#include "run/pickups/itemDropAni.h"
#include "run/traps/trap_spear.h"
#include "units/monsters/enemy.h"

namespace murko {
namespace {

constexpr float clearance = 0.1f;
constexpr float cellsToMonsters = 8;  // from the entrance, at least

// Draws with repetition: three draws from two candidates still give three cells, at least two of
// them the same. No candidates give an empty list, whatever the count.
std::vector<Cell> drawCells(const std::vector<Cell>& candidates, int count) {
    std::vector<Cell> drawn;
    for (int n = 0; n < count && !candidates.empty(); ++n) drawn.push_back(verse::getRandom(candidates));
    return drawn;
}

}  // namespace

Object& map::spawnItem(const Template& pre, Cell cell) {
    Object& item = engine::instantiate(pre, cellToPos(cell), {}, &*box_item);
    // Registering is what makes the cell count as taken for later draws. An item only instantiated
    // under box_item would leave its cell looking empty.
    registObj(item, cell);
    if (_countingSpares) needSpare(*_countingSpares, pre);
    return item;
}

Object& map::dropWearItem(Vec2 position, Object& item) {
    // The free position found is turned into a cell and back, so the item lands on the cell's own
    // position and matches where it is registered.
    const Cell cell = posToCell(gameUtil::findItemDropPos(position, clearance));
    item.set_parent(&*box_item);
    item.set_position(cellToPos(cell));
    registObj(item, cell);
    item.add<itemDropAni>();
    // An item can be dropped repeatedly: AutoSave is added only if it is absent, while itemDropAni
    // is added on each drop.
    item.get_or_add<engine::AutoSave>();
    return item;
}

Object& map::spawnEnemy(const Template& pre, Cell cell, float lv_offset, bool isBoss, bool isEventBoss,
                        const drop_codes& dropCodes) {
    // The cell is only where the search starts, so the monster may end up standing elsewhere.
    const Vec2 position = gameUtil::findEnemySpawnPos(cellToPos(cell), clearance);
    Object& made = engine::instantiate(pre, position, {}, &*box_enemy);
    enemy& monster = *made.get<enemy>();
    monster.setup(gameUtil::floatToFInt(dungeonLv() * lv_offset), isBoss, isEventBoss);
    // Assigned after setup, so the caller's codes are the ones that stand when this returns.
    monster.ar_itemDropCode = dropCodes;
    registEnemy(made);
    return made;
}

Object& map::spawnEnemy(const std::string& path, Cell cell, float lv_offset, bool isBoss, bool isEventBoss) {
    return spawnEnemy(enemyTemplate(path), cell, lv_offset, isBoss, isEventBoss);
}

Object* map::spawnEnemy(Vec2 position, float lv_offset) {
    if (ar_pre_enemy.empty()) return nullptr;
    // The position is reduced to its cell, and the monster is then placed from that cell's
    // position, not from the exact point given.
    return &spawnEnemy(verse::getRandom(ar_pre_enemy), posToCell(position), lv_offset, false, false);
}

Object* map::spawnEnemy() {
    const auto cell = drawEmptyCell(cellsToMonsters);
    return cell ? spawnEnemy(cellToPos(*cell), 1) : nullptr;
}

std::vector<Object*> map::spawnBoss(const std::string& path, std::optional<Cell> cell, bool isEventBoss,
                                    const drop_codes& dropCodes) {
    const Template pre = path.empty() ? pre_currentBoss() : Template::load("object/enemy/" + path);
    if (!pre) return {};
    // Read from the template, since the number of bosses must be known before any is made.
    const int count = pre.get<enemy>()->bossCount;

    std::vector<Object*> bosses;
    // A given cell is the only candidate, so it is repeated for each boss, and findEnemySpawnPos
    // picks the position for each in turn. Without one, bossCells chooses from the layout.
    for (const Cell place : cell ? drawCells({*cell}, count) : bossCells(count))
        bosses.push_back(&spawnEnemy(pre, place, 1, !isEventBoss, isEventBoss, dropCodes));
    // Bosses that appear together carry the same random number in itemDropParter. A lone boss
    // keeps the value it has.
    if (bosses.size() >= 2) {
        const int group = engine::rng().integer(0, std::numeric_limits<int>::max());
        for (const Object* boss : bosses) boss->get<enemy>()->itemDropParter = group;
    }
    return bosses;
}

/// An arena marks three cells: one boss takes the middle, a pair the ends.
std::vector<Cell> map::bossCells(int count) {
    const std::vector<Cell> marked = layout::cellsOf(ar_mapData, BLOCKCODE_BOSS);
    if (marked.empty()) return drawCells(layout::cellsOf(ar_mapData, BLOCKCODE_NONE), count);
    // Fixed places exist for one to three bosses only. Five bosses on three marks are drawn at
    // random, so some share a mark.
    if (count < 1 || count > 3) return drawCells(marked, count);
    // One boss uses marked[1] and so needs two marks; a pair uses marked[2] and so needs three.
    // With fewer, the indexing below would run past the end, so the error is logged and the bosses
    // are drawn among the marks there are.
    if (std::ssize(marked) < (count == 1 ? 2 : 3)) {
        engine::log_error(layout::error(_layoutName, "it has too few boss cells").what());
        return drawCells(marked, count);
    }
    if (count == 1) return {marked[1]};
    if (count == 2) return {marked[0], marked[2]};
    return {marked[0], marked[1], marked[2]};
}

bool map::spawnTrapToBlock(Cell wall, Cell dir) {
    // getWallDir gives a zero direction for a block with no open cell beside it, which leaves no
    // face to mount a spear on.
    if (dir == Cell{}) return false;
    const Vec2 face = cellToPos(wall) + to_vec2(dir) * (sx / 2);
    Object& trap = engine::instantiate(pre_trap_spear, face, {}, &*box_enemy);
    cell_state& state = stateOf(wall);
    // The wall's block is dereferenced, so it must exist before a trap is put on it.
    trap.get<trap_spear>()->setup(*state.block, to_vec2(dir), game::offsetCurrentFloor());
    // Kept with the wall's own state and not passed to registObj, as items are.
    state.attached.emplace_back(&trap);
    if (_countingSpares) needSpare(*_countingSpares, pre_trap_spear);
    return true;
}

}  // namespace murko
