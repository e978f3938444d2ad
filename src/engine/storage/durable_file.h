#pragma once

#include <optional>
#include <string>

#include "engine/base/value.h"

namespace engine {

class Folder;

/// Keeps one JSON object in a folder, safe from crashes and damage: NAME, its backup NAME.bak, and
/// NAME.damaged-N for whatever could not be read.
class DurableFile {
public:
    struct Loaded {
        std::optional<Value> contents;  ///< nothing if the file is absent, or damaged with no good backup
        bool damaged = false;           ///< the contents, if any, are the backup's
    };

    DurableFile(Folder& folder, std::string name);

    /// Comes before any other call. Changes nothing in the folder.
    Loaded load();

    // These throw FileError, and may simply be tried again. Neither overwrites a damaged file.
    /// Does nothing if the file holds these bytes already.
    void store(const std::string& bytes);
    void erase();

private:
    std::string backup_name() const { return _name + ".bak"; }
    std::optional<Value> read(const std::string& name, bool& damaged);
    void set_damaged_aside();
    void set_aside(const std::string& name);

    Folder& _folder;
    std::string _name;
    std::string _stored;  ///< what the file holds, when it is known to be good
    bool _damaged = false;
    bool _backup_damaged = false;
    bool _is_set_aside = false;
};

}  // namespace engine
