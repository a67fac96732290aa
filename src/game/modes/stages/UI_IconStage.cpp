/*
 * Sets a map stage's lock, path and animation once, at creation; later progress does not reach an
 * icon that already exists.
 */
#include "game/modes/stages/UI_IconStage.h"

#include "engine/render/effects/ClipPlayer.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Image.h"
#include "game/modes/chapter/UI_MapPath.h"
#include "game/modes/stages/JPopup_StageInfo.h"
#include "game/modes/stages/StageRow.h"
#include "game/ui/UI_Root.h"

COMPONENT(UI_IconStage, Component, StageId, OPTIONAL(MyPath), ImageDisable, Popup, OPTIONAL(Animation),
          METHOD(ViewStageInfo))

void UI_IconStage::OnCreate() {
    const StageRow stage(StageId);
    ImageDisable->Object().SetActive(stage.IsLocked());
    if (MyPath && stage.IsLocked()) MyPath->IsVisitable = false;
    if (!Animation) return;
    // Only the newest open stage moves: with a progress of 4, that is the one whose "prev_stage"
    // is 4.
    Animation->SetEnabled(StageRow::Progress() == stage.Previous());
    if (Animation->IsEnabled()) Animation->Play("stage_icon");
}

void UI_IconStage::ViewStageInfo() {
    Instantiate(Popup, UI_Root::Root)->StageId = StageId;
}
