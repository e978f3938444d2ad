#include "engine/base/strings.h"
#include "engine/content/type.h"
#include "engine/services/host.h"
#include "engine/storage/storage.h"
#include "record/strings/localStr.h"

namespace murko {

/// Tells the player of a damaged or unwritable save file. It uses the system's alert, which cannot take the
/// place of a question in the message box.
class storageNotice : public engine::Component {
    void on_frame() override {
        for (const engine::StorageNotice& notice : engine::storage().take_notices()) {
            const std::string text = localStr::getStr("storage_" + engine::enum_name(notice.kind));
            engine::service<engine::Host>().alert(localStr::getStr("storage_title"),
                                                  engine::format(text, notice.file));
        }
    }
};
ENGINE_COMPONENT(storageNotice);

}  // namespace murko
