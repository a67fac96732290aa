// An exchange row: the reward, its price in one of the event's currencies, the exchanges left and, for a costume,
// the level that must be owned first. Its exchange button is disabled while the currency is short or the limit is
// reached.
#pragma once

#include "base/math/Color.h"
#include "game/events/limited/UI_IconEventRewardItem.h"

class CanvasGroup;

class UI_IconEventSelectItem : public UI_IconEventRewardItem {
public:
    Ref<CanvasGroup> RowAlpha;
    Ref<SceneObject> CheckMarkObj;
    Ref<SceneObject> DefaultBackGround, SpecialBackGround;
    Ref<Text> TextTransGetRemainCount;
    Ref<Image> ImageCurrency;
    std::vector<Sprite> SpriteCurrencyList;
    // Hidden once the limit is reached.
    Ref<SceneObject> ObjFakeButton;
    Ref<Button> ButtonCostumeRequire;
    std::string rtype;
    int rvalue = 0;
    std::string ctype;
    int cvalue = 0;
    std::string rewardIdx;
    int GetCount = 0;
    int LimitCount = 0;

    void InitItemState(const std::string& rIdx);
    void SetItemData(int useCount, const std::string& rtype, int rvalue, LimitedEvent limitedEvent) override;
    void SetSpecialIcon();
    void RefreshItemData(LimitedEvent limitedEvent);
    void SetItemState(LimitedEvent eventType);

private:
    // Hides the row once the player owns its costume at the reward's level or higher.
    void HideIfCostumeOwned();
    void ShowPetPicture(int pid);
    ::Color priceColour;
    bool priceColourKept = false;
};
