// The page on which a whole chapter run ends, cleared, lost or given up. A first clear shows its reward first, and
// tells the lobby which modes it has opened.
#pragma once

#include "game/battle/hud/results/ResultScreen.h"

class Button;
class UI_PopupClearReward;

class UI_ChapterResult : public ResultScreen {
public:
    Ref<SceneObject> ResChapter;
    Ref<UI_PopupClearReward> ResClearReward;
    bool IsUpgradeChapter = false, HasChapterClearReward = false;

    // Shows the screen made from `res` over the result, as it is when the next step has just opened, and gives its OK
    // button. The chapter screen fills it in; while it is empty, the result leads on to the lobby at once.
    static Ref<Button> (*ShowOpenedChapter)(const Ref<SceneObject>& res);

    void InitDatas() override;
    void InitButtonCallback();
    void MakeNewChapterOpen();

private:
    // The map's own layer beneath would lead to the lobby and leave the ended run standing, whose map the lobby would
    // then show again. The page comes up with the map, so its layer is taken once the map has taken its own.
    std::string BackKeyLayer() const override { return "ui_chapterResult"; }
    void Begin() override;
    void WriteFigures() override;
    static bool CheckConditionForDifficultyAndChapter(int diff, int chapter);
    static void RaiseUnlocks();
    static void RaisePromotion(bool isFirstClear);
};
