#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/value.h"
#include "engine/content/asset.h"
#include "engine/content/template.h"
#include "engine/content/worker.h"

namespace engine {

/// The packaged files. A "file" below is a resource path with its extension: "map/normal/3.xml".
/// A path that could leave the resource folders names nothing.
///
/// Templates and scenes end in ".yaml". Other YAML data carries its kind too: "anim/biped.anim.yaml".
class Resources {
public:
    explicit Resources(std::vector<std::string> roots);
    ~Resources();

    /// Relative, and without empty, "." or ".." pieces.
    static bool is_safe_path(std::string_view path);

    const std::vector<std::string>& roots() const { return _roots; }
    /// A file held in memory, found before those on disk. For tests and tools; it waits for the worker.
    void add_file(const std::string& file, std::string content);

    bool exists(std::string_view file) const;
    std::optional<std::string> read(std::string_view file) const;
    /// Where the file is on disk, for libraries that open files themselves.
    std::optional<std::string> locate(std::string_view file) const;

    enum class Depth { folder, recursive };
    /// The sorted resource paths, without extension, of the files in `folder` ("" for the top) whose
    /// names go on with exactly `extension` from their first dot.
    std::vector<std::string> list(std::string_view folder, std::string_view extension,
                                  Depth depth = Depth::folder) const;
    /// The templates in a folder, sorted by path; partial ones are left out.
    std::vector<Template> templates_in(std::string_view folder, Depth depth = Depth::folder);

    /// A parsed YAML file, kept for the application's life; null when it does not exist.
    /// Throws ContentError when it is malformed. The worker may call this too.
    const Value* document(std::string_view file);

    Template find_template(std::string_view path);
    /// Where templates are composed ahead of need.
    Worker& worker() { return _worker; }
    /// Drops the prototypes still being built a slice at a time, while the world that holds their objects
    /// is still there.
    void stop_building();
    /// Has the worker compose the files of a scene whose prototype has just become the scene, so that a
    /// load of it that cannot wait, such as the lobby's after a change of language, only has the objects
    /// to make. Those composed so for the scene before go, unless something has asked for them since: a
    /// loading screen that leads back to that scene composes them anyway, and the lobby's files, held
    /// through a run, took 1.5 to 3.5 MiB.
    void compose_for_reload(const Template& scene);
    std::shared_ptr<const detail::AssetEntry> find_asset(const std::type_info& type, std::string_view path,
                                                         detail::AssetLoader load);
    std::shared_ptr<const detail::AssetEntry> inline_asset(const std::type_info& type, const Value& source,
                                                           detail::AssetParser parse);

private:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    std::vector<std::string> _roots;
    /// Guards the files in memory and the parsed documents, which the worker reads too.
    mutable std::mutex _files_lock;
    ByName<std::string> _memory_files;
    ByName<Value> _documents;
    ByName<Template> _templates;
    ByName<ByName<std::shared_ptr<const detail::AssetEntry>>> _assets;  ///< by type, then path
    /// By type, then the hash of their source.
    ByName<std::multimap<std::size_t, std::shared_ptr<const detail::AssetEntry>>> _inline_assets;
    Template _composed_for_reload;  ///< the scene whose files compose_for_reload() last composed
    Worker _worker;                 ///< last, so that it stops before what its jobs read goes
};

/// Plain scalars become null, booleans or numbers where they read as such; quoted ones stay text.
/// Throws ContentError, naming `file` and the line.
Value parse_yaml(std::string_view text, const std::string& file);

}  // namespace engine
