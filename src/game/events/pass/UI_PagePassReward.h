// The season pass's reward track: the free row above the premium row, a step label under each column, the experience
// slider, the button that buys the next step, and the free track's repeating reward at its end.
#pragma once

#include "game/events/pass/UI_PageLumenPass.h"

class ScrollView;
class Slider;
class UI_IconPassRewardItem;

class UI_PagePassReward : public UI_PageLumenPass {
public:
    Ref<ScrollView> Scroll;
    Ref<Slider> SliderExp;
    Ref<UI_IconPassRewardItem> ResBig, ResSmall, RepeatRewardIcon;
    Ref<SceneObject> ResLevel;
    Ref<SceneObject> TransFreeGroup, TransPassGroup, TransLevelGroup;
    Ref<Button> ButtonNextStep;
    Ref<Text> TextTransSeason, TextTransFree, TextTransRepeatText;
    int RewardItemCount = 0;
    bool IsInitScroll = false;

    void InitTransText() override;
    void InitButtonCallback() override;
    void InitPanel() override;
    void RefreshPanel(int index) override;
    float GetScrollRectX(int index) const;
    static std::string RemainText(int64_t remain);

    // The track's geometry, which the template follows.
    static constexpr float ColumnWidth = 150, ColumnGap = 70, Margin = 515, StepWidth = 220;

private:
    void OnHide() override;
    void BuyNextStep();
};
