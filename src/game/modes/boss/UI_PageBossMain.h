// The first tab of the boss-battle screen: the elite, double and world modes with their locks and entries left, and
// the way to the boss shop.
#pragma once

#include "game/modes/boss/UI_PageBossBattle.h"

class UI_PageBossMain : public UI_PageBossBattle {
public:
    Ref<Button> ButtonStartElite, ButtonStartDouble, ButtonStartWorld, ButtonShop;
    Ref<SceneObject> EliteLockObj, DoubleLockObj, WorldLockObj;
    Ref<Text> TextEliteModeTitle, TextDoubleModeTitle, TextDoubleUnlockNotice, TextWorldModeTitle,
        TextWorldUnlockNotice, TextWorldUpdateNotice, TextTransButtonShop;
    bool RemainEneryTime = false;         // the double pool's line is counting down
    bool RemainEneryTimeForWorld = false; // and the world pool's

    void InitTransText() override;
    void InitButtonCallback() override;
    void SetButtonInteractable(bool active);
    // After a battle, opens the tab of the mode that was played.
    void SetPageOfBossBattleMode();
    void SetRefillStamina(int64_t& remainTime, int& stamina, int64_t& refillTime) const;
    void SetRefillStaminaForWorld(int64_t& remainTime, int& stamina, int64_t& refillTime) const;

private:
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;

    void UpdateRemainTime();
    void UpdateRemainTimeForWorld();
};
