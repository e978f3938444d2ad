#pragma once

#include <stdexcept>

#include "run/floor/map.h"

/// The files that floors are built from: one block code for each cell.
namespace murko::layout {

/// Says which layout cannot be built, and why.
struct error : std::runtime_error {
    error(const std::string& name, const std::string& cause)
        : std::runtime_error("layout " + name + ": " + cause) {}
};

/// Open floor in every cell.
map::grid blank();
/// The resource at `path`, such as "map/normal/3". Throws error.
map::grid load(const std::string& path);
/// The same, read once for the application: a run builds its floors from a few layouts over and over.
/// What was written since, as the map editor does, is not seen.
const map::grid& kept(const std::string& path);
/// Sets the worker on reading these layouts once it has no other work, so that `kept` then finds them read:
/// each takes about half a millisecond of parsing, which behind a loading screen would otherwise be done
/// between its slices' other jobs. Those kept or being read already are passed over.
void readAhead(const std::vector<std::string>& paths);
/// The path of every layout, for reading them all ahead.
std::vector<std::string> every();
std::string to_xml(const map::grid& codes);
/// Throws error unless the grid has the floor's size and holds block codes only.
void check(const map::grid& codes, const std::string& name);
map::grid mirrored(map::grid codes, bool flipColumns, bool flipRows);
/// Column by column.
std::vector<Cell> cellsOf(const map::grid& codes, int code);

/// Calls `visit` with every cell, column by column.
template <class Visit>
void eachCell(Visit visit) {
    for (int x = 0; x <= map::maxCx; ++x) {
        for (int y = 0; y <= map::maxCy; ++y) visit(Cell{x, y});
    }
}

/// Calls `visit` with each cell whose code `matches`, column by column, reading each column in one run: a
/// floor's build asks this of the whole grid some times over.
template <class Matches, class Visit>
void eachCellWhere(const map::grid& codes, Matches matches, Visit visit) {
    for (int x = 0; x <= map::maxCx; ++x) {
        const std::vector<int>& column = codes[static_cast<size_t>(x)];
        for (int y = 0; y <= map::maxCy; ++y) {
            if (matches(column[static_cast<size_t>(y)])) visit(Cell{x, y});
        }
    }
}

template <class Grid>
auto& at(Grid& codes, Cell cell) {
    return codes[static_cast<size_t>(cell.x)][static_cast<size_t>(cell.y)];
}

}  // namespace murko::layout
