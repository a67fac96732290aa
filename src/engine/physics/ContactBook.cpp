#include "engine/physics/ContactBook.h"

#include "base/Log.h"
#include "engine/scene/Prefetch.h"

#include <algorithm>

namespace {

// Two normals that agree less than this belong to different faces.
constexpr float SameFaceCosine = 0.7f;

} // namespace

uint64_t ContactBook::KeyOf(uint32_t firstSerial, uint32_t secondSerial) {
    return uint64_t{firstSerial} << 32 | secondSerial;
}

uint64_t ContactBook::KeyOf(const Collider& first, const Collider& second) {
    return KeyOf(first.serial, second.serial);
}

void ContactBook::Add(Collider& first, Collider& second, std::optional<Manifold> manifold) {
    Add({first, first.index, first.serial}, {second, second.index, second.serial}, manifold);
}

void ContactBook::Add(Party first, Party second, std::optional<Manifold> manifold) {
    const bool isInOrder = first.Serial < second.Serial;
    int solid = -1;
    if (manifold) {
        solid = static_cast<int>(manifolds.size());
        manifolds.push_back(*manifold);
        if (!isInOrder) manifolds.back().Normal = -manifold->Normal;
    }
    if (isInOrder)
        found.push_back(
            {KeyOf(first.Serial, second.Serial), &first.Source, &second.Source, first.Place, second.Place, solid});
    else
        found.push_back(
            {KeyOf(second.Serial, first.Serial), &second.Source, &first.Source, second.Place, first.Place, solid});
}

std::optional<ContactBook::Manifold> ContactBook::SolidOf(const Found& now) const {
    return now.Solid < 0 ? std::nullopt : std::optional(manifolds[now.Solid]);
}

void ContactBook::Dispatch() {
    std::ranges::sort(found, [&](const Found& a, const Found& b) {
        return a.Key != b.Key
                   ? a.Key < b.Key
                   : a.Solid >= 0 && b.Solid >= 0 && manifolds[a.Solid].Approach > manifolds[b.Solid].Approach;
    });
    found.erase(std::ranges::unique(found, {}, &Found::Key).begin(), found.end());
    CarryOver();

    for (Contact& contact : ended)
        Close(contact);
    ended.clear();
    isFiled = false;
    // A handler may end contacts, but adds none to the list.
    for (size_t i = 0; i < current.size(); ++i) {
        PrefetchAhead(i);
        Continue(current[i]);
    }
}

// Asks for what telling a contact reads, in stages, each of which reads what an earlier one asked for: the colliders'
// entries sixteen contacts ahead, their objects eight ahead, the objects' lists of components four ahead, and the
// components two ahead. A contact takes longer to tell than a body to move, so they start further ahead than the
// passes over the bodies. An object that hears no stays is not looked into.
void ContactBook::PrefetchAhead(size_t index) const {
    constexpr size_t EntriesAhead = 2 * PrefetchDistance, ObjectsAhead = PrefetchDistance,
                     ListsAhead = PrefetchDistance / 2, ComponentsAhead = PrefetchDistance / 4;
    const auto eachObjectAt = [&](size_t distance, auto ask) {
        if (index + distance >= current.size()) return;
        const Contact& ahead = current[index + distance];
        const uint8_t hook = ahead.Solid ? Component::CollisionStayHook : Component::TriggerStayHook;
        for (const int place : {ahead.FirstPlace, ahead.SecondPlace})
            if (place < shown.Count() && !(shown[place].Object->unheardContactHooks & hook))
                ask(shown[place].Object->components);
    };
    if (index + EntriesAhead < current.size()) {
        const Contact& ahead = current[index + EntriesAhead];
        for (const int place : {ahead.FirstPlace, ahead.SecondPlace})
            if (place < shown.Count()) Prefetch(shown[place]);
    }
    if (index + ObjectsAhead < current.size()) {
        const Contact& ahead = current[index + ObjectsAhead];
        for (const int place : {ahead.FirstPlace, ahead.SecondPlace})
            if (place < shown.Count()) Prefetch(*shown[place].Object);
    }
    eachObjectAt(ListsAhead, [](std::span<Component* const> components) {
        if (!components.empty()) Prefetch(*components.data(), components.size() * sizeof(Component*));
    });
    eachObjectAt(ComponentsAhead, [](std::span<Component* const> components) {
        for (const Component* component : components)
            Prefetch(*component);
    });
}

// Walks the contacts before and those found in step, both in the order of their keys.
void ContactBook::CarryOver() {
    auto now = found.begin();
    const auto addNew = [&] {
        next.push_back({now->Key, now->First, now->Second, now->First, now->Second, now->FirstPlace, now->SecondPlace,
                        SolidOf(*now)});
        ++now;
    };
    for (Contact& old : current) {
        if (!old.IsOpen) continue;
        while (now != found.end() && now->Key < old.Key)
            addNew();
        if (now == found.end() || now->Key != old.Key) {
            ended.push_back(std::move(old));
            continue;
        }
        const bool metNewFace = MeetsNewFace(old, *now);
        next.push_back({now->Key, std::move(old.First), std::move(old.Second), now->First, now->Second, now->FirstPlace,
                        now->SecondPlace, SolidOf(*now), true, metNewFace});
        ++now;
    }
    while (now != found.end())
        addNew();
    current.swap(next);
    next.clear();
    found.clear();
    manifolds.clear();
    isFiled = false;
}

