/*
 * Runs the page of one endless mode, chosen by CurMode. Init shows a due notice, makes the icon,
 * writes the mode's texts and wires its buttons; Refresh then recounts the entries and rearms the
 * countdown. Each update rewrites the season line and, while the countdown is armed, the entries
 * line and the price on the start button. The start methods go through the lobby, and an event run
 * first passes the story popup. IsEventMode selects the event's pool and is separate from CurMode.
 */
#include "game/modes/infinite/UI_Infinite.h"

#include "base/text/Parse.h"
#include "base/time/Clock.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/InputField.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/framework/JServerTime.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/lobby/UI_NotAvailable.h"
#include "game/lobby/help/UI_LobbyInfo.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/infinite/RankTexts.h"
#include "game/modes/infinite/UI_IconInfinite.h"
#include "game/modes/select/UI_PageModeSelect.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/social/ranking/UI_PopupDimensionRanking.h"
#include "game/social/ranking/UI_PopupInfiniteRanking.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/help/JPopup_Help.h"
#include "game/ui/popups/help/UI_PopupEventInfo.h"
#include "rules/DateCode.h"

COMPONENT(UI_Infinite, Component, CurMode, IsEventMode, Contents, ResIcon, ModeImage, ImageStartUseEnergy,
          ImageStartUseDia, EventInfoSprite, TextTransTitle, TransBestRank, TransMyRanking, TransRankingButton,
          TextTransRemainSeason, TextTransTodayBonus, TextRemain, TextTransSelect, TextBeta, TextRefillDia,
          TextRefillInfo, ButtonStart, ButtonRanking, ButtonHelp, ButtonClose, ObjBonus, RewardObj, BetaObj,
          ObjDiaGroup, CheatObj, CheatToggle, CheatAtk, CheatDef, OPTIONAL(ResInfiniteRanking),
          OPTIONAL(ResDimensionRanking))

using namespace ModeScreens;
using enum InfiniteMode;

namespace {

constexpr int FirstSeasonWithoutArcade = 44;
// The price in gems grows with the refills already bought: 100 for the first, 120 for the second,
// 160 after three.
constexpr int ExtraEntryPrice = 100, ExtraEntryPriceStep = 20;

constexpr const char* Story[] = {
    "아린!",
    "내가 우연히 발견한 투구에 소환 마법을 걸었더니, 새로운 던전이 열렸어!",
    "아무래도 투구 주인의 기억같은데, 내 마력으로는 얼마 유지하지 못할 것 같아.",
    "그래도 우리에게 뭔가 도움이 될만한게 있을지 모르니, 한번 탐험해 보자!",
};

// As yyyyMMddHH in UTC.
int64_t HourStamp(int day, int hour) {
    // Day 20220510 and hour 9 give 2022051009, so comparing two stamps as numbers compares the
    // times.
    return int64_t(day) * 100 + hour;
}

// Text that does not parse as a number leaves the factor as it was, and so does an input while
// IsDodgeCheat is off.
Action<std::string> SetsCheatFactor(float JGamePlay::* factor) {
    return {nullptr, [factor](const std::string& text) {
                const std::optional<float> value = TryParseFloat(text);
                if (value && JGamePlay::Instance->IsDodgeCheat) (*JGamePlay::Instance).*factor = *value;
            }};
}

} // namespace

