#pragma once

#include <memory>
#include <string>

#include "engine/content/codec.h"
#include "engine/storage/folder.h"
#include "engine/storage/json.h"
#include "engine/storage/storage.h"

namespace platform {

/// What the services know of the player. Other devices change it at any time, so nothing is cached.
class Account {
public:
    explicit Account(std::shared_ptr<engine::Folder> folder) : _folder(std::move(folder)) {}

    engine::Folder& folder() const { return *_folder; }

    /// T{} for a file that is absent or garbled. Throws FileError.
    template <class T>
    T read(const std::string& name) const {
        try {
            return engine::from_value<T>(engine::parse_json(_folder->read(name).value_or("")));
        } catch (const engine::ContentError&) {
            return {};
        }
    }

    template <class T>
    void write(const std::string& name, const T& value) const {
        _folder->replace(name, engine::to_json(engine::to_value(value)), name + ".bak");
    }

    /// What this device remembers of the account, apart from the game's own saves.
    static engine::SaveFile& on_device() { return engine::save_file("account.json"); }

private:
    std::shared_ptr<engine::Folder> _folder;
};

}  // namespace platform
