// A milestone box of the gauge event page, claimed strictly in order.
#pragma once

#include "game/events/limited/UI_IconEventRewardItem.h"

class UI_IconEventGaugeItem : public UI_IconEventRewardItem {
public:
    Ref<SceneObject> ObjBackImage, ObjBoxAnimation, CheckMarkObj;

    // position is the box's index minus the number of boxes already claimed.
    void SetItemState(bool reached, int position);
};
