#include "engine/scene/ref.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Slot 0 stays empty for empty Refs. The table outlives applications, so that a static Ref left
// over from one can never reach an entity of the next.
detail::Slot empty_slot{};

struct SlotTable {
    std::vector<detail::Slot> slots{empty_slot};
    std::vector<std::uint32_t> free;
};

SlotTable& table() {
    static auto* const instance = new SlotTable;
    return *instance;
}

}  // namespace

detail::Slot* detail::slots = &empty_slot;

void detail::throw_empty_ref() {
    throw std::logic_error("use of a reference that is empty or whose target is gone");
}

Entity::Entity() {
    SlotTable& all = table();
    if (all.free.empty()) {
        all.free.push_back(static_cast<std::uint32_t>(all.slots.size()));
        all.slots.push_back({});
        detail::slots = all.slots.data();
    }
    _slot = all.free.back();
    all.free.pop_back();
    all.slots[_slot].entity = this;
}

Entity::~Entity() {
    detail::slots[_slot] = {nullptr, detail::slots[_slot].generation + 1};
    table().free.push_back(_slot);
}

}  // namespace engine
