/*
 * Throws the std::logic_error for a dereference of an empty Shared.
 */
#include "base/data/Shared.h"

#include <stdexcept>

void ThrowEmptyShared() {
    throw std::logic_error("used an empty Shared record");
}
