/*
 * Lays out the reward track and keeps it in step with the shared LumenPassData. InitPanel clones
 * the icons and labels once per premium reward type and records the step count; RefreshPanel
 * relies on that count to place the slider, the next-step button and the opening scroll.
 * BuyNextStep spends diamonds and, when the reply arrives, updates the player and pass data before
 * asking UI_LumenPass to redraw. InitPanel must therefore run before RefreshPanel, and hiding the
 * page lets the next refresh scroll again.
 */
#include "game/events/pass/UI_PagePassReward.h"

#include "base/data/Value.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Slider.h"
#include "game/backend/requests/EventRequests.h"
#include "game/events/pass/UI_IconPassReward.h"
#include "game/events/pass/UI_LumenPass.h"
#include "game/framework/JServerTime.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/BuyType.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/topbar/UI_TopBar.h"

COMPONENT(UI_PagePassReward, UI_PageLumenPass, Scroll, SliderExp, ResBig, ResSmall, RepeatRewardIcon, ResLevel,
          TransFreeGroup, TransPassGroup, TransLevelGroup, ButtonNextStep, TextTransSeason, TextTransFree,
          TextTransRepeatText)

namespace {

// In milliseconds, like the remaining time it divides.
constexpr int64_t OneMinute = 60'000;
constexpr float SliderHeight = 45, NextStepX = 405, NextStepY = 7.5f;

const LumenPassData& Pass() {
    return *LumenPassData::Instance;
}

// Whole steps reached, rounded down: 250 experience at 100 a step is level 2. A unit of 0 gives
// level 0 instead of a division by zero.
int Level() {
    return Pass().ExpUnit > 0 ? Pass().Exp / Pass().ExpUnit : 0;
}

// Children without a reward icon component are skipped, so other objects may sit in the group.
template <class F>
void ForEachIcon(const Ref<SceneObject>& group, F f) {
    for (const Ref<SceneObject>& child : group->Children())
        if (const Ref<UI_IconPassRewardItem> icon = child->GetComponent<UI_IconPassRewardItem>()) f(icon);
}

} // namespace

// Shows one unit only, rounded down: 47 hours reads as 1 day and 90 minutes as 1 hour.
std::string UI_PagePassReward::RemainText(int64_t remain) {
    if (remain >= JServerTime::ONE_DAY) return OrvikTrans::Str("{0}일 남음", remain / JServerTime::ONE_DAY);
    if (remain < JServerTime::ONE_HOUR) {
        const int64_t minutes = remain / OneMinute;
        // Anything under two minutes reads as 1, and so does a time already past, since a negative
        // remainder also lands in this branch.
        return OrvikTrans::Str("{0}분 남음", minutes < 2 ? 1 : minutes);
    }
    return OrvikTrans::Str("{0}시간 남음", remain / JServerTime::ONE_HOUR);
}

void UI_PagePassReward::InitTransText() {
    UI_PageLumenPass::InitTransText();
    if (TextTransButtonBuyPass)
        TextTransButtonBuyPass->SetText(OrvikTrans::Str(Pass().IsPremium ? "구매 완료" : "구매"));
    TextTransRepeatText->SetText(OrvikTrans::Str("보너스 골드"));
    TextTransSeason->SetText(OrvikTrans::Str("시즌") + " " + ToText(Pass().Season));
    const int64_t now = JServerTime::Instance ? JServerTime::Instance->Now() : 0;
    TextTransFree->SetText(RemainText(Pass().EndAt() - now));
}

void UI_PagePassReward::InitButtonCallback() {
    UI_PageLumenPass::InitButtonCallback();
    ButtonNextStep->OnClick.Add({this, [this] { BuyNextStep(); }});
}

void UI_PagePassReward::BuyNextStep() {
    const Ref<JPopup> popup = JPopupMgr::Instance->MakePopup(
        "pop_pass_next_step", false,
        OrvikTrans::Str("단계를 +1 점핑하며, 해당 단계의 보상을 즉시 획득합니다. 보유한 경험치는 유지됩니다."));
    if (!popup) return;
    popup->SetActiveGoodsMark(0, 0);
    if (popup->TextYesButton) popup->SetTextYesButton(ToText(LumenPassData::ChargeExpPrice));
    // The listeners have no owner and capture nothing from the page; they reach all they need
    // through the global instances. The reply may come when the pass window no longer exists,
    // hence the test of UI_LumenPass::Instance.
    popup->AddListenerYesButton({nullptr, [] {
                                     if (!JPopupMgr::CheckCashPopup(LumenPassData::ChargeExpPrice, {}, {}, false, -1))
                                         return;
                                     Common::JNet::LumenPassChargeExp(
                                         Pass().Season,
                                         {nullptr,
                                          [](const Value& reply) {
                                              // Both data sets are replaced before the refresh
                                              // calls, because the page redraws from LumenPassData
                                              // and would otherwise show the old level.
                                              JUser::Instance->ApplyData(reply["user"]);
                                              LumenPassData::Instance->ApplyData(reply["lumen_data"]);
                                              if (UI_LumenPass::Instance) {
                                                  UI_LumenPass::Instance->RefreshCheckMark();
                                                  UI_LumenPass::Instance->RefreshPassPanel();
                                              }
                                              UI_TopBar::UpdateWithAniForced(BuyType::Diamond);
                                          }},
                                         {});
                                 }});
}

