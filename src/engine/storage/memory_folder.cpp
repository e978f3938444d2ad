/*
 * Holds files as strings in `files`, and the operations that change them go through `attempt`,
 * which turns a yes from `fails` into a FileError; for a rename or a duplicate it is asked about
 * the target's name alone.
 */
#include "engine/storage/memory_folder.h"

namespace engine {

std::optional<std::size_t> MemoryFolder::size(const std::string& name) {
    const auto file = files.find(name);
    if (file == files.end()) return std::nullopt;
    return file->second.size();
}

std::optional<std::string> MemoryFolder::read(const std::string& name) {
    const auto file = files.find(name);
    if (file == files.end()) return std::nullopt;
    return file->second;
}

void MemoryFolder::write(const std::string& name, std::string_view bytes) {
    // The old contents are gone before `attempt` is asked: if it throws, 5 new bytes leave the
    // first 2.
    files[name] = bytes.substr(0, bytes.size() / 2);
    attempt(name);
    files[name] = bytes;
}

void MemoryFolder::append(const std::string& name, std::string_view bytes) {
    attempt(name);
    files[name] += bytes;
}

void MemoryFolder::rename(const std::string& from, const std::string& to) {
    duplicate(from, to);
    files.erase(from);
}

void MemoryFolder::duplicate(const std::string& from, const std::string& to) {
    attempt(to);
    // The right side is evaluated first, so a missing source throws before an empty target
    // appears.
    files[to] = existing(from);
}

void MemoryFolder::remove(const std::string& name) {
    attempt(name);
    files.erase(name);
}

void MemoryFolder::attempt(const std::string& name) const {
    if (fails && fails(name)) throw FileError("cannot write " + name + ": No space left on device");
}

const std::string& MemoryFolder::existing(const std::string& name) const {
    const auto file = files.find(name);
    if (file == files.end()) throw FileError("cannot read " + name + ": No such file or directory");
    return file->second;
}

}  // namespace engine
