/*
 * Builds the entry tab of the boss-battle screen and passes each choice on to the screen that
 * hosts it. OnStart writes the labels, adds the handlers, sets the locks and then may press a mode
 * button itself, so the handlers have to be in place before that last step. A tap goes through
 * OpenTab, which changes the host's panel and records the mode in BossBattleData, the state shared
 * with the battle side. OnShow raises the two counter flags, and OnUpdate rewrites each entries
 * line for as long as its flag stays up.
 */
#include "game/modes/boss/UI_PageBossMain.h"

#include "base/data/Lists.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/modes/ModeScreens.h"
#include "game/modes/boss/BossPages.h"
#include "game/modes/boss/UI_BossBattle.h"
#include "game/modes/select/UI_PageModeSelect.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/Parts.h"
#include "game/ui/topbar/UI_TopBar.h"

COMPONENT(UI_PageBossMain, UI_PageBossBattle, ButtonStartElite, ButtonStartDouble, ButtonStartWorld, ButtonShop,
          EliteLockObj, DoubleLockObj, WorldLockObj, TextEliteModeTitle, TextDoubleModeTitle, TextDoubleUnlockNotice,
          TextWorldModeTitle, TextWorldUnlockNotice, TextWorldUpdateNotice, TextTransButtonShop)

using namespace ModeScreens;

namespace {

BossBattleData& Bosses() {
    return *BossBattleData::Instance;
}

// The page reopens a tab after a battle without a sound.
void ClickUnlessReopening() {
    if (!Bosses().IsEliteBossUIOpen) Ui::ClickSound();
}

// The tab of the screen that holds the page.
void OpenTab(const SceneObject& page, int tab, std::optional<BossMode> mode) {
    ClickUnlessReopening();
    // The search takes hidden parents too. Without a host above the page, the screen's single
    // instance is used.
    const Ref<UI_BossBattle> host = page.FindInParents<UI_BossBattle>(Search::All);
    (host ? host : UI_BossBattle::Instance)->ChagePanel(tab);
    // The shop passes no mode, so CurBossMode keeps the last one chosen. The mode is written after
    // the panel change, so code that runs inside ChagePanel still sees the previous one.
    if (mode) Bosses().CurBossMode = *mode;
}

} // namespace

void UI_PageBossMain::OnStart() {
    InitTransText();
    InitButtonCallback();
    SetButtonInteractable(true);
    SetPageOfBossBattleMode();
}

void UI_PageBossMain::InitTransText() {
    TextEliteModeTitle->SetText(OrvikTrans::Str("엘리트"));
    TextDoubleModeTitle->SetText(OrvikTrans::Str("더블"));
    // This text object also carries the countdown of the double entries. The unlock condition is
    // written only while no countdown runs, or it would overwrite the count.
    if (!RemainEneryTime) TextDoubleUnlockNotice->SetText(OrvikTrans::Str("어려움 3챕터 클리어시 해금"));
    TextWorldModeTitle->SetText(OrvikTrans::Str("성역"));
    TextWorldUpdateNotice->SetText("COMING SOON");
    TextTransButtonShop->SetText(OrvikTrans::Str("보스전 상점"));
}

void UI_PageBossMain::InitButtonCallback() {
    ButtonStartElite->OnClick.Add({this, [this] { OpenTab(Object(), UI_BossBattle::Elite, BossMode::elite); }});
    ButtonStartDouble->OnClick.Add({this, [this] { OpenTab(Object(), UI_BossBattle::Double, BossMode::double_mode); }});
    ButtonStartWorld->OnClick.Add({this, [this] {
                                       // Checked at the moment of the tap. When entry is refused,
                                       // the notice opens instead and neither the tab nor the mode
                                       // changes.
                                       if (!UI_PageModeSelect::EnableEntranceRankingMode())
                                           return UI_PageModeSelect::OpenNotEntranceRankingMode();
                                       OpenTab(Object(), UI_BossBattle::World, BossMode::world);
                                   }});
    ButtonShop->OnClick.Add({this, [this] { OpenTab(Object(), UI_BossBattle::Shop, std::nullopt); }});
}

// The world button always takes a tap: its page says itself when the world boss is out of reach. Its lock is the
// template's.
void UI_PageBossMain::SetButtonInteractable(bool active) {
    // Button and lock are opposites of one value: with active true and elite still closed, the
    // button is dead and its lock is shown.
    const bool elite = active && Bosses().IsEliteOpened();
    ButtonStartElite->Interactable = elite;
    EliteLockObj->SetActive(!elite);
    const bool isDouble = active && Bosses().IsDoubleOpened();
    ButtonStartDouble->Interactable = isDouble;
    DoubleLockObj->SetActive(!isDouble);
    ButtonStartWorld->Interactable = true;
}

void UI_PageBossMain::SetPageOfBossBattleMode() {
    BossBattleData& bosses = Bosses();
    if (!bosses.IsEliteBossUIOpen) return;
    if (bosses.CurBossMode == BossMode::elite) return ButtonStartElite->OnClick();
    if (bosses.CurBossMode == BossMode::world)
        ButtonStartWorld->OnClick();
    else
        ButtonStartDouble->OnClick();
    // Cleared after the click, because the handler reads this flag to stay silent.
    bosses.IsEliteBossUIOpen = false;
}

void UI_PageBossMain::OnShow() {
    // With the double mode still closed the flag stays as it is, so the unlock condition remains
    // readable. The world line has no such condition.
    if (Bosses().IsDoubleOpened()) RemainEneryTime = true;
    RemainEneryTimeForWorld = true;
    UI_TopBar::SetBossPointObj(true);
}

void UI_PageBossMain::OnHide() {
    UI_TopBar::SetBossPointObj(false);
}

void UI_PageBossMain::OnUpdate() {
    UpdateRemainTime();
    UpdateRemainTimeForWorld();
}

void UI_PageBossMain::UpdateRemainTime() {
    // The writer's result becomes the new flag. Once it returns false the line is left alone until
    // OnShow raises the flag again.
    if (RemainEneryTime) RemainEneryTime = BossPages::WriteDoubleBossEntries(*TextDoubleUnlockNotice);
}

void UI_PageBossMain::UpdateRemainTimeForWorld() {
    if (RemainEneryTimeForWorld) RemainEneryTimeForWorld = BossPages::WriteWorldBossEntries(*TextWorldUnlockNotice);
}

void UI_PageBossMain::SetRefillStamina(int64_t& remainTime, int& stamina, int64_t& refillTime) const {
    remainTime = JUser::Instance->GetRemainDoubleBossRefillTime();
    stamina = JUser::Instance->StaminaDoubleBoss;
    refillTime = JUser::StaminaDoubleBossRefillTime;
}

void UI_PageBossMain::SetRefillStaminaForWorld(int64_t& remainTime, int& stamina, int64_t& refillTime) const {
    remainTime = JUser::Instance->GetRemainWorldbossRefillTime();
    stamina = JUser::Instance->StaminaWorldBoss;
    refillTime = JUser::StaminaWorldBossRefillTime;
}
