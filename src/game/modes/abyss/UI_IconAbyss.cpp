/*
 * Draws one floor of the tower list and, on selection, pushes its attribute, rewards and state
 * into the owning UI_Abyss. OnStart applies a selection made through IsSelected, so Stage and
 * Abyss must be set before then. Whether a floor is cleared comes from JUser's highest cleared
 * stage.
 */
#include "game/modes/abyss/UI_IconAbyss.h"

#include "base/text/Format.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/data/Tables.h"
#include "game/modes/abyss/UI_Abyss.h"
#include "game/player/profile/JUser.h"
#include "game/ui/widgets/ImageToggleGroup.h"

COMPONENT(UI_IconAbyss, Component, AutoClearColor, StartColor, LockColor, TextTransChapter, ButtonClick, ButtonChapter)

void UI_IconAbyss::OnStart() {
    TextTransChapter->SetText(Stage == 0 ? "" : ToText(Stage));
    stageInfo = Tables::GetAbyssStageInfo(Stage);
    ColourNumber();
    SetSelected(IsSelected);
}

bool UI_IconAbyss::IsCleared() const {
    // With a highest cleared stage of 12, floor 12 is cleared and 13 is not; without a user no
    // floor is.
    return JUser::Instance && Stage <= JUser::Instance->AbyssMaxClearStage;
}

void UI_IconAbyss::ColourNumber() {
    // The lock outranks clearing.
    TextTransChapter->Color = IsLock ? LockColor : IsCleared() ? AutoClearColor : StartColor;
}

void UI_IconAbyss::SetSelected(bool selected) {
    if (!selected) return;
    // A selection may arrive before OnStart has loaded the row.
    if (!stageInfo) stageInfo = Tables::GetAbyssStageInfo(Stage);
    IsActiveAttr = stageInfo["attr"] != "none";
    Abyss->ToggleAttributes->SetImageByAttribute(stageInfo["attr"]);
    Abyss->ToggleAttributes->Object().SetActive(IsActiveAttr);
    Abyss->ObjTitleGroup->SetActive(IsActiveAttr);
    Abyss->SetRewardIcon(false, !IsCleared(), Stage);
    Abyss->SetRewardIcon(true, false, Stage);
    Abyss->SetSelected(!IsCleared(), IsLock);
}

void UI_IconAbyss::SetLock(bool runAnimation) {
    if (runAnimation && !IsLock)
        ColourNumber();
    else
        Abyss->towerGraphic->Object().SetActive(!IsLock);
}
