#pragma once

#include "engine/physics/Collider.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// What a step reads of each shown collider besides its shape, side by side at the collider's place in the world's list,
// so that finding its pairs and telling its contacts read one small entry instead of the collider, its object and its
// body. Each entry is brought up to date where what it holds changes, not in every step.
class ShownColliders {
public:
    // Four to a cache line.
    struct Entry {
        SceneObject* Object = nullptr;
        uint32_t Serial = 0;
        bool IsTrigger : 1 = false;
        bool IsTerrain : 1 = false;
        // Whether it lists colliders that it ignores.
        bool MayIgnore : 1 = false;
        // Whether the body beside it is still what Collider::ShownBody() would give.
        bool BodyIsKnown : 1 = false;
        // A CircleCollider, whose shape the listing works out from its object here and its own fields.
        bool IsCircle : 1 = false;
        // As its hearing's, for a finder that hands the pairs it finds to the contact book.
        uint8_t UnheardHooks = 0;
    };

    // What telling a contact reads of a side, in one small record: whether the collider is still shown here with its
    // serial, the contact hooks that no component of its object answers (as SceneObject::unheardContactHooks), and
    // for a trigger the only component of its object that may answer the trigger hooks named, with its place among
    // the object's components; no such component where several may answer each, or for a solid collider. Telling a
    // side that nobody hears, or whose only listener answers, reads nothing else of it.
    struct Hearing {
        Component* Only = nullptr;
        uint32_t Serial = 0;
        uint16_t OnlyIndex = 0;
        uint8_t OnlyHooks = 0;
        uint8_t UnheardHooks = 0;
        bool HasSameOnly(const Hearing& other) const {
            return Only == other.Only && OnlyHooks == other.OnlyHooks && OnlyIndex == other.OnlyIndex;
        }
    };

    // Where the place is known to be within the list.
    const Entry& operator[](int place) const { return entries.data()[place]; }
    const Hearing& HearingAt(int place) const { return hearings.data()[place]; }
    // What Collider::ShownBody() gave, for the pass that lists the colliders and later in the same step.
    const RigidBody* BodyAt(int place) const { return bodies.data()[place]; }
    int Count() const { return static_cast<int>(entries.size()); }

    // At the end of the list, as PhysicsWorld lists it.
    void Add(const Collider& collider);
    // Moves the last entry into its place, as PhysicsWorld does with the list.
    void Remove(const Collider& collider);
    // After the collider has become a trigger or a solid, with a new serial.
    void Renumber(const Collider& collider);
    void NoteIgnoring(const Collider& collider);
    // After the contact hooks that the components of the collider's object answer may have changed.
    void NoteHooks(const Collider& collider);
    // After the collider's object, or an ancestor, has a new parent.
    void ForgetBody(const Collider& collider);
    // The body was added, shown, hidden or destroyed: the colliders at and below its object, down to those of another
    // body, look for theirs again.
    void NoteBodyChanged(const RigidBody& body);
    // Brings the entry's body up to date, in the pass that lists the colliders. Where it is known already, as it
    // mostly is, this reads only the entry: the pass that ignores what it gives reads no body.
    const RigidBody* BodyOf(Collider& collider, int place) {
        return entries.data()[place].BodyIsKnown ? bodies.data()[place] : LearnBody(collider, place);
    }

    // True when the collider of this serial is shown at this place. False may also mean that it has moved in the list
    // since the place was taken.
    bool Holds(int place, uint32_t serial) const {
        return static_cast<std::size_t>(place) < hearings.size() && hearings.data()[place].Serial == serial;
    }
    // Whether the collider is still shown with the serial, read from its hearing where the place still holds it. The
    // collider itself is read only where the place does not, for it is seldom at hand: through a reference the compiler
    // may read both to spare a branch.
    bool IsShownAs(const Collider* collider, int place, uint32_t serial) const {
        if (Holds(place, serial)) return true;
        return collider->serial == serial;
    }

    // Whether the entry or hearing at the place may have changed, or another collider taken the place, since the
    // contact book last forgot the changes: what it kept of an unchanged place still holds. A few bits a place, so that
    // asking costs less than reading the hearing.
    bool HasChanged(int place) const {
        const auto word = static_cast<std::size_t>(place) / 64;
        return word >= changed.size() || (changed.data()[word] >> (place % 64) & 1);
    }
    void ForgetChanges();

private:
    // The collider's own entry, if it is shown.
    Entry* EntryOf(const Collider& collider);
    static Hearing HearingOf(const Collider& collider);
    void Hear(const Collider& collider);
    void MarkChanged(int place);
    static void FindOnlyTriggerListener(const Collider& collider, Hearing& hearing);
    void ForgetBodiesBelow(const SceneObject& object, const RigidBody& body);
    const RigidBody* LearnBody(Collider& collider, int place);

    std::vector<Entry> entries;
    // Beside them, as only the pass that lists the colliders and the pairs found read them. Null for none.
    std::vector<const RigidBody*> bodies;
    // Beside them too, as only telling the contacts reads them, and it reads nothing else of a side that nobody hears
    // or whose only listener answers.
    std::vector<Hearing> hearings;
    // A bit a place, set where an entry's serial or hooks change or the place is taken or given up.
    std::vector<uint64_t> changed;
    bool hasChanges = false;
};
