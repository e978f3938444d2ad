#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <optional>

#include "engine/draw/tile_map.h"
#include "record/common.h"
#include "record/data_play.h"

namespace engine {
class NavGrid;
}

namespace murko {

class veil;

/// The floor: its grid of blocks, its fog, and everything that is placed on it.
/// Its code is split by topic over the map_*.cpp files; docs/floors.md gives the overview.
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
    static constexpr bool inGrid(Cell cell) {
        return cell.x >= 0 && cell.x <= maxCx && cell.y >= 0 && cell.y <= maxCy;
    }
    static constexpr int monstersPerFloor = 8;  ///< on a normal floor, each of the act's kinds as likely
    static constexpr int trapsPerFloor = 3;     ///< bombs and spears together
    static constexpr int BLOCKCODE_NONE = 0, BLOCKCODE_START = 1, BLOCKCODE_HARD = 2, BLOCKCODE_ROCK = 3,
                         BLOCKCODE_DOOR = 4, BLOCKCODE_END = 5, BLOCKCODE_BOSS = 6, BLOCKCODE_BOSSDOOR = 7,
                         BLOCKCODE_A = 8, BLOCKCODE_B = 9, BLOCKCODE_C = 10, BLOCKCODE_D = 11;

    static void describe(Type<map>& type);
    static Ref<map> instance() { return find_instance(); }

    bool bl_designMode = false;
    bool bl_needScan = false;  ///< asks for scanAstar at the next turn change
    Ref<Object> box_block, box_item, box_enemy, box_veil;
    Ref<engine::NavGrid> Astar;
    Ref<engine::TileMap> tilemap_block, tilemap_sdw;
    Ref<engine::SpriteRenderer> sr_bottom;

    std::vector<Template> ar_pre_block;  ///< by block code
    std::vector<Template> ar_pre_incident;
    engine::Tile pre_sdw;
    Template pre_veil, pre_entrance, pre_exit, pre_trap_spear, pre_trap_bomb;
    Template pre_heart, pre_energy, pre_chest, pre_barrel;

    grid ar_mapData;
    grid ar_mapDataBack;  ///< the codes as they were when the floor was built; saved with the run
    Cell cell_start, cell_end;
    std::vector<Cell> ar_wall;     ///< the walls that face open floor
    std::vector<Cell> ar_wallDir;  ///< for each of those, the way to it
    std::vector<Template> ar_pre_enemy;
    std::vector<Ref<Object>> ar_gbj;  ///< the floor's barrels

    /// The cell must be inside the grid.
    int codeAt(Cell cell) const {
        return ar_mapData[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)];
    }
    /// The block that was placed there, while it exists.
    Ref<Object> blockAt(Cell cell) const { return _cells.at(indexOf(cell)).block; }
    static bool isContinueGame();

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

    /// These throw layout::error, and leave the present floor as it is, for a layout that cannot be built.
    grid loadMapDetail(const std::string& subPath, en_type type, bool canMirror,
                       const std::string& conceptCode, bool isSpecialMap);
    grid loadMapDetail(grid data, en_type type, const std::string& conceptCode, bool isSpecialMap);
    void loadMap(const std::string& name, en_type type, bool canMirror, const std::string& conceptCode);
    void loadRandomNormalMap();
    void loadCampMap();
    void loadBossMap();
    void loadMapFromSave();
    Template pre_currentBoss() const;
    /// The layouts that the first floor of a new run may be built from.
    static std::vector<std::string> firstFloorLayouts();
    /// How many copies of each template the map's first frame makes: the fog's veils, the blocks and tiles
    /// of a floor of this tile set, at most over these layouts, its entrance and exit, and the barrels of
    /// one that is furnished (not restored) and not a camp, with its share of each of the act's first
    /// monsters. Read from the map of the game scene's prototype, so that a loading screen can make them
    /// ahead.
    std::vector<std::pair<Template, size_t>> firstCopies(const std::vector<grid>& layouts,
                                                         const std::string& conceptCode,
                                                         bool furnished) const;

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
    bool cellIsVeil(Vec2 position) const { return cellIsVeil(posToCell(position)); }

    Object& spawnItem(const Template& pre, Cell cell);
    Object& dropWearItem(Vec2 position, Object& item);
    Object& spawnEnemy(const Template& pre, Cell cell, float lv_offset, bool isBoss, bool isEventBoss,
                       const drop_codes& dropCodes = {});
    Object& spawnEnemy(const std::string& path, Cell cell, float lv_offset, bool isBoss, bool isEventBoss);
    /// A monster's template by the path that `spawnEnemy` takes.
    static Template enemyTemplate(const std::string& path) { return Template::load("object/enemy/" + path); }
    /// The tutorial floor's two monsters, as its furnishing spawns them.
    static constexpr std::array<const char*, 2> tutorialMonsters{"monTut0", "monTut1"};
    /// One of the floor's ordinary monsters; null when it has none.
    Object* spawnEnemy(Vec2 position, float lv_offset);
    /// The same, somewhere far from the entrance; null as well when there is no room.
    Object* spawnEnemy();
    /// An empty path means the act's present boss.
    std::vector<Object*> spawnBoss(const std::string& path, std::optional<Cell> cell, bool isEventBoss,
                                   const drop_codes& dropCodes = {});
    /// False for a zero `dir`.
    bool spawnTrapToBlock(Cell wall, Cell dir);

