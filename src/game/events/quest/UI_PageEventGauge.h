// The gauge event page: a bar of milestones over the goal list of the quest page. Each goal claimed fills the bar,
// and the milestone boxes along it are claimed one after the other.
#pragma once

#include "base/data/OrderedMap.h"
#include "game/events/quest/UI_PageEventQuest.h"

class UI_Gauge;
class UI_IconEventGaugeItem;

class UI_PageEventGauge : public UI_PageEventQuest {
public:
    std::vector<Ref<UI_IconEventGaugeItem>> ItemGaugeEvent;
    Ref<UI_Gauge> GaugeEvent;
    int ValueCount = 0;
    OrderedMap<std::string, OrderedMap<std::string, std::string>> EventValue;
    int GetItemidx = -1;

    void InitTransText() override;
    void InitEventPannel(int eid) override;
    void RefreshPanel() override;
    void RefreshEventPanel() override;
    void SetGaugePercentage();
    // The bar's fill for a counter over the thresholds, capped at 0.99.
    static float GaugeFill(int counter, const std::vector<int>& thresholds);

private:
    bool eventValueSet = false;
    std::vector<int> Thresholds() const;
    void RefreshBoxes();
    void SendGaugeReward(int milestone);
};
