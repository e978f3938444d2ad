#pragma once

#include <string>

#include "record/common.h"

namespace murko {

/// Shows the first placement once per start of the application, and then the second if it is ready.
class offerwall_manager : public Component, public single<offerwall_manager> {
    void on_create() override;
    void connected();
    void contentReady(const std::string& placement);
    void contentDismissed(const std::string& placement);

    bool _firstShown = false;
};

}  // namespace murko
