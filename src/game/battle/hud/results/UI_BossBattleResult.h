// The page on which a boss battle ends: in place of a rank it lists the rewards and each skill's damage. The battle
// manager hands in the figures before its first frame, and adds what OK does.
#pragma once

#include "base/data/OrderedMap.h"
#include "game/battle/hud/results/ResultScreen.h"

class UI_IconItem;

class UI_BossBattleResult : public ResultScreen {
public:
    using Rewards = OrderedMap<std::string, std::vector<int>>;

    Ref<UI_IconItem> ResItem;
    Ref<Text> ResDamageText;
    Ref<SceneObject> TransItemPos, TransDamageItemPos, ObjBossPoint;
    Ref<Text> TextGetReward, TextTransAccDamage, TextTransBossPoint;
    Ref<Button> ButtonBossPoint;

    Rewards dropped, rewards;
    bool IsFirstChallenge = false;
    int64_t OldBestScore = 0, WeeklyScore = 0;
    int EventPetPaperCount = 0, EventBallCount = 0, EventBingoCoin = 0;
    int EventMiracleBlood = 0, EventMiracleTeeth = 0, EventMiracleChain = 0;
    int OldBossPoint = 0;
    std::string BossId;

    void InitDatas() override;
    void InitTrans() override;
    void InitButtonCallback();
    void ShowAccumulateDamage();

private:
    std::string BackKeyLayer() const override { return "ui_bossResult"; }
    void Begin() override;
    void WriteFigures() override;
    bool CelebratesBest() const override;
    std::string ExpSuffix() const override;
    std::string RankingWarning() const override;
    void AddRewardIcons(const Rewards& list, bool hasHotTime);
    void AddEventIcons();
    void WriteBestLine();
};