void UI_Infinite::AfterSettlementNotice(const Action<>& then) {
    const DateTime utc = Clock::UtcNow();
    // The window runs from 2022051009 to 2022052304 in UTC. Taking 9 from the Korean hour is
    // enough because both hours are at least 9; an earlier hour would also have to move the day
    // back.
    const int64_t now = HourStamp(DateCode(utc), utc.Hour());
    const int64_t start =
        HourStamp(UI_Infinite::NoitceStartDay, UI_Infinite::NoitceStartHour - UI_Infinite::ConvertKTimeToUtc);
    const int64_t end =
        HourStamp(UI_Infinite::NoitceEndDay, UI_Infinite::NoitceEndHour - UI_Infinite::ConvertKTimeToUtc);
    bool& isDue = JOption::Instance->Option.IsFirstChangeCheckTime;
    // The stamp has no minutes, so the notice is still due throughout the closing hour. After that
    // the flag is cleared for good in the options, through the reference. Before the window it
    // stays set and the caller's action simply runs.
    if (now > end) isDue = false;
    if (!isDue || now < start) return then();

    const JServerTime& time = *JServerTime::Instance;
    const Ref<JPopup_Help> popup = JPopupMgr::Instance->MakeNotifyPopup("notify");
    popup->SetContents(Format("<size=36>{0}</size>\n\n{1}\n\n{2}\n\n{3}", OrvikTrans::Str("주의!"),
                              OrvikTrans::Str("무한던전, 차원의문, 성역의 랭킹 정산 시간이 변경되었습니다."),
                              OrvikTrans::Str("변경 전: {0}", time.GetDayTime(14, 18)),
                              OrvikTrans::Str("변경 후: {0}", time.GetDayTime(13, 17))));
    popup->AddListenerOkButton({nullptr, [then] {
                                    JOption::Instance->Option.IsFirstChangeCheckTime = false;
                                    then();
                                }});
}

void UI_Infinite::Init(bool first) {
    ButtonHelp->OnClick.Add({this, [this] { OpenHelpPopup(); }});
    ButtonClose->OnClick.Add(Clicking({this, [this] {
                                           Object().SetActive(false);
                                           if (UI_PageModeSelect::Instance)
                                               UI_PageModeSelect::Instance->SetActiveThis(true);
                                       }}));
    InitCheats();
    // With no notice due this runs its action at once, ahead of the lines below, so the action
    // cannot count on the icon or the texts. It can use CurMode, which comes with the template.
    AfterSettlementNotice({this, [this, first] { first ? OpenHelpPopup() : OpenRankingGetRewrad(); }});
    // The icon has to exist before Refresh, which looks it up among the children and replays its
    // entrance.
    MakeIcon();
    SetInfiniteModeInfo(CurMode);
    Refresh();
    InitTextTrans();
}

// The mode comes with the template, so each copy of the page knows its layer from the start.
void UI_Infinite::OnCreate() {
    constexpr const char* Layers[] = {"ui_infinite", "ui_dimension", "ui_event", "ui_none"};
    UI_BackKey::Attach(*this, At(Layers, int(CurMode)), ButtonClose);
}

void UI_Infinite::OnShow() {
    Refresh();
    InfiniteData::Instance->RefreshAttr();
}

// The season line is rewritten on each update, replacing the text that SetInfiniteModeInfo put
// there. The same step renews IsEnableEntrance, which StartInfinite and StartEvent check.
void UI_Infinite::OnUpdate() {
    UpdateRemainTime();
    GetRemainSeasonTime();
}

void UI_Infinite::OnHide() {
    RestoreLobby();
}

void UI_Infinite::InitCheats() {
    CheatToggle->OnValueChanged.Add([](bool on) {
        if (JGamePlay::Instance->IsDodgeCheat) JGamePlay::Instance->IsDontDamaged = on;
    });
    CheatAtk->OnValueChanged.Add(SetsCheatFactor(&JGamePlay::MultiEnemyATK));
    CheatDef->OnValueChanged.Add(SetsCheatFactor(&JGamePlay::MultiEnemyDEF));
}

void UI_Infinite::InitTextTrans() {
    TextRefillInfo->SetText(OrvikTrans::Str("보석을 사용하여 추가 도전 가능"));
}

void UI_Infinite::MakeIcon() {
    // The old icon is destroyed immediately, so the search in Refresh cannot find it in place of
    // the new one.
    if (const Ref<UI_IconInfinite> old = Contents->FindInChildren<UI_IconInfinite>()) DestroyNow(old->Object());
    const Ref<UI_IconInfinite> icon = Instantiate(ResIcon, Contents);
    // Must be set before Init, which ends by showing the title and rules according to this flag.
    icon->IsSelected = true;
    icon->Init(CurMode, At(ModeImage, int(CurMode)));
}

void UI_Infinite::OpenHelpPopup() {
    OpenLobbyInfo(CurMode == dimension ? InfoIndex::DIMENSION : InfoIndex::INFINITE);
}

