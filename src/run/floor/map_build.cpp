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

/// 0 to 2, for a floor within the act. The test panel can go deeper than the act, where its last third goes
/// on.
int thirdOf(int offsetFloor) {
    return engine::clamp((offsetFloor - 1) / core::bossFloorGap, 0, core::bossNum - 1);
}

int actThird() { return thirdOf(game::offsetCurrentFloor()); }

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

/// By its folder, where map::enemyTemplate finds them: cheaper than asking for its component.
bool isMonster(const Template& pre) { return pre.path().starts_with("object/enemy/"); }

const std::vector<std::string>& normalLayoutPaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> all;
        for (int n = 0; n < normalLayouts; ++n) all.push_back(engine::format("map/normal/{0}", n));
        return all;
    }();
    return paths;
}

std::pair<Cell, Cell> fixStartAndEnd(map::grid& codes, const std::string& name) {
    const auto start = fixCell(codes, map::BLOCKCODE_START, [](Cell) { return true; });
    if (!start) throw layout::error(name, "there is no room for an entrance");
    const auto end = fixCell(codes, map::BLOCKCODE_END,
                             [&](Cell cell) { return length(to_vec2(cell - *start)) > leastCellsToExit; });
    if (!end) throw layout::error(name, "there is no room for an exit");
    return {*start, *end};
}

