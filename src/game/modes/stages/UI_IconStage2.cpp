/*
 * Draws the number, icon and lock of the stage given to SetSid, which can be called again for
 * another stage, as UI_Stage2 does. The lock is as of that call.
 */
#include "game/modes/stages/UI_IconStage2.h"

#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/flow/chapter/StageRule.h"
#include "game/modes/stages/StageRow.h"

COMPONENT(UI_IconStage2, Component, ImageStageIcon, ImageDisable, TextStage)

void UI_IconStage2::SetSid(int value) {
    sid = value;
    const StageRow stage(sid);
    TextStage->SetText(ToText(Common::StageRule::GetStageNumber(sid)));
    ImageStageIcon->SetSprite(Sprite::Load(stage["icon_res"]));
    ImageDisable->Object().SetActive(stage.IsLocked());
}
