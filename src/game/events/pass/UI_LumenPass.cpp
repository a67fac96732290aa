/*
 * Runs the season pass's screen: it switches between the tabs' pages, keeps the red marks current
 * and draws the level and experience gauge. A toggle's change goes through OnToggle, which records
 * the old and new tab, to RefreshPassPanel, which shows one page and redraws the gauge. Pages that
 * take rewards call back with the experience from before, and the gauge then climbs from it to the
 * present value. OnStart has to prepare the pages before OnShow will refresh them, which IsInit
 * guards.
 */
#include "game/events/pass/UI_LumenPass.h"

#include "base/StaticReset.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/events/pass/UI_PageLumenPass.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/TransformAnimation.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/LumenPassData.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "game/ui/widgets/UI_Gauge.h"

COMPONENT(UI_LumenPass, Component, ToggleList, TextTransToggleList, ObjCheckMarkList, ObjPanelList, TextTransTitle,
          TextTransRemainTime, TextTransDailyRemain, TextDataPassLevel, TextAllReceipt, TextLimitedProductTitle,
          TextSeason, TextLimitedProductName, ButtonClose, ButtonAllReceipt, GaugeExp, ButtonGauge,
          CurrentPassPanelIndex, PrevPassPanelIndex)

STATIC_RESET(UI_LumenPass::IsBuyLumenPassRefresh = false)

namespace {

// Tab numbers are positions in ToggleList and ObjPanelList, in the order of the labels in
// InitTransText: daily 0, season 1, rewards 2.
constexpr int DailyTab = 0, RewardsTab = 2;
constexpr float SecondsPerLevel = 0.3f, AfterAnimation = 0.5f;

// Dereferences the instance without a test, so LumenPassData must exist before this screen is
// used.
const LumenPassData& Pass() {
    return *LumenPassData::Instance;
}

// Whole levels only: with an ExpUnit of 100, 250 experience is level 2. A unit of 0 gives level 0
// instead of dividing by it.
int LevelOf(int exp) {
    return Pass().ExpUnit > 0 ? exp / Pass().ExpUnit : 0;
}

} // namespace

// The track's length is the number of premium rewards. With 30 of them, level 30 reads "30" and
// level 31 reads "30+".
std::string UI_LumenPass::LevelText(int level) {
    const int steps = Count(Pass().PremiumRewardValues);
    return level <= steps ? ToText(level) : Format("{0}+", steps);
}

void UI_LumenPass::OnCreate() {
    Singleton::OnCreate();
    UI_BackKey::Attach(*this, "ui_lumen_pass", ButtonClose);
}

// Before InitPassPanel has run, only the marks are refreshed. Afterwards every page is refreshed
// with its own tab number, and the selected one again at the end. That last call matters when two
// tabs share a page: the loop leaves it on the later tab's number, and RefreshPassPanel puts it
// back on the selected one.
void UI_LumenPass::OnShow() {
    RefreshCheckMark();
    if (!IsInit) return;
    for (int i = 0; i < Count(ObjPanelList); ++i)
        ObjPanelList[i]->RefreshPanel(i);
    RefreshPassPanel();
}

void UI_LumenPass::OnStart() {
    InitTransText();
    InitButtonCallback();
    InitPassPanel();
    RefreshGaugeGroup(0);
}

// Brings the lobby up to date with what was taken here, such as new equipment. The lobby or the
// equipment data may not exist, so that part is skipped without them, while the top bar is set in
// either case.
void UI_LumenPass::OnHide() {
    UI_LobbyMain* lobby = UI_LobbyMain::Instance.Get();
    Lobby_EventViewHandler::RefreshInLobby();
    if (lobby && JEquipmentData::Instance) {
        lobby->ObjNewEquip->SetActive(JEquipmentData::Instance->HasNewEquipment());
        lobby->RefreshShopCheckMark();
        lobby->SetTutorial();
        lobby->InitButtonCallbackDungeon();
        lobby->SetUIButtonEnable();
    }
    UI_TopBar::SetSimpleModeAndLastSibling(false, true, false, false, false);
}

void UI_LumenPass::InitTransText() {
    const char* tabs[] = {"일일", "시즌", "보상"};
    for (int i = 0; i < Min(Count(TextTransToggleList), 3); ++i)
        TextTransToggleList[i]->SetText(OrvikTrans::Str(tabs[i]));
    TextTransTitle->SetText(OrvikTrans::Str("루멘 패스"));
    TextAllReceipt->SetText(OrvikTrans::Str("모두 수령"));
    // A season without a purchase reward shows the choice ticket's labels.
    const std::vector<int>& bought = Pass().LumenPassCashRewardsValues;
    // The empty test has to come first, as front() needs an element. The comparison is strict: a
    // value equal to DistingNumCostumeSelect still counts as the ticket.
    const bool isCostume = !bought.empty() && bought.front() > LumenPassData::DistingNumCostumeSelect;
    TextLimitedProductTitle->SetText(OrvikTrans::Str(isCostume ? "시즌 특별 보상" : "특별 보상"));
    TextLimitedProductName->SetText(OrvikTrans::Str(isCostume ? "한정 코스튬" : "코스튬 선택권"));
    TextSeason->SetText(OrvikTrans::Str("시즌") + " " + ToText(Pass().Season));
    TextTransRemainTime->Object().SetActive(false);
}

