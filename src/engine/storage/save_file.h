#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/codec.h"
#include "engine/storage/durable_file.h"

namespace engine {

class Storage;

/// Values by key. A change shows in reads at once and reaches the disk by the end of the frame.
/// T is anything with a Codec; for records, include engine/content/type.h.
class SaveFile {
public:
    /// `fallback` if the key is absent or holds something that is not a T.
    template <class T>
    T get(std::string_view key, T fallback = {}) const {
        const Value* stored = find(key);
        try {
            return stored ? from_value<T>(*stored) : fallback;
        } catch (const ContentError&) {
            return fallback;
        }
    }
    std::string get(std::string_view key, const char* fallback) const {
        return get<std::string>(key, fallback);
    }

    /// Setting what is there already costs no write.
    template <class T>
    void set(std::string_view key, const T& value) {
        put(key, to_value(value));
    }
    void set(std::string_view key, const char* text) { put(key, text); }
    /// The same for rows of whole numbers, such as a floor's grid, written without a Value between.
    void set(std::string_view key, const std::vector<std::vector<int>>& rows);

    bool has(std::string_view key) const { return find(key) != nullptr; }
    void erase(std::string_view key);

    /// Stores whole objects, as docs/storage.md describes. Destroyed ones are left out.
    void set_objects(std::string_view key, std::span<Object* const> objects);
    /// Stores every object of the scene that carries an AutoSave, with its place.
    void set_scene_objects(std::string_view key);
    /// Makes them anew below `parent`, in their order, skipping any that cannot be restored.
    std::vector<Object*> restore_objects(std::string_view key, Object* parent = nullptr) const;

    /// True from the first set until `remove`, whether or not that has been committed yet.
    bool exists() const { return _exists; }
    /// Deletes every key, the file and its backup.
    void remove();

    /// The file as it is written; empty if it does not exist. Commits every file first.
    std::string bytes();
    /// Whether the bytes are a save file with something in it. Safe on any bytes.
    static bool is_valid(std::string_view bytes);
    /// Makes the bytes the whole file, on the disk at once and in one step. False, with nothing changed, if
    /// they are not valid or cannot be written.
    [[nodiscard]] bool replace(std::string_view bytes);

    /// A value with the text that stores it, written ahead, as behind a loading screen: only `encode` makes
    /// one, so that the text is always the value's.
    class Encoded {
        friend class SaveFile;
        Encoded(Value value, std::string json) : _value(std::move(value)), _json(std::move(json)) {}
        Value _value;
        std::string _json;
    };
    static Encoded encode(Value value);

    const Value* find(std::string_view key) const;
    void put(std::string_view key, Value value);
    void put(std::string_view key, Encoded encoded);

private:
    friend class Storage;

    struct Entry {
        /// Stored objects are written as text straight away, and read back into a value only if asked for.
        mutable std::optional<Value> value;
        std::string json;  ///< kept so that a small change does not encode the whole file again
    };
    using Entries = std::map<std::string, Entry, std::less<>>;

    SaveFile(Storage& storage, Folder& folder, std::string name);
    static Entries entries_of(Value contents);
    /// For text that to_json could have written.
    void put_json(std::string_view key, std::string json, std::optional<Value> value = std::nullopt);
    static std::string encode(const Entries& entries);
    bool writable() const;
    void report(const std::exception& failure);

    Storage& _storage;
    std::string _name;
    DurableFile _file;  ///< while a commit is being written, the writer's alone
    Entries _entries;
    bool _exists = false;
    bool _changed = false;
    bool _removed = false;  ///< what the folder holds is to be deleted, even if keys were set since
    bool _failing = false;
    std::uint64_t _writes = 0;  ///< changes of the keys, counted
};

}  // namespace engine
