/*
 * Writes the new bytes aside first, so a failed write leaves both the file and its backup
 * untouched.
 */
#include "engine/storage/folder.h"

namespace engine {

void Folder::replace(const std::string& name, std::string_view bytes, const std::string& backup) {
    const std::string temporary = name + ".tmp";
    write(temporary, bytes);
    if (!backup.empty() && exists(name)) duplicate(name, backup);
    rename(temporary, name);
}

}  // namespace engine
