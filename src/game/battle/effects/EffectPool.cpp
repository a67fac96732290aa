/*
 * Keeps one pool of copies per template and lends them out. GetObjectPool finds or makes the pool,
 * Borrow fills it if needed and wakes a copy, and WaitEnd or LoopingEnd gives the copy back.
 * Copies can be hung under characters and destroyed with them, so a record may outlive its scene
 * object and get a new one when it is next woken.
 */
#include "game/battle/effects/EffectPool.h"

#include "base/StaticReset.h"
#include "base/data/OrderedMap.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Reflect.h"

COMPONENT(EffectPool, Component, prefab, initialPoolCount)

namespace {

// By template.
OrderedMap<const RefSlot*, Ref<EffectPool>> s_PoolInstances;
STATIC_RESET(s_PoolInstances.clear())

} // namespace

void EffectObject::SetReferences() {
    effect = instance->GetComponent<ParticleSystem>();
}

void EffectObject::WakeUp(Vec2 position) {
    // This comes first because everything below uses the instance.
    ReplaceLostInstance();
    // Noted before a caller hangs the effect elsewhere, so that LoopingEnd can put it back.
    parent = instance->Parent();
    instance->SetPosition(position);
    instance->SetActive(true);
    if (effect) effect->Play();
}

void EffectObject::Sleep() {
    IsPlayingOnce = false;
    if (instance) instance->SetActive(false);
}

Routine EffectObject::WaitEnd(bool backToParent) {
    // The wait can outlast the pool that owns this record, so the routine holds a share of its
    // own.
    const Shared<EffectObject> keptAlive = Share(this);
    IsPlayingOnce = true;
    // Needs a particle system, so this is not for pickups, which have none.
    co_await Seconds(effect->Duration);
    LoopingEnd(backToParent);
}

void EffectObject::LoopingEnd(bool backToParent) {
    // The hero carries its effects into later waves, beyond the end of their pool.
    if (!objectPool) {
        Destroy(instance);
        return;
    }
    if (backToParent && instance) {
        instance->SetParent(parent);
        // Hanging under another object can change the scale, so the template's is restored.
        instance->SetLocalScale(objectPool->prefab->LocalScale());
    }
    ReturnToPool();
}

void EffectObject::ReplaceLostInstance() {
    if (instance) return;
    parent = objectPool->Object();
    instance = Instantiate(objectPool->prefab, parent);
    // The old `effect` belonged to the lost instance and has to be looked up again.
    SetReferences();
}

Ref<EffectPool> EffectPool::GetObjectPool(const Ref<SceneObject>& source, int initialPoolCount) {
    if (const Ref<EffectPool> existing = s_PoolInstances.GetOr(source.Slot())) return existing;
    const Ref<EffectPool> made = SceneObject::Create(source->Name + "_Pool")->AddComponent<EffectPool>();
    made->prefab = source;
    made->initialPoolCount = initialPoolCount;
    // Registered here because the template was not yet set when the component was added, and
    // OnCreate skips a pool without one.
    return s_PoolInstances[source.Slot()] = made;
}

Shared<EffectObject> EffectPool::Borrow(Vec2 position) {
    // A pool can be asked for a copy before its OnStart has run.
    Fill();
    const Shared<EffectObject> borrowed = Pop(position, true);
    // Catches a copy that comes out of Pop without its scene object; waking it builds a new one.
    if (!borrowed->instance) borrowed->WakeUp(position);
    return borrowed;
}

void EffectPool::OnCreate() {
    if (prefab) s_PoolInstances.TryAdd(prefab.Slot(), this);
}

void EffectPool::OnStart() {
    Fill();
}

void EffectPool::Fill() {
    // Filling happens once, so OnStart after an early Borrow adds no second set.
    if (pool.empty()) ObjectPool::OnStart();
}

void EffectPool::OnDestroy() {
    // A second pool for the same template never got the entry, and must not remove the first
    // one's.
    if (s_PoolInstances.GetOr(prefab.Slot()).Slot() == Ref<EffectPool>(this).Slot())
        s_PoolInstances.erase(prefab.Slot());
    // What is still playing on the hero would otherwise stay on it for the rest of the run.
    for (const Shared<EffectObject>& record : pool)
        if (record->IsPlayingOnce) Destroy(record->instance);
}
