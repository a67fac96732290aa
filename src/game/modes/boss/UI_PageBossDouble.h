// The page of the double boss battle: two bosses at once, one from each list of "boss_double_list". A start spins the
// two portraits like a slot machine, fixes the first after 3 s and the second after 5 s, shows what each may give,
// and the battle starts 7 s after the press. The battles come from a pool of their own.
#pragma once

#include "game/modes/boss/UI_PageBossBattle.h"

class ClipPlayer;
class Image;

class UI_PageBossDouble : public UI_PageBossBattle {
public:
    static constexpr float SpinTime = 3, FirstStop = 3, SecondStop = 5, StartAfter = 7, SettleTime = 0.3f;

    // Template
    Ref<Button> StartButton;
    Ref<Text> TextStartButton, TextRemain;
    Ref<Image> ImageBoss_1, ImageBoss_2;
    Ref<SceneObject> BossSelectEffect_1, BossSelectEffect_2;
    std::vector<Ref<SceneObject>> ObjRewards_1, ObjRewards_2;
    std::vector<Ref<Image>> ImageRewards_1, ImageRewards_2;
    Ref<Button> ButtonEventObj_1, ButtonEventObj_2;
    Ref<SceneObject> EventObj_1, EventObj_2;
    Ref<Text> TextEventKillCount_1, TextEventKillCount_2;
    Ref<ClipPlayer> OpenEffectAnim;
    std::vector<Ref<SceneObject>> ObjEssences;
    Ref<Text> TextWarningTodayInfo;
    Ref<Button> ButtonTodayRewardIcon, ButtonLockTodayReward;

    // Page state
    std::vector<std::string> ListFirstBossEids, ListSecondBossEids;
    std::vector<std::string> animArray;
    std::string BossEid_1, BossEid_2;
    bool IsBossSelected_1 = false, IsBossSelected_2 = false;
    bool RemainEneryTime = false;
    bool IsStarting = false;

    void InitTransText() override;
    void InitButtonCallback() override;
    void RefreshPanel() override;

    void InitSetBossInfo();
    void InitEventInfo();
    void InitWarningRewardInfo();
    void AnimationArray();
    // A random boss of the list on the image; empty when the list is.
    std::string ChangeBoss(const Ref<Image>& image, bool isFirst);
    void ChangeBoss(const Ref<Image>& image, const std::string& eid);

    void StartSequence();
    void SelectBoss_1();
    void SelectBoss_2();
    void StartBossBattleDouble();
    // A failed start leaves the page as it was before the press.
    void EndStarting();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;

    void UpdateRemainTime();
    void SetControlsEnabled(bool enabled);
    Routine Spin(int slot);
    Routine RevealRewards(int slot);
    Routine Settle(int slot);
};
