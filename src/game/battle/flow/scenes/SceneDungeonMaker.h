// The scene between the lobby and a new chapter run. It starts the chapter's map generator and keeps the player company
// until that has had the map accepted.
#pragma once

#include "game/framework/Singleton.h"

class DungeonMaker;
class Text;
class UI_Gauge;

struct DungeonDataByChapter {
    int Chapter = 0;
    Ref<DungeonMaker> Data;
};

class SceneDungeonMaker : public Singleton<SceneDungeonMaker> {
public:
    int ChapterForTest = 1; // when there is no chapter record
    std::vector<DungeonDataByChapter> DungeonMakingInfoByChapter, DungeonMakingInfoByChapter_Hard;

    Ref<SceneObject> StageContent, ObjMessage, ObjLoading;
    Ref<Text> TextTransPrepare, TextProgress;
    Ref<UI_Gauge> GaugeLoading;

    // The progress that the generator has reported, and that which is shown. 1 is all.
    float maxPer = 0, Per = 0;

    void ShowOff();

private:
    void OnStart() override;
    void OnUpdate() override;

    void StartGenerator();
};
