#pragma once

#include <string>

#include "engine/engine.h"

namespace murko {

/// Shows the first placement once per start of the application, and then the second if it is ready.
class offerwall_manager : public engine::Component {
public:
    static offerwall_manager* instance();

private:
    void on_create() override;
    void connected();
    void contentReady(const std::string& placement);
    void contentDismissed(const std::string& placement);

    bool _firstShown = false;
};

}  // namespace murko
