#include "engine/physics/ShownColliders.h"

#include "engine/physics/RigidBody.h"

static_assert(sizeof(ShownColliders::Entry) == 16);

void ShownColliders::Add(const Collider& collider) {
    entries.push_back({.Object = &collider.Object(),
                       .Serial = collider.serial,
                       .IsTrigger = collider.IsTrigger(),
                       .IsTerrain = collider.IsTerrain(),
                       .MayIgnore = !collider.ignored.empty(),
                       .UnheardHooks = collider.Object().unheardContactHooks});
    bodies.push_back(nullptr);
    listeners.push_back(OnlyTriggerListener(collider));
}

void ShownColliders::Remove(const Collider& collider) {
    entries[collider.index] = entries.back();
    entries.pop_back();
    bodies[collider.index] = bodies.back();
    bodies.pop_back();
    listeners[collider.index] = listeners.back();
    listeners.pop_back();
}

ShownColliders::Entry* ShownColliders::EntryOf(const Collider& collider) {
    return collider.serial != 0 && Holds(collider.index, collider.serial) ? &entries[collider.index] : nullptr;
}

void ShownColliders::Renumber(const Collider& collider) {
    Entry& entry = entries[collider.index];
    entry.Serial = collider.serial;
    entry.IsTrigger = collider.IsTrigger();
    listeners[collider.index] = OnlyTriggerListener(collider);
}

void ShownColliders::NoteIgnoring(const Collider& collider) {
    if (Entry* entry = EntryOf(collider)) entry->MayIgnore = !collider.ignored.empty();
}

void ShownColliders::NoteHooks(const Collider& collider) {
    Entry* const entry = EntryOf(collider);
    if (!entry) return;
    entry->UnheardHooks = collider.Object().unheardContactHooks;
    listeners[collider.index] = OnlyTriggerListener(collider);
}

// A trigger's contacts are all triggers' contacts, so only its object's trigger hooks count: the stays first, which are
// told the most.
ShownColliders::Listener ShownColliders::OnlyTriggerListener(const Collider& collider) {
    if (!collider.IsTrigger()) return {};
    const std::span<Component* const> components = collider.Object().Components();
    Listener listener;
    for (const uint8_t hook : {Component::TriggerStayHook, Component::TriggerEnterHook, Component::TriggerExitHook}) {
        int answering = 0, last = 0;
        for (size_t i = 0; i < components.size(); ++i) {
            if (components[i]->unheardHooks & hook) continue;
            ++answering;
            last = static_cast<int>(i);
        }
        if (answering != 1) continue;
        if (!listener.Only) listener = {components[last], 0, last};
        if (listener.Only == components[last]) listener.Hooks |= hook;
    }
    return listener;
}

void ShownColliders::ForgetBody(const Collider& collider) {
    if (Entry* entry = EntryOf(collider)) entry->BodyIsKnown = false;
}

// Below an inactive object every collider is hidden, and looks for its body when it is shown again.
void ShownColliders::NoteBodyChanged(const RigidBody& body) {
    if (body.Object().IsActive()) ForgetBodiesBelow(body.Object(), body);
}

// A collider belongs to the nearest body at or above it, so another body below shields what lies under it.
void ShownColliders::ForgetBodiesBelow(const SceneObject& object, const RigidBody& body) {
    const bool mayBeShielded = &object != &body.Object();
    bool isShielded = false;
    for (Component* component : object.Components()) {
        if (auto* const collider = dynamic_cast<Collider*>(component)) {
            collider->ForgetBody();
            ForgetBody(*collider);
        } else if (mayBeShielded && !isShielded) {
            isShielded = dynamic_cast<RigidBody*>(component) != nullptr;
        }
    }
    if (isShielded) return;
    for (const SceneObject* child : object.ChildPointers())
        ForgetBodiesBelow(*child, body);
}

// A collider's body stays the same, and so does whether it is shown, until a body is added, shown, hidden or destroyed
// at or above the collider, or the collider's object moves: each of these marks the entries that it may concern.
const RigidBody* ShownColliders::BodyOf(Collider& collider, int place) {
    Entry& entry = entries[place];
    if (!entry.BodyIsKnown) {
        bodies[place] = collider.ShownBody();
        entry.BodyIsKnown = true;
    }
    return bodies[place];
}
