// The page on which an abyss run ends. The battle manager adds what OK does.
#pragma once

#include "game/battle/hud/results/ResultScreen.h"

class Button;

class UI_AbyssResult : public ResultScreen {
public:
    Ref<SceneObject> ResChapter;

    // Shows the screen made from `res` over the result, as it is when the next step has just opened, and gives its OK
    // button. The abyss screen fills it in; while it is empty, the result leads on to the lobby at once.
    static Ref<Button> (*ShowOpenedAbyss)(const Ref<SceneObject>& res);

    void InitDatas() override;
    void MakeNewChapterOpen();

private:
    void WriteFigures() override;
    std::string ExpSuffix() const override { return {}; }
};
