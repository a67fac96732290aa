#include "engine/physics/ShownColliders.h"

#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <utility>

static_assert(sizeof(ShownColliders::Entry) == 16);
static_assert(sizeof(ShownColliders::Hearing) == 16);

void ShownColliders::Add(const Collider& collider) {
    entries.push_back({.Object = &collider.Object(),
                       .Serial = collider.serial,
                       .IsTrigger = collider.IsTrigger(),
                       .IsTerrain = collider.IsTerrain(),
                       .MayIgnore = !collider.ignored.empty(),
                       .IsCircle = dynamic_cast<const CircleCollider*>(&collider) != nullptr});
    bodies.push_back(nullptr);
    hearings.emplace_back();
    Hear(collider);
}

void ShownColliders::Remove(const Collider& collider) {
    MarkChanged(collider.index);
    MarkChanged(Count() - 1);
    entries[collider.index] = entries.back();
    entries.pop_back();
    bodies[collider.index] = bodies.back();
    bodies.pop_back();
    hearings[collider.index] = hearings.back();
    hearings.pop_back();
}

ShownColliders::Entry* ShownColliders::EntryOf(const Collider& collider) {
    return collider.serial != 0 && Holds(collider.index, collider.serial) ? &entries[collider.index] : nullptr;
}

void ShownColliders::Renumber(const Collider& collider) {
    Entry& entry = entries[collider.index];
    entry.Serial = collider.serial;
    entry.IsTrigger = collider.IsTrigger();
    Hear(collider);
}

void ShownColliders::NoteIgnoring(const Collider& collider) {
    if (Entry* entry = EntryOf(collider)) entry->MayIgnore = !collider.ignored.empty();
}

void ShownColliders::NoteHooks(const Collider& collider) {
    if (EntryOf(collider)) Hear(collider);
}

// Brings the hearing of a collider shown at its place up to date, and its entry's copy of what nobody hears.
void ShownColliders::Hear(const Collider& collider) {
    const Hearing hearing = HearingOf(collider);
    hearings[collider.index] = hearing;
    entries[collider.index].UnheardHooks = hearing.UnheardHooks;
    MarkChanged(collider.index);
}

void ShownColliders::MarkChanged(int place) {
    const auto word = static_cast<std::size_t>(place) / 64;
    if (word >= changed.size()) changed.resize(word + 1);
    changed[word] |= uint64_t{1} << place % 64;
    hasChanges = true;
}

void ShownColliders::ForgetChanges() {
    if (std::exchange(hasChanges, false)) std::ranges::fill(changed, 0);
}

ShownColliders::Hearing ShownColliders::HearingOf(const Collider& collider) {
    Hearing hearing{.Serial = collider.serial, .UnheardHooks = collider.Object().unheardContactHooks};
    FindOnlyTriggerListener(collider, hearing);
    return hearing;
}

// A trigger's contacts are all triggers' contacts, so only its object's trigger hooks count: the stays first, which are
// told the most. A listener too far down the object's list to name is none: all its components are gone through.
void ShownColliders::FindOnlyTriggerListener(const Collider& collider, Hearing& hearing) {
    if (!collider.IsTrigger()) return;
    const std::span<Component* const> components = collider.Object().Components();
    for (const uint8_t hook : {Component::TriggerStayHook, Component::TriggerEnterHook, Component::TriggerExitHook}) {
        int answering = 0;
        size_t last = 0;
        for (size_t i = 0; i < components.size(); ++i) {
            if (components[i]->unheardHooks & hook) continue;
            ++answering;
            last = i;
        }
        if (answering != 1 || last > UINT16_MAX) continue;
        if (!hearing.Only) {
            hearing.Only = components[last];
            hearing.OnlyIndex = static_cast<uint16_t>(last);
        }
        if (hearing.Only == components[last]) hearing.OnlyHooks |= hook;
    }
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
const RigidBody* ShownColliders::LearnBody(Collider& collider, int place) {
    bodies[place] = collider.ShownBody();
    entries[place].BodyIsKnown = true;
    return bodies[place];
}
