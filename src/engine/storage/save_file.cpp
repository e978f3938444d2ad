/*
 * Keeps a save's keys in memory, with the JSON text of a value as its lasting form and the parsed
 * Value as a cache beside it. Setters end in `put_json`, which drops a text equal to the stored
 * one and otherwise marks the file as changed; `find` parses a text when it is first asked for.
 * The flags record what the disk still lacks, for the storage's commit to settle, while `replace`
 * writes to the disk itself. While the storage is frozen, changes are dropped without an error,
 * except those to the preferences.
 */
#include "engine/storage/save_file.h"

#include <iterator>
#include <utility>

#include "engine/storage/folder.h"
#include "engine/storage/json.h"
#include "engine/storage/object_archive.h"
#include "engine/storage/storage.h"

namespace engine {

namespace {

std::optional<Value> parse_save(std::string_view bytes) {
    try {
        Value contents = parse_json(bytes);
        // A map without keys counts as no save, so `{}` is refused just as malformed bytes are.
        if (contents.is_map() && !contents.as_map().empty()) return contents;
        return std::nullopt;
    } catch (const ContentError&) {
        return std::nullopt;
    }
}

/// A floor's codes are one digit each, nearly all of them.
char* put_code(int number, char* at, char* end) {
    if (number >= 0 && number < 10) {
        *at = static_cast<char>('0' + number);
        return at + 1;
    }
    return put_json_int(number, at, end);
}

// Measures by writing to a scratch buffer through `put_code`, so the length cannot differ from
// what `set` writes later.
size_t length_of(int number) {
    char digits[json_int_room];
    return static_cast<size_t>(put_code(number, digits, std::end(digits)) - digits);
}

}  // namespace

SaveFile::SaveFile(Storage& storage, Folder& folder, std::string name)
    : _storage(storage), _name(std::move(name)), _file(folder, _name) {
    auto [contents, damaged] = _file.load();
    _exists = contents.has_value();
    if (contents) _entries = entries_of(std::move(*contents));
    if (!damaged) return;
    // Contents that came from the backup are marked to be written again; if nothing could be read,
    // what remains in the folder is marked for deletion.
    _changed = _exists;
    _removed = !_exists;
    _storage._notices.push_back(
        {_exists ? StorageNotice::Kind::backup_used : StorageNotice::Kind::lost, _name});
}

const Value* SaveFile::find(std::string_view key) const {
    const auto found = _entries.find(key);
    if (found == _entries.end()) return nullptr;
    const Entry& entry = found->second;
    // The cache is mutable, so a const read may fill it. A text that fails to parse is cached as
    // null, and is not tried again at the next read.
    if (!entry.value) {
        try {
            entry.value = parse_json(entry.json);
        } catch (const ContentError&) {
            entry.value =
                Value();  // nested too deeply to be read again (after a restart the file would be refused)
        }
    }
    return &*entry.value;
}

SaveFile::Encoded SaveFile::encode(Value value) {
    // The text is made first, since the next line moves the value away.
    std::string json = to_json(value);
    return {std::move(value), std::move(json)};
}

void SaveFile::put(std::string_view key, Value value) {
    if (writable()) put(key, encode(std::move(value)));
}

void SaveFile::put(std::string_view key, Encoded encoded) {
    put_json(key, std::move(encoded._json), std::move(encoded._value));
}

void SaveFile::set(std::string_view key, const std::vector<std::vector<int>>& rows) {
    if (!writable()) return;
    // A floor's grid, a digit and a comma for most cells: measured first, then written through a pointer
    // where each byte was appended. A list of n takes its brackets and n - 1 commas.
    const auto listed = [](size_t count) { return count == 0 ? 2 : count + 1; };
    // For the rows {1, 12} and {} this adds 3 for the outer list, 3 + 1 + 2 for the first row and
    // 2 for the empty one: 11, the length of `[[1,12],[]]`.
    size_t length = listed(rows.size());
    for (const std::vector<int>& row : rows) {
        length += listed(row.size());
        for (const int number : row) length += length_of(number);
    }
    std::string json(length, '\0');
    char* at = json.data();
    char* const end = json.data() + json.size();
    *at++ = '[';
    for (const std::vector<int>& row : rows) {
        if (&row != rows.data()) *at++ = ',';
        *at++ = '[';
        for (const int& number : row) {
            if (&number != row.data()) *at++ = ',';
            at = put_code(number, at, end);
        }
        *at++ = ']';
    }
    *at = ']';
    put_json(key, std::move(json));
}

void SaveFile::put_json(std::string_view key, std::string json, std::optional<Value> value) {
    if (!writable()) return;
    Entry& entry = _entries[std::string(key)];
    // A key that was just added has an empty text, which no JSON equals, so it never returns here
    // without its value.
    if (entry.json == json) return;
    entry = {std::move(value), std::move(json)};
    _exists = _changed = true;
    ++_writes;
}

void SaveFile::erase(std::string_view key) {
    if (writable() && _entries.erase(std::string(key)) > 0) {
        _changed = true;
        ++_writes;
    }
}

void SaveFile::set_objects(std::string_view key, std::span<Object* const> objects) {
    if (writable()) put_json(key, archive_objects(objects));
}

void SaveFile::set_scene_objects(std::string_view key) {
    if (writable()) put_json(key, archive_scene());
}

std::vector<Object*> SaveFile::restore_objects(std::string_view key, Object* parent) const {
    // Besides testing for the key, this call fills the cached value that is taken out below.
    if (!find(key)) return {};
    // Lent to the restore rather than copied, and put back unless the file changed meanwhile: a component
    // that wakes up may save over the key.
    const std::uint64_t writes = _writes;
    // While the value is lent, a read of the same key parses the text again instead of seeing a
    // moved-from value.
    Value archive = *std::exchange(_entries.find(key)->second.value, std::nullopt);
    std::vector<Object*> restored = engine::restore_objects(archive, parent);
    // The key is looked up again because the restore may have erased it. If any key changed, the
    // archive is dropped and the text serves the next read.
    if (const auto found = _entries.find(key); found != _entries.end() && writes == _writes)
        found->second.value = std::move(archive);
    return restored;
}

void SaveFile::remove() {
    if (!writable()) return;
    _entries.clear();
    _exists = _changed = false;
    _removed = true;
    ++_writes;
}

std::string SaveFile::bytes() {
    _storage.commit(true);
    return _exists ? encode(_entries) : std::string();
}

bool SaveFile::is_valid(std::string_view bytes) { return parse_save(bytes).has_value(); }

bool SaveFile::replace(std::string_view bytes) {
    std::optional<Value> contents = parse_save(bytes);
    // Bad bytes or a frozen storage end it here, before the storage or the disk is touched.
    if (!contents || !writable()) return false;
    _storage.collect(true);
    Entries entries = entries_of(std::move(*contents));
    try {
        // Stored before `_entries` is replaced, so that a failure leaves the keys in memory as
        // they were.
        _file.store(encode(entries));
    } catch (const FileError& error) {
        report(error);
        // The failure may have come after the rename, so the next commit puts the old keys back.
        (_exists ? _changed : _removed) = true;
        return false;
    }
    _entries = std::move(entries);
    // Counted as a change, so that a restore under way does not put its old archive back under a
    // new key.
    ++_writes;
    _exists = true;
    _changed = _removed = _failing = false;
    return true;
}

SaveFile::Entries SaveFile::entries_of(Value contents) {
    Entries entries;
    for (auto& [key, value] : contents.as_map()) {
        // Encoded anew rather than cut from the file, so that `put_json` compares texts of the
        // same form. If a key occurs twice, the later value wins.
        std::string json = to_json(value);
        entries[key] = {std::move(value), std::move(json)};
    }
    return entries;
}

std::string SaveFile::encode(const Entries& entries) {
    // Joins the kept texts without encoding the values again, a line for each key in the map's
    // order; no entries give an opening and a closing brace on two lines.
    std::string text = "{";
    const char* separator = "\n";
    for (const auto& [key, entry] : entries)
        text.append(std::exchange(separator, ",\n")).append(to_json(key)).append(": ").append(entry.json);
    text += "\n}\n";
    return text;
}

bool SaveFile::writable() const { return !_storage._frozen || _name == Storage::preferences_name; }

// A full disk fails every frame's commit, and is worth one report.
void SaveFile::report(const std::exception& failure) {
    // Stays silent until a success clears the flag, as `replace` does.
    if (std::exchange(_failing, true)) return;
    log_error(_name + " was not saved: " + failure.what());
    _storage._notices.push_back({StorageNotice::Kind::not_saved, _name});
}

}  // namespace engine
