/*
 * Keeps the notification toggles, the saved options and OrvikNotification in step. One table row
 * ties a kind to its toggle pair, its saved switch and its caption, and the methods walk or search
 * that table instead of naming the kinds. A tap goes through OnNotifyAll or OnNotifyKind, which
 * pass the value on and save it; UpdateNotify goes the other way and sets the toggles from the
 * options. A kind's own switch has effect only while the switch for all is on.
 */
#include "game/lobby/options/UI_GameOption.h"

#include "base/math/Numeric.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/options/JOption.h"

// The notification tab: a switch for all, and one for each kind that the player may turn off.

namespace {

// Holds pointers to members, so that one constant table serves whichever screen and options object
// it is applied to. A new kind needs a row here, and its value must lie below NotifyTypeCount for
// UpdateNotify to reach it.
struct NotifyRow {
    NotifyType Kind;
    std::vector<Ref<Toggle>> UI_GameOption::* Pair;
    bool OptionData::* Switch;
    Ref<Text> UI_GameOption::* Caption;
    const char* CaptionKey;
};

// The kinds with a switch, in the order of the kinds. The caption says 200 wings while the cap is 150: it is only a
// key, and the translations give the real number.
const NotifyRow NotifyRows[] = {
    {NotifyType::GachaFree, &UI_GameOption::ToggleListNormalGachaNotify, &OptionData::GachaNormalNotify,
     &UI_GameOption::TextTransNormalGachaNotify, "일반 상자 오픈 가능 알림"},
    {NotifyType::GachaSpecial, &UI_GameOption::ToggleListSpecialGachaNotify, &OptionData::GachaSpecialNotify,
     &UI_GameOption::TextTransSpecialGachaNotify, "전설 상자 오픈 가능 알림"},
    {NotifyType::GachaLuckybox, &UI_GameOption::ToggleListLuckyGachaNotify, &OptionData::GachaLuckyNotify,
     &UI_GameOption::TextTransLuckyGachaNotify, "행운 상자 오픈 가능 알림"},
    {NotifyType::GachaSpecialPet, &UI_GameOption::ToggleListSpecialPetNotify, &OptionData::GachaSpecialPetNotify,
     &UI_GameOption::TextTransSpecialPetNotify, "고급 소환 상자 오픈 가능 알림"},
    {NotifyType::CompleteResearch, &UI_GameOption::ToggleListCompleteResearchNotify,
     &OptionData::CompleteResearchNotify, &UI_GameOption::TextTransCompleteResearchNotify,
     "도란의 연구 성과 48시간 완료 알림"},
    {NotifyType::FullStamina, &UI_GameOption::ToggleListFullStaminaNotify, &OptionData::FullStaminaNotify,
     &UI_GameOption::TextTransFullStaminaNotify, "날개 200개 자동 충전 완료 알림"},
    {NotifyType::FullInfinite, &UI_GameOption::ToggleListFullInfiniteNotify, &OptionData::FullInfiniteNotify,
     &UI_GameOption::TextTransFullInfiniteNotify, "무한던전 활동력 3개 자동 충전 완료 알림"},
    {NotifyType::ExpirationMonthlyAmount, &UI_GameOption::ToggleListExpirationMonthlyAmountNotify,
     &OptionData::ExpirationMonthlyAmountNotify, &UI_GameOption::TextTransExpirationMonNotify, "월정액 기간 만료 알림"},
    {NotifyType::ThreeDayUntilExpirtaionLumenPass, &UI_GameOption::ToggleListThreeDayUntilExpirtaionLumenPassNotify,
     &OptionData::LumenPassLeft3Notify, &UI_GameOption::TextTransLumenPass3Notify, "루멘 패스 남은 기간 3일 전 알림"},
    {NotifyType::OneDayUntilExpirtaionLumenPass, &UI_GameOption::ToggleListOneDayUntilExpirtaionLumenPassNotify,
     &OptionData::LumenPassLeft1Notify, &UI_GameOption::TextTransLumenPass1Notify, "루멘 패스 남은 기간 1일 전 알림"},
};

// Null means that the kind has no switch, so callers test the result before they use it.
const NotifyRow* RowOf(NotifyType kind) {
    for (const NotifyRow& row : NotifyRows)
        if (row.Kind == kind) return &row;
    return nullptr;
}

} // namespace

