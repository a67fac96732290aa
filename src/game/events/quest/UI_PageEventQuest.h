// The goal event page: one row per goal, each paid once its goal is reached, up to the row's claim limit.
#pragma once

#include "game/events/limited/UI_PageLimitedEvent.h"

class UI_IconEventQuestItem;
class Value;

class UI_PageEventQuest : public UI_PageLimitedEvent {
public:
    std::vector<Ref<UI_IconEventQuestItem>> QuestList;

    void InitEventPannel(int eid) override;
    void RefreshPanel() override;
    virtual void RefreshEventPanel();
    // Claimable rows to the top, used-up rows to the bottom.
    void ReOrderingLocation();

protected:
    void SendQuestReward(const std::string& rowKey);
    // What follows every claim: the lobby's start button, the page, the hub's dots, and the rewards.
    void AfterReward(const Value& reply);
};
