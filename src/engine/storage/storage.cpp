#include "engine/storage/storage.h"

#include "engine/storage/memory_folder.h"

namespace engine {

Storage::Storage() : _folder(std::make_shared<MemoryFolder>()) {}

Storage::~Storage() = default;

void Storage::open(std::shared_ptr<Folder> folder) {
    if (!_files.empty()) throw std::logic_error("the data folder is opened after a save file was used");
    _folder = std::move(folder);
}

SaveFile& Storage::file(std::string_view name) {
    if (const auto known = _files.find(name); known != _files.end()) return *known->second;
    std::unique_ptr<SaveFile> file(new SaveFile(*this, *_folder, std::string(name)));
    return *_files.emplace(name, std::move(file)).first->second;
}

void Storage::commit() {
    bool written = true;
    for (const auto& [name, file] : _files) {
        if (!file->_removed) written &= file->commit();
    }
    // A finished run's file goes only once the gold that it paid is safe in the main file.
    if (!written) return;
    for (const auto& [name, file] : _files) {
        if (file->_removed) file->commit();
    }
}

}  // namespace engine
