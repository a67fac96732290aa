#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/ShownColliders.h"

// Remembers who touched whom in the last step, and turns the difference into enter, stay and exit events.
class ContactBook {
public:
    // How two solids meet.
    struct Manifold {
        Vec2 Point;
        // From the first collider to the second.
        Vec2 Normal;
        // How fast they were trying to move into each other.
        float Approach = 0;
    };

    // A collider of a contact, with its place in the world's list and its serial, and where the finder read its entry
    // there, the hooks that nobody hears on its object.
    struct Party {
        Collider& Source;
        int Place;
        uint32_t Serial;
        uint8_t UnheardHooks = 0;
        bool IsHeardKnown = false;

        static Party At(Collider& source, int place, const ShownColliders::Entry& entry) {
            return {source, place, entry.Serial, entry.UnheardHooks, true};
        }
    };

    explicit ContactBook(ShownColliders& shown) : shown(shown) {}

    // Notes a contact of this step. Of several between one pair, the one approached fastest stands for all.
    void Add(Collider& first, Collider& second, std::optional<Manifold> manifold = {});
    // The same, for a finder that knows the colliders' places and serials already.
    void Add(Party first, Party second, std::optional<Manifold> manifold = {});
    // Raises the exits and then the enters and stays, each in the order in which the colliders were shown.
    void Dispatch();
    // For a collider that is being destroyed, which cannot wait for the next step.
    void EndAllOf(const Collider& collider);
    int Touching(const Collider& collider, std::span<Ref<Collider>> results) const;
    // The contacts of the last step, triggers' and solids' alike.
    int Count() const { return int(current.size()); }

private:
    enum class Phase { Enter, Stay, Exit };

    // What a side's entry said of its object's hooks when the pair was found. It holds, and the side is shown at its
    // place, for as long as the place has not changed since; telling a side that nobody hears then reads nothing of it.
    struct Heard {
        uint8_t UnheardHooks = 0;
        bool IsKnown = false;
    };

    struct Contact {
        uint64_t Key;
        // Read without references: an open contact's colliders are in memory, for destroying either closes it, and
        // marks it as over until it leaves the list.
        Collider *First, *Second;
        // Their places when it was found, whose hearings tell whether they are still shown as long as they have not
        // moved in the list.
        int FirstPlace, SecondPlace;
        // A solid one's manifold, in the list beside its own list of contacts; null for a trigger's.
        const Manifold* Solid = nullptr;
        // Entered and not yet exited.
        bool IsOpen = false;
        bool MetNewFace = false;
        // One of its colliders has been destroyed.
        bool IsOver = false;
        Heard FirstHeard, SecondHeard;
    };
    // A contact of this step, whose colliders are all shown until it is dispatched. A contact that goes on takes the
    // references of the one before it, so that most steps make none. Small, for it is sorted in every step: a solid
    // one's manifold lies in a list beside.
    struct Found {
        uint64_t Key;
        Collider *First, *Second;
        int FirstPlace, SecondPlace;
        // In `manifolds`, or -1 for a trigger's.
        int Solid;
        Heard FirstHeard, SecondHeard;
    };

    // A found contact in the radix order, with the place it was found at.
    struct Keyed {
        uint64_t Key;
        uint32_t Index;
    };

    static uint64_t KeyOf(uint32_t firstSerial, uint32_t secondSerial);
    // Both colliders are still shown as they were when the contact was found. Not for one that is over.
    bool IsStillShown(const Contact& contact) const;
    // What was heard of the side still holds, as the changes at its place since the book last forgot them tell.
    bool Holds(const Heard& heard, int place) const { return heard.IsKnown && !shown.HasChanged(place); }
    Heard Checked(const Heard& heard, int place) const { return {heard.UnheardHooks, Holds(heard, place)}; }
    // Nobody hears the hook on that side, as what was heard of it says: its hearing need not be read.
    bool IsKnownUnheard(const Contact& contact, bool first, uint8_t hook) const {
        const Heard& heard = first ? contact.FirstHeard : contact.SecondHeard;
        return (heard.UnheardHooks & hook) && Holds(heard, first ? contact.FirstPlace : contact.SecondPlace);
    }
    void OrderFound();
    bool RadixOrder();
    void SortByKey();
    bool KeepFastest();
    // Keeps the manifold of a solid contact found in this step for the contacts that go on to the next.
    const Manifold* KeepSolid(const Found& now);
    bool MeetsNewFace(const Contact& before, const Found& now) const;
    void Continue(Contact& contact) const;
    void Close(Contact& contact) const;
    void Tell(const Contact& contact, bool tellFirst, Phase phase) const;
    // The hook that the phase calls on either side of the contact.
    static uint8_t HookOf(const Contact& contact, Phase phase) {
        return (contact.Solid ? Component::CollisionEnterHook : Component::TriggerEnterHook) << static_cast<int>(phase);
    }
    static void Hear(Component& listener, const Contact& contact, bool tellFirst, Phase phase);
    void CarryOver();
    // The contact found, as it is listed for the step after this one.
    Contact Carried(const Found& now);
    // Puts the contact before on the list of those that ended, to be told so.
    void End(const Contact& old);
    // Files the contacts of both lists by collider, once in a step, for the first collider destroyed in it.
    void FileByCollider();

    // Where a contact lies: in `ended` or in `current`, and at which place.
    struct Filed {
        const Collider* Owner;
        uint64_t Place;
    };
    static constexpr uint64_t InCurrent = uint64_t{1} << 32;

    ShownColliders& shown;
    std::vector<Found> found;
    // Once they are put in order: of each pair, the contact kept, by its place in `found`.
    std::vector<Keyed> keyed;
    // A scratch list for putting them in order, kept to spare its memory from step to step.
    std::vector<Keyed> spare;
    std::vector<Manifold> manifolds;
    std::vector<Contact> current, next, ended;
    // The manifolds of their solid contacts, which stay where they are as long as their contacts are listed, so that
    // a contact is small and the lists of those that go on are read quickly.
    std::vector<Manifold> solids, nextSolids, endedSolids;
    // The contacts of `ended` and then of `current` by collider, each collider's in the order of the lists. It holds
    // until the lists change.
    std::vector<Filed> byCollider;
    bool isFiled = false;
};
