// The numbers and words that float up from the battlefield.
#pragma once

#include "game/framework/Singleton.h"

// A single shared object takes these requests. Each Run call stands for one event and carries its
// own offset, and all but the boss's hit also name a parent object.
class UI_DamagePool : public SingletonAllTime<UI_DamagePool> {
public:
    void StopAll();
    void RunNormal(int64_t damage, Vec3 offset, bool isCritical, bool isExtremeCritical,
                   const Ref<SceneObject>& parent);
    // Takes a hit position where RunNormal takes a parent.
    void RunNormalForBoss(int64_t damage, Vec3 offset, bool isCritical, bool isExtremeCritical, Vec3 hitpos);
    void RunHeal(int64_t amount, Vec3 offset, const Ref<SceneObject>& parent);
    void RunDeath(Vec3 offset, const Ref<SceneObject>& parent);
    void RunEvasion(Vec3 offset, const Ref<SceneObject>& parent);
    void RunPhoenix(Vec3 offset, const Ref<SceneObject>& parent);
    void RunBonusCoin(int64_t coin, float offset_x, float offset_y, float offset_z, const Ref<SceneObject>& parent);
};
