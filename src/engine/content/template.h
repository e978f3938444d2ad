#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Object;

/// A handle to an object template among the resources; see docs/content.md for the files.
class Template {
public:
    struct Entry;

    Template() = default;
    /// Empty when there is no such resource.
    static Template find(std::string_view path);
    /// The same, but a missing resource is logged as an error.
    static Template load(std::string_view path);

    explicit operator bool() const { return _entry != nullptr; }
    bool operator==(const Template&) const = default;

    /// Empty for an empty handle.
    const std::string& path() const;
    /// The name that its copies get: the last piece of the path, unless the file gives one.
    const std::string& name() const;

    /// The tree that copies are made from. It is in no scene and its components get no calls, but its
    /// fields can be read, and a change to them reaches every later copy.
    /// Built on first use; throws when the handle is empty or the file is faulty.
    Object& prototype() const;
    /// Builds the prototype ahead of need without a long frame: its files are composed on the worker, and
    /// its objects made and their fields read here, in steps that stop at `until`; while the worker is
    /// still on the files it answers false at once. True once prototype() is there; until then
    /// prototype() finishes the work at once. Throws as prototype() does, and then
    /// leaves nothing half built.
    bool prepare(std::chrono::steady_clock::time_point until) const;
    /// Sets the worker on the files now, for a prepare() to come.
    void prepare_ahead() const;
    /// Whether the prototype is there, without building it.
    bool built() const;
    /// Hands the prototype over, building it first if need be, to become part of the scene: it is then a
    /// dormant tree among the world's roots, and the template builds a new one when it is next asked,
    /// its files composed ahead.
    Object& take_prototype() const;

    /// A component of the prototype's root, or null. Needs engine/scene/object.h.
    template <class T, class O = Object>
    T* get() const {
        return _entry ? static_cast<O&>(prototype()).template get<T>() : nullptr;
    }

private:
    friend class Resources;

    /// Sets the worker on the files, not before `not_before`, unless they are built or on their way.
    void compose(std::chrono::steady_clock::time_point not_before) const;
    void stop_building() const;
    /// Drops the files that take_prototype() had composed again, unless they have been asked for since.
    void drop_composed_for_reload() const;

    std::shared_ptr<Entry> _entry;
};

}  // namespace engine
