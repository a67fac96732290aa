/*
 * Lets the player choose a chapter and a boss and then starts the fight. OnChapterChanged rebuilds
 * the icons for the chosen toggle, a tap on an icon goes to SetStartInfo, and StartBattle copies
 * the choice into the shared boss record and decides whether it is a danger fight. Toggles, lock
 * objects and CurrentPassPanelIndex count from 0, while table rows, ListBossIds and
 * SelectedWarningArea count from 1, so going from one to the other takes + 1. InitChaperList has
 * to run first, because the danger area and the icons both come from the boss lists it fills.
 */
#include "game/modes/boss/UI_PageBossElite.h"

#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/effects/ClipPlayer.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/items/ShopRequests.h"
#include "game/battle/flow/factories/EnemyFactory.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/JSimpleMessage.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/boss/BossPages.h"
#include "game/modes/boss/UI_IconBossBattle.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_Mover.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "rules/modes/BossRules.h"

COMPONENT(UI_PageBossElite, UI_PageBossBattle, ToggleChapters, ListScrollView, ResIconBossBattle, ScrollViewObj,
          Content, ObjBossInfo, SlotPreview, ObjWarningInfo, ObjEssences, TextTransWarningInfo, ButtonStart,
          ButtonTodayReward, ButtonTodayRewardIcon, ButtonWarningRefresh, ButtonLockWarningRefresh,
          ImageWarningRefreshActive, ImageWarningRefreshDeActive, PopupWarningRefresh, EffectStart, TextStartTxt,
          TextBossTitle, TextBossName, TextSelectBoss, TextEarnableReward, TextDataUseStaminaAmount, TextNeedToEnergy,
          TextWarningDesc, TextWarningTodayInfo, TextTransWarningRefresh, ObjRewards, ImageRewards, TextRewards)

using namespace ModeScreens;
using BossPages::Bosses;
using BossPages::ShowTip;

namespace {

// SetStartInfo finds no name for this id in the "enemy" table, and that is what clears the choice.
constexpr const char* NoBoss = "null";
constexpr int MostMaterialsShown = 999'999;
// The parts of a chapter toggle, by their place among its children.
constexpr int TitlePart = 1, LockPart = 2, LockButtonPart = 3, WarningPart = 4;

void OkPopup(const std::string& name, const std::string& text) {
    JPopupMgr::Instance->MakePopup(name, true, text);
}

} // namespace

// InitSelectedChapter comes last because it opens a chapter, which needs the boss lists, the lock
// objects and the danger area of the steps before.
void UI_PageBossElite::OnStart() {
    InitChaperList();
    InitRandomWarningArea();
    InitTransText();
    InitButtonCallback();
    InitSelectedChapter();
}

void UI_PageBossElite::OnCreate() {
    UI_BackKey::Attach(*this, "ui_boss_elite", {this, [this] { PressClose(); }});
}

// IsInit is raised at the end of InitChaperList, so a show that comes before the chapters are
// built makes no sound.
void UI_PageBossElite::OnShow() {
    if (IsInit) Ui::ClickSound();
}

void UI_PageBossElite::OnHide() {
    RestoreLobby();
}

// After the first run InitChaperList returns at once, so a refresh draws the danger area anew but
// keeps the chapter locks as they were first set.
void UI_PageBossElite::RefreshPanel() {
    InitChaperList();
    InitRandomWarningArea();
    RefreshBossElitePanel();
}

