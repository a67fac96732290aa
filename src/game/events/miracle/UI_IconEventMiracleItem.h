// A material or the reward of the miracle event: a material shows its picture, name and need/have, the reward its
// amount. The page and the recipe popup feed it; its claim button is whatever they bind to it.
#pragma once

#include "game/events/limited/UI_IconEventRewardItem.h"

class UI_IconEventMiracleItem : public UI_IconEventRewardItem {
public:
    Ref<Text> TextTransMaterialName, TextNowAndMaxMaterialNum;
    Sprite SpriteMaterial1Blood, SpriteMaterial2Teeth, SpriteMaterial3ChainPiece, SpriteMaterial4MiracleStone,
        SpriteMaterial5DoranDoll;
    bool IsMaterial = true;
    std::string rtype;
    // The owned amount of a material, or the reward per transmutation.
    int rvalue = 0;
    std::string rewardIdx;

    void SetItemData(int useCount, const std::string& rtype, int rvalue, LimitedEvent limitedEvent) override;
    // Null for a key that is no material.
    const Sprite* GetMaterialIconSprite(const std::string& mid) const;
    // Shows num/rvalue, or rvalue alone, and the reward amount when asked; returns rvalue - num.
    int RefreshItemNumber(int num, bool IsMaxNum, int rewardNum, bool IsRewardNum);

private:
    void ShowDescription();
};
