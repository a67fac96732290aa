#include "game/battle/flow/chapter/DungeonMaker.h"

#include "base/Hooks.h"
#include "base/data/Lists.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "game/backend/JCloudFunction.h"
#include "game/backend/requests/battle/ChapterRequests.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/battle/flow/scenes/SceneDungeonMaker.h"
#include "game/framework/platform/OrvikLogger.h"
#include "game/framework/scenes/JScene.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/profile/JUser.h"

RECORD(NumberRate, num, rate)
RECORD(StageRate, Floor, RateNormalStage, RateEliteStage, RateBossStage, RateBossRushStage, RateBossSingleStage,
       RateSupporterStage, RateBonusGoldStage, RateBonusStoneStage, RateBonusSoulStoneStage, RateBonusPetStage,
       RateShopStage, RateIconToRandom)

COMPONENT(DungeonMaker, Component, MaxFloor, MaxNodeInFloor, MinNodeInFloor, MaxPathIn, MaxPathOut,
          MaxDeltaNodeFromPrevFloor, MaxAllowedSameContinuousNodeCount, StartNodeCountRate, StageRateByFloor,
          OffsetFloor, MapHeight, MinSpacingSameFloor, LastFloorAdderOffset, PaddingStartPos, IsVertical,
          UseFixedNodePos, OPTIONAL(ResStageNormal), OPTIONAL(ResStageElite), OPTIONAL(ResStageSupporter),
          OPTIONAL(ResStageBoss), OPTIONAL(ResStageBossRush), OPTIONAL(ResStageBonusGold), OPTIONAL(ResStageBonusStone),
          OPTIONAL(ResStageBonusSoulStone), OPTIONAL(ResStageBonusPet), OPTIONAL(ResStageShop),
          OPTIONAL(ResStageRandom), OPTIONAL(ResPathes))

void (*DungeonMaker::DrawTestMap)(const DungeonMaker& maker, const Ref<SceneObject>& content) = nullptr;

namespace {

constexpr float HorizontalMargin = 50;
constexpr float SecondsBeforeHandOver = 0.5f;

const Ref<SceneObject>& Content() {
    return SceneDungeonMaker::Instance->StageContent;
}

// True when the battle follows at once, without the map screen.
bool TakeDirectStart() {
    JGamePlay& play = *JGamePlay::Instance;
    if (!play.IsFirstGame && !JGamePlay::SkipsStageSelect()) return false;
    play.IsFirstGame = false;
    return play.IsSkipStageSelect;
}

// The reply holds the account's wings whether or not the map was paid for: an earlier map whose reply was lost may have
// been.
void OnMapAccepted(const Value& reply) {
    JUser::Instance->ApplyData(reply["user"]);
    LimitedEventData::Instance->ApplyValues(reply["limited_event_value"]);
    JDungeonData::Instance->OrgDiff = JDungeonData::Instance->CurDiff;
    Common::OrvikLogger::Event("", "EventChSelect");

    if (TakeDirectStart())
        JGamePlay::Instance->PrepareStartGame(false);
    else
        JScene::Instance->NextScene("Stages");
}

void OnMapRefused() {
    JDungeonData::Instance->Clear();
    JScene::Instance->NextScene("Lobby");
}

// When no answer came, the server may have taken the map and its wings: the player's "try again" sends it once more,
// which the server takes over without a second payment, and whose reply brings the wings that it holds.
void SendMap(bool isNormal, bool isRetry) {
    Common::JNet::MakeDungeon(isNormal, {nullptr, &OnMapAccepted},
                              {nullptr, [isNormal, isRetry] {
                                   if (!isRetry && JCloudFunction::Instance->IsLastFailureUnanswered)
                                       return SendMap(isNormal, true);
                                   OnMapRefused();
                               }});
}

} // namespace

void DungeonMaker::OnStart() {
    IsTestMode = !JDungeonData::Instance;
    if (IsTestMode && !Scenes::Find("data")) SceneObject::Create("data", Object().Parent());
    CurIdx = 0;

    const float length = OffsetFloor * float(MaxFloor);
    Content()->Rect().SetSizeDelta(IsVertical ? Vec2(MapHeight, length) : Vec2(length + HorizontalMargin, MapHeight));
    StartRoutine(_MakeDungeon(JGamePlay::SkipsStageSelect()));
}

// The gauge is shown only on the way straight into a battle, whose loading fills the rest of it.
Routine DungeonMaker::_MakeDungeon(bool isSkipStage) {
    const auto report = [isSkipStage](float progress) {
        if (isSkipStage) SceneDungeonMaker::Instance->maxPer = progress;
    };

    report(0.1f);
    for (auto step : {&DungeonMaker::MakeFirstFloor, &DungeonMaker::MakeMiddleFloor, &DungeonMaker::MakeFinalFloor}) {
        (this->*step)();
        co_await NextFrame();
    }
    report(0.15f);
    for (auto step : {&DungeonMaker::MakeAllPathes, &DungeonMaker::SetDungeonType, &DungeonMaker::SetNodesPos}) {
        (this->*step)();
        co_await NextFrame();
    }
    report(0.2f);
    for (const Floor& floor : NodesByFloor) {
        Append(Nodes, floor);
        co_await NextFrame();
    }
    report(0.25f);
    SetPathRandomIdx();
    co_await NextFrame();
    co_await Seconds(SecondsBeforeHandOver);
    report(0.3f);
    HandOver();
}

void DungeonMaker::HandOver() {
    if (IsTestMode) {
        SceneDungeonMaker::Instance->ShowOff();
        if (HOOK_IS_FILLED(DungeonMaker::DrawTestMap, "DungeonMakerArt.cpp", "the test map is not drawn"))
            DrawTestMap(*this, Content());
        return;
    }
    JDungeonData::Instance->Clear();
    JDungeonData::Instance->Create(Nodes);
    SendMap(JGamePlay::SkipsStageSelect(), false);
}