// All the walls of a map are one collider, so a shot that bounces in a corner never leaves it between two bounces.
bool ContactBook::MeetsNewFace(const Contact& before, const Found& now) const {
    if (now.Solid < 0) return false;
    const Manifold& manifold = manifolds[now.Solid];
    return manifold.Approach > 0 && (now.First->IsTerrain() || now.Second->IsTerrain()) &&
           Dot(before.Solid->Normal, manifold.Normal) < SameFaceCosine;
}

// An earlier handler of this step may have hidden either collider, or hidden it and shown it somewhere else.
bool ContactBook::IsStillValid(const Contact& contact) {
    return contact.First && contact.Second && KeyOf(*contact.First, *contact.Second) == contact.Key;
}

// Its colliders were shown when it was found in this step, and handlers free no memory. Their entries tell, unless a
// collider has moved in the list since.
bool ContactBook::IsStillShown(const Contact& contact) const {
    return shown.IsShownAs(*contact.FirstAddress, contact.FirstPlace, static_cast<uint32_t>(contact.Key >> 32)) &&
           shown.IsShownAs(*contact.SecondAddress, contact.SecondPlace, static_cast<uint32_t>(contact.Key));
}

void ContactBook::Continue(Contact& contact) const {
    if (IsStillShown(contact) && (!contact.IsOpen || contact.MetNewFace)) {
        contact.IsOpen = true;
        for (bool tellFirst : {true, false})
            Tell(contact, tellFirst, Phase::Enter);
    }
    for (bool tellFirst : {true, false})
        if (IsStillShown(contact)) Tell(contact, tellFirst, Phase::Stay);
}

void ContactBook::Close(Contact& contact) const {
    if (!std::exchange(contact.IsOpen, false)) return;
    for (bool tellFirst : {true, false})
        Tell(contact, tellFirst, Phase::Exit);
}

void ContactBook::FileByCollider() {
    byCollider.clear();
    for (uint64_t list : {uint64_t{0}, InCurrent}) {
        const std::vector<Contact>& contacts = list ? current : ended;
        for (size_t i = 0; i < contacts.size(); ++i)
            for (const Collider* collider : {contacts[i].FirstAddress, contacts[i].SecondAddress})
                byCollider.push_back({collider, list | i});
    }
    std::ranges::sort(byCollider, [](const Filed& a, const Filed& b) {
        return a.Owner != b.Owner ? std::less<>{}(a.Owner, b.Owner) : a.Place < b.Place;
    });
    isFiled = true;
}

// Ends the collider's contacts as a walk over both lists would meet them: those that ended in this step, then those
// that go on, each in the order of their keys. The filing costs as much as the contacts once in a step, and each
// collider destroyed after it as much as its own.
void ContactBook::EndAllOf(const Collider& collider) {
    if (ended.empty() && current.empty()) return;
    if (!isFiled) FileByCollider();
    auto filed = std::ranges::lower_bound(byCollider, &collider, std::less<>{}, &Filed::Owner);
    for (; filed != byCollider.end() && filed->Owner == &collider; ++filed) {
        Contact& contact = (filed->Place & InCurrent ? current : ended)[filed->Place & (InCurrent - 1)];
        if (!contact.IsOpen) continue;
        contact.IsOpen = false;
        const bool firstSurvives = contact.SecondAddress == &collider;
        if ((firstSurvives ? contact.FirstAddress : contact.SecondAddress)->Object().IsActive())
            Tell(contact, firstSurvives, Phase::Exit);
    }
}

// A component whose hook was found to be the default is passed over without a call, and an object all of whose
// components are is not looked into. A collider shown at its place is alive; only a call can change that.
void ContactBook::Tell(const Contact& contact, bool tellFirst, Phase phase) const {
    static constexpr void (Component::* TriggerHooks[])(Collider&) = {
        &Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
    static constexpr void (Component::* CollisionHooks[])(const Collision&) = {
        &Component::OnCollisionEnter, &Component::OnCollisionStay, &Component::OnCollisionExit};
    Collider& own = *(tellFirst ? contact.FirstAddress : contact.SecondAddress);
    Collider& other = *(tellFirst ? contact.SecondAddress : contact.FirstAddress);
    const int place = tellFirst ? contact.FirstPlace : contact.SecondPlace;
    const auto serial = static_cast<uint32_t>(tellFirst ? contact.Key >> 32 : contact.Key);
    const bool isAtPlace = shown.Holds(place, serial);
    SceneObject& object = isAtPlace ? *shown[place].Object : own.Object();
    const std::optional<Manifold>& solid = contact.Solid;
    const uint8_t hook = (solid ? Component::CollisionEnterHook : Component::TriggerEnterHook)
                         << static_cast<int>(phase);
    if (object.unheardContactHooks & hook) return;
    bool isAlive = isAtPlace || own.IsAlive();
    // By index into the list as it stands, since a listener may add components.
    for (size_t i = 0; isAlive && i < object.Components().size(); ++i) {
        Component* const listener = object.Components()[i];
        if (listener->unheardHooks & hook) continue;
        try {
            if (solid)
                (listener->*CollisionHooks[static_cast<int>(phase)])(
                    {own, other, solid->Point, tellFirst ? -solid->Normal : solid->Normal});
            else
                (listener->*TriggerHooks[static_cast<int>(phase)])(other);
        } catch (...) {
            Log::CaughtException("a contact of " + listener->Describe());
        }
        isAlive = shown.Holds(place, serial) || own.IsAlive();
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
