// The launchers of one kind that one character fires, made ahead of time. Pools are found by a key that their owner
// forms, and leave the registry with their object.
#pragma once

#include "game/framework/ObjectPool.h"

class MissileOption;
class MissilePool;

class MissileObject : public Entity::PoolObject<MissilePool, MissileObject, Vec2> {
public:
    Ref<MissileOption> missile;

    void SetReferences() override;
    void WakeUp() override;
    void WakeUp(Vec2 position) override;
    void Sleep() override;
};

class MissilePool : public Entity::ObjectPool<MissilePool, MissileObject, Vec2> {
public:
    std::string PoolKey;

    // A key that has a pool keeps it. A new pool is a root of the scene, and fills itself when it starts.
    static Ref<MissilePool> AddPool(const std::string& key, const Ref<SceneObject>& prefab, int initialPoolCount = 10);
    static Ref<MissilePool> GetObjectPool(std::string_view key);
    // Borrows a launcher, which the pool makes if need be. Throws for a key without a pool.
    static Ref<MissileOption> GetMissile(std::string_view key);
    // A launcher whose settings may be read; none without a pool. It is the template while the pool is empty.
    static Ref<MissileOption> GetMissileTest(std::string_view key);
    static bool IsAvailableObjectRemain(std::string_view key);
    // Every pool that a key finds, in the order in which they were added.
    static std::vector<Ref<MissilePool>> All();

    // Runs the creation action on every instance again.
    void InitCustom();

private:
    void OnCreate() override;
    void OnDestroy() override;
};
