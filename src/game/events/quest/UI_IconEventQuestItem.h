// A goal row of the quest and gauge event pages: the reward, the goal text with its progress and the claim button,
// which is enabled once the goal is met and hidden behind a check mark once the row's claims are used up.
#pragma once

#include "game/events/limited/UI_IconEventRewardItem.h"

class UI_IconEventQuestItem : public UI_IconEventRewardItem {
public:
    Ref<Text> TextTransQuest, TextTransNeedValue;
    Ref<SceneObject> CheckMarkObj;
    // The claim button's looks when the goal is met and when it is not.
    Ref<SceneObject> ImageButtonOn, ImageButtonOff;
    std::string rewardIdx;
    int NowQuestCount = -1;
    int GetCount = 0;
    // 0 or less is no limit.
    int LimitCount = 0;
    // The goal counter's value when the event began counting it.
    int PreQuestCount = -1;

    void InitTransText() override;
    void InitEventRewardItem(int rid) override;
    void InitItemState(const std::string& rIdx);
    void SetItemData(int useCount, const std::string& rtype, int rvalue, LimitedEvent limitedEvent) override;
    void RefreshItemData(LimitedEvent limitedEvent);
    void SetItemState(LimitedEvent eventType);

    // The goal text of a counter, without its unlock note; empty for a counter that has none.
    static std::string GoalText(const std::string& key, int target);
};
