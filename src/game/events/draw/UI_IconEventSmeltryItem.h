// A prize of the Smeltry draw board: its picture and amount, the draw's highlight and the won check.
#pragma once

#include "game/events/limited/UI_IconEventRewardItem.h"

class UI_IconEventSmeltryItem : public UI_IconEventRewardItem {
public:
    Ref<SceneObject> ImageChoose;

    void InitEventRewardItem(int rid) override;
    // Reads the row of table "event_gacha_reward" again; a legendary ticket at its limit shows its substitute.
    void RefreshRewardItem();
    void SetActiveChoose(bool active);
};
