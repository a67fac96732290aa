/*
 * Shows a milestone box as shut, open or claimed, from whether its threshold is reached and its
 * distance from the next box to claim.
 */
#include "game/events/quest/UI_IconEventGaugeItem.h"

#include "engine/render/effects/ClipPlayer.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"

COMPONENT(UI_IconEventGaugeItem, UI_IconEventRewardItem, OPTIONAL(BoxAnimation), OPTIONAL(ObjRewardBackImage))

void UI_IconEventGaugeItem::OnCreate() {
    if (!BoxAnimation) BoxAnimation = Object().GetComponent<ClipPlayer>();
}

void UI_IconEventGaugeItem::InitEventRewardItem(int rid) {
    RID = rid;
}

// With 2 boxes claimed, index 1 gets -1 and shows the check, index 2 gets 0 and may open, and
// index 3 gets 1 and stays shut even if reached.
void UI_IconEventGaugeItem::SetItemState(bool isRewardAble, int isGettable) {
    const bool open = isRewardAble && isGettable == 0;
    if (ObjRewardBackImage) ObjRewardBackImage->SetActive(open);
    if (BoxAnimation) {
        if (open) {
            // A refresh must not restart a clip that is already running.
            if (!BoxAnimation->IsPlaying()) BoxAnimation->Play();
        } else {
            BoxAnimation->Rewind();
            BoxAnimation->Stop();
        }
    }
    if (ButtonGetReward) ButtonGetReward->Interactable = open;
    SetActiveCheck(isRewardAble && isGettable < 0);
}
