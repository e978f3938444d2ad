#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

/// Its object is stored by the AutoSaveManager, wherever in the scene it is.
class AutoSave final : public Component {
public:
    static void describe(Type<AutoSave>& type);

    bool children = true;  ///< also store the marked objects that were put below it at run time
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
    /// The templates of the objects that such a file holds, without making them.
    static std::vector<std::string> stored_templates(std::string_view file_name);
};

}  // namespace engine
