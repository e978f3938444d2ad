#include <deque>

#include "engine/content/type.h"
#include "engine/storage/storage.h"
#include "record/strings/localStr.h"
#include "ui/common/pop_message.h"

namespace murko {

/// Tells the player of a damaged or unwritable save file. A notice waits until the message box is free, so
/// that it never takes the place of a question.
class storageNotice : public Component {
    void on_frame() override {
        for (engine::StorageNotice& notice : engine::storage().take_notices())
            _waiting.push_back(std::move(notice));
        const Ref<pop_message> box = pop_message::instance();
        if (_waiting.empty() || !box || box->pop->active_self() || pop_message::OnButton.has_listeners())
            return;

        const std::string text = localStr::getStr("storage_" + engine::enum_name(_waiting.front().kind));
        box->open(engine::format(text, _waiting.front().file));
        _waiting.pop_front();
    }

    std::deque<engine::StorageNotice> _waiting;
};
ENGINE_COMPONENT(storageNotice);

}  // namespace murko
