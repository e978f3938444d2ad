/*
 * Hands saving and restoring to the save file that the component names, under one key shared by
 * all three, so that a load and the listing of templates look where a save wrote.
 */
#include "engine/storage/auto_save.h"

#include "engine/content/type.h"
#include "engine/storage/storage.h"

namespace engine {

static constexpr std::string_view scene_key = "autoSave";

void AutoSave::describe(Type<AutoSave>& type) { type.field("children", &AutoSave::children); }
ENGINE_COMPONENT(AutoSave);

ENGINE_COMPONENT(SaveMarker);

void AutoSaveManager::describe(Type<AutoSaveManager>& type) { type.field("file", &AutoSaveManager::file); }
ENGINE_COMPONENT(AutoSaveManager);

void AutoSaveManager::save() const { save_file(file).set_scene_objects(scene_key); }

void AutoSaveManager::load() const { save_file(file).restore_objects(scene_key); }

std::vector<std::string> AutoSaveManager::stored_templates(std::string_view file_name) {
    std::vector<std::string> paths;
    const Value* records = save_file(file_name).find(scene_key);
    if (!records || !records->is_list()) return paths;
    for (const Value& record : records->as_list()) {
        // Only the records of objects made anew have this key; those of objects that came with a
        // template or the scene start with "at" and are skipped.
        const Value* path = record.find("template");
        if (path && path->is_text()) paths.push_back(path->as_text());
    }
    return paths;
}

}  // namespace engine
