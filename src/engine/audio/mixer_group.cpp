/*
 * Builds a mixer group from its YAML document through the fields that describe registers.
 */
#include "engine/audio/mixer_group.h"

#include "engine/content/resources.h"
#include "engine/content/type.h"
#include "engine/scene/application.h"

namespace engine {

void MixerGroup::describe(Type<MixerGroup>& type) { type.field("volume", &MixerGroup::volume); }

std::shared_ptr<const MixerGroup> MixerGroup::load(const std::string& path) {
    const Value* fields = resources().document(path + ".mixer.yaml");
    // A document that is not found gives null, not a default group.
    return fields ? std::make_shared<MixerGroup>(from_value<MixerGroup>(*fields)) : nullptr;
}

}  // namespace engine