private:
    struct cell_state {
        Ref<Object> block;
        std::vector<Ref<Object>> attached;  ///< traps in the wall, told when the block goes
        std::vector<Ref<Object>> placed;    ///< whatever was registered here, destroyed or not
        Ref<veil> fog;
        bool covered = true;
        bool visited = false;  ///< by the sight, since the last full check
    };

    static constexpr size_t cellCount = size_t{maxCx + 1} * (maxCy + 1);
    /// The fog covers one cell more on every side, which nothing ever reveals.
    static constexpr size_t veilCount = size_t{maxCx + 3} * (maxCy + 3);
    static constexpr int campBarrels = 12, wallBarrels = 45, allBarrels = 60;
    /// The campfire and the merchant, on every camp.
    static constexpr std::array<const char*, 2> campEvents{"object/incident/inci_camp",
                                                           "object/incident/inci_shop"};
    static constexpr size_t indexOf(Cell cell) { return static_cast<size_t>(cell.x) * (maxCy + 1) + cell.y; }
    static constexpr Cell cellAt(size_t index) {
        return {static_cast<int>(index / (maxCy + 1)), static_cast<int>(index % (maxCy + 1))};
    }
    cell_state& stateOf(Cell cell) { return _cells[indexOf(cell)]; }
    void setCode(Cell cell, int code);
    /// Forgets what has gone from the cell; the stocking asks this of every open cell many times over.
    bool isEmpty(Cell cell) {
        std::vector<Ref<Object>>& placed = stateOf(cell).placed;
        return placed.empty() || forgetGone(placed);
    }
    static bool forgetGone(std::vector<Ref<Object>>& placed);
    /// Calls `visit(cell)` for each cell whose code is one of `codes`, in the order of layout::eachCell.
    template <class Visit>
    void eachCellOf(const std::vector<int>& codes, Visit visit) const;
    /// The same for the empty ones of those cells that lie farther than `range` from `origin`.
    template <class Visit>
    void eachEmptyCellOf(const std::vector<int>& codes, Cell origin, float range, Visit visit);

    void on_create() override;
    void on_start() override;
    void on_frame() override;
    void on_disable() override;
    void Game_OnTurnChanged();
    /// With `keepShadows`, the shadows stay for generateBlock to keep those that the new floor has too.
    void resetAll(bool keepShadows);
    void destroyFloor();
    /// Whether a block of that code, shown by `tile`, casts a shadow on its cell.
    static bool castsShadow(size_t code, const engine::Tile& tile);
    /// Takes away the shadows that the old floor left where the new one has none.
    void dropStrayShadows();
    Routine co_removeBlock_setTile(Cell tilePos);

    void loadResources();
    void loadBossResources();
    const std::string& currentBossPath() const;

    /// How a point and the world's own turn read below box_block, which stays put while a floor is built.
    struct BlockFrame {
        engine::Mat4 toBox;
        engine::Quat flat;
    };
    BlockFrame blockFrame() const;
    Object* spawnBlock(int blockCode, Cell cell, bool changeData, const BlockFrame& frame);

    void createVeils();
    void coverAll();
    void checkVeil_loop(Cell cell, bool forcedUnveil);

    grid build(grid data, en_type type, const std::string& conceptCode, const std::string& name);
    void listWalls();
    void generateMap();
    void generateBlock();
    using spare_needs = std::vector<std::pair<Template, size_t>>;
    static void needSpare(spare_needs& needs, const Template& from, size_t count = 1);
    /// Raises each count in `most` to the one in `needs`.
    static void keepMost(spare_needs& most, const spare_needs& needs);
    /// A floor's share of each of these kinds of monster, drawn at random among them.
    static void needMonsters(spare_needs& needs, const std::vector<Template>& monsters);
    /// What spawnBlock copies for each cell of those codes, with the tiles of a tile set by block code.
    void needBlocks(spare_needs& needs, const grid& codes, const std::vector<engine::Tile>& tiles) const;
    /// The same for so many cells of each code.
    void needBlocks(spare_needs& needs, const std::vector<size_t>& cells,
                    const std::vector<engine::Tile>& tiles) const;
    /// How many cells of each code the grid holds.
    std::vector<size_t> countCodes(const grid& codes) const;
    /// How many cells of each code to copy ahead for a floor built from one of those layouts, given the cells
    /// of each code that each holds.
    static std::vector<size_t> cellsToCopyAhead(const std::vector<std::vector<size_t>>& layouts);
    /// The tiles of the tile set of that concept, by block code.
    std::vector<engine::Tile> tilesOf(const std::string& conceptCode) const;
    /// The kind of the floor with that number within the act, by the game's rule.
    static floor_type kindOfFloor(int offsetFloor);
    /// Sets what the next floor will take, to be copied ahead while this one is played: the blocks and tiles
    /// that cellsToCopyAhead picks among the layouts it may be built from, its monsters or its boss by the
    /// game's rules, what its furnishing always places, and the rest as the last floor of its kind took.
    void expectNextFloor();
    spare_needs furnitureOf(floor_type kind) const;
    bool isBlockOrTile(const Template& from, const std::vector<engine::Tile>& tiles) const;
    std::string bossLayout() const;
    void furnish(en_type type);
    void placeMonsters(en_type type);
    void placeSewerBoss();
    void placeTraps();
    void placePickups(en_type type);
    void placeIncidents(en_type type);
    void placeBarrels(en_type type);
    /// A random open cell with nothing on it, more than that many cells from the entrance.
    std::optional<Cell> drawEmptyCell(float fromStart = -1);
    /// Lists the open cells, and which of them hold something, for the furnishing's draws.
    void keepOpenCells();
    void forgetOpenCells();
    /// While the open cells are kept, that something was registered on the cell.
    void noteTaken(Cell cell);
    /// The places of the open cells farther than `fromStart` from the entrance, listed when first asked
    /// for and kept while the floor is furnished.
    const std::vector<std::uint32_t>& openBeyond(float fromStart);
    std::vector<Cell> bossCells(int count);

    std::array<cell_state, cellCount> _cells;
    std::bitset<cellCount> _shaded;       ///< the cells that the shadow map holds a shadow on
    std::bitset<cellCount> _shadowsLeft;  ///< of those, what the old floor left that the new one has not set
    /// While a floor is furnished, its open cells in the order of layout::eachCell with how far each lies
    /// from the entrance: the furniture is drawn from them some dozens of times, and the grid stays as it
    /// is meanwhile. A code set, and the furnishing's end, forget them.
    struct open_cell {
        Cell cell;
        float fromStart;
    };
    std::vector<open_cell> _openCells;
    bool _openCellsKept = false;
    /// Kept with the open cells. By cell, its place among them, or -1 for one that is not open.
    std::array<std::int16_t, cellCount> _openAt{};
    /// The places among the open cells of those that something was registered on, ascending and each once:
    /// the rest are empty, so a draw asks only these whether what stood there has gone.
    std::vector<std::uint32_t> _takenOpen;
    /// For each reach that a draw was asked for, the places of the open cells farther than it, ascending.
    std::vector<std::pair<float, std::vector<std::uint32_t>>> _openBeyond;
    std::vector<Cell> _drawnCells;          ///< what drawEmptyCell picks from once the open cells are dropped
    std::vector<engine::Tile> ar_pre_tile;  ///< by block code
    /// How many copies of each block, tile, piece of furniture and monster the last floor of each kind
    /// took, and then what the next floor is expected to take: they are made ahead, a little each frame.
    std::map<floor_type, spare_needs> _spareNeeds;
    spare_needs* _countingSpares = nullptr;  ///< while a floor is built
    /// Each layout's cells of each code, counted once: every floor change looks at all that the next floor
    /// may be built from.
    std::map<std::string, std::vector<size_t>, std::less<>> _layoutCodes;
    bool _sparesReady = false;
    std::vector<std::string> ar_path_boss;
    Ref<Object> _ambience;
    std::string _layoutName;
};

}  // namespace murko
