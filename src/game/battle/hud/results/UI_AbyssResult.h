// The page on which an abyss run ends. The battle manager adds what OK does.
#pragma once

#include "game/battle/hud/results/ResultScreen.h"

class UI_Abyss;

class UI_AbyssResult : public ResultScreen {
public:
    Ref<UI_Abyss> ResChapter;

    void InitDatas() override;
    void MakeNewChapterOpen();

private:
    void WriteFigures() override;
    std::string ExpSuffix() const override { return {}; }
};
