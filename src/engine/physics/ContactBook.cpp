#include "engine/physics/ContactBook.h"

#include "base/Log.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

// Two normals that agree less than this belong to different faces.
constexpr float SameFaceCosine = 0.7f;

} // namespace

uint64_t ContactBook::KeyOf(uint32_t firstSerial, uint32_t secondSerial) {
    return uint64_t{firstSerial} << 32 | secondSerial;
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
    const Party &low = isInOrder ? first : second, &high = isInOrder ? second : first;
    found.push_back({.Key = KeyOf(low.Serial, high.Serial),
                     .First = &low.Source,
                     .Second = &high.Source,
                     .FirstPlace = low.Place,
                     .SecondPlace = high.Place,
                     .Solid = solid,
                     .FirstHeard = {low.UnheardHooks, low.IsHeardKnown},
                     .SecondHeard = {high.UnheardHooks, high.IsHeardKnown}});
}

const ContactBook::Manifold* ContactBook::KeepSolid(const Found& now) {
    if (now.Solid < 0) return nullptr;
    nextSolids.push_back(manifolds[now.Solid]);
    return &nextSolids.back();
}

void ContactBook::Dispatch() {
    OrderFound();
    CarryOver();

    for (Contact& contact : ended)
        Close(contact);
    ended.clear();
    endedSolids.clear();
    isFiled = false;
    // A handler may end contacts, but adds none to the list.
    for (size_t i = 0; i < current.size(); ++i)
        Continue(current[i]);
}

// Puts the contacts found in the order of their keys and keeps, of several between one pair, the one approached
// fastest, as a list of their places in `found`. Where two of a pair are approached as fast and differ, the comparison
// sort decides as it always has; a crowd's contacts are otherwise put in order by their keys' bytes, which costs as
// much more as there are more contacts, and each is read where it was found only when it is carried over.
void ContactBook::OrderFound() {
    constexpr size_t RadixFrom = 64;
    if (found.size() >= RadixFrom && RadixOrder()) return;
    std::ranges::sort(found, [&](const Found& a, const Found& b) {
        return a.Key != b.Key
                   ? a.Key < b.Key
                   : a.Solid >= 0 && b.Solid >= 0 && manifolds[a.Solid].Approach > manifolds[b.Solid].Approach;
    });
    found.erase(std::ranges::unique(found, {}, &Found::Key).begin(), found.end());
    keyed.resize(found.size());
    for (size_t i = 0; i < found.size(); ++i)
        keyed[i] = {found[i].Key, static_cast<uint32_t>(i)};
}

bool ContactBook::RadixOrder() {
    SortByKey();
    return KeepFastest();
}

// A stable sort of the keys, a byte at a time from the lowest, passing over the bytes that all keys share.
void ContactBook::SortByKey() {
    constexpr int Bytes = sizeof(uint64_t), Values = 256;
    const size_t count = found.size();
    keyed.resize(count);
    spare.resize(count);
    uint32_t counts[Bytes][Values] = {};
    for (size_t i = 0; i < count; ++i) {
        const uint64_t key = found[i].Key;
        keyed[i] = {key, static_cast<uint32_t>(i)};
        for (int byte = 0; byte < Bytes; ++byte)
            ++counts[byte][key >> (8 * byte) & (Values - 1)];
    }
    for (int byte = 0; byte < Bytes; ++byte) {
        uint32_t* const starts = counts[byte];
        if (starts[keyed[0].Key >> (8 * byte) & (Values - 1)] == count) continue;
        for (uint32_t value = 0, start = 0; value < Values; ++value)
            start += std::exchange(starts[value], start);
        for (const Keyed& each : keyed)
            spare[starts[each.Key >> (8 * byte) & (Values - 1)]++] = each;
        keyed.swap(spare);
    }
}

