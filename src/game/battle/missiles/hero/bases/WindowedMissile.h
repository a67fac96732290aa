// A missile that shows before it hurts and fades after: it strikes only between two times of its move state.
#pragma once

#include "game/battle/missiles/DamagePeriods.h"
#include "game/battle/missiles/Missile.h"

class WindowedMissile : public Missile {
public:
    float StartTime = 0.1f, EndTime = 2;
    float DamagePeriod = 0.5f;
    bool StartFromParentPos = false;
    Ref<Skeleton> SpineAnimation;
    // A kind spaces its strikes either for each victim, or for all together.
    DamagePeriods PenetrationDic;
    DamagePause damageTimer;

    void Init(const Ref<JEnemy>& target, const Ref<JEnemy>& parent) override;

protected:
    void OnCreate() override;

    // The usual first frame, begun at the owner if it starts there.
    void Open();
    void UpdateWindow();
    // Lists the victim and spares it for a period.
    void StartPeriodOf(const JObject& obj);
};
