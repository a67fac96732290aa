// The page on which a whole chapter run ends, cleared, lost or given up. A first clear shows its reward first, and
// tells the lobby which modes it has opened.
#pragma once

#include "game/battle/hud/results/ResultScreen.h"

class UI_Chapter;
class UI_PopupClearReward;

class UI_ChapterResult : public ResultScreen {
public:
    Ref<UI_Chapter> ResChapter;
    Ref<UI_PopupClearReward> ResClearReward;
    bool IsUpgradeChapter = false, HasChapterClearReward = false;

    void InitDatas() override;
    void InitButtonCallback();
    void MakeNewChapterOpen();

private:
    void OnStart() override;
    void WriteFigures() override;
    static bool CheckConditionForDifficultyAndChapter(int diff, int chapter);
    static void RaiseUnlocks();
    static void RaisePromotion(bool isFirstClear);
};
