// The numbers and words that float up from the battlefield.
#pragma once

#include "game/framework/Singleton.h"

class UI_DamagePool : public SingletonAllTime<UI_DamagePool> {
public:
    void StopAll();
    void RunBonusCoin(int64_t coin, float offset_x, float offset_y, float offset_z, const Ref<SceneObject>& parent);
};
