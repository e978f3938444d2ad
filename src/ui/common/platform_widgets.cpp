/*
 * Opens web addresses through the host service and removes objects that belong to the iOS edition
 * when they start.
 */
#include "ui/common/platform_widgets.h"

#include "engine/content/type.h"
#include "engine/services/host.h"

namespace murko {

void urlLink::describe(Type<urlLink>& type) {
    type.field("url", &urlLink::url);
    // Registered as an operation so that content can bind it by name, which means that renaming it
    // here breaks such bindings.
    type.operation("link", &urlLink::link);
}
ENGINE_COMPONENT(urlLink);

void urlLink::link() { engine::service<engine::Host>().open_url(url); }

void urlLink_platform::describe(Type<urlLink_platform>& type) {
    type.field("url_android", &urlLink_platform::url_android);
    type.field("url_ios", &urlLink_platform::url_ios);
    type.operation("link", &urlLink_platform::link);
}
ENGINE_COMPONENT(urlLink_platform);

void urlLink_platform::link() { engine::service<engine::Host>().open_url(url_android); }

void androidOnly::describe(Type<androidOnly>& type) { type.field("bl_destroy", &androidOnly::bl_destroy); }
ENGINE_COMPONENT(androidOnly);

void iosOnly::describe(Type<iosOnly>& type) { type.field("bl_destroy", &iosOnly::bl_destroy); }
ENGINE_COMPONENT(iosOnly);

void iosOnly::on_start() {
    if (bl_destroy) {
        // Destroying is final, while an object that is merely hidden can still be activated later
        // by other code.
        object().destroy();
    } else {
        object().set_active(false);
    }
}

}  // namespace murko