// Of each run of one key, the first approached fastest, which is what the comparison sort keeps unless two are
// approached as fast and differ, or a run mixes a trigger's contact with a solid's: then it returns false. A key found
// once, as a trigger's always is, is kept without reading its contact.
bool ContactBook::KeepFastest() {
    const auto isSame = [&](const Found& a, const Found& b) {
        if (a.Solid < 0 || b.Solid < 0) return a.Solid < 0 && b.Solid < 0;
        const Manifold &first = manifolds[a.Solid], &second = manifolds[b.Solid];
        return std::bit_cast<std::array<uint32_t, 5>>(first) == std::bit_cast<std::array<uint32_t, 5>>(second);
    };
    size_t kept = 0;
    for (size_t i = 0; i < keyed.size();) {
        size_t fastest = i, next = i + 1;
        bool isTied = false;
        for (; next < keyed.size() && keyed[next].Key == keyed[i].Key; ++next) {
            const Found &best = found[keyed[fastest].Index], &other = found[keyed[next].Index];
            if ((best.Solid < 0) != (other.Solid < 0)) return false;
            if (other.Solid < 0) continue;
            const float approach = manifolds[other.Solid].Approach, bestApproach = manifolds[best.Solid].Approach;
            if (approach > bestApproach) {
                fastest = next;
                isTied = false;
            } else if (!(approach < bestApproach) && !isSame(best, other)) {
                isTied = true;
            }
        }
        if (isTied) return false;
        keyed[kept++] = keyed[fastest];
        i = next;
    }
    keyed.resize(kept);
    return true;
}

// Walks the contacts before and those found in step, both in the order of their keys. The lists of manifolds have room
// for all that they may take, so that none moves while contacts point at it. What was heard of each side holds from
// here on only where its place has not changed since the last step, which is forgotten then.
void ContactBook::CarryOver() {
    nextSolids.reserve(keyed.size());
    endedSolids.reserve(current.size());
    auto old = current.begin();
    for (const Keyed& now : keyed) {
        for (; old != current.end() && (!old->IsOpen || old->Key < now.Key); ++old)
            if (old->IsOpen) End(*old);
        const Found& contact = found[now.Index];
        Contact& carried = next.emplace_back(Carried(contact));
        if (old == current.end() || old->Key != now.Key) continue;
        carried.IsOpen = true;
        carried.MetNewFace = MeetsNewFace(*old++, contact);
    }
    for (; old != current.end(); ++old)
        if (old->IsOpen) End(*old);
    current.swap(next);
    solids.swap(nextSolids);
    nextSolids.clear();
    next.clear();
    found.clear();
    manifolds.clear();
    shown.ForgetChanges();
    isFiled = false;
}

ContactBook::Contact ContactBook::Carried(const Found& now) {
    return {.Key = now.Key,
            .First = now.First,
            .Second = now.Second,
            .FirstPlace = now.FirstPlace,
            .SecondPlace = now.SecondPlace,
            .Solid = KeepSolid(now),
            .FirstHeard = Checked(now.FirstHeard, now.FirstPlace),
            .SecondHeard = Checked(now.SecondHeard, now.SecondPlace)};
}

void ContactBook::End(const Contact& old) {
    Contact& ending = ended.emplace_back(old);
    if (old.Solid) ending.Solid = &endedSolids.emplace_back(*old.Solid);
    ending.FirstHeard = Checked(old.FirstHeard, old.FirstPlace);
    ending.SecondHeard = Checked(old.SecondHeard, old.SecondPlace);
}

// All the walls of a map are one collider, so a shot that bounces in a corner never leaves it between two bounces.
bool ContactBook::MeetsNewFace(const Contact& before, const Found& now) const {
    if (now.Solid < 0) return false;
    const Manifold& manifold = manifolds[now.Solid];
    return manifold.Approach > 0 && (shown[now.FirstPlace].IsTerrain || shown[now.SecondPlace].IsTerrain) &&
           Dot(before.Solid->Normal, manifold.Normal) < SameFaceCosine;
}

// An earlier handler may have hidden either collider, or hidden it and shown it somewhere else. Their hearings tell,
// unless a collider has moved in the list since; a collider not destroyed is in memory.
bool ContactBook::IsStillShown(const Contact& contact) const {
    return (Holds(contact.FirstHeard, contact.FirstPlace) ||
            shown.IsShownAs(contact.First, contact.FirstPlace, static_cast<uint32_t>(contact.Key >> 32))) &&
           (Holds(contact.SecondHeard, contact.SecondPlace) ||
            shown.IsShownAs(contact.Second, contact.SecondPlace, static_cast<uint32_t>(contact.Key)));
}

