// Questions about cells and their neighbours.
#include <algorithm>

#include "record/verse.h"
#include "run/floor/layout.h"
#include "run/floor/map.h"

namespace murko {
namespace {

std::vector<Cell> neighbours(Cell cell, std::initializer_list<Cell> offsets) {
    std::vector<Cell> inside;
    inside.reserve(offsets.size());
    for (const Cell offset : offsets) {
        if (verse::isValidCell(cell + offset)) inside.push_back(cell + offset);
    }
    return inside;
}

std::vector<int> codesOf(const map& floor, const std::vector<Cell>& cells) {
    std::vector<int> codes;
    codes.reserve(cells.size());
    for (const Cell cell : cells) codes.push_back(floor.codeAt(cell));
    return codes;
}

}  // namespace

std::vector<Cell> map::findNear4Cell(Cell cell) {
    return neighbours(cell, {{1, 0}, {0, 1}, {-1, 0}, {0, -1}});
}

std::vector<Cell> map::findDiagonal4Cell(Cell cell) {
    return neighbours(cell, {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}});
}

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
    for (const Cell side : neighbours(cell, {{1, 0}, {-1, 0}})) {
        if (codeAt(side) != BLOCKCODE_NONE) return en_getConnectDir::horizon;
    }
    return en_getConnectDir::vertical;
}

Cell map::getWallDir(Cell cell) const {
    Cell dir;
    for (const Cell side : findNear4Cell(cell)) {
        if (codeAt(side) == BLOCKCODE_NONE) dir = side - cell;
    }
    return dir;
}

std::vector<Cell> map::getRandomCellsByCode(const std::vector<int>& codes, bool onlyEmpty) {
    std::vector<Cell> cells;
    layout::eachCell([&](Cell cell) {
        if (std::ranges::find(codes, codeAt(cell)) != codes.end() && (!onlyEmpty || isEmpty(cell)))
            cells.push_back(cell);
    });
    return cells;
}

std::vector<Cell> map::getRandomCellsByCode(const std::vector<int>& codes, Cell exceptOrigin,
                                            float exceptRange, bool /*onlyEmpty*/) {
    std::vector<Cell> cells = getRandomCellsByCode(codes, true);
    std::erase_if(cells, [&](Cell cell) { return length(to_vec2(cell - exceptOrigin)) <= exceptRange; });
    return cells;
}

std::vector<Cell> map::getNearWallEmptyCells() {
    std::vector<Cell> cells = getRandomCellsByCode({BLOCKCODE_NONE}, true);
    std::erase_if(cells, [this](Cell cell) {
        return std::ranges::none_of(findNear4Cell(cell), [this](Cell side) {
            return codeAt(side) == BLOCKCODE_HARD || codeAt(side) == BLOCKCODE_ROCK;
        });
    });
    return cells;
}

}  // namespace murko
