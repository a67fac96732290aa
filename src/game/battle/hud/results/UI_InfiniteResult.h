// The page on which a run of the infinite dungeon ends, on either board. The battle manager adds what OK does.
#pragma once

#include "game/battle/hud/results/ResultScreen.h"

class UI_InfiniteResult : public ResultScreen {
public:
    int OldBestScore = 0;

    void InitDatas() override;
    void InitTrans() override;

private:
    void WriteFigures() override;
    std::string RankingWarning() const override;
    bool OpensSkillOfLevel(int level) const override { return level == Lv; }
    bool HasRecord() const;
};
