// One step of an accumulate event's track: its threshold, its reward (a pet with its rarity frame and element) and
// whether it can be claimed now. Claimed steps are dimmed behind a check mark.
#pragma once

#include "game/events/limited/UI_IconEventRewardItem.h"

class CanvasGroup;
class ImageToggleGroup;

class UI_IconEventAccumulateItem : public UI_IconEventRewardItem {
public:
    Ref<class CanvasGroup> CanvasGroup;
    Ref<SceneObject> CheckMarkObj;
    Ref<SceneObject> DefaultBackGround, SpecialBackGround;
    Sprite ImageIconRare_1, ImageIconRare_2, ImageIconRare_3, ImageIconRare_4, ImageIconRare_5;
    Sprite ImageRare_1, ImageRare_2, ImageRare_3, ImageRare_4, ImageRare_5;
    Ref<Image> ImageBack, ImagePetIcon, ImageRare;
    Ref<class ImageToggleGroup> ImageAttribute;
    int useCount = 0;
    std::string type;
    int rewardCount = 0;

    void InitEventRewardItem(int rid) override;
    void InitItemState();
    void SetItemData(int useCount, const std::string& rtype, int rvalue, LimitedEvent limitedEvent) override;
    void SetItemState(bool isRewardable, bool isRewardableItem, int curCount, int requireCount);
    void SetPetRewardIconSprite(const std::string& pid);
    void SetSpecialIcon();
    void SetRewardedItem();

    // The step's requirement as the page shows it, for the event's kind.
    static std::string RequirementText(LimitedEvent limitedEvent, int useCount);
};