void ContactBook::Continue(Contact& contact) const {
    if (IsStillShown(contact) && (!contact.IsOpen || contact.MetNewFace)) {
        contact.IsOpen = true;
        for (bool tellFirst : {true, false})
            Tell(contact, tellFirst, Phase::Enter);
    }
    for (bool tellFirst : {true, false})
        if (!IsKnownUnheard(contact, tellFirst, HookOf(contact, Phase::Stay)) && IsStillShown(contact))
            Tell(contact, tellFirst, Phase::Stay);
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
            for (const Collider* collider : {contacts[i].First, contacts[i].Second})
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
        contact.IsOver = true;
        if (!std::exchange(contact.IsOpen, false)) continue;
        const bool firstSurvives = contact.Second == &collider;
        if ((firstSurvives ? contact.First : contact.Second)->Object().IsActive())
            Tell(contact, firstSurvives, Phase::Exit);
    }
}

// A component whose hook was found to be the default is passed over without a call, and an object all of whose
// components are is not looked into: for a collider shown at its place, what was heard of it or else its hearing tells,
// and where only one component of a trigger's object may answer, its hearing names it. A collider shown at its place is
// alive; only a call can change that.
void ContactBook::Tell(const Contact& contact, bool tellFirst, Phase phase) const {
    const uint8_t hook = HookOf(contact, phase);
    if (IsKnownUnheard(contact, tellFirst, hook)) return;
    Collider& own = *(tellFirst ? contact.First : contact.Second);
    const int place = tellFirst ? contact.FirstPlace : contact.SecondPlace;
    const auto serial = static_cast<uint32_t>(tellFirst ? contact.Key >> 32 : contact.Key);
    const bool isAtPlace = shown.Holds(place, serial);
    const ShownColliders::Hearing hearing = isAtPlace ? shown.HearingAt(place) : ShownColliders::Hearing{};
    if (hearing.UnheardHooks & hook) return;
    size_t from = 0;
    SceneObject* object = nullptr;
    if (!contact.Solid && (hearing.OnlyHooks & hook)) {
        Hear(*hearing.Only, contact, tellFirst, phase);
        // Unless the call changed the object's components or hid the collider, no other component answers.
        if (shown.Holds(place, serial) && shown.HearingAt(place).HasSameOnly(hearing)) return;
        from = hearing.OnlyIndex + 1;
    } else {
        object = isAtPlace ? shown[place].Object : &own.Object();
        if (object->unheardContactHooks & hook) return;
    }
    bool isAlive = shown.Holds(place, serial) || own.IsAlive();
    if (isAlive && !object) object = &own.Object();
    // By index into the list as it stands, since a listener may add components.
    for (size_t i = from; isAlive && i < object->Components().size(); ++i) {
        Component* const listener = object->Components()[i];
        if (listener->unheardHooks & hook) continue;
        Hear(*listener, contact, tellFirst, phase);
        isAlive = shown.Holds(place, serial) || own.IsAlive();
    }
}

void ContactBook::Hear(Component& listener, const Contact& contact, bool tellFirst, Phase phase) {
    static constexpr void (Component::* TriggerHooks[])(Collider&) = {
        &Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
    static constexpr void (Component::* CollisionHooks[])(const Collision&) = {
        &Component::OnCollisionEnter, &Component::OnCollisionStay, &Component::OnCollisionExit};
    Collider& own = *(tellFirst ? contact.First : contact.Second);
    Collider& other = *(tellFirst ? contact.Second : contact.First);
    const Manifold* const solid = contact.Solid;
    try {
        if (solid)
            (listener.*CollisionHooks[static_cast<int>(phase)])(
                {own, other, solid->Point, tellFirst ? -solid->Normal : solid->Normal});
        else
            (listener.*TriggerHooks[static_cast<int>(phase)])(other);
    } catch (...) {
        Log::CaughtException("a contact of " + listener.Describe());
    }
}

int ContactBook::Touching(const Collider& collider, std::span<Ref<Collider>> results) const {
    size_t count = 0;
    for (const Contact& contact : current) {
        if (count == results.size() || contact.IsOver || !IsStillShown(contact)) continue;
        if (contact.First == &collider) results[count++] = contact.Second;
        if (contact.Second == &collider) results[count++] = contact.First;
    }
    return static_cast<int>(count);
}
