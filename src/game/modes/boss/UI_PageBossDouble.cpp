/*
 * Draws two random bosses with a slot machine show and then starts the battle against both.
 * StartSequence settles both ids at the press, so the faces that Spin keeps changing are only for
 * show; IsBossSelected_1 and IsBossSelected_2 tell each Spin when to stop on the settled boss and
 * reveal its rewards. Three booked calls drive the timing: SelectBoss_1, SelectBoss_2 and
 * StartBossBattleDouble, which hands the ids over through the shared boss record. The controls
 * stay locked from the press until EndStarting. Nothing can start until InitSetBossInfo has filled
 * both lists.
 */
#include "game/modes/boss/UI_PageBossDouble.h"

#include "base/data/Lists.h"
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "engine/frame/Time.h"
#include "engine/render/effects/AnimationClip.h"
#include "engine/render/effects/ClipPlayer.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/BookingMgr.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/boss/BossPages.h"
#include "game/modes/boss/UI_BossBattle.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/topbar/UI_TopBar.h"

COMPONENT(UI_PageBossDouble, UI_PageBossBattle, StartButton, TextStartButton, TextRemain, ImageBoss_1, ImageBoss_2,
          BossSelectEffect_1, BossSelectEffect_2, ObjRewards_1, ImageRewards_1, ObjRewards_2, ImageRewards_2,
          OPTIONAL(ButtonEventObj_1), OPTIONAL(ButtonEventObj_2), EventObj_1, EventObj_2, TextEventKillCount_1,
          TextEventKillCount_2, OpenEffectAnim, ObjEssences, TextWarningTodayInfo, ButtonTodayRewardIcon,
          ButtonLockTodayReward, METHOD(SelectBoss_1), METHOD(SelectBoss_2), METHOD(StartBossBattleDouble))

using namespace ModeScreens;
using BossPages::Bosses;
using BossPages::ShowTip;

namespace {

constexpr float RevealStep = 0.05f, SelectVolume = 0.6f;
// A portrait still turning is a black shape until its boss is fixed.
constexpr Color Turning{0, 0, 0, 1};

// The list must not be empty, as nothing here checks it; ChangeBoss and StartSequence both test
// for that before they call.
std::string Pick(const std::vector<std::string>& list) {
    return list[Random::Range(0, Count(list))];
}

} // namespace

void UI_PageBossDouble::OnStart() {
    RemainEneryTime = true;
    InitTransText();
    InitButtonCallback();
    InitSetBossInfo();
    InitEventInfo();
    InitWarningRewardInfo();
    AnimationArray();
}

void UI_PageBossDouble::OnCreate() {
    UI_BackKey::Attach(*this, "ui_boss_double", {this, [this] { PressClose(); }});
}

// Each show gives both portraits a new random face. With lists that are still empty ChangeBoss
// leaves the pictures alone, so this may run before OnStart.
void UI_PageBossDouble::OnShow() {
    ChangeBoss(ImageBoss_1, true);
    ChangeBoss(ImageBoss_2, false);
}

void UI_PageBossDouble::OnHide() {
    RestoreLobby();
}

void UI_PageBossDouble::OnUpdate() {
    UpdateRemainTime();
}

// Raising the flag makes the next OnUpdate write the entries again, even if UpdateRemainTime had
// already stopped.
void UI_PageBossDouble::RefreshPanel() {
    InitTransText();
    RemainEneryTime = true;
}

void UI_PageBossDouble::InitTransText() {
    TextStartButton->SetText(OrvikTrans::Str("도전"));
    TextWarningTodayInfo->SetText(OrvikTrans::Str("요일 보상"));
    if (TextTransTitle) TextTransTitle->SetText(OrvikTrans::Str("더블 보스전"));
}

void UI_PageBossDouble::InitButtonCallback() {
    UI_PageBossBattle::InitButtonCallback();
    StartButton->OnClick.Add({this, [this] { StartSequence(); }});
    for (const std::vector<Ref<SceneObject>>* slots : {&ObjRewards_1, &ObjRewards_2})
        for (const Ref<SceneObject>& slot : *slots)
            if (const Ref<Button> button = slot->GetComponent<Button>())
                button->OnClick.Add([] {
                    JPopupMgr::Instance->MakePopup("popup", true,
                                                   OrvikTrans::Str("도전 시 선택된 보스에 따라서 보상이 변경됩니다."));
                });
    for (const Ref<Image>& portrait : {ImageBoss_1, ImageBoss_2})
        if (const Ref<Button> button = portrait->GetComponent<Button>())
            button->OnClick.Add([] {
                JPopupMgr::Instance->MakePopup("popup", true,
                                               OrvikTrans::Str("도전 시 보스가 랜덤으로 선택되어 등장합니다."));
            });
    // These two buttons are declared OPTIONAL, so either may be null. The lambda holds its own
    // copy of the Ref, because the loop's reference is gone by the time of a tap.
    for (const Ref<Button>& button : {ButtonEventObj_1, ButtonEventObj_2})
        if (button)
            button->OnClick.Add({this, [button] {
                                     ShowTip(button->Object(), -1, OrvikTrans::Str("보스전 이벤트"),
                                             OrvikTrans::Str("플레이 누적 횟수만큼 이벤트 페이지에서 보상획득."));
                                 }});
    ButtonTodayRewardIcon->OnClick.Add(
        Clicking({this, [this] { BossPages::ShowTodayEssenceTip(ButtonTodayRewardIcon->Object()); }}));
    ButtonLockTodayReward->OnClick.Add(Clicking({nullptr, &BossPages::ExplainHellLock}));
}

