/*
 * Finds a key by walking the list, where the first match wins, and lets that entry's own function
 * store the value.
 */
#include "game/player/modes/ReplyFields.h"

bool ReplyFields::Apply(std::string_view key, const Value& value) const {
    for (const ReplyField& entry : fields) {
        if (entry.key != key) continue;
        entry.store(entry.field, value);
        return true;
    }
    return false;
}

void ReplyFields::ApplyAll(const Value& object) const {
    for (const auto& [key, value] : object.Members())
        Apply(key, value);
}
