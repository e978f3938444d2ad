#pragma once

#include <optional>

#include "record/common.h"
#include "record/data_play.h"

namespace murko {

/// The floor: its grid of blocks, its fog, and everything that is placed on it.
class map : public Component, public single<map> {
public:
    using en_type = floor_type;
    enum class en_getConnectDir { horizon, vertical };
    /// Indexed [column][row].
    using grid = std::vector<std::vector<int>>;
    using drop_codes = std::optional<std::vector<std::string>>;

    static constexpr float sx = 0.25f, sy = 0.25f;  ///< a cell's size in world units
    static constexpr int cx = 11, cy = 20;          ///< the cell at the world's origin
    static constexpr int maxCx = 22, maxCy = 40;
    static constexpr int BLOCKCODE_NONE = 0, BLOCKCODE_START = 1, BLOCKCODE_HARD = 2, BLOCKCODE_ROCK = 3,
                         BLOCKCODE_DOOR = 4, BLOCKCODE_END = 5, BLOCKCODE_BOSS = 6, BLOCKCODE_BOSSDOOR = 7,
                         BLOCKCODE_A = 8, BLOCKCODE_B = 9, BLOCKCODE_C = 10, BLOCKCODE_D = 11;

    static void describe(Type<map>& type);
    static Ref<map> instance() { return find_instance(); }

    bool bl_designMode = false;
    Ref<Object> box_block, box_item, box_enemy;

    grid ar_mapData;
    grid ar_mapDataBack;  ///< the codes as they were when the floor was built; saved with the run
    Cell cell_start, cell_end;
    std::vector<Template> ar_pre_enemy;

    static Vec2 cellToPos(Cell cell);
    /// Not clipped to the grid.
    static Cell posToCell(Vec2 position);

    void registObj(Object& placed, Cell cell);
    void registObj(Object& placed);
    void registEnemy(Object& monster);

    /// Null for BLOCKCODE_NONE.
    Object* spawnBlock(int blockCode, Cell cell, bool changeData);
    void removeBlock(Cell cell, bool destroyObj, bool removeSdw);
    void setSdw(Cell cell, bool on);
    void scanAstar();
    void resetAll();

    static std::vector<Cell> findNear4Cell(Cell cell);
    static std::vector<Cell> findDiagonal4Cell(Cell cell);
    static std::vector<Cell> findNear8Cell(Cell cell);
    static std::vector<Cell> getCircle(Cell origin, float radius);
    std::vector<int> findNear4BlockCode(Cell cell) const;
    std::vector<int> findNear8BlockCode(Cell cell) const;
    en_getConnectDir getConnectDir(Cell cell) const;
    Cell getWallDir(Cell cell) const;
    std::vector<Cell> getRandomCellsByCode(const std::vector<int>& codes, bool onlyEmpty);
    std::vector<Cell> getRandomCellsByCode(const std::vector<int>& codes, Cell exceptOrigin,
                                           float exceptRange, bool onlyEmpty);
    std::vector<Cell> getNearWallEmptyCells();

    grid loadMapDetail(const std::string& subPath, en_type type, bool canMirror,
                       const std::string& conceptCode, bool isSpecialMap);
    grid loadMapDetail(grid data, en_type type, const std::string& conceptCode, bool isSpecialMap);
    void loadMap(const std::string& name, en_type type, bool canMirror, const std::string& conceptCode);
    void loadRandomNormalMap();
    void loadCampMap();
    void loadBossMap();
    void loadMapFromSave();

    // How deep the run is, for scaling levels and prices. These read the run record alone.
    static float diffR();
    static float diffR_withOutWorld();
    static float dungeonLv();
    static float dLinearFactor();
    static float dLinearFactor_r();
    static float dLinearFactor_withOutWorld();
    static float dLinearFactor_r_withOutWorld();
    static float goldFactor();
    static float dungeon1floorLv();
    static float d1FloorFactor();
    static float dSkillFactor();
    static float dStartSkillFactor();

    void checkVeil_fromHero();
    void checkVeil(Cell cell, bool fullCheck);
    void unveilCell(Cell cell, bool check);
    void checkEnemyVeil();
    /// True outside the grid.
    bool cellIsVeil(Cell cell) const;

    Object& spawnItem(const Template& pre, Cell cell);
    Object& dropWearItem(Vec2 position, Object& item);
    Object& spawnEnemy(const Template& pre, Cell cell, float lv_offset, bool isBoss, bool isEventBoss,
                       const drop_codes& dropCodes = {});
    Object& spawnEnemy(const std::string& path, Cell cell, float lv_offset, bool isBoss, bool isEventBoss);
    /// One of the floor's ordinary monsters; null when it has none.
    Object* spawnEnemy(Vec2 position, float lv_offset);
    /// An empty path means the act's present boss.
    std::vector<Object*> spawnBoss(const std::string& path, std::optional<Cell> cell, bool isEventBoss,
                                   const drop_codes& dropCodes = {});
};

}  // namespace murko
