/*
 * Tells a first installation from an update by the stored version; awakePatch must run before
 * patch, which overwrites that version.
 */
#include "record/startup/versionPatch.h"

#include "engine/storage/storage.h"
#include "ui/common/ui_manager.h"

namespace murko {

void versionPatch::awakePatch() {
    const engine::SaveFile& prefs = engine::prefs();
    // With no dot the whole string is parsed, so "-1" stays firstInstall, while "2.10.3" gives 2.
    const std::string version = prefs.has("prev_version") ? prefs.get("prev_version", "") : "-1";
    // Whatever left something unreadable there was an earlier install.
    *prevVersion = engine::parse_int(version.substr(0, version.find('.'))).value_or(0);
    engine::log(engine::format("# 이전 앱 버전 : {0}", *prevVersion));
}

void versionPatch::patch() {
    if (*prevVersion == firstInstall) {
        engine::log("# 패치 - 첫 설치");
        ui_manager::open("changeHero");
    }
    engine::prefs().set("prev_version", engine::app().version());
}

}  // namespace murko
