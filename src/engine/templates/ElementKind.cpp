/*
 * Looks up element kinds by tag in one map, which the ELEMENT lines fill during static
 * initialisation.
 */
#include "engine/templates/ElementKind.h"

#include <map>

namespace {

std::map<std::string_view, ElementKind>& Kinds() {
    // Made on first use, because an ELEMENT line in another source file may run before this file's
    // own statics exist.
    static std::map<std::string_view, ElementKind> kinds;
    return kinds;
}

} // namespace

ELEMENT(object)
ELEMENT(scene)

bool ElementKind::Register(std::string_view tag, ElementKind kind) {
    return Kinds().emplace(tag, std::move(kind)).second;
}

const ElementKind* ElementKind::Find(std::string_view tag) {
    const auto found = Kinds().find(tag);
    return found == Kinds().end() ? nullptr : &found->second;
}
