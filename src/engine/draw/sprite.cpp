/*
 * Reads the cooked index once into a table of atlas pages and a map from path to sprite, then
 * answers lookups from that map. The index is an application system, so all callers of
 * Sprite::load share one copy of it. Each lookup makes a new Sprite, but sprites of one page share
 * its Texture. An unknown path gives null.
 */
#include "engine/draw/sprite.h"

#include <map>

#include "engine/base/strings.h"
#include "engine/content/resources.h"
#include "engine/scene/application.h"

namespace engine {
namespace {

constexpr const char* index_file = "sprites.tsv";

/// The cooked list of atlas pages and of where each sprite lies on them.
class AtlasIndex : public System {
public:
    AtlasIndex() {
        for (const std::string& line : split(resources().read(index_file).value_or(""), "\n")) {
            const std::vector<std::string> cells = split(line, "\t");
            if (cells.size() == 4 && cells[0] == "page") {
                add_page(cells);
            } else if (cells.size() == 11 && cells[0] == "sprite") {
                add_sprite(cells);
            } else if (!line.empty()) {
                log_error(format("{0}: cannot read the line \"{1}\"", index_file, line));
            }
        }
    }

    std::shared_ptr<const Sprite> find(const std::string& path) const {
        const auto found = _sprites.find(path);
        return found != _sprites.end() ? std::make_shared<Sprite>(found->second) : nullptr;
    }

private:
    struct Page {
        std::shared_ptr<const Texture> texture;
        Vec2 texel;
    };

    static Vec2 pair_at(const std::vector<std::string>& cells, size_t first) {
        return to_vec2({parse_int(cells[first]).value(), parse_int(cells[first + 1]).value()});
    }

    void add_page(const std::vector<std::string>& cells) {
        const Vec2 size = pair_at(cells, 2);
        // The size is kept inverted, so that add_sprite turns pixels into texture coordinates by
        // multiplying.
        _pages.push_back({std::make_shared<Texture>(resources().locate(cells[1]).value_or(cells[1])),
                          {1 / size.x, 1 / size.y}});
    }

    void add_sprite(const std::vector<std::string>& cells) {
        // Pages are numbered from 0 in the order of their lines, so a page must be listed before
        // its sprites; at() throws for a number not yet reached.
        const Page& page = _pages.at(parse_int(cells[2]).value());
        const Vec2 top_left = pair_at(cells, 3);
        const Vec2 size = pair_at(cells, 5);
        const Vec2 before = pair_at(cells, 7);
        const Vec2 after = pair_at(cells, 9);
        // Pixels count down from the top, so the bottom edge has the larger y. At (10, 20), sized
        // 30 by 40 on a 100 by 200 page, the corners are (0.1, 0.3) and (0.4, 0.1).
        const UvRect uv{(top_left + Vec2{0, size.y}) * page.texel, (top_left + Vec2{size.x, 0}) * page.texel};
        _sprites[cells[1]] = {page.texture, uv, size, {before.x, before.y, after.x, after.y}};
    }

    std::vector<Page> _pages;
    std::map<std::string, Sprite> _sprites;
};

}  // namespace

std::shared_ptr<const Sprite> Sprite::load(const std::string& path) {
    return app().system<AtlasIndex>().find(path);
}

}  // namespace engine