void UI_LumenPass::InitButtonCallback() {
    ButtonClose->OnClick.Add({this, [this] { Close(); }});
    for (const Ref<Toggle>& toggle : ToggleList)
        toggle->OnValueChanged.Add({this, [this](bool on) { OnToggle(on); }});
    ButtonGauge->OnClick.Add({this, [] {
                                  JPopupMgr::Instance->MakePopup(
                                      "help_pass_gauge", true,
                                      OrvikTrans::Str("일일, 시즌 퀘스트를 클리어하면 경험치를 획득하여 보상을 받을 수 "
                                                      "있습니다."),
                                      false);
                              }});
}

void UI_LumenPass::InitPassPanel() {
    for (const Ref<UI_PageLumenPass>& page : ObjPanelList)
        page->InitPanel();
    IsInit = true;
}

// A switch of tabs can report both the toggle going off and the one going on; only the latter is
// handled. The first toggle found on gives the tab, and if none is on, the current tab stays.
void UI_LumenPass::OnToggle(bool on) {
    if (!on) return;
    JSoundMgr::Instance()->PlayButtonClick();
    int index = CurrentPassPanelIndex;
    for (int i = 0; i < Count(ToggleList); ++i)
        if (ToggleList[i]->IsOn()) {
            index = i;
            break;
        }
    // The old index must be saved before the new one is written, because RefreshPassPanel hides
    // the pages only when the two differ.
    PrevPassPanelIndex = CurrentPassPanelIndex;
    CurrentPassPanelIndex = index;
    RefreshPassPanel();
}

void UI_LumenPass::RefreshPassPanel() {
    // Making the indexes equal again means that a later refresh of the same tab redraws its page
    // without hiding it first.
    if (CurrentPassPanelIndex != PrevPassPanelIndex) {
        for (const Ref<UI_PageLumenPass>& page : ObjPanelList)
            page->Object().SetActive(false);
        PrevPassPanelIndex = CurrentPassPanelIndex;
    }
    ButtonAllReceipt->Object().SetActive(CurrentPassPanelIndex != RewardsTab);
    TextTransDailyRemain->Object().SetActive(CurrentPassPanelIndex == DailyTab);
    // With fewer pages than tabs, a tab beyond the list shows no page but still redraws the gauge.
    if (CurrentPassPanelIndex < Count(ObjPanelList)) {
        const Ref<UI_PageLumenPass>& page = ObjPanelList[CurrentPassPanelIndex];
        page->Object().SetActive(true);
        page->RefreshPanel(CurrentPassPanelIndex);
    }
    RefreshGaugeGroup(0);
}

void UI_LumenPass::RefreshCheckMark() {
    for (int i = 0; i < Count(ObjCheckMarkList); ++i)
        ObjCheckMarkList[i]->SetActive(Pass().HasGetReward(i, 0));
    if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->RefreshLumenPassCheckMark();
}

// The gauge shows the remainder within a level: 250 experience at 100 per level fills 50 of 100.
// The unit is raised to at least 1 so that the remainder can be taken even when ExpUnit is 0.
void UI_LumenPass::RefreshGaugeGroup(int oldexp) {
    const int unit = Max(Pass().ExpUnit, 1);
    if (oldexp == 0) {
        GaugeExp->SetPercentage(int64_t(Pass().Exp % unit), int64_t(unit), true, 1.0f);
        TextDataPassLevel->SetText(LevelText(LevelOf(Pass().Exp)));
        return;
    }
    StartRoutine(ShowUserExp(oldexp));
}

// Animates the gauge through every level gained. From 250 to 430 experience at 100 per level, it
// goes from level 2 to 4: two level-up actions, for 3 and 4, two loops, and a stop at 30 of 100.
// Only the last action passes true to BeginBounce.
Routine UI_LumenPass::ShowUserExp(int oldexp) {
    const int unit = Max(Pass().ExpUnit, 1);
    const int from = LevelOf(oldexp), to = LevelOf(Pass().Exp);
    std::vector<Action<>> levelUps;
    const Ref<UI_LumenPass> self = this;
    for (int level = from + 1; level <= to; ++level)
        levelUps.push_back({this, [self, level, isLast = level == to] {
                                self->TextDataPassLevel->SetText(LevelText(level));
                                if (!self->GaugeExp->ImageBackLevel) return;
                                if (const auto bounce =
                                        self->GaugeExp->ImageBackLevel->GetComponent<TransformAnimation>())
                                    bounce->BeginBounce(isLast);
                            }});
    // One share of time per level gained plus one for the final partial fill: two levels take 3 x
    // 0.3 = 0.9 seconds. Max keeps the time at 0.3 or more even if the experience went down.
    const float duration = float(Max(to - from, 0) + 1) * SecondsPerLevel;
    GaugeExp->SetPercentageWithLoop(Pass().Exp % unit, unit, Max(to - from, 0), false, duration, levelUps);
    if (GaugeExp->ImageIcon)
        if (const auto shake = GaugeExp->ImageIcon->GetComponent<TransformAnimation>()) shake->Begin(duration);
    co_await Seconds(duration + AfterAnimation);
}

// Chooses by season number alone, seasons 1 to 14 being costume seasons, whereas InitTransText
// looks at the purchase rewards.
std::string UI_LumenPass::GetLimitedProductName(int season) {
    return OrvikTrans::Str(season >= 1 && season <= 14 ? "한정 코스튬" : "코스튬 선택권");
}

void UI_LumenPass::Close() {
    JSoundMgr::Instance()->PlayButtonClick();
    Object().SetActive(false);
    if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetActiveLobby(true);
}
