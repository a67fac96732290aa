/*
 * Keeps a registry of launcher pools by key and lends launchers out of them. A pool enters the
 * registry through AddPool, or by itself when it is created with its key already set, and the
 * static lookups all go through that registry.
 */
#include "game/battle/flow/world/MissilePool.h"

#include "base/StaticReset.h"
#include "base/data/Lists.h"
#include "base/data/OrderedMap.h"
#include "engine/scene/Reflect.h"
#include "game/battle/missiles/MissileOption.h"

COMPONENT(MissilePool, Component, PoolKey, OPTIONAL(prefab), initialPoolCount)

namespace {

OrderedMap<std::string, Ref<MissilePool>> poolsByKey;
STATIC_RESET(poolsByKey.clear())

} // namespace

void MissileObject::SetReferences() {
    missile = instance->GetComponent<MissileOption>();
    // Links the launcher back to its pool entry.
    missile->MyPoolObject = Share(this);
}

void MissileObject::WakeUp() {
    instance->SetActive(true);
}

void MissileObject::WakeUp(Vec2 position) {
    // The position is set before activation, so the launcher does not wake at its former place.
    instance->SetPosition(position);
    WakeUp();
}

void MissileObject::Sleep() {
    instance->SetActive(false);
}

Ref<MissilePool> MissilePool::AddPool(const std::string& key, const Ref<SceneObject>& prefab, int initialPoolCount) {
    // An existing pool is returned as it is; the template and count passed in are then ignored.
    if (const Ref<MissilePool> existing = GetObjectPool(key)) return existing;
    const Ref<MissilePool> added = SceneObject::Create(key + "_Pool")->AddComponent<MissilePool>();
    added->prefab = prefab;
    added->PoolKey = key;
    added->initialPoolCount = initialPoolCount;
    return poolsByKey[key] = added;
}

Ref<MissilePool> MissilePool::GetObjectPool(std::string_view key) {
    return poolsByKey.GetOr(key);
}

Ref<MissileOption> MissilePool::GetMissile(std::string_view key) {
    return poolsByKey.at(key)->Pop(false)->missile;
}

// Nothing is taken from the pool, so the launcher may be in use at the time.
Ref<MissileOption> MissilePool::GetMissileTest(std::string_view key) {
    const Ref<MissilePool> found = GetObjectPool(key);
    if (!found) return nullptr;
    return found->pool.empty() ? found->prefab->GetComponent<MissileOption>() : found->pool.front()->missile;
}

bool MissilePool::IsAvailableObjectRemain(std::string_view key) {
    const Ref<MissilePool> found = GetObjectPool(key);
    return found && FindIndex(found->pool, [](const Shared<MissileObject>& item) { return item->inPool; }) >= 0;
}

std::vector<Ref<MissilePool>> MissilePool::All() {
    std::vector<Ref<MissilePool>> all;
    for (const auto& [key, pool] : poolsByKey)
        all.push_back(pool);
    return all;
}

void MissilePool::InitCustom() {
    for (int i = 0; i < Count(pool); ++i)
        actionCreate(pool[i]->instance);
}

void MissilePool::OnCreate() {
    // AddPool sets the key after adding the component and registers the pool itself. On a
    // duplicate key the first pool stays.
    if (!PoolKey.empty()) poolsByKey.TryAdd(PoolKey, this);
}

void MissilePool::OnDestroy() {
    // A pool refused as a duplicate must not remove the one registered under the same key.
    if (GetObjectPool(PoolKey) == Ref<MissilePool>(this)) poolsByKey.erase(PoolKey);
    prefab = nullptr;
}