// Works out which boards ranked the player last season, then opens at most the one that belongs to
// this page. A best rank below 1 counts as unranked.
void UI_Infinite::OpenRankingGetRewrad() {
    const InfiniteData& tower = *InfiniteData::Instance;
    const DodgeData& gate = *DodgeData::Instance;
    // Season 43 is the last current season in which an arcade rank from the season before still
    // counts.
    lastArcade = tower.BestRankLast >= 1 && tower.CurSeason < FirstSeasonWithoutArcade;
    lastHardcore = tower.BestRankHardcoreLast >= 1;
    // The gate counts only once its current season is past the beta season.
    lastDimension = gate.BestRankLast >= 1 && gate.BetaSeason < gate.CurSeason;
    if (CurMode == infinite && lastHardcore) InfiniteRanking();
    if (CurMode == dimension && lastDimension) DodgeRanking();
}

void UI_Infinite::ResetInfoObj() {
    for (const Ref<Text>& label : {TransBestRank, TransMyRanking, TextTransRemainSeason}) {
        label->Object().SetActive(CurMode != none);
        label->SetText("");
    }
    TextTransTodayBonus->Object().SetActive(CurMode == infinite || CurMode == event_mode);
}

void UI_Infinite::SetInfiniteModeInfo(InfiniteMode mode) {
    CurMode = mode;
    ResetInfoObj();
    // InfiniteData and DodgeData are handled by one generic lambda, so their getters must keep
    // matching names and arguments. The caller supplies the unit: floors for the dungeon, points
    // for the gate.
    const auto writeStanding = [this](const auto& data, std::string_view title, std::string_view recordFormat) {
        TextTransTitle->SetText(OrvikTrans::Str(title));
        TransBestRank->SetText(
            RankTexts::BestRecord(data.GetHardcoreRankAndFloorStr(OrvikTrans::Str(recordFormat), false)));
        TransMyRanking->SetText(RankTexts::MyRanking(data.GetHardcoreRankAndFloorStr(OrvikTrans::Str("{0}위"), true),
                                                     data.GetRankingPercent()));
        TextTransRemainSeason->SetText(RankTexts::EventTimeLeft());
    };
    if (mode == infinite) writeStanding(*InfiniteData::Instance, "무한던전", "{0}층");
    if (mode == dimension) writeStanding(*DodgeData::Instance, "차원의 문", "{0}점");
    if (mode == event_mode) {
        TransMyRanking->SetText(RankTexts::MyRanking("999", 0));
        TransBestRank->SetText("최고기록 N층");
        TextTransRemainSeason->SetText("종료까지 999일 남음");
    }
    TransRankingButton->SetText(OrvikTrans::Str("상세 랭킹"));
    TextTransTodayBonus->SetText(OrvikTrans::Str("오늘의 보너스"));
    TextTransSelect->SetText(OrvikTrans::Str("시작"));
    TextBeta->SetText(OrvikTrans::Str("베타 테스트"));
    SetButtonStart(mode);
    SetButtonRanking(mode);
}

void UI_Infinite::SetButtonStart(InfiniteMode mode) {
    // SetInfiniteModeInfo can be called again with another mode, and without this the button would
    // start the previous mode as well. For none the button is left without a listener.
    ButtonStart->OnClick.RemoveAll();
    if (mode == infinite) ButtonStart->OnClick.Add({this, [this] { StartInfinite(); }});
    if (mode == dimension) ButtonStart->OnClick.Add({this, [this] { StartDodge(); }});
    if (mode == event_mode) ButtonStart->OnClick.Add({this, [this] { StartEvent(); }});
}

void UI_Infinite::SetButtonRanking(InfiniteMode mode) {
    ButtonRanking->OnClick.RemoveAll();
    ButtonRanking->Interactable = mode != event_mode;
    if (mode == infinite) ButtonRanking->OnClick.Add({this, [this] { InfiniteRanking(); }});
    if (mode == dimension) ButtonRanking->OnClick.Add({this, [this] { DodgeRanking(); }});
}

