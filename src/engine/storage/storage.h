#pragma once

#include <memory>
#include <optional>

#include "engine/scene/application.h"
#include "engine/storage/save_file.h"

namespace engine {

inline constexpr char save_extension[] = ".json";

/// Something that happened to a file, which the player should be told.
struct StorageNotice {
    enum class Kind {
        backup_used,  ///< it was damaged, and its last good state has taken its place
        lost,         ///< it was damaged and had no good backup
        not_saved,    ///< it could not be written; every commit tries again
    };

    Kind kind;
    std::string file;
};

/// The save files of one data folder. Until `open` that folder is in memory.
class Storage final : public System {
public:
    static constexpr std::string_view preferences_name = "prefs.json";

    Storage();
    ~Storage() override;

    /// Call before any file is used.
    void open(std::shared_ptr<Folder> folder);
    Folder& folder() { return *_folder; }

    /// Read on first use, and valid for the application's life.
    SaveFile& file(std::string_view name);

    /// Writes what has changed, then deletes what was removed. Deletions wait for every write to succeed.
    /// On a slow folder the writing is left to a thread of its own, and this returns at once unless `wait`;
    /// what changes while that thread is busy goes with the next commit after it. Failures are reported
    /// by the commit that follows them.
    void commit(bool wait = false);
    /// Whether every change made so far is in the folder.
    bool settled();

    /// Drops every change to the save files (not the preferences) until the next scene is built. After a
    /// file has been replaced, this keeps the objects that still hold its old contents from writing them
    /// back.
    void freeze_until_next_scene() { _frozen = true; }

    std::vector<StorageNotice> take_notices() { return std::exchange(_notices, {}); }

private:
    friend class SaveFile;
    class Writer;
    struct Batch;
    struct Outcome;

    // The system may kill the game once it is in the background or has quit, so those commits wait.
    void on_commit() override { commit(app().in_background() || app().quit_requested()); }
    Batch take_changes();
    /// The outcome of the batch that the writer was given, once it has one, or at once if `wait`.
    void collect(bool wait);
    void settle(const Outcome& outcome);
    void on_scene_change() override { _frozen = false; }

    std::shared_ptr<Folder> _folder;
    std::map<std::string, std::unique_ptr<SaveFile>, std::less<>> _files;
    std::vector<StorageNotice> _notices;
    bool _frozen = false;
    std::unique_ptr<Writer> _writer;  ///< for a slow folder, from its first commit
};

inline Storage& storage() { return app().system<Storage>(); }
/// By a plain name with its extension.
inline SaveFile& save_file(std::string_view name) { return storage().file(name); }
/// The player's preferences on this device.
inline SaveFile& prefs() { return save_file(Storage::preferences_name); }

}  // namespace engine
