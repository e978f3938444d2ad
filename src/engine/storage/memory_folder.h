#pragma once

#include <functional>
#include <map>

#include "engine/storage/folder.h"

namespace engine {

/// A folder that needs no disk. Two application lifetimes that are given the same one see each
/// other's saves.
class MemoryFolder final : public Folder {
public:
    std::map<std::string, std::string> files;

    /// Asked before each operation that changes a file; true makes it throw. A write that fails
    /// leaves half of its bytes behind, as on a full disk.
    std::function<bool(const std::string& name)> fails;

    std::optional<std::size_t> size(const std::string& name) override;
    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, std::string_view bytes) override;
    void append(const std::string& name, std::string_view bytes) override;
    void rename(const std::string& from, const std::string& to) override;
    void duplicate(const std::string& from, const std::string& to) override;
    void remove(const std::string& name) override;

private:
    void attempt(const std::string& name) const;
    const std::string& existing(const std::string& name) const;
};

}  // namespace engine
