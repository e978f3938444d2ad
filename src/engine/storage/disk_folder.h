#pragma once

#include <memory>

#include "engine/storage/folder.h"

namespace engine {

/// A folder on the disk.
class DiskFolder final : public Folder {
public:
    /// Nothing is touched yet: the folder and its parents are made by the first write.
    explicit DiskFolder(std::string path);
    ~DiskFolder() override;
    DiskFolder(const DiskFolder&) = delete;
    DiskFolder& operator=(const DiskFolder&) = delete;

    /// Keeps every other copy of the game out for as long as this object or the process lives.
    /// Throws FileError, with one line for the player, if the folder is unusable or already taken.
    void claim();

    const std::string& path() const { return _path; }

    std::optional<std::size_t> size(const std::string& name) override;
    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, std::string_view bytes) override;
    void append(const std::string& name, std::string_view bytes) override;
    void rename(const std::string& from, const std::string& to) override;
    void duplicate(const std::string& from, const std::string& to) override;
    void remove(const std::string& name) override;
    bool slow() const override { return true; }

private:
    class Descriptor;

    std::string path_of(const std::string& name) const;
    void create() const;
    void sync_names() const;

    std::string _path;
    std::unique_ptr<Descriptor> _lock;
};

/// The folder `name` in the user's data home. Throws FileError if the environment names none.
std::string user_data_path(std::string_view name);

}  // namespace engine
