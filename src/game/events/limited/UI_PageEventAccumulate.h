// The page of every accumulate ("mileage") event: the player's count grows through play, and each step of the track
// is claimed, strictly in order, once the count reaches its threshold; the server decides which step a claim takes.
// The hub shows it as a page, and the lobby shows the attendance event's page as a popup of its own.
#pragma once

#include "game/events/limited/UI_PageLimitedEvent.h"

class Button;
class UI_IconEventAccumulateItem;
class UI_PopupChoiceItem;
struct EquipData;

class UI_PageEventAccumulate : public UI_PageLimitedEvent {
public:
    std::vector<Ref<UI_IconEventAccumulateItem>> itemList;
    Ref<Text> TextTransAccumulate;
    // Present in the popup template.
    Ref<Button> ButtonClose;
    Ref<SceneObject> ObjBackImage;
    Ref<UI_PopupChoiceItem> ResChoiceItem;
    std::vector<Ref<Text>> ListTextTransInfoAdds;

    void InitTransText() override;
    void RefreshPanel() override;
    void InitEventPannel(int eid) override;
    void RefreshEventPanel();
    void FocusToItem(int idx);
    // Sends the claim; `chosen` is the equipment picked for a choice reward.
    void GetRewardCallbackFunction(const Shared<EquipData>& chosen);

    // The count and the steps claimed.
    int Accumulated() const;
    int StepsTaken() const;

protected:
    void OnShow() override;

private:
    void Claim(const std::string& rewardType);
    void ShowDescription(const Ref<UI_IconEventAccumulateItem>& row);
};
