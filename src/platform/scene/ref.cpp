/*
 * Hands out and takes back the slots behind references, reusing freed ones through a linked list.
 */
#include "platform/scene/ref.h"

#include <stdexcept>
#include <string_view>

namespace vf {

Entity::Entity() {
    // Zero ends the free list, so a new slot is needed.
    if (slots[0].nextFree == 0) {
        slots[0].nextFree = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    const uint32_t slot = slots[0].nextFree;
    slots[0].nextFree = slots[slot].nextFree;
    slots[slot].entity = this;
    id = {slot, slots[slot].generation};
}

void Entity::Retire() {
    // The destructor retires again after `Destroy`; without this the slot would be freed twice.
    if (!Resolve(id)) return;
    // The raised generation makes old ids stop matching, even once the slot is reused.
    slots[id.slot] = {nullptr, id.generation + 1, slots[0].nextFree};
    slots[0].nextFree = id.slot;
}

void Entity::FailOnNull(const char* function) {
    // The compiler's name for the function ends in "[T = vf::Label]".
    std::string_view type = function;
    type = type.substr(type.find_last_of(": ") + 1);
    throw std::logic_error("used a missing or destroyed " + std::string(type.substr(0, type.find(']'))));
}

}  // namespace vf
