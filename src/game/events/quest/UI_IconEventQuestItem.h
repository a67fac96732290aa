// A goal row of the quest and gauge event pages: the reward, the goal text with its progress and the claim button.
#pragma once

#include "game/events/limited/UI_IconEventRewardItem.h"

class UI_IconEventQuestItem : public UI_IconEventRewardItem {
public:
    std::string rewardIdx;
    Ref<SceneObject> CheckMarkObj;
    Ref<Text> TextTransQuestDesc, TextTransProgress;

    void InitItemState(const std::string& rowKey);
    void SetItemData(int useCount, const std::string& rtype, int rvalue, LimitedEvent limitedEvent) override;
    void SetItemState(LimitedEvent limitedEvent);
    // The goal's progress, capped at its target, and the target.
    static std::pair<int, int> Progress(LimitedEvent limitedEvent, const std::string& rowKey);

private:
    void RefreshQuestText(LimitedEvent limitedEvent);
};