// Points into the screen's own vector, so the result must not outlive the screen.
std::vector<Ref<Toggle>>* UI_GameOption::NotifyPair(NotifyType kind) {
    const NotifyRow* row = RowOf(kind);
    return row ? &(this->*row->Pair) : nullptr;
}

void UI_GameOption::UpdateNotify() {
    const Ref<OrvikNotification> notifications = OrvikNotification::Instance;
    if (!notifications || !JOption::Instance) return;
    const OptionData& option = JOption::Instance->Option;
    const bool all = option.IsNotifyAll;
    // The general state is sent first and the kinds' own states after it, so that theirs are the
    // last word.
    notifications->SetAllNotificationOnOff(all);
    // Silent, because a normal change of item 0 would call OnNotifyAll, which calls this method
    // again.
    ToggleListAllNotify.at(0)->SetIsOnSilently(all);
    ToggleListAllNotify.at(1)->SetIsOnSilently(!all);
    for (int i = 0; i < NotifyTypeCount; ++i) {
        const NotifyRow* row = RowOf(NotifyType(i));
        if (!row) continue;
        const std::vector<Ref<Toggle>>& pair = this->*row->Pair;
        // With the switch for all off, a kind saved as on is shown as off and its ON toggle is
        // locked. The saved value is untouched, so turning all on again brings it back.
        const bool on = all && option.*row->Switch;
        pair.at(0)->SetIsOnSilently(on);
        pair.at(1)->SetIsOnSilently(!on);
        if (all) notifications->SetEachNotificationOnOff(row->Kind, option.*row->Switch);
        pair.at(0)->Interactable = all;
    }
    notifications->NotifiyAll();
}

void UI_GameOption::OnNotifyAll(bool value) {
    if (OrvikNotification::Instance) OrvikNotification::Instance->SetAllNotificationOnOff(value);
    // Saves only on a real change, but the refresh below runs either way, since the kinds' toggles
    // depend on this value.
    if (JOption::Instance && JOption::Instance->Option.IsNotifyAll != value) {
        JOption::Instance->Option.IsNotifyAll = value;
        JOption::Instance->Save();
    }
    UpdateNotify();
}

void UI_GameOption::OnNotifyKind(NotifyType kind, bool value) {
    // While all is off, the kinds show off without the player having chosen it, so nothing that
    // arrives then may overwrite their saved switches.
    if (!JOption::Instance || !JOption::Instance->Option.IsNotifyAll) return;
    if (OrvikNotification::Instance) OrvikNotification::Instance->SetEachNotificationOnOff(kind, value);
    const NotifyRow* row = RowOf(kind);
    if (row && JOption::Instance->Option.*row->Switch != value) {
        JOption::Instance->Option.*row->Switch = value;
        JOption::Instance->Save();
    }
}

void UI_GameOption::InitNotifyTexts() {
    for (const NotifyRow& row : NotifyRows)
        (this->*row.Caption)->SetText(OrvikTrans::Str(row.CaptionKey));
    // Index -1 stands for the pair of the switch for all, which has no row in the table; 0 and up
    // are the rows.
    for (int i = -1; i < Count(NotifyRows); ++i) {
        const std::vector<Ref<Toggle>>& pair = i < 0 ? ToggleListAllNotify : this->*NotifyRows[i].Pair;
        for (int side = 0; side < 2; ++side)
            if (const Ref<Text> label = pair.at(side)->Object().FindInChildren<Text>(Search::All))
                label->SetText(OrvikTrans::Str(side == 0 ? "ON" : "OFF"));
    }
}

void UI_GameOption::InitNotifyCallbacks() {
    // Item 0 is enough to listen to: both toggles share a group, so tapping OFF turns ON off and
    // reports false here.
    ToggleListAllNotify.at(0)->OnValueChanged.Add({this, [this](bool on) { OnNotifyAll(on); }});
    for (const NotifyRow& row : NotifyRows) {
        const NotifyType kind = row.Kind;
        (this->*row.Pair).at(0)->OnValueChanged.Add({this, [this, kind](bool on) { OnNotifyKind(kind, on); }});
    }
}