void UI_Infinite::Refresh() {
    JUser& user = *JUser::Instance;
    // Brings the pool up to date before it is shown. The last branch also takes none and
    // event_mode when IsEventMode is off.
    if (!IsEventMode && CurMode == infinite)
        user.CalcInfiniteStamina();
    else if (!IsEventMode && CurMode == dimension)
        user.CalcDimensionStamina();
    else if (!IsEventMode)
        user.CalcInfiniteArcadeStamina();
    if (const Ref<UI_IconInfinite> icon = Contents->FindInChildren<UI_IconInfinite>()) icon->Replay();
    // UpdateRemainTime switches itself off once nothing is left to wait for, so this is what makes
    // it count and price the entries again.
    RemainEneryTime = true;
    SetTodayBonusItem();
}

void UI_Infinite::SetTodayBonusItem() {
    const bool isGate = CurMode == dimension;
    RewardObj->SetActive(!isGate);
    CheatObj->SetActive(isGate && JGamePlay::Instance->IsDodgeCheat);
    BetaObj->SetActive(isGate && DodgeData::Instance->CurSeason < DodgeData::Instance->BetaSeason);
    // The object whose index equals today's Day is lit; a Day outside the list lights none. The
    // event page shows the bonus too, but the gate does not.
    for (int day = 0; day < Count(ObjBonus); ++day)
        ObjBonus[day]->SetActive(!isGate && CurMode != none && day == InfiniteData::Instance->Day);
}

void UI_Infinite::SetRefillStaminaByMode(int64_t& remainTime, int& stamina, int64_t& refillTime) const {
    JUser& user = *JUser::Instance;
    if (IsEventMode) {
        // No time left makes the caller write the line once and then stop until the next Refresh.
        remainTime = refillTime = 0;
        stamina = user.StaminaEvent;
    } else if (CurMode == dimension) {
        user.CalcDimensionStamina();
        remainTime = user.GetRemainDimensionRefillTime();
        stamina = user.StaminaDimension;
        refillTime = JUser::StaminaDimensionRefillTime;
    } else {
        user.CalcInfiniteStamina();
        remainTime = user.GetRemainInfiniteRefillTime();
        stamina = user.StaminaInfinite;
        refillTime = JUser::StaminaInfiniteRefillTime;
    }
}

void UI_Infinite::UpdateRemainTime() {
    if (!RemainEneryTime) return;
    int64_t untilFull = 0, period = 0;
    int entries = 0;
    SetRefillStaminaByMode(untilFull, entries, period);
    // When the wait has run out, this pass still writes the final line without a countdown, and
    // later updates return at the top.
    RemainEneryTime = untilFull >= 1;

    // A full event pool counts the event's own entries, whichever pool the page reads otherwise.
    const bool isFullEvent = !RemainEneryTime && CurMode == event_mode;
    std::string line =
        Format("{0} : {1}", OrvikTrans::Str("남은 시작 횟수"), isFullEvent ? JUser::Instance->StaminaEvent : entries);
    if (RemainEneryTime)
        line += Format(" ({0})", JServerTime::GetTimeHoursMinutesSeconds(period ? untilFull % period : untilFull));
    else if (isFullEvent)
        line += " " + OrvikTrans::Str("(매일 {0}시에 갱신됩니다.)", JServerTime::Instance->GetTomorrowMidNightHour());
    TextRemain->SetText(CurMode == none ? "" : line);
    UpdateStartPrice();
}

// Switches the start button between its entry look and its gem look. It is called from
// UpdateRemainTime alone, so it follows that method's countdown and rests when it does.
void UI_Infinite::UpdateStartPrice() {
    JUser& user = *JUser::Instance;
    const bool hasEntry = (CurMode == infinite && user.IsEnoughInfiniteEnergy(1)) ||
                          (CurMode == dimension && user.IsEnoughDimensionEnergy(1)) ||
                          (CurMode == event_mode && user.IsEnoughEventEnergy(1));
    // The event page reads the same refill count as the infinite dungeon.
    const int bought = CurMode == none        ? 0
                       : CurMode == dimension ? user.StaminaDimensionRefillCount
                                              : user.StaminaInfiniteRefillCount;
    ButtonStart->GetComponent<Image>()->SetSprite(hasEntry ? ImageStartUseEnergy : ImageStartUseDia);
    // With an entry left the old price may stay in the label, since its group is hidden on the
    // next line.
    if (!hasEntry) TextRefillDia->SetText(ToText(ExtraEntryPrice + ExtraEntryPriceStep * bought) + "\n");
    ObjDiaGroup->SetActive(!hasEntry);
}

