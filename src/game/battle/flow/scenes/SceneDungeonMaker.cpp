/*
 * Picks the map generator that matches the run's chapter and difficulty, creates it, and shows a
 * loading gauge while it works. The generator reports through maxPer, and each frame moves the
 * shown value a step towards it.
 */
#include "game/battle/flow/scenes/SceneDungeonMaker.h"

#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Text.h"
#include "game/battle/flow/chapter/DungeonMaker.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/framework/scenes/JScene.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/ui/widgets/UI_Gauge.h"
#include "services/CrashLogService.h"
#include "services/Services.h"

RECORD(DungeonDataByChapter, Chapter, Data)
COMPONENT(SceneDungeonMaker, Component, ChapterForTest, DungeonMakingInfoByChapter, DungeonMakingInfoByChapter_Hard,
          StageContent, ObjMessage, ObjLoading, TextTransPrepare, TextProgress, GaugeLoading)

void SceneDungeonMaker::OnStart() {
    (JGamePlay::SkipsStageSelect() ? ObjLoading : ObjMessage)->SetActive(true);
    Services::CrashLog().Log("[scene] dungeon maker");
    TextTransPrepare->SetText(OrvikTrans::Str("새로운 던전에 입장 중입니다."));
    StartGenerator();
}

void SceneDungeonMaker::StartGenerator() {
    const Ref<JDungeonData> run = JDungeonData::Instance;
    const int chapter = run ? run->CurChapter() : ChapterForTest;
    // Difficulty 1 uses the normal list and anything above it the hard one. Without a record the
    // test chapter is looked up in the normal list.
    const bool isHard = run && run->CurDiff > 1;
    for (const DungeonDataByChapter& entry : isHard ? DungeonMakingInfoByChapter_Hard : DungeonMakingInfoByChapter) {
        if (entry.Chapter != chapter) continue;
        Instantiate(entry.Data);
        return;
    }
    // Reached when no entry matched. With no generator the gauge would stay at 0, so the player is
    // sent back to the lobby.
    Log::Error(Format("chapter {0} has no map generator", chapter));
    JScene::Instance->NextScene("Lobby");
}

void SceneDungeonMaker::OnUpdate() {
    // A reported 0.3 takes about 30 frames to show, starting from 0. The last step can overshoot
    // slightly, hence the cap at 100 in the text below.
    if (maxPer > Per) Per += 0.01f;
    GaugeLoading->SetPercentage(Per, true, 1);
    TextProgress->SetText(Format("{0}%", Min(TruncateToInt(Per * 100), 100)));
}

void SceneDungeonMaker::ShowOff() {
    ObjMessage->SetActive(false);
}
