/*
 * Decides whether a choice of skills shows the stage's element, and fills in the widget that does.
 * Callers ask StageHasAttribute before they make the widget; Init then takes title and element
 * from the arcade run or from the chapter.
 */
#include "game/battle/hud/cards/UI_DisplayAttr.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/battle/flow/CurrentRecord.h"
#include "game/battle/hud/HudParts.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/widgets/ImageToggleGroup.h"

COMPONENT(UI_DisplayAttr, Component, ToggleAttributes, ButtonAttribute, TextTransTitle)

namespace {

constexpr int Hell = 3;

bool IsArcade() {
    // The flag counts only in an infinite battle, so a value left set has no effect in other
    // modes.
    return CurrentBattleType() == BattleType::infinite && InfiniteData::Instance->IsArcadeMode;
}

} // namespace

bool UI_DisplayAttr::StageHasAttribute(bool isClearReward) {
    const BattleType type = CurrentBattleType();
    // In a Hell dodge battle this gives true for the clear reward and false for a level-up.
    return IsArcade() || (JDungeonData::Instance->CurDiff == Hell && type != BattleType::infinite &&
                          (isClearReward || type != BattleType::dodge));
}

void UI_DisplayAttr::Init(float posy) {
    Rect().SetAnchoredPosition({0, posy});
    const JDungeonData& run = *JDungeonData::Instance;
    // Stays "none" when neither case applies, and the title then keeps the template's text.
    std::string attr = "none";
    if (IsArcade()) {
        TextTransTitle->SetText(OrvikTrans::Str(InfiniteData::Instance->IsEventMode ? "이벤트" : "아케이드"));
        attr = InfiniteData::Instance->Attr;
    } else if (run.CurDiff == Hell) {
        TextTransTitle->SetText(OrvikTrans::Str("챕터 {0}", run.CurChapter()));
        attr = Tables::GetAsStringFromChapter(run.CurChapter(), Hell, "attr");
    }
    ToggleAttributes->SetImageByAttribute(attr);
    Hud::OnTap(ButtonAttribute, [] { JPopupMgr::Instance->MakeAttributeInfoPopup(); });
}
