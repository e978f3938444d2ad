#include "run/floor/layout.h"

#include <algorithm>
#include <memory>

#include "engine/content/asset.h"
#include "engine/content/resources.h"
#include "engine/content/xml.h"

namespace murko::layout {
namespace {

constexpr size_t columns = map::maxCx + 1, rows = map::maxCy + 1;

std::string cellName(Cell cell) { return engine::format("cell ({0}, {1})", cell.x, cell.y); }

engine::XmlDocument parse(const std::string& path) {
    const auto text = engine::resources().read(path + ".xml");
    if (!text) throw error(path, "there is no such file");
    try {
        return engine::XmlDocument::parse(*text, path);
    } catch (const engine::XmlError& failure) {
        throw error(path, failure.what());
    }
}

struct KeptLayout {
    map::grid codes;
    static std::shared_ptr<const KeptLayout> load(const std::string& path) {
        return std::make_shared<const KeptLayout>(KeptLayout{layout::load(path)});
    }
};

}  // namespace

map::grid blank() { return map::grid(columns, std::vector<int>(rows, map::BLOCKCODE_NONE)); }

map::grid load(const std::string& path) {
    const engine::XmlDocument document = parse(path);
    map::grid codes = blank();
    const engine::XmlElement* column = nullptr;
    eachCell([&](Cell cell) {
        if (cell.y == 0) column = document.select("root/x" + std::to_string(cell.x));
        const auto* node = column ? column->select("y" + std::to_string(cell.y) + "/code") : nullptr;
        if (!node) throw error(path, cellName(cell) + " is missing");
        const auto code = engine::parse_int(engine::trimmed(node->text));
        if (!code) throw error(path, cellName(cell) + " holds no whole number");
        at(codes, cell) = *code;
    });
    check(codes, path);
    return codes;
}

const map::grid& kept(const std::string& path) { return engine::Asset<KeptLayout>::find(path)->codes; }

std::vector<std::string> every() {
    return engine::resources().list("map", ".xml", engine::Resources::Depth::recursive);
}

std::string to_xml(const map::grid& codes) {
    engine::XmlDocument document{{.name = "root"}};
    eachCell([&](Cell cell) {
        if (cell.y == 0) document.root.add("x" + std::to_string(cell.x));
        engine::XmlElement& column = document.root.children.back();
        column.add("y" + std::to_string(cell.y)).add("code", std::to_string(at(codes, cell)));
    });
    return document.to_string();
}

void check(const map::grid& codes, const std::string& name) {
    const auto whole = [](const std::vector<int>& column) { return column.size() == rows; };
    if (codes.size() != columns || !std::ranges::all_of(codes, whole))
        throw error(name, engine::format("it is not {0} by {1} cells", columns, rows));
    eachCell([&](Cell cell) {
        const int code = at(codes, cell);
        if (code < map::BLOCKCODE_NONE || code > map::BLOCKCODE_D)
            throw error(name, engine::format("{0} has the unknown code {1}", cellName(cell), code));
    });
}

map::grid mirrored(map::grid codes, bool flipColumns, bool flipRows) {
    if (flipColumns) std::ranges::reverse(codes);
    if (flipRows) std::ranges::for_each(codes, std::ranges::reverse);
    return codes;
}

std::vector<Cell> cellsOf(const map::grid& codes, int code) {
    std::vector<Cell> cells;
    eachCell([&](Cell cell) {
        if (at(codes, cell) == code) cells.push_back(cell);
    });
    return cells;
}

}  // namespace murko::layout