void UI_PageBossElite::InitTransText() {
    TextBossTitle->SetText(OrvikTrans::Str("보스"));
    TextBossName->SetText(OrvikTrans::Str("보스 이름"));
    TextSelectBoss->SetText(OrvikTrans::Str("보스를 선택하세요."));
    TextEarnableReward->SetText(OrvikTrans::Str("획득 가능 보상"));
    TextStartTxt->SetText(OrvikTrans::Str("도전"));
    TextNeedToEnergy->SetText(ToText(BossBattleData::ENERGY_PER_ELITE_PLAYING_ONCE));
    TextWarningDesc->SetText(OrvikTrans::Str(
        "위험 지역입니다. 일정 확률로 광폭화한 보스와 전투하게되지만, 해당 보스에게서는 특수 보상을 획득할 수 "
        "있습니다. 광폭화는 각 보스별로 하루에 1회씩만 발생합니다."));
    TextWarningTodayInfo->SetText(OrvikTrans::Str("오늘의 특수 보상") + " : ");
    TextTransWarningInfo->SetText(OrvikTrans::Str("광폭화 보스 등장!"));
    TextTransWarningRefresh->SetText(OrvikTrans::Str("위험 지역 재탐색"));
    if (TextTransTitle) TextTransTitle->SetText(OrvikTrans::Str("엘리트"));
}

// A child number past the end gives an empty Ref, which callers test, so a toggle may lack its
// last parts. The toggle index is not checked and must be valid.
Ref<SceneObject> UI_PageBossElite::ChapterPart(int index, int child) const {
    const SceneObject& toggle = ToggleChapters[index]->Object();
    if (child >= toggle.ChildCount()) return {};
    return Ref<SceneObject>(&toggle.Child(child));
}

// Takes the table row, counted from 1, and not the toggle index.
std::string UI_PageBossElite::LockText(int row) const {
    return OrvikTrans::Str("어려움 {0}챕터 클리어 시 해금",
                           Tables::GetAsString("bossbattle", ToText(row), "open_condition_chapter"));
}

void UI_PageBossElite::InitButtonCallback() {
    UI_PageBossBattle::InitButtonCallback();
    for (int i = 0; i < Count(ToggleChapters); ++i) {
        // The row is a constant of this pass and is captured by value, so each lock button names
        // the condition of its own chapter.
        const int row = i + 1;
        if (!Tables::Get("bossbattle", ToText(row))) continue;
        if (const Ref<SceneObject> lockButton = ChapterPart(i, LockButtonPart))
            if (const Ref<Button> button = lockButton->GetComponent<Button>())
                button->OnClick.Add({this, [this, row] { OkPopup("popup", LockText(row)); }});
        // The handler is not told which toggle changed; OnChapterChanged looks for the one that is
        // on.
        ToggleChapters[i]->OnValueChanged.Add({this, [this](bool isOn) { OnChapterChanged(isOn); }});
    }
    ButtonStart->OnClick.Add({this, [this] { StartBattle(); }});
    ButtonTodayReward->OnClick.Add(Clicking(
        {this, [this] {
             ShowTip(ButtonTodayReward->Object(), 1.5f, OrvikTrans::Str("오늘의 특수 보상"),
                     OrvikTrans::Str(
                         "월요일 : <color=#EFF101>투구 정수</color>, 화요일 : <color=#EFF101>방어구 정수</color>, "
                         "수요일 : <color=#EFF101>무기 정수</color>, 목요일 : <color=#EFF101>날개 정수</color>, "
                         "금요일 : <color=#EFF101>액세서리 정수</color>, 토·일요일 : <color=#EFF101>무작위 "
                         "정수</color>"));
         }}));
    ButtonTodayRewardIcon->OnClick.Add(
        Clicking({this, [this] { BossPages::ShowTodayEssenceTip(ButtonTodayRewardIcon->Object()); }}));
    ButtonWarningRefresh->OnClick.Add({this, [this] { RefreshWarningArea(); }});
    ButtonLockWarningRefresh->OnClick.Add(Clicking({nullptr, &BossPages::ExplainHellLock}));
}