// Both lists are cleared first, so that a second call cannot enter a boss twice and shift the
// odds. A boss whose "res_icon" is "x" is left out, and so is a row with any category other than
// the two tested.
void UI_PageBossDouble::InitSetBossInfo() {
    ListFirstBossEids.clear();
    ListSecondBossEids.clear();
    for (const TableRow& row : Tables::Get("boss_double_list")) {
        if (Tables::GetAsString("enemy", row.Key(), "res_icon") == "x") continue;
        const std::string& category = row.Text("category");
        if (category == "first") ListFirstBossEids.push_back(row.Key());
        if (category == "second") ListSecondBossEids.push_back(row.Key());
    }
    ChangeBoss(ImageBoss_1, true);
    ChangeBoss(ImageBoss_2, false);
}

void UI_PageBossDouble::InitEventInfo() {
    const bool isRunning = LimitedEventData::IsRunning(LimitedEvent::fight_boss);
    for (const Ref<Text>& counter : {TextEventKillCount_1, TextEventKillCount_2})
        counter->SetText(Format("?/{0}", BossBattleData::FIGHT_BOSS_EVENT_MAX_KILLCOUNT));
    if (!isRunning) {
        EventObj_1->SetActive(false);
        EventObj_2->SetActive(false);
    }
}

void UI_PageBossDouble::InitWarningRewardInfo() {
    // Up to 2 the lock is shown and the essences are left untouched; from 3 on the lock goes and
    // today's essence is shown. The elite page opens its danger area at the same limit.
    if (JUser::Instance->LastCleardDiff() <= 2) return ButtonLockTodayReward->Object().SetActive(true);
    ButtonLockTodayReward->Object().SetActive(false);
    BossPages::ShowTodayEssence(ObjEssences);
}

// The order of the clips matters: RevealRewards plays entry 0 for the first boss and entry 1 for
// the second.
void UI_PageBossDouble::AnimationArray() {
    for (const Ref<AnimationClip>& clip : OpenEffectAnim->Clips())
        animArray.push_back(clip->Name());
}

std::string UI_PageBossDouble::ChangeBoss(const Ref<Image>& image, bool isFirst) {
    const std::vector<std::string>& list = isFirst ? ListFirstBossEids : ListSecondBossEids;
    if (list.empty()) return "";
    const std::string eid = Pick(list);
    ChangeBoss(image, eid);
    return eid;
}

// Pass a std::string here. A bare string literal would convert to bool and choose the other
// overload, which draws a random boss.
void UI_PageBossDouble::ChangeBoss(const Ref<Image>& image, const std::string& eid) {
    image->SetSprite(BossPages::Portrait(eid));
}

// The flag takes the result of each write, so the text is rewritten every frame until
// WriteDoubleBossEntries returns false, and then rests until RefreshPanel or EndStarting raises
// it. During a draw the start button is left alone, since enabling it would allow a second press.
void UI_PageBossDouble::UpdateRemainTime() {
    if (!RemainEneryTime) return;
    RemainEneryTime = BossPages::WriteDoubleBossEntries(*TextRemain);
    if (!IsStarting) StartButton->Interactable = JUser::Instance->IsEnoughDoubleBossEnergy(1);
}

void UI_PageBossDouble::SetControlsEnabled(bool enabled) {
    // The hardware keys are locked too, because the back key attached in OnCreate would close the
    // page in the middle of the draw.
    JHardwareKeyListener::Instance->IsLocked = !enabled;
    // As a tab of the boss battles the page has no close of its own, and the screen's would leave it during the draw,
    // whose start would then name no battle.
    const Ref<Button> close =
        ButtonClose || !UI_BossBattle::Instance ? ButtonClose : UI_BossBattle::Instance->ButtonClose;
    if (close) close->Interactable = enabled;
    if (UI_TopBar::Instance) UI_TopBar::Instance->SetLobbyAllButtonInteractable(enabled);
}

void UI_PageBossDouble::StartSequence() {
    if (ListFirstBossEids.empty() || ListSecondBossEids.empty()) return;
    // Both bosses are drawn before anything spins, so the result depends neither on the frame rate
    // nor on the last face shown.
    BossEid_1 = Pick(ListFirstBossEids);
    BossEid_2 = Pick(ListSecondBossEids);
    SetControlsEnabled(false);
    Ui::ClickSound();
    Bosses().BossIds.clear();
    StartButton->Interactable = false;
    IsStarting = true;
    // Spin tests its flag in its very first pass, so a flag left over from an earlier draw would
    // end the spin at once.
    IsBossSelected_1 = IsBossSelected_2 = false;
    StartRoutine(Spin(1));
    StartRoutine(Spin(2));
    // All three delays count from the press. Boss 2 is called at 5 s and Settle adds 0.3 s, so its
    // portrait is fixed at about 5.3 s, which leaves some 1.7 s to show its rewards before the
    // battle at 7 s.
    BookingMgr::Instance->Add({this, [this] { SelectBoss_1(); }}, FirstStop);
    BookingMgr::Instance->Add({this, [this] { SelectBoss_2(); }}, SecondStop);
    BookingMgr::Instance->Add({this, [this] { StartBossBattleDouble(); }}, StartAfter);
}

