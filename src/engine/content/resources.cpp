/*
 * Finds the packaged files and keeps what is made from them. read() takes a file from memory or
 * else from the first root that has it, document() parses and keeps YAML, and find_template()
 * gives out shared handles to templates. Assets are cached by type and path, or by their source
 * when written inline. The worker may call document() at the same time as the main thread, so
 * _files_lock covers the memory files and documents but is let go while reading and parsing.
 * add_file() replaces a file and forgets what was made from the old one.
 */
#include "engine/content/resources.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/content/template_builder.h"
#include "engine/scene/application.h"

namespace engine {

namespace fs = std::filesystem;

Resources::Resources(std::vector<std::string> roots) : _roots(std::move(roots)) {}
Resources::~Resources() = default;

// An empty piece also rules out a leading or doubled slash.
bool Resources::is_safe_path(std::string_view path) {
    for (const std::string& piece : split(path, "/")) {
        if (piece.empty() || piece == "." || piece == "..") return false;
    }
    // The length is given because the set itself holds a NUL, at which a plain literal would end.
    return path.find_first_of(std::string_view("\\\0", 2)) == path.npos;
}

void Resources::add_file(const std::string& file, std::string content) {
    // Has to come before the lock is taken: a job inside document() needs that lock to finish, and
    // waiting for it while holding the lock would never end.
    _worker.wait_idle();  // no job may hold on to a document that goes
    // A build under way may have read the old text, and one whose entry goes would outlive the world.
    stop_building();
    const std::lock_guard lock(_files_lock);
    _memory_files[file] = std::move(content);
    // Pointers that document() gave out for this file end here.
    _documents.erase(file);
    // The next find_template() makes a new entry; 5 is the length of ".yaml".
    if (file.ends_with(".yaml")) _templates.erase(file.substr(0, file.size() - 5));
}

bool Resources::exists(std::string_view file) const { return _memory_files.contains(file) || locate(file); }

std::optional<std::string> Resources::locate(std::string_view file) const {
    if (!is_safe_path(file)) return std::nullopt;
    for (const std::string& root : _roots) {
        std::string path = root + "/" + std::string(file);
        // The roots are tried in order and the first match wins. With an error code, a path that
        // can not be examined counts as not found instead of throwing.
        if (std::error_code error; fs::is_regular_file(path, error)) return path;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::read(std::string_view file) const {
    {
        // Held only while the text is copied out, so disk reads do not block the other thread.
        const std::lock_guard lock(_files_lock);
        if (const auto found = _memory_files.find(file); found != _memory_files.end()) return found->second;
    }
    const auto path = locate(file);
    if (!path) return std::nullopt;
    // Opened at the end, so that tellg() gives the size; binary, so that this is the number of
    // bytes read() will deliver.
    std::ifstream in(*path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::string content(static_cast<size_t>(in.tellg()), '\0');
    if (!in.seekg(0).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

std::vector<std::string> Resources::list(std::string_view folder, std::string_view extension,
                                         Depth depth) const {
    if (folder.ends_with('/')) folder.remove_suffix(1);
    if (!folder.empty() && !is_safe_path(folder)) return {};
    const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";

    // A set, as several roots and the memory may hold the same path; it also does the sorting.
    std::set<std::string> paths;
    const auto consider = [&](const std::string& file) {
        // For "anim/biped.anim.yaml", name is 5 and dot is 10, so the file is listed as
        // "anim/biped" for ".anim.yaml" and not at all for ".yaml". At the top level rfind() gives
        // npos, and adding 1 makes it 0.
        const size_t name = file.rfind('/') + 1, dot = file.find('.', name);
        if (!file.starts_with(prefix) || (depth == Depth::folder && name != prefix.size())) return;
        if (dot != file.npos && file.substr(dot) == extension) paths.insert(file.substr(0, dot));
    };
    for (const auto& [file, content] : _memory_files) consider(file);
    for (const std::string& root : _roots) {
        std::error_code error;
        // A root without this folder only sets the error and yields no entries. Subfolders are
        // walked for either depth; consider() sorts them out.
        for (const auto& entry : fs::recursive_directory_iterator(root + "/" + prefix, error)) {
            if (entry.is_regular_file(error)) consider(entry.path().string().substr(root.size() + 1));
        }
    }
    return {paths.begin(), paths.end()};
}

std::vector<Template> Resources::templates_in(std::string_view folder, Depth depth) {
    std::vector<Template> templates;
    for (const std::string& path : list(folder, ".yaml", depth)) {
        const Value* file = document(path + ".yaml");
        // The presence of the key is what counts, not its value.
        if (file && !file->find("partial")) templates.push_back(find_template(path));
    }
    return templates;
}

const Value* Resources::document(std::string_view file) {
    {
        const std::lock_guard lock(_files_lock);
        if (const auto found = _documents.find(file); found != _documents.end()) return &found->second;
    }
    // Parsed unlocked, so that the main thread need not wait for a large file the worker is reading; if
    // both parse the same file, the first one kept wins. Entries never move once in the map.
    const auto text = read(file);
    // Neither a missing file nor one that fails to parse is remembered, so the next call tries
    // again.
    if (!text) return nullptr;
    Value parsed = parse_yaml(*text, std::string(file));
    const std::lock_guard lock(_files_lock);
    return &_documents.try_emplace(std::string(file), std::move(parsed)).first->second;
}

Template Resources::find_template(std::string_view path) {
    if (const auto found = _templates.find(path); found != _templates.end()) return found->second;
    Template handle;
    // Only looks whether the file exists; its content is not parsed here. A missing one gives an
    // empty handle that is not kept, so a file added later is found.
    if (!exists(std::string(path) + ".yaml")) return handle;
    handle._entry = std::make_shared<Template::Entry>(Template::Entry{std::string(path)});
    return _templates.emplace(path, handle).first->second;
}

void Resources::stop_building() {
    for (auto& [path, handle] : _templates) handle.stop_building();
}

// Held back from the scene's first frames: on the processor's renderer the first frames of a whole new
// screen want every core, and the lobby's composing took one for 28 ms of them. Whatever asks for the files
// meanwhile lets it go at once, ahead of the work posted behind; once its time comes it goes in line with
// the work posted.
void Resources::compose_for_reload(const Template& scene) {
    constexpr auto held = std::chrono::milliseconds(500);
    // Asking for the same scene again keeps what is already composed.
    if (_composed_for_reload != scene) _composed_for_reload.drop_composed_for_reload();
    _composed_for_reload = scene;
    scene.compose(std::chrono::steady_clock::now() + held);
    // The handle must not be empty, as its entry is used here. The mark is set only if compose()
    // left something building.
    scene._entry->composed_for_reload = scene._entry->building != nullptr;
}

std::shared_ptr<const detail::AssetEntry> Resources::find_asset(const std::type_info& type,
                                                                std::string_view path,
                                                                detail::AssetLoader load) {
    // The type comes first, so one path can be loaded as two kinds of asset without a clash.
    auto& loaded = _assets[type.name()];
    if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
    const std::string name(path);
    auto data = load(name);
    // A failed load is not kept, and the next request runs the loader again.
    if (!data) return nullptr;
    return loaded[name] = std::make_shared<detail::AssetEntry>(detail::AssetEntry{name, std::move(data)});
}

std::shared_ptr<const detail::AssetEntry> detail::find_asset(const std::type_info& type,
                                                             std::string_view path, AssetLoader load) {
    return resources().find_asset(type, path, load);
}

std::shared_ptr<const detail::AssetEntry> Resources::inline_asset(const std::type_info& type,
                                                                  const Value& source,
                                                                  detail::AssetParser parse) {
    auto& parsed = _inline_assets[type.name()];
    const std::size_t hash = source.hash();
    // Different sources can share a hash, so the hash only narrows the search and the whole source
    // decides.
    for (auto [entry, end] = parsed.equal_range(hash); entry != end; ++entry) {
        if (*entry->second->inline_source == source) return entry->second;
    }
    // The entry has no path. It keeps its own copy of the source, for the comparison above and for
    // Codec<Asset<T>> to write back. If parse() throws, nothing is stored.
    const detail::AssetEntry entry{{}, parse(source), std::make_shared<Value>(source)};
    return parsed.emplace(hash, std::make_shared<detail::AssetEntry>(entry))->second;
}

std::shared_ptr<const detail::AssetEntry> detail::inline_asset(const std::type_info& type,
                                                               const Value& source, AssetParser parse) {
    return resources().inline_asset(type, source, parse);
}

void detail::log_missing_resource(std::string_view path) {
    log_error("can not find resource : '" + std::string(path) + "'");
}

void detail::throw_empty_asset() { throw std::logic_error("use of an empty asset"); }

const std::string& detail::empty_text() {
    // Gives callers that return a reference to a text something that lives long enough to refer
    // to.
    static const std::string empty;
    return empty;
}

}  // namespace engine
