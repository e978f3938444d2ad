// What a new floor is stocked with. Whatever finds no cell to stand on is left out.
#include <algorithm>

#include "record/core.h"
#include "record/verse.h"
#include "run/events/incident.h"
#include "run/floor/layout.h"
#include "run/floor/map.h"
#include "run/game.h"
#include "run/gameUtil.h"
#include "run/pickups/item_barrel.h"
#include "units/hero/hero.h"
#include "units/monsters/enemy.h"

namespace murko {
namespace {

constexpr float campVisitorChance = 0.1f;
constexpr float sewerBossChance = 0.3f;
constexpr float sewerBarrelMonsterChance = 0.2f;
constexpr float cellsToPickups = 6, cellsToChest = 12;  // from the entrance, at least
constexpr Cell campfireCell{11, 20}, merchantCell{9, 22};
constexpr int triesPerIncident = 50;

}  // namespace

// Order matters. Items are registered on their cells as they are placed, so each later step draws
// from what the earlier ones left, and the barrels come last to fill up the remaining cells. The
// open cells must be listed before anything is drawn.
void map::furnish(en_type type) {
    keepOpenCells();
    // Dropped once furnished, room and all: play sets codes as blocks break, and the lists are not wanted.
    struct Forget {
        map& floor;
        // Runs however furnish is left, an exception included, so that later calls of
        // drawEmptyCell read the grid again instead of a stale list.
        ~Forget() { floor.forgetOpenCells(); }
    } forget{*this};
    placeMonsters(type);
    if (type != en_type::camp && type != en_type::tut) placeTraps();
    placePickups(type);
    if (type != en_type::tut) placeIncidents(type);
    placeBarrels(type);
}

void map::placeMonsters(en_type type) {
    switch (type) {
        case en_type::normal:
            for (int n = 0; n < monstersPerFloor; ++n) {
                // Null when no monster template is listed or no open cell lies far enough from the
                // entrance. The floor then simply has fewer monsters, and only those really made
                // are counted as spares.
                const Object* made = spawnEnemy();
                if (made && _countingSpares) needSpare(*_countingSpares, made->source());
            }
            break;
        case en_type::boss:
            // With the boss already dead the arena stays empty, and placePickups leaves out the
            // heart and the energy by the same test.
            if (!game::bossIsDeathSave()) spawnBoss("", std::nullopt, false);
            break;
        case en_type::camp:
            if (verse::randBool(campVisitorChance)) {
                const Vec2 beside =
                    cellToPos(cell_start) + normalized(engine::rng().in_unit_circle()) * 0.75f;
                // The 3 multiplies dungeonLv: on a floor of level 20 this visitor is set up at 60.
                spawnEnemy("3/mon/mon4", posToCell(gameUtil::findEnemySpawnPos(beside, 0.1f)), 3, false,
                           false);
            }
            break;
        case en_type::sewer:
            if (verse::randBool(sewerBossChance)) placeSewerBoss();
            break;
        case en_type::tut:
            for (const Cell cell : layout::cellsOf(ar_mapData, BLOCKCODE_A))
                spawnEnemy(tutorialMonsters[0], cell, 1, false, false);
            for (const Cell cell : layout::cellsOf(ar_mapData, BLOCKCODE_B))
                spawnEnemy(tutorialMonsters[1], cell, 1, false, false);
            break;
    }
}

void map::placeSewerBoss() {
    const std::vector<Object*> spawned = spawnBoss("sewer/boss0", std::nullopt, true);
    // No boss comes back if the template is missing or no cell could be drawn, and front() below
    // needs one.
    if (spawned.empty()) return;
    enemy& boss = *spawned.front()->get<enemy>();
    boss.ar_itemDropCode = std::vector<std::string>{"lvHerb"};
    boss.haveXp = false;
    boss.setSkinScale(0.65f);
    // spawnEnemy has already run setup with an offset of 1, so the event boss's own offset has to
    // be set after it.
    boss.set_lv_offset(core::eventBossLvOffset);
}

void map::placeTraps() {
    // Bombs and spears share one total: were trapsPerFloor 5, a draw of 2 bombs would leave at
    // most 3 spears.
    const int bombs = engine::rng().integer(0, trapsPerFloor);
    for (int n = 0; n < bombs; ++n) {
        if (const auto cell = drawEmptyCell()) spawnItem(pre_trap_bomb, *cell);
    }

    // No spear may point at the entrance.
    std::vector<size_t> walls;
    // Indices are kept rather than cells, because ar_wallDir is read at the same index as ar_wall.
    for (size_t i = 0; i < ar_wall.size(); ++i) {
        if (ar_wall[i].x != cell_start.x && ar_wall[i].y != cell_start.y) walls.push_back(i);
    }
    const int spears = walls.empty() ? 0 : std::min(trapsPerFloor - bombs, static_cast<int>(ar_wall.size()));
    for (int n = 0; n < spears; ++n) {
        // A wall stays in the list after it is drawn, so one wall can receive more than one spear.
        // A wall with no direction receives none, and that draw is not repeated.
        const size_t wall = verse::getRandom(walls);
        spawnTrapToBlock(ar_wall[wall], ar_wallDir[wall]);
    }
}

void map::placePickups(en_type type) {
    const auto placeAway = [this](const Template& pre, float fromStart) {
        if (const auto cell = drawEmptyCell(fromStart)) spawnItem(pre, *cell);
    };
    const bool bossBeaten = type == en_type::boss && game::bossIsDeathSave();
    if (type != en_type::camp && !bossBeaten) {
        placeAway(pre_heart, cellsToPickups);
        placeAway(pre_energy, cellsToPickups);
    }

    const bool afterTutorial = core::totalPlayCount() == 1 && game::realCurrentFloor() == 2;
    if (afterTutorial && core::data->conceptCode == "1")
        gameUtil::spawnItem("card", cellToPos(cell_start), 0.1f);

    if (type == en_type::tut) {
        const std::vector<Cell> marked = layout::cellsOf(ar_mapData, BLOCKCODE_C);
        // Only the first marked cell gets a chest, and a layout without marks gets none.
        if (!marked.empty()) spawnItem(pre_chest, marked.front());
    } else if (type != en_type::camp && type != en_type::boss) {
        placeAway(pre_chest, cellsToChest);
    }
}

void map::placeIncidents(en_type type) {
    if (type == en_type::camp) {
        // These two stand at fixed cells, with no check that the cells are empty. They go first so
        // that the random incidents below find those cells taken.
        spawnItem(Template::load(campEvents[0]), campfireCell);
        spawnItem(Template::load(campEvents[1]), merchantCell);
    }
    const auto standsFree = [this](Cell cell) {
        return std::ranges::all_of(findNear8BlockCode(cell), [](int code) { return code == BLOCKCODE_NONE; });
    };
    for (int left = engine::rng().integer(0, type == en_type::camp ? 2 : 3); left > 0; --left) {
        // Filtered afresh each round, so can_appear is asked again after the previous incident has
        // been placed. The list of open cells is rebuilt for the same reason.
        std::vector<Template> candidates = ar_pre_incident;
        std::erase_if(candidates, [](const Template& pre) { return !pre.get<incident>()->can_appear(); });
        const std::vector<Cell> open = getRandomCellsByCode({BLOCKCODE_NONE}, true);
        if (candidates.empty() || open.empty()) continue;

        const Template chosen = verse::getRandom(candidates);
        // The draws are capped because no open cell may have all its neighbours clear. If one cell
        // in ten does, 50 tries all miss about once in 200 rounds, and the incident is then left
        // out.
        for (int tries = 0; tries < triesPerIncident; ++tries) {
            const Cell cell = verse::getRandom(open);
            if (!standsFree(cell)) continue;
            spawnItem(chosen, cell);
            break;
        }
    }
}

void map::placeBarrels(en_type type) {
    const bool camp = type == en_type::camp;
    const std::vector<Cell> byWalls = getNearWallEmptyCells();
    const int alongWalls = std::min(camp ? campBarrels : wallBarrels, static_cast<int>(byWalls.size()));
    // The setup loop at the end goes through this whole list, so barrels of an earlier floor must
    // not remain in it.
    ar_gbj.clear();
    for (int n = 0; n < alongWalls; ++n)
        ar_gbj.emplace_back(&spawnItem(pre_barrel, verse::getRandom(byWalls)));
    if (!camp) {
        // A barrel fills its own cell and no other, so the open cells are listed once and each one taken
        // is struck off: the very list, and so the very draws, of looking the grid over for every barrel.
        std::vector<Cell> open = getRandomCellsByCode({BLOCKCODE_NONE}, true);
        // Counting on from alongWalls makes up for missing wall cells: with allBarrels at 20 and
        // only 8 placed along walls, up to 12 go here. The list was made after the wall barrels
        // were registered, so their cells are not in it.
        for (int n = alongWalls; n < allBarrels && !open.empty(); ++n) {
            const auto taken = open.begin() + static_cast<std::ptrdiff_t>(verse::randomIndex(open.size()));
            ar_gbj.emplace_back(&spawnItem(pre_barrel, *taken));
            // Erasing invalidates the iterator, so the barrel must be spawned from it first.
            open.erase(taken);
        }
    }

    if (camp || type == en_type::normal) return;
    // Boss and tutorial floors pass -1 here. Camps and normal floors have already returned, and
    // their barrels get no setup call from this function.
    const float monsterChance = type == en_type::sewer ? sewerBarrelMonsterChance : -1;
    for (const Ref<Object>& barrel : ar_gbj) barrel->get<item_barrel>()->setup(monsterChance, 1);
}

}  // namespace murko
