// Instances of one template, made ahead of time and reused, so that a battle in progress makes no scene objects.
// Each instance is paired with a record that wakes it when it is handed out and puts it to sleep when it comes back.
// TPool and TObject are the derived pool and record themselves; TInfo, if given, is what Pop passes to WakeUp.
#pragma once

#include "base/text/Format.h"
#include "engine/scene/Component.h"

namespace Entity {

template <class TPool, class TObject, class TInfo = void>
class PoolObject;
template <class TPool, class TObject, class TInfo = void>
class ObjectPool;

template <class TPool, class TObject>
class PoolObject<TPool, TObject, void> : public SharedRecord {
public:
    bool inPool = false;
    Ref<SceneObject> instance;
    Ref<TPool> objectPool;

    virtual ~PoolObject() = default;

    // Runs once, when `instance` and `objectPool` have been set.
    virtual void SetReferences() {}
    virtual void WakeUp() {}
    virtual void Sleep() {}
    virtual void ReturnToPool() { objectPool->Push(Share(static_cast<TObject*>(this))); }
};

template <class TPool, class TObject, class TInfo>
class PoolObject : public PoolObject<TPool, TObject> {
public:
    using PoolObject<TPool, TObject>::WakeUp;
    virtual void WakeUp(TInfo info) {}
};

template <class TPool, class TObject>
class ObjectPool<TPool, TObject, void> : public Component {
public:
    Ref<SceneObject> prefab;
    // Runs once on each new instance.
    Action<Ref<SceneObject>> actionCreate;
    int initialPoolCount = 10;
    // Every record ever made, in order of creation.
    std::vector<Shared<TObject>> pool;

    // The first free record, woken. When none is free the pool grows, or with `reuse` hands out the busy records in
    // turn, as they are.
    virtual Shared<TObject> Pop(bool reuse) {
        return Take(reuse, [](PoolObject<TPool, TObject>& record) { record.WakeUp(); });
    }

    virtual void Push(const Shared<TObject>& poolObject) {
        poolObject->inPool = true;
        poolObject->Sleep();
    }

    // The new record is asleep and not yet in `pool`.
    Shared<TObject> CreateNewPoolObject() {
        const Shared<TObject> record = MakeShared<TObject>();
        record->instance = Instantiate(prefab, Object());
        record->inPool = true;
        record->objectPool = static_cast<TPool*>(this);
        record->SetReferences();
        record->Sleep();
        actionCreate(record->instance);
        return record;
    }

protected:
    void OnStart() override {
        for (int i = 0; i < initialPoolCount; ++i)
            pool.push_back(CreateNewPoolObject());
    }

    template <class Wake>
    Shared<TObject> Take(bool reuse, Wake wake) {
        Shared<TObject> record = FirstFree();
        if (!record && reuse) return NextInTurn();
        if (!record) record = Grow();
        record->inPool = false;
        wake(*record);
        return record;
    }

private:
    Shared<TObject> FirstFree() const {
        for (const Shared<TObject>& record : pool)
            if (record->inPool) return record;
        return nullptr;
    }

    Shared<TObject> NextInTurn() {
        if (pool.empty()) Fail("{0} has nothing to reuse", Describe());
        if (reuseIdx >= pool.size()) reuseIdx = 0;
        return pool[reuseIdx++];
    }

    Shared<TObject> Grow() {
        pool.push_back(CreateNewPoolObject());
        Log::Warning(Format("new object {0}", pool.back()->instance->Name));
        return pool.back();
    }

    size_t reuseIdx = 0;
};

template <class TPool, class TObject, class TInfo>
class ObjectPool : public ObjectPool<TPool, TObject> {
public:
    using ObjectPool<TPool, TObject>::Pop;
    virtual Shared<TObject> Pop(TInfo info, bool reuse) {
        return this->Take(reuse, [&](PoolObject<TPool, TObject, TInfo>& record) { record.WakeUp(info); });
    }
};

} // namespace Entity
