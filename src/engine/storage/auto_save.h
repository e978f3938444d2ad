#pragma once

#include <string>
#include <unordered_set>

#include "engine/scene/component.h"

namespace engine {

/// Its object is stored by the AutoSaveManager, wherever in the scene it is.
class AutoSave final : public Component {
public:
    static void describe(Type<AutoSave>& type);

    AutoSave() { _all.insert(this); }
    AutoSave(const AutoSave&) = delete;
    AutoSave& operator=(const AutoSave&) = delete;
    ~AutoSave() override { _all.erase(this); }

    /// Every one that exists, in the scene or not, destroyed or not, until it is freed: a save looks for
    /// them below these alone, where it would otherwise walk every object of the scene.
    static const std::unordered_set<const AutoSave*>& all() { return _all; }

    bool children = true;  ///< also store the marked objects that were put below it at run time

private:
    static inline std::unordered_set<const AutoSave*> _all;
};

/// Marks a template whose copies are stored with any saved object that they have been put below.
/// Copies of unmarked templates, such as effects, are left out.
class SaveMarker final : public Component {};

/// Stores and restores every object of the scene that carries an AutoSave, active or not. Objects that
/// outlive the scene take no part.
class AutoSaveManager final : public Component {
public:
    static void describe(Type<AutoSaveManager>& type);

    std::string file;  ///< name of the save file, with its extension

    void save() const;
    /// Objects of the scene file take their stored state; the others are made anew where they were.
    void load() const;
    /// The templates of the objects that such a file holds, without making them: one for each object that a
    /// load makes anew, in its order.
    static std::vector<std::string> stored_templates(std::string_view file_name);
};

}  // namespace engine
