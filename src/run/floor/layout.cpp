/*
 * Turns layout files into grids of block codes, checks them and writes them back as XML. load()
 * reads the file on every call, while kept() reads it once and holds the result. readAhead()
 * queues that reading on the worker; a flag in each Reading decides whether the worker or the main
 * thread does the parsing, so it is done once. The tables of readings belong to the main thread,
 * and the worker is handed just the reading, the path and the files.
 */
#include "run/floor/layout.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <future>
#include <map>
#include <memory>
#include <set>

#include "engine/content/asset.h"
#include "engine/content/resources.h"
#include "engine/content/xml.h"
#include "engine/scene/per_app.h"

namespace murko::layout {
namespace {

// maxCx and maxCy are the last valid indices, hence the + 1.
constexpr size_t columns = map::maxCx + 1, rows = map::maxCy + 1;

std::string cellName(Cell cell) { return engine::format("cell ({0}, {1})", cell.x, cell.y); }

engine::XmlDocument parse(const engine::Resources& files, const std::string& path) {
    const auto text = files.read(path + ".xml");
    if (!text) throw error(path, "there is no such file");
    try {
        return engine::XmlDocument::parse(*text, path);
    } catch (const engine::XmlError& failure) {
        throw error(path, failure.what());
    }
}

/// Touches only the files and what it is handed, so that the worker may call it.
map::grid read(const engine::Resources& files, const std::string& path) {
    const engine::XmlDocument document = parse(files, path);
    map::grid codes = blank();
    const engine::XmlElement* column = nullptr;
    eachCell([&](Cell cell) {
        // eachCell() starts every column at y 0, so the column is looked up once and serves the
        // cells that follow. Cell (3, 7) is read from root/x3 and then y7/code. A missing column
        // is reported at its first cell.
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

/// A layout set to be read on the worker. Whoever takes it first reads it: the worker, or the main thread
/// when it needs the layout before the worker has come to it.
struct Reading {
    std::atomic<bool> taken = false;
    std::promise<map::grid> promise;
    // Declared after promise, because members are initialised in that order and this one draws on
    // it.
    std::future<map::grid> result = promise.get_future();
};

/// Kept on the main thread alone.
struct Ahead {
    std::map<std::string, std::shared_ptr<Reading>, std::less<>> reading;
    std::set<std::string, std::less<>> kept;
};
engine::PerApp<Ahead> ahead;

map::grid readHere(const std::string& path) {
    // Three cases: a path not queued is read here; one queued but not begun is claimed and read
    // here too, and the worker later passes over it; one already begun is waited for.
    const auto found = ahead->reading.find(path);
    if (found == ahead->reading.end()) return read(engine::resources(), path);
    const std::shared_ptr<Reading> reading = found->second;
    // The shared pointer taken above keeps the reading alive once its entry is gone.
    ahead->reading.erase(found);
    // exchange() returns the earlier value, so exactly one side sees false and does the reading.
    if (!reading->taken.exchange(true)) return read(engine::resources(), path);
    return reading->result.get();  // waits for the worker, if it is still on it, and rethrows its error
}

struct KeptLayout {
    map::grid codes;
    static std::shared_ptr<const KeptLayout> load(const std::string& path) {
        auto layout = std::make_shared<const KeptLayout>(KeptLayout{readHere(path)});
        // Noted after the read has succeeded. A layout that throws stays out of the set and can be
        // queued again.
        ahead->kept.insert(path);
        return layout;
    }
};

}  // namespace

map::grid blank() { return map::grid(columns, std::vector<int>(rows, map::BLOCKCODE_NONE)); }

map::grid load(const std::string& path) { return read(engine::resources(), path); }

const map::grid& kept(const std::string& path) { return engine::Asset<KeptLayout>::find(path)->codes; }

void readAhead(const std::vector<std::string>& paths) {
    engine::Resources& files = engine::resources();
    for (const std::string& path : paths) {
        if (ahead->kept.contains(path) || ahead->reading.contains(path)) continue;
        // Shared by the table and the job, as either may let go of it first.
        const auto reading = std::make_shared<Reading>();
        ahead->reading.emplace(path, reading);
        files.worker().post_behind([reading, path, &files] {
            if (reading->taken.exchange(true)) return;
            try {
                reading->promise.set_value(read(files, path));
            } catch (...) {
                // A bad file must not throw out of the job. The error waits in the promise until
                // readHere() asks for the result and rethrows it on the main thread.
                reading->promise.set_exception(std::current_exception());
            }
        });
    }
}

std::vector<std::string> every() {
    return engine::resources().list("map", ".xml", engine::Resources::Depth::recursive);
}

std::string to_xml(const map::grid& codes) {
    engine::XmlDocument document{{.name = "root"}};
    eachCell([&](Cell cell) {
        if (cell.y == 0) document.root.add("x" + std::to_string(cell.x));
        // The column added last, at y 0, is the one being filled. The nesting matches what read()
        // looks up, so a written grid can be read back.
        engine::XmlElement& column = document.root.children.back();
        column.add("y" + std::to_string(cell.y)).add("code", std::to_string(at(codes, cell)));
    });
    return document.to_string();
}

void check(const map::grid& codes, const std::string& name) {
    // The size is checked before the codes, since at() indexes without a bounds check. Every
    // column is tested, as a single short one would be enough to read past its end.
    const auto whole = [](const std::vector<int>& column) { return column.size() == rows; };
    if (codes.size() != columns || !std::ranges::all_of(codes, whole))
        throw error(name, engine::format("it is not {0} by {1} cells", columns, rows));
    eachCell([&](Cell cell) {
        const int code = at(codes, cell);
        // Relies on BLOCKCODE_NONE and BLOCKCODE_D being the lowest and highest codes. A new code
        // outside them would be refused here.
        if (code < map::BLOCKCODE_NONE || code > map::BLOCKCODE_D)
            throw error(name, engine::format("{0} has the unknown code {1}", cellName(cell), code));
    });
}

map::grid mirrored(map::grid codes, bool flipColumns, bool flipRows) {
    // The outer vector runs along x, so reversing it sends column 0 to maxCx. Reversing each inner
    // one does the same for y, and both together make a half turn.
    if (flipColumns) std::ranges::reverse(codes);
    if (flipRows) std::ranges::for_each(codes, std::ranges::reverse);
    return codes;
}

std::vector<Cell> cellsOf(const map::grid& codes, int code) {
    std::vector<Cell> cells;
    eachCellWhere(
        codes, [code](int held) { return held == code; }, [&](Cell cell) { cells.push_back(cell); });
    return cells;
}

}  // namespace murko::layout
