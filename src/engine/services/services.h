#pragma once

#include "engine/scene/application.h"

namespace engine {

// The platform's services. A request never answers within the call: the answer comes at the beginning of
// a later frame. Each interface, as it stands, is a service that is not available; a platform overrides it
// and hands it over with Application::provide.

template <class Service>
Service& service() {
    Service* provided = app().find<Service>();
    return provided ? *provided : app().provide(std::make_shared<Service>());
}

/// What has to run before the store, the offerwall and the game services answer.
class ServiceRuntime {
public:
    virtual ~ServiceRuntime() = default;

    /// Initialises the store, connects the offerwall and signs a returning player in. Later calls do nothing.
    virtual void start() {}
};

}  // namespace engine
