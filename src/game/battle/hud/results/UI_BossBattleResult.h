// The page on which a boss battle ends. The battle manager hands in the figures before its first frame.
#pragma once

#include "base/OrderedMap.h"
#include "engine/scene/Component.h"

class Button;

class UI_BossBattleResult : public Component {
public:
    Ref<Button> ButtonOK;
    Ref<SceneObject> ObjBossPoint;

    OrderedMap<std::string, std::vector<int>> dropped, rewards;
    bool IsFirstChallenge = false;
    int64_t OldBestScore = 0, WeeklyScore = 0;
    int EventPetPaperCount = 0, EventBallCount = 0, EventBingoCoin = 0;
    int EventMiracleBlood = 0, EventMiracleTeeth = 0, EventMiracleChain = 0;
};
