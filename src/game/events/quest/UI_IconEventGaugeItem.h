// A milestone box of the gauge event page. Boxes are claimed strictly in order: only the next one, once reached,
// opens and can be claimed.
#pragma once

#include "game/events/limited/UI_IconEventRewardItem.h"

class ClipPlayer;

class UI_IconEventGaugeItem : public UI_IconEventRewardItem {
public:
    // Taken from the box itself when the template leaves it unset.
    Ref<ClipPlayer> BoxAnimation;
    Ref<SceneObject> ObjRewardBackImage;

    void InitEventRewardItem(int rid) override;
    // position is the box's index minus the number of boxes already claimed.
    void SetItemState(bool isRewardAble, int isGettable);

protected:
    void OnCreate() override;
};
