// The battle's pools of plain objects. The first battle makes them, and they last for the rest of the run.
// They do not reset what they hand out.
#pragma once

#include "game/battle/entities/buffs/Buff.h"
#include "game/battle/entities/hero/LimitedStatBuff.h"
#include "game/battle/entities/movement/JPath.h"
#include "game/framework/Pool.h"

namespace Entity {

template <class T>
class StaticPool : public Pool<T> {
public:
    static inline Shared<StaticPool> Instance;

    // Does nothing when the pool exists.
    static void Create(int size) {
        if (Instance) return;
        Instance = MakeShared<StaticPool>();
        Instance->Init(size);
    }
    static Shared<T> Pop() { return Instance->PopItem(); }
    static void Push(Shared<T> item) {
        if (Instance) Instance->PushItem(std::move(item));
    }
};

using JPathPool = StaticPool<JPath>;
using BuffPool = StaticPool<Buff>;
using LimitedStatBuffPool = StaticPool<LimitedStatBuff>;

} // namespace Entity