// Each pass of the loop is one frame. Slot 1 raises its own flag after SpinTime, while slot 2
// waits for Settle and would spin on without the booked SelectBoss_2.
Routine UI_PageBossDouble::Spin(int slot) {
    const bool isFirst = slot == 1;
    const Ref<Image> portrait = isFirst ? ImageBoss_1 : ImageBoss_2;
    // This has to be a reference to the member: a copy would never see the flag that Settle
    // raises.
    bool& isSelected = isFirst ? IsBossSelected_1 : IsBossSelected_2;
    float spun = 0, interval = 0.01f, since = 0;
    portrait->Color = Turning;
    while (true) {
        if (isSelected) {
            ChangeBoss(portrait, isFirst ? BossEid_1 : BossEid_2);
            StartRoutine(RevealRewards(slot));
            co_return;
        }
        since += Time::Delta;
        spun += Time::Delta;
        if (since >= interval) {
            since = 0;
            // The wait grows by one frame time with each change, so the spin slows down. At 60
            // frames a second the faces change after 1 frame, then after 2 more, then after 3
            // more.
            interval += Time::Delta;
            ChangeBoss(portrait, isFirst);
        }
        if (isFirst && spun >= SpinTime) {
            // The settled boss appears in the next pass, which finds the flag raised.
            portrait->Color = Color::White;
            isSelected = true;
        }
        co_await NextFrame();
    }
}

// The clip and the first cell are one RevealStep apart, and the cells follow at the same pace. A
// cell that is not "cres" stays as it was but still takes its step.
Routine UI_PageBossDouble::RevealRewards(int slot) {
    const bool isFirst = slot == 1;
    if (IsIndexOf(animArray, slot - 1)) {
        OpenEffectAnim->Play(animArray[slot - 1]);
    }
    co_await Seconds(RevealStep);
    const std::string eid = isFirst ? BossEid_1 : BossEid_2;
    const std::vector<Ref<SceneObject>>& cells = isFirst ? ObjRewards_1 : ObjRewards_2;
    const std::vector<Ref<Image>>& images = isFirst ? ImageRewards_1 : ImageRewards_2;
    for (int i = 0; i < BossPages::RewardSlots; ++i) {
        const BossPages::RewardCell cell = BossPages::RewardOf(eid, i);
        if (cell.Type == "cres" && IsIndexOf(cells, i) && IsIndexOf(images, i)) {
            cells[i]->SetActive(true);
            images[i]->SetSprite(JPreloader::Instance->GetCostumeMaterialIcon(cell.Value));
        }
        if (i < BossPages::RewardSlots - 1) co_await Seconds(RevealStep);
    }
}

// This is what ends the spin of slot 2. For slot 1 Spin has its own timer of 3 s, so the values
// may already be set, and setting them again changes nothing.
Routine UI_PageBossDouble::Settle(int slot) {
    co_await Seconds(SettleTime);
    (slot == 1 ? ImageBoss_1 : ImageBoss_2)->Color = Color::White;
    (slot == 1 ? IsBossSelected_1 : IsBossSelected_2) = true;
}

void UI_PageBossDouble::SelectBoss_1() {
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->BossBattleDoubleSelet, SelectVolume);
    BossSelectEffect_1->SetActive(true);
    StartRoutine(Settle(1));
}

void UI_PageBossDouble::SelectBoss_2() {
    JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->BossBattleDoubleSelet, SelectVolume);
    BossSelectEffect_2->SetActive(true);
    StartRoutine(Settle(2));
}

// The ids are appended, first boss before second, to the list that StartSequence cleared.
void UI_PageBossDouble::StartBossBattleDouble() {
    BossBattleData& bosses = Bosses();
    bosses.BossIds.push_back(BossEid_1);
    bosses.BossIds.push_back(BossEid_2);
    UI_LobbyMain::Instance->StartBossBattleGame(BossBattleData::ENERGY_PER_ELITE_PLAYING_ONCE, int(bosses.CurBossMode),
                                                {}, {this, [this] { EndStarting(); }});
}

void UI_PageBossDouble::EndStarting() {
    // With IsStarting down, UpdateRemainTime may set the start button again, and the raised
    // RemainEneryTime makes it do so in the next update.
    IsStarting = IsBossSelected_1 = IsBossSelected_2 = false;
    SetControlsEnabled(true);
    BossSelectEffect_1->SetActive(false);
    BossSelectEffect_2->SetActive(false);
    RemainEneryTime = true;
    if (IsAlive()) StartButton->Interactable = JUser::Instance->IsEnoughDoubleBossEnergy(1);
}
