// The gold that an enemy drops. It bounces twice, lies for a moment, and then fades upwards as the HUD counts it.
#pragma once

#include "game/battle/loot/Pickup.h"

class SpriteRenderer;

class ItemSingleGold : public Pickup {
public:
    int Gold = 2;
    int tempIdx = 0;
    int CurBoundingCount = 0; // bounces left
    // Drawn like a countable pickup's and mirrored at the top, though the coin only ever moves straight up and down.
    Vec3 JumpDir{0, 1, 0};
    bool TrasitionToMinus = false; // past the top of its hop
    Ref<SpriteRenderer> sprite;

    void Init(int gold);
    // Makes it vanish after that many seconds.
    void SetGoldData(float time);

private:
    void OnCreate() override;
    void Rise() override;
    void Fall() override;
    void Take() override;
    void Slow();

    Routine OnGoldData(float time);
    void ShowGain();
    void SetAlpha(float alpha);
};
