// The page on which a dimension run ends. The battle manager adds what OK does.
#pragma once

#include "game/battle/hud/results/ResultScreen.h"

class UI_DimensionResult : public ResultScreen {
public:
    int64_t OldBestScore = 0;

    void InitDatas() override;
    void InitTrans() override;

private:
    void WriteFigures() override;
    void OnBestShown() override;
    bool ShowsOldBest() const override { return true; }
    std::string RankingWarning() const override;
    bool OpensSkillOfLevel(int level) const override { return level == Lv; }
};
