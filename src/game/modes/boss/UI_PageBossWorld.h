// The page of the weekly world boss, the Sanctuary. Every player fights the same boss for a week, and the week's
// scores are ranked. The page shows the boss with its level and wounds, the player's score and rank, the time to the
// settlement, the entries left, and four bonus options: drawn from the season's seed, re-rolled for gold at a rising
// price, the last two opened for a day with an otherworld shard.
#pragma once

#include "base/data/OrderedMap.h"
#include "game/modes/boss/UI_PageBossBattle.h"
#include "game/player/modes/BossBattleData.h"

class Image;
class JPopup;
class Skeleton;
class UI_PopupWorldBossRanking;

class UI_PageBossWorld : public UI_PageBossBattle {
public:
    static constexpr float IdleTime = 5, AttackTime = 3;

    // Template
    Ref<UI_PopupWorldBossRanking> ResRanking;
    Ref<JPopup> PopupBonusRes;
    Ref<Text> TextButtonBonusChangeOption, TextChangeOptionValue, TextOptionTitle, TextOptionChangeInfo;
    std::vector<Ref<Text>> TextOptionNames, TextOptionRemainTimes; // by slot
    Ref<Text> TextDesc, TextBossName, TextBosHp, TextRankTitle, TextRemainRank, TextCurScoreTitle, TextCurScore,
        TextCurRank, TextButtonRank, TextButtonStart, TextRemainChargeTime, TextRemainCount;
    std::vector<Ref<SceneObject>> ImageBossAttrObjs; // by attribute
    Ref<Button> ButtonAttr, ButtonRank, ButtonBonusChangeOption, ButtonStart;
    std::vector<Ref<Button>> ListButtonOption; // by slot
    Ref<Image> ImageBossHP;
    Ref<SceneObject> SlotPreview;
    std::vector<Ref<SceneObject>> OptionLockList; // by slot

    // Page state
    OrderedMap<std::string, Ref<Skeleton>> DicBossAnims;
    Ref<Skeleton> CurBoss;
    int ChangeValueForAnotherPiece = 1;
    bool RemainEneryTime = false;
    bool IsStarting = false;

    void InitTransText() override;
    void InitButtonCallback() override;
    void InitPanel() override {}

    void Init();
    void Refresh();
    void OpenRankingGetRewrad();
    void GetRemainSeasonTime();
    void SetBossInfo();
    void UpdateRemainTime();
    void SetRefillStamina(int64_t& remainTime, int& stamina, int64_t& refillTime) const;
    void OnBossAnimation();
    std::vector<int> ResetQueue(const std::vector<int>& queue) const;
    static int64_t BossMaxHp(int baseHp, int level);

    // The bonus options: UI_PageBossWorldOptions.cpp
    int GetBonusOptionPrice() const;
    void SetBonusOptionForFixed();
    bool IsOptionOpend(int64_t lastAt) const;
    WorldBossData GetOptionListForFixed(int vainCnt) const;
    WorldBossData OnRandomForFixed() const;
    std::string GetDesc(const std::string& sid, float fixedValue) const;
    void UpdateRemainOptionTime();
    static int BonusOptionPrice(int resetCount);

private:
    // A price that the player cannot pay.
    static constexpr const char* Red = "<color=#FF0000>{0}</color>";

    void OnCreate() override;
    void OnStart() override;
    void OnShow() override;
    void OnHide() override;
    void OnUpdate() override;

    void OpenRanking();
    Routine AnimateBoss();
    // UI_PageBossWorldOptions.cpp
    void AskReroll();
    void AskOpenSlot(int slot);
};
