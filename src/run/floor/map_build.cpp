// From a layout to a floor with its blocks, entrance and exit.
#include <algorithm>

#include "engine/content/resources.h"
#include "engine/draw/sprite_renderer.h"
#include "record/core.h"
#include "record/verse.h"
#include "run/floor/layout.h"
#include "run/floor/map.h"
#include "run/game.h"
#include "units/hero/hero.h"
#include "units/monsters/enemy.h"

namespace murko {
namespace {

constexpr int normalLayouts = 9;
constexpr const char* campLayout = "camp";
constexpr float leastCellsToExit = 12;
constexpr Vec2 groundSize{5.8f, 10.3f};

/// 0 to 2. The test panel can go deeper than the act, where its last third goes on.
int actThird() { return engine::clamp(game::currentSubAct() - 1, 0, core::bossNum - 1); }

/// A random cell of that code. Where the layout has none, an open cell that `suits` gets the code.
template <class Test>
std::optional<Cell> fixCell(map::grid& codes, int code, Test suits) {
    std::vector<Cell> cells = layout::cellsOf(codes, code);
    if (cells.empty()) {
        cells = layout::cellsOf(codes, map::BLOCKCODE_NONE);
        std::erase_if(cells, std::not_fn(suits));
    }
    if (cells.empty()) return std::nullopt;
    const Cell chosen = verse::getRandom(cells);
    layout::at(codes, chosen) = code;
    return chosen;
}

std::pair<Cell, Cell> fixStartAndEnd(map::grid& codes, const std::string& name) {
    const auto start = fixCell(codes, map::BLOCKCODE_START, [](Cell) { return true; });
    if (!start) throw layout::error(name, "there is no room for an entrance");
    const auto end = fixCell(codes, map::BLOCKCODE_END,
                             [&](Cell cell) { return length(to_vec2(cell - *start)) > leastCellsToExit; });
    if (!end) throw layout::error(name, "there is no room for an exit");
    return {*start, *end};
}

std::vector<Template> monstersOf(const std::string& conceptCode) {
    const std::string folder = "object/enemy/" + conceptCode + "/mon";
    if (!engine::parse_int(conceptCode)) return engine::resources().templates_in(folder);
    std::vector<Template> monsters;
    for (int n = actThird(); n < actThird() + 3; ++n) {
        if (const Template pre = Template::load(engine::format("{0}/mon{1}", folder, n)))
            monsters.push_back(pre);
    }
    return monsters;
}

}  // namespace

// Only while the run is being restored: the saved floor's number can come up again through the test panel.
bool map::isContinueGame() {
    return core::instance()->bl_continueGame && game::instance()->bl_continueFloor();
}

void map::loadRandomNormalMap() {
    loadMapDetail(engine::format("normal/{0}", engine::rng().integer(0, normalLayouts)), en_type::normal,
                  true, "", false);
}

void map::loadCampMap() { loadMap(campLayout, en_type::camp, false, ""); }

void map::loadBossMap() { loadMapDetail(bossLayout(), en_type::boss, true, "", false); }

std::string map::bossLayout() const {
    const enemy* boss = pre_currentBoss().get<enemy>();
    return "boss/" + (boss && !boss->fixedMapPath.empty() ? boss->fixedMapPath : std::string("default"));
}

void map::loadMap(const std::string& name, en_type type, bool canMirror, const std::string& conceptCode) {
    loadMapDetail("special/" + name, type, canMirror, conceptCode, true);
}

void map::loadMapFromSave() {
    loadMapDetail(ar_mapDataBack, core::data->type, core::data->conceptCode, false);
}

map::grid map::loadMapDetail(const std::string& subPath, en_type type, bool canMirror,
                             const std::string& conceptCode, bool /*isSpecialMap*/) {
    const std::string path = "map/" + subPath;
    engine::log("load map : " + path);
    // The editor reads afresh what it may have just written.
    grid data = bl_designMode ? layout::load(path) : layout::kept(path);
    if (canMirror) {
        const bool flipColumns = engine::rng().integer(0, 2) == 1;
        const bool flipRows = engine::rng().integer(0, 2) == 1;
        data = layout::mirrored(std::move(data), flipColumns, flipRows);
    }
    return build(std::move(data), type, conceptCode, path);
}

map::grid map::loadMapDetail(grid data, en_type type, const std::string& conceptCode, bool /*isSpecialMap*/) {
    const std::string name = "of the saved floor";
    layout::check(data, name);
    return build(std::move(data), type, conceptCode, name);
}

map::grid map::build(grid data, en_type type, const std::string& conceptCode, const std::string& name) {
    if (!bl_designMode) {
        std::tie(cell_start, cell_end) = fixStartAndEnd(data, name);
        core::data->conceptCode = conceptCode.empty() ? std::to_string(core::currentRealAct()) : conceptCode;
    }
    core::data->type = type;
    _layoutName = name;
    resetAll();
    ar_mapDataBack = ar_mapData = std::move(data);
    listWalls();

    if (!bl_designMode) hero::instance()->object().set_position(cellToPos(cell_start));
    generateMap();
    if (bl_designMode) return ar_mapData;

    checkVeil_fromHero();
    scanAstar();
    if (type == en_type::camp) hero::instance()->removeAll_badBuff();
    return ar_mapData;
}

std::vector<std::string> map::firstFloorLayouts() {
    if (game::bl_tut0()) return {"map/special/tut"};
    std::vector<std::string> layouts;
    for (int n = 0; n < normalLayouts; ++n) layouts.push_back(engine::format("map/normal/{0}", n));
    return layouts;
}

// What the first floor takes, the most that any of the layouts takes of each: the veils, the barrels when
// it is furnished, and what generateBlock copies for the codes of the layout. Marking the entrance and exit
// adds nothing to a layout that has its start and end cells, as every shipped one does.
map::spare_needs map::firstCopies(const std::vector<grid>& layouts, const std::string& conceptCode,
                                  bool furnished) const {
    const std::vector<engine::Tile> tiles = tilesOf(conceptCode);
    spare_needs most{{pre_veil, veilCount}, {pre_entrance, 1}, {pre_exit, 1}};
    if (furnished) most.emplace_back(pre_barrel, allBarrels);
    if (furnished && !game::bl_tut0()) {
        // Drawn at random among the kinds: as many of each as an even share, and the rest copied then.
        const std::vector<Template> monsters = monstersOf(conceptCode);
        const auto share = static_cast<size_t>(monstersPerFloor) / std::max<size_t>(monsters.size(), 1);
        for (const Template& monster : monsters) most.emplace_back(monster, share + 1);
    }
    for (const grid& codes : layouts) {
        spare_needs counts;
        needBlocks(counts, codes, tiles);
        for (const auto& [from, count] : counts) {
            const auto found = std::ranges::find(most, from, &spare_needs::value_type::first);
            size_t& kept = (found != most.end() ? *found : most.emplace_back(from, 0)).second;
            kept = std::max(kept, count);
        }
    }
    return most;
}

void map::listWalls() {
    for (const Cell wall : layout::cellsOf(ar_mapData, BLOCKCODE_HARD)) {
        const Cell dir = getWallDir(wall);
        if (dir == Cell{}) continue;
        ar_wall.push_back(wall);
        ar_wallDir.push_back(dir);
    }
}

void map::generateMap() {
    engine::log("#맵 생성 시작");
    if (!bl_designMode) engine::log(engine::format("던전레벨 : {0}", dungeonLv()));
    loadResources();
    _countingSpares = bl_designMode ? nullptr : &_spareNeeds[core::data->type];
    if (_countingSpares) _countingSpares->clear();
    // The next floor of the act takes the same, copied ahead like the rest.
    if (_countingSpares && _ambience) needSpare(*_countingSpares, _ambience->source());
    generateBlock();
    if (bl_designMode) return;

    spawnItem(pre_entrance, cell_start);
    spawnItem(pre_exit, cell_end);
    const Ref<game> run = game::instance();
    run->ar_turnUnit = {&hero::instance()->object()};
    if (!isContinueGame()) furnish(core::data->type);
    _countingSpares = nullptr;
    // What this floor did not take may not suit the next one: the tileset changes with the act.
    engine::discard_spares();
    _sparesReady = false;
    run->resetTurn();
}

void map::generateBlock() {
    const BlockFrame frame = blockFrame();
    layout::eachCell([&](Cell cell) { spawnBlock(codeAt(cell), cell, false, frame); });
    if (_countingSpares) needBlocks(*_countingSpares, ar_mapData, ar_pre_tile);
}

void map::needSpare(spare_needs& needs, const Template& from) {
    const auto found = std::ranges::find(needs, from, &std::pair<Template, size_t>::first);
    ++(found != needs.end() ? *found : needs.emplace_back(from, 0)).second;
}

// Its block, its tile, and the shadow under a tile or a door.
void map::needBlocks(spare_needs& needs, const grid& codes, const std::vector<engine::Tile>& tiles) const {
    layout::eachCell([&](Cell cell) {
        const int code = layout::at(codes, cell);
        if (code == BLOCKCODE_NONE) return;
        const auto index = static_cast<size_t>(code);
        if (const Template& block = ar_pre_block.at(index)) needSpare(needs, block);
        const engine::Tile& tile = tiles.at(index);
        if (tile.object) needSpare(needs, tile.object);
        if ((tile || code == BLOCKCODE_DOOR || code == BLOCKCODE_BOSSDOOR) && pre_sdw.object)
            needSpare(needs, pre_sdw.object);
    });
}

// The camp and the boss floor of an act are built from one layout each, mirrored or not, so what the
// first of them takes of blocks is known before it is built. Its furniture is still copied in the
// floor change.
map::spare_needs map::needsOfLayout(floor_type kind) const {
    spare_needs needs;
    // The tiles at hand are the act's only while this floor is built with the act's own tileset.
    if (core::data->conceptCode != std::to_string(core::currentRealAct())) return needs;
    const std::string path = kind == floor_type::camp   ? std::string("special/") + campLayout
                             : kind == floor_type::boss ? bossLayout()
                                                        : std::string();
    if (path.empty()) return needs;
    try {
        needBlocks(needs, layout::kept("map/" + path), ar_pre_tile);
    } catch (const layout::error&) {
        // Its floor change says what is wrong with it.
        needs.clear();
    }
    return needs;
}

void map::loadResources() {
    engine::log("map-loadResources");
    const std::string tileset = "tileset/" + core::data->conceptCode;
    engine::log(tileset + "/hard");
    ar_pre_tile = tilesOf(core::data->conceptCode);
    sr_bottom->sprite = Asset<engine::Sprite>::load(tileset + "/bottom");
    sr_bottom->size = groundSize;
    if (bl_designMode) return;

    if (_ambience) _ambience->destroy();
    if (const Template ambience = Template::find(tileset + "/ambience"))
        _ambience = &engine::instantiate(ambience, &object());
    ar_pre_enemy = monstersOf(core::data->conceptCode);
}

std::vector<engine::Tile> map::tilesOf(const std::string& conceptCode) const {
    const std::string tileset = "tileset/" + conceptCode;
    std::vector<engine::Tile> tiles(ar_pre_block.size());
    tiles.at(BLOCKCODE_HARD) = engine::Tile::load(tileset + "/hard");
    tiles.at(BLOCKCODE_ROCK) = engine::Tile::load(tileset + "/rock");
    return tiles;
}

void map::loadBossResources() {
    ar_path_boss.clear();
    for (int n = 0; n < core::bossNum; ++n)
        ar_path_boss.push_back(engine::format("{0}/boss{1}", core::currentRealAct(), n));
}

const std::string& map::currentBossPath() const { return ar_path_boss.at(static_cast<size_t>(actThird())); }

Template map::pre_currentBoss() const { return Template::load("object/enemy/" + currentBossPath()); }

}  // namespace murko