// Runs once, guarded by IsInit. A toggle without a table row, or whose row names no chapter, is
// skipped and gets no entry in the maps, so later lookups with GetOr find nothing for it.
void UI_PageBossElite::InitChaperList() {
    if (IsInit) return;
    const int hardCleared = JUser::Instance->MaxStage_Hard;
    for (int i = 0; i < Count(ToggleChapters); ++i) {
        const int row = i + 1;
        const TableRow chapter = Tables::Get("bossbattle", ToText(row));
        if (!chapter || chapter.Text("chapter").empty()) continue;
        ToggleChapters[i]->Object().SetActive(true);
        if (const Ref<SceneObject> title = ChapterPart(i, TitlePart))
            if (const Ref<Text> label = title->GetComponent<Text>()) {
                // A range such as "1;5" becomes "1~5" after the word for chapter, while a single
                // "7" is shown as it is.
                const std::vector<std::string> parts = Split(chapter.Text("chapter"), ';');
                label->SetText(parts.size() >= 2 ? Format("{0} {1}~{2}", OrvikTrans::Str("챕터"), parts[0], parts[1])
                                                 : Format("{0} {1}", OrvikTrans::Str("챕터"), parts[0]));
            }
        const Ref<SceneObject> lock = ChapterPart(i, LockPart), lockButton = ChapterPart(i, LockButtonPart);
        if (lock) lock->SetActive(false);
        if (lockButton) lockButton->SetActive(false);
        ListLockObj[i] = lock;
        ListButtonObj[i] = lockButton;
        const int condition = chapter.Int("open_condition_chapter");
        // A condition of -1 means that the chapter has none. Otherwise the cleared hard stage must
        // reach it: with a condition of 10, a value of 9 keeps the lock and 10 opens the chapter.
        if (condition != -1 && hardCleared < condition) {
            if (lock) lock->SetActive(true);
            if (lockButton) lockButton->SetActive(true);
            ToggleChapters[i]->Interactable = false;
        }
        // Joins the two columns without repeats, "boss_ids" first: "a;b" and "b;c" give a, b, c. A
        // repeated id would show the same boss under two icons.
        std::vector<std::string> bosses;
        for (const char* column : {"boss_ids", "boss_id"})
            for (const std::string& id : Split(chapter.Text(column), ';'))
                if (!id.empty() && !Contains(bosses, id)) bosses.push_back(id);
        ListBossIds[row] = bosses;
    }
    IsInit = true;
}

// Sets SelectedWarningArea afresh from the seed and from the bosses already met today, so it can
// be called again after either has changed. It marks the chapter toggles; the boss icons get their
// marks in RefreshItemList.
void UI_PageBossElite::InitRandomWarningArea() {
    SelectedWarningArea.clear();
    const bool isDangerOpen = JUser::Instance->LastCleardDiff() > 2;
    if (isDangerOpen) {
        // The server draws the same panel from the same seed to decide whether the battle is a danger fight.
        const int k = BossRules::WarningAreaPanel(JUser::Instance->WarningAreaRandomSeed(), Count(ToggleChapters));
        const std::vector<std::string>& played = Bosses().TodayPlayWarningBossIds;
        const std::vector<std::string> bosses = ListBossIds.GetOr(k);
        // The area holds as long as one of its bosses has not been played today. If row 3 has
        // bosses a and b, having played a keeps the area at 3, and having played both leaves it
        // empty. A row without bosses gives no area either.
        if (FindIndex(bosses, [&](const std::string& id) { return !Contains(played, id); }) >= 0)
            SelectedWarningArea = {k};
    }
    ButtonLockWarningRefresh->Object().SetActive(!isDangerOpen);
    for (int i = 0; i < Count(ToggleChapters); ++i)
        if (const Ref<SceneObject> warning = ChapterPart(i, WarningPart))
            warning->SetActive(Contains(SelectedWarningArea, i + 1));
    // The active face goes with an empty area, since RefreshWarningArea sells a new one only then.
    if (isDangerOpen)
        if (const Ref<Image> face = ButtonWarningRefresh->GetComponent<Image>())
            face->SetSprite(SelectedWarningArea.empty() ? ImageWarningRefreshActive : ImageWarningRefreshDeActive);
}

