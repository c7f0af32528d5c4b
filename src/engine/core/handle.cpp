/*
 * Gives each Tracked object a slot and reuses the slots of dead ones. Raising the generation at
 * destruction keeps old handles from matching the slot's next object.
 */
#include "engine/core/handle.h"

#include <stdexcept>

namespace {
constinit std::vector<std::uint32_t> freeSlots;
}

Tracked::Tracked() {
    if (freeSlots.empty()) {
        slot = static_cast<std::uint32_t>(generations.size());
        generations.push_back(0);
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
    }
}

Tracked::~Tracked() {
    ++generations[slot];
    freeSlots.push_back(slot);
}

void Tracked::ThrowEmptyHandle() { throw std::logic_error("used a handle that is empty or whose target is destroyed"); }
