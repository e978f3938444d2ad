#include "engine/storage/durable_file.h"

#include "engine/base/log.h"
#include "engine/storage/folder.h"
#include "engine/storage/json.h"

namespace engine {

DurableFile::DurableFile(Folder& folder, std::string name) : _folder(folder), _name(std::move(name)) {}

DurableFile::Loaded DurableFile::load() {
    std::optional<Value> contents = read(_name, _damaged);
    if (_damaged) contents = read(backup_name(), _backup_damaged);
    return {std::move(contents), _damaged};
}

std::optional<Value> DurableFile::read(const std::string& name, bool& damaged) {
    try {
        std::optional<std::string> bytes = _folder.read(name);
        if (!bytes) return std::nullopt;
        Value contents = parse_json(*bytes);
        if (!contents.is_map()) contents.fail("not a save file");
        if (name == _name) _stored = std::move(*bytes);
        return contents;
    } catch (const std::runtime_error& error) {
        log_warning(name + " is damaged: " + error.what());
        damaged = true;
        return std::nullopt;
    }
}

void DurableFile::store(const std::string& bytes) {
    if (bytes == _stored) return;
    set_damaged_aside();
    // A failure after the rename leaves it open which bytes are there.
    _stored.clear();
    // A damaged file must not take the place of its good backup.
    _folder.replace(_name, bytes, _damaged ? "" : backup_name());
    _stored = bytes;
    _damaged = false;
}

void DurableFile::erase() {
    set_damaged_aside();
    _stored.clear();
    _folder.remove(backup_name());
    _folder.remove(_name);
    _damaged = false;
}

void DurableFile::set_damaged_aside() {
    if (!_damaged || _is_set_aside) return;
    if (_backup_damaged) set_aside(backup_name());
    _backup_damaged = false;
    set_aside(_name);
    _is_set_aside = true;
}

// A copy and not a move: with the file gone, a crash now would look like a fresh install.
void DurableFile::set_aside(const std::string& name) {
    if (!_folder.exists(name)) return;
    for (int number = 1;; ++number) {
        const std::string aside = name + ".damaged-" + std::to_string(number);
        if (!_folder.exists(aside)) return _folder.duplicate(name, aside);
    }
}

}  // namespace engine
