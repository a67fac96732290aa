// The exchange event page of xmas_drop and magic_drop: up to three event currencies, gathered in the paired event
// dungeon, bought into rewards one exchange a tap, each row with its own price and limit.
#pragma once

#include "game/events/limited/UI_PageLimitedEvent.h"

class Button;
class UI_IconEventSelectItem;
class Value;

class UI_PageEventSelect : public UI_PageLimitedEvent {
public:
    std::vector<Ref<UI_IconEventSelectItem>> itemList;
    std::vector<Ref<Text>> TextTransSelectCurrency;
    // For currency i, the row of table "item_desc" that describes it.
    std::vector<std::string> TextSelectCurrencyTypeName;
    std::vector<Ref<Button>> ButtonSelectCurrency;
    Ref<Text> TextTransEventDungeonDate;

    void InitTransText() override;
    void InitButtonCallback() override;
    void InitEventDateText() override;
    void RefreshPanel() override;
    void InitEventPannel(int eid) override;
    void RefreshText();
    void RefreshEventPanel();

private:
    void WireRow(const Ref<UI_IconEventSelectItem>& row);
    void Exchange(const std::string& rewardIdx);
    void AfterExchange(const Value& reply);
    void ShowCostumeRequirement(int rvalue);
};