/// Those of a numbered act change with its third.
std::vector<Template> monstersOf(const std::string& conceptCode, int third = actThird()) {
    const std::string folder = "object/enemy/" + conceptCode + "/mon";
    if (!engine::parse_int(conceptCode)) return engine::resources().templates_in(folder);
    std::vector<Template> monsters;
    for (int n = third; n < third + 3; ++n) {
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
    // Shadows are pictures alone, made by no template here: the new floor keeps those that it shares with
    // the old one rather than clearing and setting them again.
    resetAll(!pre_sdw.object);
    try {
        ar_mapDataBack = ar_mapData = std::move(data);
        listWalls();
        if (!bl_designMode) hero::instance()->object().set_position(cellToPos(cell_start));
        generateMap();
    } catch (...) {
        // Whatever stopped the build, the old floor's shadows leave the cells that the new one has not
        // shaded.
        dropStrayShadows();
        throw;
    }
    if (bl_designMode) return ar_mapData;

    checkVeil_fromHero();
    // The walking grid is not scanned here: it scans itself again at the first question after its
    // obstacles have changed, whoever asks it, so the floor change's frame need not pay for it.
    if (type == en_type::camp) hero::instance()->removeAll_badBuff();
    return ar_mapData;
}

std::vector<std::string> map::firstFloorLayouts() {
    if (game::bl_tut0()) return {"map/special/tut"};
    return normalLayoutPaths();
}

// What the first floor takes: the veils, the barrels when it is furnished, and what generateBlock copies for
// the codes of its layout, chosen among the layouts as for any later floor. Marking the entrance and exit
// adds nothing to a layout that has its start and end cells, as every shipped one does.
map::spare_needs map::firstCopies(const std::vector<grid>& layouts, const std::string& conceptCode,
                                  bool furnished) const {
    spare_needs needs{{pre_veil, veilCount}, {pre_entrance, 1}, {pre_exit, 1}};
    if (furnished) needs.emplace_back(pre_barrel, allBarrels);
    if (furnished && !game::bl_tut0()) needMonsters(needs, monstersOf(conceptCode));
    if (layouts.empty()) return needs;
    std::vector<std::vector<size_t>> cells;
    cells.reserve(layouts.size());
    for (const grid& codes : layouts) cells.push_back(countCodes(codes));
    needBlocks(needs, cellsToCopyAhead(cells), tilesOf(conceptCode));
    return needs;
}

void map::keepMost(spare_needs& most, const spare_needs& needs) {
    for (const auto& [from, count] : needs) {
        const auto found = std::ranges::find(most, from, &spare_needs::value_type::first);
        size_t& kept = (found != most.end() ? *found : most.emplace_back(from, 0)).second;
        kept = std::max(kept, count);
    }
}

// Drawn at random among the kinds: as many of each as an even share, and the rest copied then.
void map::needMonsters(spare_needs& needs, const std::vector<Template>& monsters) {
    const auto share = static_cast<size_t>(monstersPerFloor) / std::max<size_t>(monsters.size(), 1);
    for (const Template& monster : monsters) needSpare(needs, monster, share + 1);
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
    expectNextFloor();
    _sparesReady = false;
    run->resetTurn();
}

void map::generateBlock() {
    const BlockFrame frame = blockFrame();
    layout::eachCell([&](Cell cell) { spawnBlock(codeAt(cell), cell, false, frame); });
    dropStrayShadows();
    if (_countingSpares) needBlocks(*_countingSpares, ar_mapData, ar_pre_tile);
}

void map::needSpare(spare_needs& needs, const Template& from, size_t count) {
    const auto found = std::ranges::find(needs, from, &std::pair<Template, size_t>::first);
    (found != needs.end() ? *found : needs.emplace_back(from, 0)).second += count;
}

void map::needBlocks(spare_needs& needs, const grid& codes, const std::vector<engine::Tile>& tiles) const {
    needBlocks(needs, countCodes(codes), tiles);
}

std::vector<size_t> map::countCodes(const grid& codes) const {
    std::vector<size_t> cells(ar_pre_block.size());
    for (const std::vector<int>& column : codes) {
        for (const int code : column) ++cells.at(static_cast<size_t>(code));
    }
    return cells;
}

// Its block, its tile, and the shadow under a tile or a door.
void map::needBlocks(spare_needs& needs, const std::vector<size_t>& cells,
                     const std::vector<engine::Tile>& tiles) const {
    for (size_t code = 0; code < cells.size(); ++code) {
        if (code == BLOCKCODE_NONE || cells[code] == 0) continue;
        if (const Template& block = ar_pre_block[code]) needSpare(needs, block, cells[code]);
        const engine::Tile& tile = tiles.at(code);
        if (tile.object) needSpare(needs, tile.object, cells[code]);
        if (castsShadow(code, tile) && pre_sdw.object) needSpare(needs, pre_sdw.object, cells[code]);
    }
}

floor_type map::kindOfFloor(int offsetFloor) {
    if (offsetFloor % core::bossFloorGap == core::bossFloorGap - 1) return floor_type::camp;
    return offsetFloor % core::bossFloorGap == 0 ? floor_type::boss : floor_type::normal;
}

// The camp and the boss floor of an act are built from one layout each, mirrored or not, and a normal floor
// from one of a few: the blocks that they hold are copied ahead as cellsToCopyAhead says, and the next floor
// is built from the very copies. A layout that cannot be built is left to its floor change to tell.
void map::expectNextFloor() {
    if (game::bl_lastFloor()) return;
    const int next = game::offsetCurrentFloor() + 1;
    const floor_type kind = kindOfFloor(next);
    spare_needs& needs = _spareNeeds[kind];
    // What the furnishing always places, though the last floor of the kind was continued and placed none.
    keepMost(needs, furnitureOf(kind));

    std::vector<std::string> layouts;
    if (kind == floor_type::normal) {
        layouts = normalLayoutPaths();
    } else {
        layouts.push_back("map/" +
                          (kind == floor_type::camp ? std::string("special/") + campLayout : bossLayout()));
    }
    // Whatever this floor was built with, the next one has the act's own tile set.
    const std::string actConcept = std::to_string(core::currentRealAct());
    const std::vector<engine::Tile> tiles =
        core::data->conceptCode == actConcept ? ar_pre_tile : tilesOf(actConcept);
    std::erase_if(needs,
                  [&](const std::pair<Template, size_t>& need) { return isBlockOrTile(need.first, tiles); });
    std::vector<std::vector<size_t>> cells;
    for (const std::string& path : layouts) {
        auto codes = _layoutCodes.find(path);
        try {
            if (codes == _layoutCodes.end())
                codes = _layoutCodes.emplace(path, countCodes(layout::kept(path))).first;
            cells.push_back(codes->second);
        } catch (const layout::error&) {
            // Its floor change says what is wrong with it.
        }
    }
    if (!cells.empty()) needBlocks(needs, cellsToCopyAhead(cells), tiles);

    // The camp's rare visitor is copied as the last camp had one. A normal floor draws its monsters anew, and
    // past a boss from the act's next third.
    if (kind == floor_type::camp) return;
    std::erase_if(needs, [](const std::pair<Template, size_t>& need) { return isMonster(need.first); });
    if (kind == floor_type::normal) {
        needMonsters(needs, monstersOf(actConcept, thirdOf(next)));
    } else if (const Template boss = pre_currentBoss()) {
        needSpare(needs, boss, static_cast<size_t>(std::max(boss.get<enemy>()->bossCount, 0)));
    }
}

// Each copy made ahead is taken by the layouts that hold at least so many cells of its code: those that most
// of them take are made first, and no more cells in all than the layout with the most blocks holds, though a
// floor built from a smaller one leaves some of them unused. What is left at the last level goes by code.
std::vector<size_t> map::cellsToCopyAhead(const std::vector<std::vector<size_t>>& layouts) {
    const size_t codes = layouts.front().size();
    std::vector<std::vector<size_t>> counts(codes);  // by code, from the most to the least
    size_t most = 0;
    for (const std::vector<size_t>& cells : layouts) {
        size_t blocks = 0;
        for (size_t code = 0; code < codes; ++code) {
            if (code == BLOCKCODE_NONE) continue;
            counts[code].push_back(cells.at(code));
            blocks += cells.at(code);
        }
        most = std::max(most, blocks);
    }
    for (std::vector<size_t>& byLayout : counts) std::ranges::sort(byLayout, std::greater{});

    std::vector<size_t> chosen(codes);
    size_t left = most;
    for (size_t level = layouts.size(); level-- > 0;) {
        for (size_t code = 0; code < codes; ++code) {
            if (counts[code].empty()) continue;
            const size_t more = std::min(left, counts[code][level] - chosen[code]);
            chosen[code] += more;
            left -= more;
        }
    }
    return chosen;
}

bool map::isBlockOrTile(const Template& from, const std::vector<engine::Tile>& tiles) const {
    if (from == pre_sdw.object) return true;
    for (size_t code = 0; code < ar_pre_block.size(); ++code) {
        if (from == ar_pre_block[code] || (code < tiles.size() && from == tiles[code].object)) return true;
    }
    return false;
}

// What the furnishing of a floor of that kind always places, with the ambience of the act's own tile set,
// which the next floor has whatever this one was built with. What it may place, its traps and map events, is
// copied in the floor change.
map::spare_needs map::furnitureOf(floor_type kind) const {
    spare_needs needs{{pre_entrance, 1}, {pre_exit, 1}};
    if (const Template ambience =
            Template::find("tileset/" + std::to_string(core::currentRealAct()) + "/ambience"))
        needs.emplace_back(ambience, 1);
    needs.emplace_back(pre_barrel, kind == floor_type::camp ? campBarrels : allBarrels);
    if (kind == floor_type::camp) {
        for (const char* event : campEvents) needs.emplace_back(Template::load(event), 1);
    } else {
        needs.insert(needs.end(), {{pre_heart, 1}, {pre_energy, 1}});
        if (kind == floor_type::normal) needs.emplace_back(pre_chest, 1);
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