void UI_PagePassReward::InitPanel() {
    UI_PageLumenPass::InitPanel();
    // The premium list sets the length of both rows, so the free row gets the same number of
    // icons. Each call adds new clones to the groups and removes none.
    const int steps = Count(Pass().PremiumRewardTypes);
    RewardItemCount = steps;
    for (int i = 0; i < steps; ++i) {
        Instantiate(ResSmall, TransFreeGroup)->InitRewardIcon(i);
        const Ref<UI_IconPassRewardItem> premium = Instantiate(ResBig, TransPassGroup);
        // Set before InitRewardIcon, so that the flag is already in place when the icon sets
        // itself up.
        premium->IsPassRewardItem = true;
        premium->InitRewardIcon(i);
        const Ref<SceneObject> label = Instantiate(ResLevel, TransLevelGroup);
        if (const Ref<Text> text = label->FindInChildren<Text>()) text->SetText(ToText(i + 1));
        label->SetActive(true);
    }
    // The steps use indexes 0 to steps - 1; the repeating reward takes the next one.
    RepeatRewardIcon->InitRewardIcon(steps);
    // The bar runs from the first step to the last, which is one step width less than the number
    // of steps: 10 steps give 9 * 220 = 1980. The range 0 to 9 then makes one slider unit equal
    // one column.
    SliderExp->Object().Rect().SetSize({steps * StepWidth - StepWidth, SliderHeight});
    SliderExp->SetRange(0, float(Max(steps - 1, 0)));
}

void UI_PagePassReward::RefreshPanel(int index) {
    UI_PageLumenPass::RefreshPanel(index);
    ForEachIcon(TransFreeGroup, [](const Ref<UI_IconPassRewardItem>& icon) { icon->RefreshRewardIcon(); });
    ForEachIcon(TransPassGroup, [](const Ref<UI_IconPassRewardItem>& icon) { icon->RefreshRewardIcon(); });
    RepeatRewardIcon->RefreshRewardIcon();
    const int level = Level();
    // Level 1 is the left end of the bar, so the value is level - 1; level 0 is held there too.
    SliderExp->SetValueSilently(float(Max(level - 1, 0)));
    // The product is taken in 64 bits so that a large unit times the step count can't overflow.
    // With 100 a step and 10 steps, the button shows up to 999 experience and goes at 1000.
    const bool stepsLeft = int64_t(Pass().Exp) < int64_t(Pass().ExpUnit) * RewardItemCount;
    ButtonNextStep->Object().SetActive(stepsLeft);
    // The button moves one column per level: at level 3 it stands at 220 * 2 + 405 = 845.
    if (stepsLeft)
        ButtonNextStep->Object().Rect().SetAnchoredPosition({StepWidth * (level - 1) + NextStepX, NextStepY});
    // Only the first refresh after the page was hidden moves the scroll; later ones, such as after
    // a purchase, leave the player's position alone.
    if (!std::exchange(IsInitScroll, true)) {
        const int step = Min(Max(Pass().RewardIdx - 1, 0), RewardItemCount);
        Scroll->SetNormalizedPosition({GetScrollRectX(step), 0});
    }
}

void UI_PagePassReward::OnHide() {
    IsInitScroll = false;
}

// Turns a step index into a scroll position from 0 to 1. With 10 columns in a view 1000 wide, the
// range is 1500 + 630 + 515 - 1000 = 1645, and index 4 gives (600 + 75 + 210) / 1645, about 0.54.
// An index equal to the step count means the far end.
float UI_PagePassReward::GetScrollRectX(int index) const {
    if (index == RewardItemCount) return 1;
    const float n = float(RewardItemCount), i = float(index);
    const float width = Scroll->Object().Rect().Size().X;
    const float range = ColumnWidth * n + ColumnGap * (n - 1) + Margin - width;
    // When the whole track fits in the view there is nothing to scroll, and the division below
    // must not see a zero or negative range.
    if (range <= 0) return 0;
    return Min((ColumnWidth * i + ColumnWidth / 2 + ColumnGap * (i - 1)) / range, 1.0f);
}
