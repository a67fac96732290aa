#include "engine/physics/ShownColliders.h"

void ShownColliders::Add(const Collider& collider) {
    entries.push_back({.Object = &collider.Object(),
                       .Serial = collider.serial,
                       .IsTrigger = collider.IsTrigger,
                       .IsTerrain = collider.IsTerrain(),
                       .MayIgnore = !collider.ignored.empty()});
    bodies.push_back(nullptr);
}

void ShownColliders::Remove(const Collider& collider) {
    entries[collider.index] = entries.back();
    entries.pop_back();
    bodies[collider.index] = bodies.back();
    bodies.pop_back();
}

ShownColliders::Entry* ShownColliders::EntryOf(const Collider& collider) {
    return collider.serial != 0 && Holds(collider.index, collider.serial) ? &entries[collider.index] : nullptr;
}

void ShownColliders::Renumber(const Collider& collider) {
    Entry& entry = entries[collider.index];
    entry.Serial = collider.serial;
    entry.IsTrigger = collider.IsTrigger;
}

void ShownColliders::NoteIgnoring(const Collider& collider) {
    if (Entry* entry = EntryOf(collider)) entry->MayIgnore = !collider.ignored.empty();
}

void ShownColliders::ForgetBody(const Collider& collider) {
    if (EntryOf(collider)) bodies[collider.index] = nullptr;
}

// A body that was shown when it was asked stays the collider's until one is shown or hidden, or the collider's object
// moves: it is not destroyed before it is hidden. A collider without one asks again each time, as a body that is not
// shown may be given to it meanwhile.
const RigidBody* ShownColliders::BodyOf(Collider& collider, int place) {
    const RigidBody*& body = bodies[place];
    if (!body || bodiesChanged) body = collider.ShownBody();
    return body;
}