void UI_PageBossElite::OnChapterChanged(bool isOn) {
    // While the page reopens on a remembered chapter the flag is still up, so the call from
    // InitSelectedChapter makes no click sound.
    if (!Bosses().IsEliteBossUIOpen) Ui::ClickSound();
    // A toggle going off has nothing to open; the work is done for the one that goes on.
    if (!isOn) return;
    const int key = FindIndex(ToggleChapters, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
    if (key < 0) return;
    PrevPassPanelIndex = CurrentPassPanelIndex;
    CurrentPassPanelIndex = key;
    // Locked toggles are not interactable, so this catches a chapter that is opened by code, as
    // InitSelectedChapter may do with the remembered index.
    const Ref<SceneObject> lock = ListLockObj.GetOr(key);
    if (lock && lock->IsActiveSelf()) return OkPopup("popup", LockText(key + 1));
    RefreshItemList(key + 1, Content);
    // Drops the boss chosen in the previous chapter; otherwise it could be started under the new
    // chapter's index.
    SetStartInfo(NoBoss);
    RefreshBossElitePanel();
}

// Here idx is the chapter row, counted from 1, as ListBossIds and SelectedWarningArea expect. The
// old icons are destroyed before the list is cleared, since the list holds the page's references
// to them.
void UI_PageBossElite::RefreshItemList(int idx, const Ref<SceneObject>& parent) {
    ScrollViewObj->SetActive(true);
    for (const Ref<UI_IconBossBattle>& icon : BossBattleIcons)
        if (icon) DestroyNow(icon->Object());
    BossBattleIcons.clear();

    const bool isWarningArea = Contains(SelectedWarningArea, idx);
    ObjWarningInfo->SetActive(isWarningArea);
    if (isWarningArea) BossPages::ShowTodayEssence(ObjEssences);
    for (const std::string& id : ListBossIds.GetOr(idx)) {
        const Ref<UI_IconBossBattle> icon = Instantiate(ResIconBossBattle, parent);
        icon->Init(id, false);
        icon->SetWarningBossObj(isWarningArea);
        icon->ButtonBossInfo->OnClick.Add({this, [this, icon, id] {
                                               Ui::ClickSound();
                                               // Every check mark is taken off before the tapped
                                               // icon gets its own, so one boss at a time looks
                                               // chosen.
                                               for (const Ref<UI_IconBossBattle>& other : BossBattleIcons)
                                                   if (other) other->SpriteCheck->Object().SetActive(false);
                                               icon->SpriteCheck->Object().SetActive(true);
                                               SetStartInfo(id);
                                           }});
        BossBattleIcons.push_back(icon);
    }
}

// Both the shared record and the page's own choice are emptied before the name is looked up, so an
// id without a name leaves nothing that could be started.
void UI_PageBossElite::SetStartInfo(const std::string& eid) {
    BossBattleData& bosses = Bosses();
    bosses.BossIds.clear();
    SelectedBossId.clear();
    const std::string name = Tables::GetAsString("enemy", eid, "t_name");
    if (name.empty()) {
        ObjBossInfo->SetActive(false);
        TextSelectBoss->Object().SetActive(true);
        IsSelected = false;
        return;
    }
    ObjBossInfo->SetActive(true);
    TextSelectBoss->Object().SetActive(false);
    IsSelected = true;
    TextBossName->SetText(OrvikTrans::ConvertStr(name));
    for (int slot = 0; slot < BossPages::RewardSlots; ++slot) {
        const BossPages::RewardCell cell = BossPages::RewardOf(eid, slot);
        SetRewardIcon(cell.Type, cell.Value, slot);
    }
    // Each boss gets one skeleton, built on its first choice and kept in DicBossAnims. All of them
    // sit in the same slot, so the others are hidden before the chosen one is shown or built. An
    // empty entry counts as not built and is tried again.
    for (const auto& [id, preview] : DicBossAnims)
        if (preview) preview->Object().SetActive(false);
    Ref<Skeleton> preview = DicBossAnims.GetOr(eid);
    if (preview)
        preview->Object().SetActive(true);
    else
        DicBossAnims[eid] = preview = EnemyFactory::MakeEnemySpine(eid, SlotPreview);
    SelectedBoss = preview;
    SelectedBossId = eid;
    bosses.BossIds.push_back(eid);
}

// Handles "cres" rewards alone; another type, or a slot outside ObjRewards, changes nothing.
// ImageRewards and TextRewards are read with the same slot, so they must be at least as long as
// ObjRewards.
void UI_PageBossElite::SetRewardIcon(const std::string& type, const std::string& value, int slot) {
    if (type != "cres" || !IsIndexOf(ObjRewards, slot)) return;
    const Ref<SceneObject> cell = ObjRewards[slot];
    if (const Ref<Button> button = cell->GetComponent<Button>()) {
        // The cells are reused for every boss. Without the removal a tap would also open the tips
        // of the bosses looked at before.
        button->OnClick.RemoveAll();
        button->OnClick.Add(
            {this, [cell, value] {
                 ShowTip(*cell, 1, OrvikTrans::ConvertStr(Tables::GetAsString("costume_materials", value, "t_name")),
                         OrvikTrans::ConvertStr(Tables::GetAsString("costume_materials", value, "t_desc")));
             }});
    }
    cell->SetActive(true);
    ImageRewards[slot]->SetSprite(JPreloader::Instance->GetCostumeMaterialIcon(value));
    // A value that is not a number is looked up as 0. The count shown stops at the limit:
    // 1,234,567 owned reads 999999.
    const int owned = CostumeData::Instance->GetMyCostumesResources(TryParseInt(value).value_or(0));
    TextRewards[slot]->SetText(ToText(Min(owned, MostMaterialsShown)));
}

// Each check returns before the shared record is written, so a refused press leaves it as it was.
void UI_PageBossElite::StartBattle() {
    Ui::ClickSound();
    if (!IsSelected) return OkPopup("popup", OrvikTrans::Str("보스를 먼저 선택해 주세요."));
    const int energy = BossBattleData::ENERGY_PER_ELITE_PLAYING_ONCE;
    if (!HasWings(energy)) return;

    TextDataUseStaminaAmount->SetText("-10");
    FloatCost(*EffectStart, ButtonStart->Object());
    BossBattleData& bosses = Bosses();
    bosses.BossIds = {SelectedBossId};
    // Kept from 0, as a toggle index, so that InitSelectedChapter can reopen this chapter.
    bosses.CurBossTableIdx = CurrentPassPanelIndex;
    // Both conditions must hold: the boss has not been played as a danger boss today, and its
    // chapter is the area. With index 2 open and row 3 as the area, a fresh boss gives a danger
    // fight and a played one a normal fight, which starts without the warning.
    bosses.IsWarningArea = !Contains(bosses.TodayPlayWarningBossIds, At(bosses.BossIds, 0)) &&
                           Contains(SelectedWarningArea, CurrentPassPanelIndex + 1);
    if (!bosses.IsWarningArea) return UI_LobbyMain::Instance->StartBossBattleGame(energy, int(bosses.CurBossMode));
    StartRoutine(PlayWarningAndStart(energy));
}

Routine UI_PageBossElite::PlayWarningAndStart(int energy) {
    if (!ResWarningAnimation) co_return;
    // The lock covers the whole animation, so the back key cannot close the page before the battle
    // is asked for.
    JHardwareKeyListener::Instance->IsLocked = true;
    const Ref<SceneObject> warning = Instantiate(ResWarningAnimation, UI_RootFront::Root);
    warning->SetActive(true);
    const Ref<ClipPlayer> player = warning->GetComponent<ClipPlayer>();
    if (player) player->Play();
    co_await NextFrame();
    // Without a ClipPlayer the loop ends at once and the battle starts after the single frame
    // waited above.
    while (player && player->IsPlaying())
        co_await NextFrame();
    // It has faded out, and must not keep the page from the taps of a player whose start is refused.
    warning->SetActive(false);
    UI_LobbyMain::Instance->StartBossBattleGame(energy, int(Bosses().CurBossMode));
    JHardwareKeyListener::Instance->IsLocked = false;
}

// A new area is offered only when the present one is used up, which InitRandomWarningArea shows by
// leaving the list empty.
void UI_PageBossElite::RefreshWarningArea() {
    Ui::ClickSound();
    if (!SelectedWarningArea.empty())
        return JSimpleMessage::Instance->ShowMessage(
            OrvikTrans::Str("위험 지역 내의 모든 광폭화 보스를 처치해야 재탐색이 가능합니다."), 600, 1);

    const int price = WarningRefreshPrice(JUser::Instance->WarningRefreshCount);
    const Ref<JPopup> popup = JPopupMgr::Instance->MakePopup(
        PopupWarningRefresh, "warning_refresh", false,
        OrvikTrans::Str("재탐색 시 새로운 위험 지역이 선정되어 보스들을 다시 광폭화 상태로 만날 수 있습니다.") +
            "\n\n" +
            OrvikTrans::Str("소모되는 비용은 재탐색을 반복할수록 증가합니다. (증가한 비용은 24시간마다 초기화)"),
        true);
    popup->TextYesButton->SetText(ToText(price, "N0"));
    // A price beyond the player's cash is written in red, but the button still works;
    // CheckCashPopup decides after the tap.
    popup->TextYesButton->Color = JUser::Instance->Cash() >= price ? Color::White : Color(1, 0, 0, 1);
    popup->SetActiveGoodsMark(0);
    popup->SetSlotText(0, OrvikTrans::Str("위험 지역 재탐색"));
    popup->MoveToFrontRoot();
    popup->AddListenerYesButton({this, [this, price] {
                                     if (!JPopupMgr::CheckCashPopup(price, {}, {}, false, -1)) return;
                                     Common::JNet::WarningAreaRefresh({this,
                                                                       [this](const Value& reply) {
                                                                           // The user data must be applied before the area is
                                                                           // drawn again, because InitRandomWarningArea reads
                                                                           // the seed from JUser.
                                                                           JUser::Instance->ApplyData(reply["user"]);
                                                                           UI_TopBar::UpdateWithAniForced(
                                                                               BuyType::Diamond);
                                                                           // The player may have left before the reply came.
                                                                           // The account and the top bar are updated either
                                                                           // way, and only the page's own redraw depends on it
                                                                           // being alive.
                                                                           if (IsAlive()) InitRandomWarningArea();
                                                                       }},
                                                                      {});
                                 }});
}

void UI_PageBossElite::InitSelectedChapter() {
    BossBattleData& bosses = Bosses();
    // The remembered index counts only when a reopening was asked for and the toggle exists;
    // otherwise the first chapter opens.
    const int index =
        bosses.IsEliteBossUIOpen && IsIndexOf(ToggleChapters, bosses.CurBossTableIdx) ? bosses.CurBossTableIdx : 0;
    if (IsIndexOf(ToggleChapters, index)) {
        // Set silently and followed by a direct call, so the handler runs once. A normal change
        // would also run it through the listener from InitButtonCallback.
        ToggleChapters[index]->SetIsOnSilently(true);
        OnChapterChanged(true);
    }
    // Lowered after the chapter is opened, because OnChapterChanged reads it to stay silent. From
    // here on the toggles click again.
    bosses.IsEliteBossUIOpen = false;
    // OnChapterChanged may return early, as for a locked chapter, so the choice is cleared here in
    // any case.
    SetStartInfo(NoBoss);
}

// Works once per change of chapter: going from 0 to 2 hides the views and then levels the two
// indexes, so a later RefreshPanel returns at the first line.
void UI_PageBossElite::RefreshBossElitePanel() {
    if (CurrentPassPanelIndex == PrevPassPanelIndex) return;
    for (const Ref<SceneObject>& view : ListScrollView) {
        view->SetActive(false);
        if (view->ChildCount() > 0) view->Child(0).SetActive(true);
    }
    PrevPassPanelIndex = CurrentPassPanelIndex;
}
