/*
 * Writes the floor number and the name of the node's kind, and shows the picture that belongs to
 * that kind. The integer value of node.type indexes both KindNames and ObjStageImage, so their
 * order has to follow that enum. A kind without a picture shows NonObject and logs an error.
 */
#include "game/battle/hud/loading/UI_LoadingFloorInfo.h"

#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Text.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/framework/JLog.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/modes/chapter/DungeonNode.h"

COMPONENT(UI_LoadingFloorInfo, Component, TextTransFloor, TextTransInfo, ObjStageImage, NonObject)

namespace {

constexpr std::string_view KindNames[] = {"일반 몬스터", "소환사",        "엘리트 몬스터", "최종 보스", "보스", "보스",
                                          "골드 보너스", "마법석 보너스", "마법석 보너스", "",          "상인", "랜덤",
                                          "무한던전",    "크리스마스",    "마법의 보석"};

} // namespace

void UI_LoadingFloorInfo::OnStart() {
    if (JGamePlay::Instance && JGamePlay::Instance->CurNode) SetStageInfo(*JGamePlay::Instance->GetCurrentNode());
}

void UI_LoadingFloorInfo::SetStageInfo(const DungeonNode& node) {
    const int kind = int(node.type);
    const std::string_view name = IsIndexOf(KindNames, kind) ? KindNames[kind] : "";
    // Depth counts from 0, so a depth of 4 reads as floor 5.
    TextTransFloor->SetText(OrvikTrans::Str("{0}층", node.depth + 1));
    // A kind without a name clears the text and skips the translation.
    TextTransInfo->SetText(name.empty() ? "" : OrvikTrans::Str(name));
    for (int i = 0; i < Count(ObjStageImage); ++i)
        ObjStageImage[i]->SetActive(i == kind);
    NonObject->SetActive(!IsIndexOf(ObjStageImage, kind));
    if (NonObject->IsActiveSelf()) JLog::Log(LogCategory::Error, "Loading info doesn't setting");
}
