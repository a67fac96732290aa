/*
 * Empties a dying target's slot, which the last Ref deletes if any remain.
 */
#include "engine/scene/Ref.h"

#include <stdexcept>

Tracked::~Tracked() {
    slot->Target = nullptr;
    slot->IsDestroyed = true;
    if (slot->Holders == 0) delete slot;
}

void RefBase::ThrowEmpty() {
    throw std::logic_error("used an empty Ref");
}
