// The base of everything that moves and fights on the battlefield: characters and missiles. It has an id, a target, a
// heading, a height above the ground and a jump, but no work of its own: its subclasses drive it.
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

class JEnemy;
class RigidBody;

class JObject : public Component {
public:
    // No query sees more colliders than this.
    static constexpr int MaxOverlaps = 10;

    // What a frame's movement reads comes first, in the cache line after the component's own fields: a pass over a
    // crowd reads that line of each member ahead of reaching it.
    Vec2 Dir, RealDir; // of unit length, or zero
    float Speed = 0;
    // Of a jump or of flight. A position "with height" has it added to y.
    float Height = 0;
    float jumpPower = 0;
    float MyGravity = 10;
    bool IsJumped = false;
    bool IsJumpDone = false;
    // A missile hits only while this is set.
    bool IsEnable = true;
    bool LockRotation = false;
    bool TargetIsBlocked = false;
    Ref<RigidBody> body; // set with SetBody
    Ref<JEnemy> Target;

private:
    // Where `body` is, set with it (SetBody), so that moving reaches it without reading the slot of its Ref, which
    // keeps it in memory.
    RigidBody* bodyAddress = nullptr;

public:
    // Unique in the battle; the key in hit lists and pool names.
    std::string Idx;
    // Where it spawned or was fired.
    Vec3 OrgPos;
    // The position with height, except that it stays behind while the object is knocked back or shaken.
    Vec3 BasePos;
    bool LockBasePos = false;
    Ref<Collider> colliders[MaxOverlaps];

    float ShakeTimer = 0;
    Vec3 ShakeOffset, ShakeOrgPos;

    // "slime_12", and "slime_12_suffix", which is the key of a missile pool that this object owns.
    std::string GetName() const;
    std::string GetName(std::string_view suffix) const;

    // Gives it the body that Move drives.
    void SetBody(const Ref<RigidBody>& newBody);
    virtual void SetDir(Vec2 dir) { Dir = dir; }
    virtual void Move(float speed);
    void Move(Vec2 dir, float speed);
    void Stop();

    void Jump(float power, float gravity);
    // Advances a jump by one frame; true when it lands.
    virtual bool UpdateJump();

    Vec3 GetPos(bool withHeight = false) const;
    Vec3 GetBasePos(bool withHeight = false) const;
    // Takes the point on the ground.
    void SetPos(Vec3 pos);
    // Where bars and damage numbers are anchored.
    virtual Vec3 GetWorldUIPos() const { return GetPos(true); }

    // Fills `colliders` with what a circle overlaps on one layer, and returns how many.
    int OverlapCircle(Vec2 center, float radius, int layer);
    // The nearest enemy that can be shot at, or none. `excepts` are ids to skip.
    Ref<JEnemy> GetNearestEnemy(float range, const std::vector<std::string>& excepts = {});

    void InitShakePos();
    void UpdateShakePos(float rangeX, float rangeY);

protected:
    void OnCreate() override;

    // One frame of the jump, shown by moving `figure`; true when it lands.
    bool AdvanceJump(SceneObject& figure);
    // The body that moving drives.
    RigidBody& MovedBody() const;
};