void UI_Infinite::GetRemainSeasonTime() {
    IsEnableEntrance = UI_PageModeSelect::EnableEntranceRankingMode();
    // While the ranking is being settled the line says so, and no time is worked out.
    if (!IsEnableEntrance) return TextTransRemainSeason->SetText(OrvikTrans::Str("랭킹 집계 중"));
    const int64_t untilEnd = JServerTime::Instance->GetRemainNextSeasonDateTimeKorea();
    TextTransRemainSeason->SetText(
        OrvikTrans::Str("랭킹 집계 완료 : {0}", JServerTime::GetTimeDayHoursMinutesSecondsAuto(untilEnd)));
}

void UI_Infinite::StartInfinite() {
    if (!IsEnableEntrance) return UI_PageModeSelect::OpenNotEntranceRankingMode();
    JUser::Instance->CalcInfiniteStamina();
    InfiniteData::Instance->IsArcadeMode = false;
    Ui::ClickSound();
    // An event run passes the story popup first; an ordinary one is sent with 0 in place of an
    // event season.
    IsEventMode ? StartAfterStory() : SendStart(0);
}

void UI_Infinite::StartEvent() {
    if (!IsEnableEntrance) return UI_PageModeSelect::OpenNotEntranceRankingMode();
    // Without an event entry the tap ends here silently, before the click sound.
    if (!JUser::Instance->IsEnoughEventEnergy(1)) return;
    InfiniteData::Instance->IsArcadeMode = false;
    Ui::ClickSound();
    StartAfterStory();
}

void UI_Infinite::StartDodge() {
    JUser::Instance->CalcDimensionStamina();
    Ui::ClickSound();
    UI_LobbyMain::Instance->StartDimensionGame({});
}

void UI_Infinite::StartAfterStory() {
    const int season = LimitedEventData::Instance->GetEventSeason(LimitedEvent::dungeon);
    // The story is shown until it has been confirmed once; after that the run is sent directly.
    if (JOption::Instance->Option.IsOpenEventInfo_1) return SendStart(season);

    std::vector<std::string> lines;
    for (const char* line : Story)
        lines.push_back(OrvikTrans::Str(line));
    const Ref<UI_PopupEventInfo> popup = JPopupMgr::Instance->MakeEventInfoPopup("eventInfo", true);
    popup->SetContents(Join("\n", lines));
    // Without the close button, the listener on OK is how this popup leads on to the run.
    popup->SetUseCloseButton(false);
    popup->ObjTitle->SetActive(false);
    popup->SetImage_1(EventInfoSprite);
    popup->AddListenerOkButton({this, [this, season] {
                                    JOption::Instance->Option.IsOpenEventInfo_1 = true;
                                    // Saved before the run is sent, so that the story does not
                                    // come back if the game ends during the battle.
                                    JOption::Instance->Save();
                                    SendStart(season);
                                }});
}

void UI_Infinite::SendStart(int events) {
    UI_LobbyMain::Instance->StartInfiniteGame(false, events, {this, [this] {
                                                                  // The answer may arrive after the page has been
                                                                  // destroyed, so its state is checked before the
                                                                  // refresh.
                                                                  if (IsAlive()) Refresh();
                                                              }});
}

void UI_Infinite::InfiniteRanking() {
    // The template is optional, and a page without one opens the notice instead of a ranking.
    if (!ResInfiniteRanking) return UI_NotAvailable::Open("rankings");
    ShowOrCreate(ResInfiniteRanking)->Init(false, false);
}

void UI_Infinite::DodgeRanking() {
    if (!ResDimensionRanking) return UI_NotAvailable::Open("rankings");
    ShowOrCreate(ResDimensionRanking)->Init(false, false);
}
