// Any bytes as a save file on the disk and as the cloud's copy, down to the objects restored from them.
#include "engine/scene/object.h"
#include "engine/storage/json.h"
#include "engine/storage/memory_folder.h"
#include "engine/storage/storage.h"
#include "fuzz.h"

using namespace engine;

namespace {

void restore_everything(const Value& contents, SaveFile& file) {
    // Hidden, so that nothing wakes up and looks for the rest of the game.
    Object& holder = Object::create("holder");
    holder.set_active(false);
    for (const Value::Entry& entry : contents.as_map())
        file.set_objects("again", file.restore_objects(entry.key, &holder));
    for (Object* root : scene_roots()) root->destroy();
    app().frame();
}

}  // namespace

void fuzz::try_input(std::string_view bytes) {
    bare_application();
    const auto folder = std::make_shared<MemoryFolder>();
    folder->files["disk.json"] = bytes;
    Storage files;
    files.open(folder);
    SaveFile& from_disk = files.file("disk.json");
    SaveFile& from_cloud = files.file("cloud.json");

    const bool valid = SaveFile::is_valid(bytes);
    require(from_cloud.replace(bytes) == valid, "valid bytes, and no others, are taken over");
    if (!valid) return;
    const std::string written = from_cloud.bytes();
    require(written == from_disk.bytes(), "the disk and the cloud are read alike");
    require(from_cloud.replace(written) && from_cloud.bytes() == written,
            "what is written reads back the same");
    restore_everything(parse_json(written), from_disk);
}
