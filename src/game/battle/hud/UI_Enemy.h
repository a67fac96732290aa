// The bar over a character's head.
#pragma once

#include "engine/scene/Component.h"

class JEnemy;
class UI_Gauge;

class UI_Enemy : public Component {
public:
    Ref<JEnemy> Parent;
    Ref<UI_Gauge> gauge, shieldGauge;

    virtual void Init(bool isElite, bool isSummoner, bool isDoubleBoss);
    void InitShield();
    void SetHp(int64_t cur, int64_t max, float duration, bool directly);
    // A shield that is used up also goes off the character.
    void SetShield(int64_t cur, int64_t max, float duration, bool directly);
    void SetLv(int lv);
    virtual void RunHealEffect(Vec3 pos, const Ref<SceneObject>& parent);
    void UpdatePos();
    // Leaves a trap's bar alone.
    void SetEnable(bool enable);
};
