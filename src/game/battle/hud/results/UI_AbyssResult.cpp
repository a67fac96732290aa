/*
 * Feeds the shared reveal from the abyss run's data: the floor as the score and the place among
 * all players as the rank. `MakeNewChapterOpen` is the way out, through the newly opened floor's
 * screen if its hook is filled.
 */
#include "game/battle/hud/results/UI_AbyssResult.h"

#include "base/Hooks.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/hud/HudParts.h"
#include "game/framework/scenes/JScene.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/modes/AbyssData.h"
#include "game/ui/UI_Root.h"

COMPONENT(UI_AbyssResult, ResultScreen, ResChapter, METHOD(MakeNewChapterOpen))

Ref<Button> (*UI_AbyssResult::ShowOpenedAbyss)(const Ref<SceneObject>& res) = nullptr;

void UI_AbyssResult::InitDatas() {
    AbyssData& abyss = *AbyssData::Instance;
    ReadAccount(abyss, abyss.OldUserLv, abyss.OldUserExp);
    // Set for each run, so the best effect plays and the old best stays hidden.
    IsBestScore = true;
    // With no players counted the rank falls back to last; 30 of 600 gives 0.05.
    Rank = abyss.TotalUser > 0 ? float(abyss.MyRank) / float(abyss.TotalUser) : 1;
    abyss.IsAbyssUIOpen = true;
}

void UI_AbyssResult::WriteFigures() {
    TextScore->SetText(OrvikTrans::Str("{0}층", AbyssData::Instance->CurStage));
    WriteRankPercentage();
}

void UI_AbyssResult::MakeNewChapterOpen() {
    if (!HOOK_IS_FILLED(UI_AbyssResult::ShowOpenedAbyss, "UI_Abyss.cpp", "the lobby opens without the new floor"))
        return JScene::Instance->NextScene("Lobby");
    Hud::OnTap(ShowOpenedAbyss(ResChapter), {nullptr, [] { JScene::Instance->NextScene("Lobby"); }});
}
