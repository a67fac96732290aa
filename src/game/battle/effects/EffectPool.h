// The ready-made copies of one effect or pickup. Whoever asks for the same template shares one pool, which ends with
// the object that it hangs under.
#pragma once

#include "game/framework/ObjectPool.h"

class EffectPool;
class ParticleSystem;

class EffectObject : public Entity::PoolObject<EffectPool, EffectObject, Vec2> {
public:
    Ref<ParticleSystem> effect; // a pickup has none
    Ref<SceneObject> parent;    // where it hung when it was woken
    bool IsPlayingOnce = false;

    void SetReferences() override;
    void WakeUp(Vec2 position) override;
    void Sleep() override;

    // Lets the effect play for its duration and then ends it. For the caller to start on its own object.
    Routine WaitEnd(bool backToParent);
    void LoopingEnd(bool backToParent);

private:
    // An effect that was hung under a character is destroyed with it.
    void ReplaceLostInstance();
};

class EffectPool : public Entity::ObjectPool<EffectPool, EffectObject, Vec2> {
public:
    // A template that has a pool keeps it, whatever the count. A new pool is a root of the scene.
    static Ref<EffectPool> GetObjectPool(const Ref<SceneObject>& source, int initialPoolCount = 10);

    // When every copy is in use, hands them out again in turn.
    Shared<EffectObject> Borrow(Vec2 position);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void Fill();
};
