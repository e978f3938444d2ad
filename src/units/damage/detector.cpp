/*
 * Keeps a list of the objects that have entered its trigger and not yet left, and shows or hides
 * its marking sprite.
 */
#include "units/damage/detector.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/draw/sprite_renderer.h"

namespace murko {

ENGINE_COMPONENT(detector);

void detector::on_create() { sr = object().get_below<engine::SpriteRenderer>(); }

void detector::on_trigger_exit(Object& other) {
    // Removes one entry only, so an object that entered twice stays listed until its second exit.
    const auto entry = std::ranges::find(_ar_obj, Ref<Object>(other));
    if (entry != _ar_obj.end()) _ar_obj.erase(entry);
}

std::vector<Ref<Object>> detector::ar_obj() const {
    std::vector<Ref<Object>> inside = _ar_obj;
    std::erase(inside, nullptr);
    return inside;
}

bool detector::visible() const { return sr && sr->enabled(); }

void detector::setVisible(bool shown) {
    if (sr) sr->set_enabled(shown);
}

}  // namespace murko
