#include "engine/physics/ContactBook.h"

#include "base/Log.h"

#include <algorithm>

namespace {

// Two normals that agree less than this belong to different faces.
constexpr float SameFaceCosine = 0.7f;

constexpr void (Component::* TriggerHooks[])(Collider&) = {&Component::OnTriggerEnter, &Component::OnTriggerStay,
                                                           &Component::OnTriggerExit};
constexpr void (Component::* CollisionHooks[])(const Collision&) = {
    &Component::OnCollisionEnter, &Component::OnCollisionStay, &Component::OnCollisionExit};

} // namespace

uint64_t ContactBook::KeyOf(const Collider& first, const Collider& second) {
    return uint64_t{first.serial} << 32 | second.serial;
}

void ContactBook::Add(Collider& first, Collider& second, std::optional<Manifold> manifold) {
    if (first.serial < second.serial) {
        found.push_back({KeyOf(first, second), first, second, manifold});
        return;
    }
    if (manifold) manifold->Normal = -manifold->Normal;
    found.push_back({KeyOf(second, first), second, first, manifold});
}

void ContactBook::Dispatch() {
    std::ranges::sort(found, [](const Contact& a, const Contact& b) {
        return a.Key != b.Key ? a.Key < b.Key : a.Solid && b.Solid && a.Solid->Approach > b.Solid->Approach;
    });
    found.erase(std::ranges::unique(found, {}, &Contact::Key).begin(), found.end());
    CarryOver();

    for (Contact& contact : ended)
        Close(contact);
    ended.clear();
    for (Contact& contact : current)
        Continue(contact);
}

void ContactBook::CarryOver() {
    auto next = found.begin();
    for (Contact& old : current) {
        if (!old.IsOpen) continue;
        while (next != found.end() && next->Key < old.Key)
            ++next;
        if (next == found.end() || next->Key != old.Key) {
            ended.push_back(std::move(old));
            continue;
        }
        next->IsOpen = true;
        next->MetNewFace = MeetsNewFace(old, *next);
    }
    current.swap(found);
    found.clear();
}

// All the walls of a map are one collider, so a shot that bounces in a corner never leaves it between two bounces.
bool ContactBook::MeetsNewFace(const Contact& before, const Contact& now) {
    return now.Solid && now.Solid->Approach > 0 && (now.First->IsTerrain() || now.Second->IsTerrain()) &&
           Dot(before.Solid->Normal, now.Solid->Normal) < SameFaceCosine;
}

// An earlier handler of this step may have hidden either collider, or hidden it and shown it somewhere else.
bool ContactBook::IsStillValid(const Contact& contact) {
    return contact.First && contact.Second && KeyOf(*contact.First, *contact.Second) == contact.Key;
}

void ContactBook::Continue(Contact& contact) {
    if (IsStillValid(contact) && (!contact.IsOpen || contact.MetNewFace)) {
        contact.IsOpen = true;
        for (bool tellFirst : {true, false})
            Tell(contact, tellFirst, Phase::Enter);
    }
    for (bool tellFirst : {true, false})
        if (IsStillValid(contact)) Tell(contact, tellFirst, Phase::Stay);
}

void ContactBook::Close(Contact& contact) {
    if (!std::exchange(contact.IsOpen, false)) return;
    for (bool tellFirst : {true, false})
        Tell(contact, tellFirst, Phase::Exit);
}

void ContactBook::EndAllOf(const Collider& collider) {
    for (std::vector<Contact>* contacts : {&ended, &current}) {
        for (Contact& contact : *contacts) {
            if (!contact.IsOpen || (&*contact.First != &collider && &*contact.Second != &collider)) continue;
            contact.IsOpen = false;
            const bool firstSurvives = &*contact.Second == &collider;
            if ((firstSurvives ? contact.First : contact.Second)->Object().IsActive())
                Tell(contact, firstSurvives, Phase::Exit);
        }
    }
}

void ContactBook::Tell(const Contact& contact, bool tellFirst, Phase phase) {
    Collider& own = tellFirst ? *contact.First : *contact.Second;
    Collider& other = tellFirst ? *contact.Second : *contact.First;
    const std::vector<Component*>& components = own.Object().Components();
    for (size_t i = 0; own.IsAlive() && i < components.size(); ++i) {
        const Ref<Component> listener = components[i];
        try {
            if (const std::optional<Manifold>& solid = contact.Solid)
                (*listener.*CollisionHooks[static_cast<int>(phase)])(
                    {own, other, solid->Point, tellFirst ? -solid->Normal : solid->Normal});
            else
                (*listener.*TriggerHooks[static_cast<int>(phase)])(other);
        } catch (...) {
            Log::CaughtException("a contact of " + listener->Describe());
        }
    }
}

int ContactBook::Touching(const Collider& collider, std::span<Ref<Collider>> results) const {
    size_t count = 0;
    for (const Contact& contact : current) {
        if (count == results.size() || !IsStillValid(contact)) continue;
        if (contact.First.Get() == &collider) results[count++] = contact.Second;
        if (contact.Second.Get() == &collider) results[count++] = contact.First;
    }
    return static_cast<int>(count);
}
