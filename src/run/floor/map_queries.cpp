// Questions about cells and their neighbours.
#include <algorithm>

#include "record/verse.h"
#include "run/floor/layout.h"
#include "run/floor/map.h"
#include "run/floor/neighbours.h"

namespace murko {
namespace {

template <size_t N>
std::vector<Cell> neighbours(Cell cell, const Cell (&offsets)[N]) {
    std::vector<Cell> inside;
    inside.reserve(N);
    eachNeighbour(cell, offsets, [&](Cell side) { inside.push_back(side); });
    return inside;
}

std::vector<int> codesOf(const map& floor, const std::vector<Cell>& cells) {
    std::vector<int> codes;
    codes.reserve(cells.size());
    for (const Cell cell : cells) codes.push_back(floor.codeAt(cell));
    return codes;
}

}  // namespace

std::vector<Cell> map::findNear4Cell(Cell cell) { return neighbours(cell, near4Offsets); }

std::vector<Cell> map::findDiagonal4Cell(Cell cell) { return neighbours(cell, diagonal4Offsets); }

std::vector<Cell> map::findNear8Cell(Cell cell) {
    std::vector<Cell> cells = findNear4Cell(cell);
    for (const Cell corner : findDiagonal4Cell(cell)) cells.push_back(corner);
    return cells;
}

std::vector<Cell> map::getCircle(Cell origin, float radius) {
    std::vector<Cell> cells;
    const int extent = engine::ceil_to_int(radius);
    for (int dy = -extent; dy <= extent; ++dy) {
        for (int dx = -extent; dx <= extent; ++dx) {
            if (static_cast<float>(dx * dx + dy * dy) <= radius * radius)
                cells.push_back(origin + Cell{dx, dy});
        }
    }
    return cells;
}

std::vector<int> map::findNear4BlockCode(Cell cell) const { return codesOf(*this, findNear4Cell(cell)); }

std::vector<int> map::findNear8BlockCode(Cell cell) const { return codesOf(*this, findNear8Cell(cell)); }

map::en_getConnectDir map::getConnectDir(Cell cell) const {
    static constexpr Cell besides[] = {{1, 0}, {-1, 0}};
    bool joined = false;
    eachNeighbour(cell, besides, [&](Cell side) { joined = joined || codeAt(side) != BLOCKCODE_NONE; });
    return joined ? en_getConnectDir::horizon : en_getConnectDir::vertical;
}

Cell map::getWallDir(Cell cell) const {
    Cell dir;
    eachNeighbour(cell, near4Offsets, [&](Cell side) {
        if (codeAt(side) == BLOCKCODE_NONE) dir = side - cell;
    });
    return dir;
}

// Column by column, as layout::eachCell goes, and without looking in the list for the usual single code.
template <class Visit>
void map::eachCellOf(const std::vector<int>& codes, Visit visit) const {
    const bool single = codes.size() == 1;
    const int only = single ? codes.front() : 0;
    if (single && only == BLOCKCODE_NONE && _openCellsKept) {
        for (const open_cell& open : _openCells) visit(open.cell);
        return;
    }
    const auto matches = [&](int code) {
        return single ? code == only : std::ranges::find(codes, code) != codes.end();
    };
    layout::eachCellWhere(ar_mapData, matches, visit);
}

std::vector<Cell> map::getRandomCellsByCode(const std::vector<int>& codes, bool onlyEmpty) {
    std::vector<Cell> cells;
    eachCellOf(codes, [&](Cell cell) {
        if (!onlyEmpty || isEmpty(cell)) cells.push_back(cell);
    });
    return cells;
}

// One pass, in the order of the plain list: whether a cell's code is one of those, then how far it is, then
// whether it is empty (which forgets what has gone from it, whenever that is asked). No cell is as near as a
// range below 0.
template <class Visit>
void map::eachEmptyCellOf(const std::vector<int>& codes, Cell origin, float range, Visit visit) {
    if (range < 0) {
        eachCellOf(codes, [&](Cell cell) {
            if (isEmpty(cell)) visit(cell);
        });
    } else if (_openCellsKept && origin == cell_start && codes.size() == 1 &&
               codes.front() == BLOCKCODE_NONE) {
        for (const open_cell& open : _openCells) {
            if (!(open.fromStart <= range) && isEmpty(open.cell)) visit(open.cell);
        }
    } else {
        eachCellOf(codes, [&](Cell cell) {
            if (!(length(to_vec2(cell - origin)) <= range) && isEmpty(cell)) visit(cell);
        });
    }
}

std::vector<Cell> map::getRandomCellsByCode(const std::vector<int>& codes, Cell exceptOrigin,
                                            float exceptRange, bool /*onlyEmpty*/) {
    std::vector<Cell> cells;
    eachEmptyCellOf(codes, exceptOrigin, exceptRange, [&](Cell cell) { cells.push_back(cell); });
    return cells;
}

void map::keepOpenCells() {
    _openCells.clear();
    _openAt.fill(-1);
    _takenOpen.clear();
    _openBeyond.clear();
    layout::eachCellWhere(
        ar_mapData, [](int code) { return code == BLOCKCODE_NONE; },
        [this](Cell cell) {
            const auto at = static_cast<std::uint32_t>(_openCells.size());
            _openAt[indexOf(cell)] = static_cast<std::int16_t>(at);
            if (!stateOf(cell).placed.empty()) _takenOpen.push_back(at);
            _openCells.push_back({cell, length(to_vec2(cell - cell_start))});
        });
    _openCellsKept = true;
}

void map::forgetOpenCells() {
    _openCellsKept = false;
    _openCells = {};
    _takenOpen = {};
    _openBeyond = {};
    _drawnCells = {};
}

void map::noteTaken(Cell cell) {
    const int at = _openAt[indexOf(cell)];
    if (at < 0) return;
    const auto place = std::ranges::lower_bound(_takenOpen, static_cast<std::uint32_t>(at));
    if (place == _takenOpen.end() || *place != static_cast<std::uint32_t>(at))
        _takenOpen.insert(place, static_cast<std::uint32_t>(at));
}

const std::vector<std::uint32_t>& map::openBeyond(float fromStart) {
    for (const auto& [reach, places] : _openBeyond) {
        if (reach == fromStart) return places;
    }
    // Each place is written and kept only if it lies beyond: the test decides no branch.
    std::vector<std::uint32_t> places(_openCells.size());
    size_t count = 0;
    for (std::uint32_t at = 0; at < _openCells.size(); ++at) {
        places[count] = at;
        count += _openCells[at].fromStart <= fromStart ? 0 : 1;
    }
    places.resize(count);
    return _openBeyond.emplace_back(fromStart, std::move(places)).second;
}

// While furnishing, the draw is the one from the list of the empty cells beyond the reach, in their order,
// without making the list: of the cells beyond it, only those that something was registered on may be taken,
// and the n-th empty one lies past each taken one before it.
std::optional<Cell> map::drawEmptyCell(float fromStart) {
    static const std::vector<int> open{BLOCKCODE_NONE};
    if (!_openCellsKept) {
        _drawnCells.clear();
        eachEmptyCellOf(open, cell_start, fromStart, [this](Cell cell) { _drawnCells.push_back(cell); });
        if (_drawnCells.empty()) return std::nullopt;
        return verse::getRandom(_drawnCells);
    }
    std::erase_if(_takenOpen, [this](std::uint32_t at) { return isEmpty(_openCells[at].cell); });
    const auto beyond = [&](std::uint32_t at) { return !(_openCells[at].fromStart <= fromStart); };
    const std::vector<std::uint32_t>& places = openBeyond(fromStart);
    const auto taken = static_cast<size_t>(std::ranges::count_if(_takenOpen, beyond));
    if (places.size() == taken) return std::nullopt;

    size_t drawn = verse::randomIndex(places.size() - taken);
    for (const std::uint32_t at : _takenOpen) {
        if (!beyond(at)) continue;
        const auto rank = static_cast<size_t>(std::ranges::lower_bound(places, at) - places.begin());
        if (rank > drawn) break;
        ++drawn;
    }
    return _openCells[places[drawn]].cell;
}

// In one pass: the empty open cells, in their order, and of those the ones beside a wall or a rock. Whether a
// cell is beside one is asked first: it is cheaper, and what the emptiness check forgets changes no answer.
std::vector<Cell> map::getNearWallEmptyCells() {
    static const std::vector<int> open{BLOCKCODE_NONE};
    const auto isWall = [](int code) { return code == BLOCKCODE_HARD || code == BLOCKCODE_ROCK; };
    std::vector<Cell> cells;
    eachCellOf(open, [&](Cell cell) {
        const auto x = static_cast<size_t>(cell.x), y = static_cast<size_t>(cell.y);
        const std::vector<int>& column = ar_mapData[x];
        const bool byWall =
            (cell.x < maxCx && isWall(ar_mapData[x + 1][y])) || (cell.y < maxCy && isWall(column[y + 1])) ||
            (cell.x > 0 && isWall(ar_mapData[x - 1][y])) || (cell.y > 0 && isWall(column[y - 1]));
        if (byWall && isEmpty(cell)) cells.push_back(cell);
    });
    return cells;
}

}  // namespace murko
