#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class Value;

namespace detail {
struct AssetEntry {
    std::string path;
    std::shared_ptr<const void> data;
    std::shared_ptr<const Value> inline_source;
};
using AssetLoader = std::shared_ptr<const void> (*)(const std::string& path);
std::shared_ptr<const AssetEntry> find_asset(const std::type_info& type, std::string_view path,
                                             AssetLoader load);
using AssetParser = std::shared_ptr<const void> (*)(const Value& source);
std::shared_ptr<const AssetEntry> inline_asset(const std::type_info& type, const Value& source,
                                               AssetParser parse);
void log_missing_resource(std::string_view path);
[[noreturn]] void throw_empty_asset();
const std::string& empty_text();
}  // namespace detail

/// A shared, read-only resource, loaded once per application. T may be only declared where the handle is.
///
/// T supplies `static std::shared_ptr<const T> load(const std::string& path)`, null when there is no such
/// resource. If it also has `static std::shared_ptr<const T> parse(const Value&)`, content may write the
/// asset in place of its path.
template <class T>
class Asset {
public:
    Asset() = default;
    /// For an asset made by code.
    explicit Asset(std::shared_ptr<const T> data) : _entry(new detail::AssetEntry{{}, std::move(data)}) {}

    /// For one written in place. All that are written alike are one: many templates nest the same model.
    static Asset written_as(const Value& source) {
        Asset asset;
        asset._entry = detail::inline_asset(
            typeid(T), source,
            [](const Value& text) -> std::shared_ptr<const void> { return T::parse(text); });
        return asset;
    }
    /// Empty when there is no such resource.
    static Asset find(std::string_view path) {
        Asset asset;
        asset._entry = detail::find_asset(
            typeid(T), path,
            [](const std::string& file) -> std::shared_ptr<const void> { return T::load(file); });
        return asset;
    }
    /// The same, but a missing resource is logged as an error.
    static Asset load(std::string_view path) {
        Asset asset = find(path);
        if (!asset) detail::log_missing_resource(path);
        return asset;
    }

    explicit operator bool() const { return _entry != nullptr; }
    bool operator==(const Asset&) const = default;

    const T* get() const { return _entry ? static_cast<const T*>(_entry->data.get()) : nullptr; }
    const T* operator->() const {
        if (!_entry) detail::throw_empty_asset();
        return get();
    }
    const T& operator*() const { return *operator->(); }

    const std::string& path() const { return _entry ? _entry->path : detail::empty_text(); }
    /// The last piece of the path.
    std::string name() const { return path().substr(path().rfind('/') + 1); }
    const Value* inline_source() const { return _entry ? _entry->inline_source.get() : nullptr; }

private:
    std::shared_ptr<const detail::AssetEntry> _entry;
};

}  // namespace engine
