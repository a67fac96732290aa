/*
 * Shows one stage and starts it in two steps: the OK button asks JUser to start at the stage's
 * price, and a raised ReadyToStart lets the next update enter the battle. StageId must be set
 * before OnPopupStart, which reads the row by it.
 */
#include "game/modes/stages/JPopup_StageInfo.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/framework/scenes/JScene.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/modes/stages/StageRow.h"
#include "game/player/profile/JUser.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/topbar/UI_TopBar.h"

COMPONENT(JPopup_StageInfo, JPopup, StageId, OPTIONAL(IconGrade), TextEnergy)

void JPopup_StageInfo::OnPopupStart() {
    const StageRow stage(StageId);
    TextTitle->SetText(OrvikTrans::ConvertStr(stage["t_name"]));
    TextContents->SetText(OrvikTrans::ConvertStr(stage["t_desc"]));
    stage.ShowEnergy(*TextEnergy);
    AddListenerOkButton({this, [this] { StageStart(); }}, true);
}

void JPopup_StageInfo::StageStart() {
    if (!JUser::Instance->StartGame(StageRow(StageId).Energy())) MakeErrorPopup();
}

void JPopup_StageInfo::MakeErrorPopup() {
    JPopupMgr::Instance->MakePopup("warning", true, "날개가 부족하여 게임을 시작할 수 없습니다.");
}

void JPopup_StageInfo::OnUpdate() {
    JPopup::OnUpdate();
    if (!ReadyToStart) return;
    // Lowered first, so that one request enters the battle once.
    ReadyToStart = false;
    UI_TopBar::Instance->UpdateValues();
    // JGamePlay gets the stage before the scene changes, so the battle scene finds it there.
    JGamePlay::Instance->StartGame(StageId);
    JScene::Instance->NextScene("Game2");
    Destroy(Object());
}
