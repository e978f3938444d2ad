/*
 * Passes each call on to the present scene's loading overlay or message box, and drops it when the
 * scene has none.
 */
#include "record/services/overlays.h"

#include "ui/common/pop_message.h"
#include "ui/common/ui_screenLoading.h"

namespace murko::overlays {

void showLoading() {
    if (const auto overlay = ui_screenLoading::instance()) overlay->show();
}

void hideLoading() {
    if (const auto overlay = ui_screenLoading::instance()) overlay->hide();
}

void showMessage(const std::string& message) {
    if (const auto box = pop_message::instance()) box->open(message);
}

}  // namespace murko::overlays
