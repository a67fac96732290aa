/*
 * Takes the player from the lobby into a run or a battle, and shows what an abyss sweep has
 * brought in. The main button and the mode page go through timed routines that block input, play
 * the card effect, and then open a page or change scene. The other modes send a request first:
 * their reply handler puts the new account state in place, sets the mode in BattleDataMgr, and
 * then asks for the battle scene. A sweep stays in the lobby, so its handler applies the reply
 * piece by piece and opens a result popup.
 */
#include "game/lobby/UI_LobbyMain.h"

#include "base/data/Value.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/requests/battle/AbyssRequests.h"
#include "game/backend/requests/battle/BossRequests.h"
#include "game/backend/requests/battle/DimensionRequests.h"
#include "game/backend/requests/battle/InfiniteRequests.h"
#include "game/battle/flow/results/BattleReply.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/battle/hud/results/UI_GameResult.h"
#include "game/framework/platform/OrvikLogger.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/scenes/JScene.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/util/OrvikConverter.h"
#include "game/help/HelpMgr.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/UI_Lobby.h"
#include "game/modes/chapter/UI_Chapter.h"
#include "game/modes/select/UI_PageModeSelect.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/DropItemData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"
#include "game/store/JPurchase.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/rewards/UI_PopupLevelup.h"
#include "game/ui/topbar/UI_TopBar.h"

namespace {

// The two waits follow each other, so a page or scene opens 0.8 + 0.9 = 1.7 seconds after the tap.
constexpr float ButtonTime = 0.8f, CardTime = 0.9f, MusicFadeTime = 3.3f;
constexpr float StartVolume = 0.3f;
constexpr int InfiniteEnergy = 1;

// Both conditions must hold: with the skip setting on but CurDiff at 2, the node map is still
// used.
bool SkipsNodeMap() {
    return JGamePlay::Instance->IsSkipStageSelect && JDungeonData::Instance->CurDiff == 1;
}

// The top bar is updated last, so that it shows the account as the reply has left it.
void ApplyStart(const Value& reply) {
    if (JPurchase::Instance) JPurchase::Instance->Init();
    BattleReply(reply).ApplyStartToAccount();
    UI_TopBar::UpdateValues();
}

// The changed equipment went out with the request, and need not be sent again.
void ForgetEquipmentChanges() {
    JEquipmentData::Instance->RemoveEquipmentChangedStateFile();
}

// The mode is a pointer to a BattleDataMgr method, so that several battles can share this ending.
// It is set before the scene is asked for, and the callback, which may be empty, runs after both.
void EnterBattle(void (BattleDataMgr::*startMode)(), const Completion<>& callback) {
    UI_Root::Instance->ShowNetBackImage(false);
    ((*BattleDataMgr::Instance).*startMode)();
    JScene::Instance->NextScene("Game3");
    if (callback) callback();
}

// Builds the reply handler that the three boss starts share. It keeps its own copy of the
// callback, because the reply comes after this function has returned.
ReplyCallback EnterBossBattle(const Completion<>& callback) {
    return {nullptr, [callback](const Value& reply) {
                ForgetEquipmentChanges();
                ApplyStart(reply);
                JHardwareKeyListener::Instance->Init();
                EnterBattle(&BattleDataMgr::StartBossBattleMode, callback);
            }};
}

// Does the steps of EnterBattle itself, because the special skills' cool times are cleared between
// setting the mode and asking for the scene.
void EnterAbyss(const Value& reply) {
    ForgetEquipmentChanges();
    ApplyStart(reply);
    UI_TopBar::Instance->ObjHp->SetActive(false);
    JHardwareKeyListener::Instance->Init();
    BattleDataMgr::Instance->StartAbyssMode();
    AbyssData::Instance->ClearSpecialSkillCoolTimes();
    JScene::Instance->NextScene("Game3");
}

// Reads what the player holds of the three event items at this moment. It is a total and not a
// gain, so a sweep calls it before and after the reply is applied.
DropItemData EventLoot() {
    const LimitedEventData& events = *LimitedEventData::Instance;
    // An event that is not running has no values, and gives nothing.
    const auto amount = [&](LimitedEvent event) {
        const std::vector<std::string>* keys = events.ValueKeys.TryGet(event);
        // The first key alone counts; a missing or empty list of keys gives 0.
        return keys && !keys->empty() ? events.GetValueAsInt(keys->front()) : 0;
    };
    return {.EventBall = amount(LimitedEvent::drop_gball),
            .EventPaper = amount(LimitedEvent::oh_my_pet),
            .EventBingoCoin = amount(LimitedEvent::bingo_dungeon)};
}

// Stage rewards are per clear and so are multiplied: 120 gold over 5 clears gives 600. Event items
// are the difference between two totals: 7 before and 10 now gives 3. The reply's event values
// must therefore be applied before this is called.
DropItemData SweepLoot(const AbyssClearReward& reward, int count, const DropItemData& eventsBefore) {
    const DropItemData events = EventLoot();
    return {.Gold = reward.gold * count,
            .Dia = reward.dia * count,
            .Stone_1 = reward.stone1 * count,
            .Stone_2 = reward.stone2 * count,
            .Stone_3 = reward.stone3 * count,
            .Stone_4 = reward.stone4 * count,
            .Stone_5 = reward.stone5 * count,
            .SkillStone = reward.ss * count,
            .MagicPowerStone = reward.mps * count,
            .MythicStone = reward.mts * count,
            .EventBall = events.EventBall - eventsBefore.EventBall,
            .EventPaper = events.EventPaper - eventsBefore.EventPaper,
            .EventBingoCoin = events.EventBingoCoin - eventsBefore.EventBingoCoin};
}

// The callback runs exactly once for each path taken: when the level-up popup is confirmed, or
// straight away if the level has not risen. A rise from 9 to 10 opens the popup; 10 to 10 does
// not.
void CelebrateLevelUp(int oldStamina, int oldLevel, const Completion<>& callback) {
    const Action<> finish{nullptr, [callback] {
                              if (callback) callback();
                          }};
    if (oldLevel < JUser::Instance->Level)
        JPopupMgr::Instance->MakeLevelUpPopup(oldStamina, oldLevel, JUser::Instance->Level)
            ->AddListenerOkButton(finish);
    else
        finish();
}

} // namespace

// A saved run is continued, otherwise the chapters open. Both ways merely start a routine, so the
// checks below still see the state from before the departure.
void UI_LobbyMain::CheckStartGame() {
    if (HelpMgr::Instance) HelpMgr::Instance->RemoveFinger();
    JSoundMgr::Instance()->PlayButtonClick();
    JSoundMgr::Instance()->FadeOutBgm(MusicFadeTime, ButtonTime);
    if (JDungeonData::Instance->HasSaveData())
        ContinueGame();
    else
        PrepareGame();
    // The first-start event is logged while all three hold: the lowest difficulty, no stage
    // reached, and the quest value still below 1.
    if (JDungeonData::Instance->CurDiff <= 1 && JUser::Instance->MaxStage() < 1 &&
        JEventData::Instance->GetQuestValue("br") < 1)
        Common::OrvikLogger::Event("", "Event1stStart");
}

// With the chapters to open, the routine reads neither the scene name nor the last flag, so their
// values here do not matter.
void UI_LobbyMain::PrepareGame() {
    StartRoutine(PlayButtonAnimAndNextScene(ButtonTime, true, "", false));
}

// The chapter bonus is worked out before the routine starts, so it is in place whichever way the
// run resumes: through the "Stages" scene, or directly when the node map is skipped.
void UI_LobbyMain::ContinueGame() {
    JHardwareKeyListener::Instance->Init();
    if (const Ref<UI_Chapter> chapters = Object().FindInChildren<UI_Chapter>()) chapters->Object().SetActive(false);
    JDungeonData::Instance->CurChapterBonusType = JDungeonData::Instance->GetChapterBonus();
    StartRoutine(PlayButtonAnimAndNextScene(ButtonTime, false, "Stages", SkipsNodeMap()));
}

void UI_LobbyMain::StartGame() {
    JHardwareKeyListener::Instance->Init();
    JGamePlay::Instance->volatilityHp = UI_TopBar::Instance->CurMaxHp;
    JScene::Instance->NextScene("DungeonMaker");
}

// Shuts off the back key, the lobby's buttons and all taps at once. A routine that stays in this
// scene has to undo each of these itself; one that changes scene gives back just the back key.
void UI_LobbyMain::BeginDeparture() {
    LockBackKey(true);
    EventHandler->ObjNewbieQuest->SetActive(false);
    SetLobbyAllButtonInteractable(false);
    CoverInput(true);
}

// Not every control of the lobby is one of its buttons (the options' gear, the side menu's bar, the hero display), and
// nothing else stops a tap before the next screen opens or the scene fader comes: an invisible cover over the whole
// canvas takes every tap meanwhile.
void UI_LobbyMain::CoverInput(bool covered) {
    // The cover is made at its first use and kept. Uncovering before that finds none and does
    // nothing.
    if (!inputCover && covered) {
        inputCover = SceneObject::Create("InputCover", UI_Root::Root);
        inputCover->Rect().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
        inputCover->AddComponent<Image>()->Color = Color::Clear;
    }
    if (!inputCover) return;
    inputCover->SetActive(covered);
    // Raised at each use, since anything added to the root in the meantime would lie above it and
    // still take taps.
    if (covered) inputCover->SetAsLastSibling();
}

// Called in pairs: true starts the card effect and lifts its sorting order, false puts both back.
// The sound belongs to the start alone.
void UI_LobbyMain::SetCardPerforming(bool performing) {
    if (performing) JSoundMgr::Instance()->PlayEffect(JSoundMgr::Instance()->StartGame, StartVolume);
    UI_Lobby::Instance->CardPerformance(performing);
    UI_Lobby::Instance->CardEffectSortingOrder(performing);
}

// Waits for the button and then for the card, and ends in one of three ways: the chapters open in
// this scene, the game is prepared directly, or the named scene loads. A delay of 0 leaves out the
// first wait.
Routine UI_LobbyMain::PlayButtonAnimAndNextScene(float delay, bool openChapterUI, std::string nextScene,
                                                 bool IsRandomStage) {
    BeginDeparture();
    SetStartButtonAnim(false);
    if (delay > 0) co_await Seconds(delay);
    SetCardPerforming(true);
    co_await Seconds(CardTime);

    if (openChapterUI) {
        OpenChapterUI();
        // The cover goes as soon as the chapters are there, while the lobby's buttons stay off
        // until the card is put back. A tap can thus close the chapters during the two frames
        // below, which is why they are looked for again afterwards.
        CoverInput(false);
        co_await NextFrame();
        co_await NextFrame();
        SetCardPerforming(false);
        SetStartButtonAnim(true);
        EventHandler->Refresh();
        // Unless a quick tap has closed the chapters already, which gave the top bar back to the lobby.
        if (SkipsNodeMap() && Object().FindInChildren<UI_Chapter>()) {
            UI_TopBar::SetSimpleModeAndLastSibling(true);
            UI_TopBar::SetGoldObj(false);
            UI_TopBar::SetDia(false);
        }
        SetLobbyAllButtonInteractable(true);
    } else if (IsRandomStage) {
        // Takes the place of the scene change when the node map is skipped; nextScene is not used
        // then.
        JGamePlay::Instance->PrepareStartGame(false);
    } else {
        JScene::Instance->NextScene(nextScene);
    }
    // All three endings come here. If the lobby is hidden earlier, OnHide releases the key
    // instead.
    LockBackKey(false);
}

// Keeps the same times as PlayButtonAnimAndNextScene, but opens the mode page. The lobby steps
// behind it at the very end, after its card, buttons and back key are restored, so that it comes
// back ready for use.
Routine UI_LobbyMain::EnterModeSelect() {
    BeginDeparture();
    SetSelectModeAnim(false);
    co_await Seconds(ButtonTime);
    SetCardPerforming(true);
    co_await Seconds(CardTime);
    OpenPageModeSelect();
    CoverInput(false);
    co_await NextFrame();
    SetSelectModeAnim(true);
    SetCardPerforming(false);
    SetLobbyAllButtonInteractable(true);
    LockBackKey(false);
    // A quick tap may have closed the page already, which showed the lobby again: it stays shown.
    if (!UI_Lobby::Instance->IsShown()) StepBehindScreen();
}

// Everything that changes the local state sits in the reply handler, so sending the request alone
// alters nothing here.
void UI_LobbyMain::StartInfiniteGame(bool arcade, bool events, const Completion<>& callback) {
    const auto enter = [events, callback](const Value& reply) {
        ForgetEquipmentChanges();
        LimitedEventData::Instance->Refresh();
        Common::OrvikLogger::Event("", "EventInfStart");
        ApplyStart(reply);
        // Read after ApplyStart, so that it rests on the updated account. The flag is set once for
        // the run: 30 left gives true, 0 gives false.
        JDungeonData::Instance->SetIsGoldHotTime(JUser::Instance->GetRemainGoldHotTime() > 0);
        InfiniteData::Instance->IsEventMode = events;
        EnterBattle(&BattleDataMgr::StartInfinite, callback);
    };
    Common::JNet::StartInfiniteGame(InfiniteEnergy, arcade, events, {nullptr, enter}, [] {});
}

// A played run costs no energy when it is free, and goes on in EnterAbyss. A sweep clears the
// current stage count times and ends in a popup here; isFree plays no part in it.
void UI_LobbyMain::StartAbyssGame(bool autoClear, int count, bool isFree, const Completion<>& callback) {
    if (!autoClear)
        return Common::JNet::StartAbyss(isFree ? 0 : AbyssData::ENERGY_PER_PLAYING_ONCE, &EnterAbyss, [] {});
    const auto showResult = [this, count, callback](const Value& reply) { ShowSweepResult(reply, count, callback); };
    Common::JNet::AbyssAutoClear(AbyssData::Instance->CurStage, count, {this, showResult}, {});
}

void UI_LobbyMain::ShowSweepResult(const Value& reply, int count, const Completion<>& callback) {
    // Taken before any of the reply is applied, because the level-up check and the event gains
    // both compare against the old state.
    const int oldLevel = JUser::Instance->Level, oldStamina = JUser::Instance->Stamina;
    const DropItemData eventsBefore = EventLoot();
    AbyssData& abyss = *AbyssData::Instance;
    // In this order, which differs from that of a battle's start.
    JUser::Instance->ApplyData(reply["user"]);
    JEventData::Instance->ApplyData(reply["events"]);
    LumenPassData::Instance->ApplyData(reply["lumen_data"]);
    JEquipmentData::Instance->ApplyData(reply["equipments"], true);
    PetData::Instance->ApplyData(reply["pets"]);
    LimitedEventData::Instance->ApplyValues(reply["limited_event_value"]);
    UI_TopBar::UpdateValues();
    // The last piece of the reply. It comes before the check below, so the account is up to date
    // even if the player has left the lobby; in that case no popup opens and the callback does not
    // run.
    abyss.ApplyClearData(reply["clear_data"]);
    if (!IsShown()) return;

    UI_TopBar::Instance->ObjHp->SetActive(false);
    const Ref<UI_GameResult> result = Instantiate(ResPopupGameResult, UI_Root::Root);
    EventHandler->Refresh();
    const AbyssClearReward reward = abyss.GetCurrentStageClearReward(false);
    // Experience is per clear, like the other stage rewards: 50 over 3 clears is shown as 150. The
    // old and new abyss levels are read after ApplyClearData.
    result->Init(JEquipmentData::ToIdList(reply["equipments"]),
                 OrvikUtils::OrvikConverter::IListToDictionary(reply["dropped_pets"]),
                 SweepLoot(reward, count, eventsBefore), abyss.OldUserLv, abyss.Lv, abyss.OldUserExp,
                 reward.exp * count);
    result->IsAbyssMode = result->IsClear = true;
    // The old level and stamina are copied into the handler, as these locals are gone by the time
    // OK is pressed.
    result->ButtonOK->OnClick.Add({this, [=] { CelebrateLevelUp(oldStamina, oldLevel, callback); }});
}

// Of the boss starts, this one lets the caller handle a failed request.
void UI_LobbyMain::StartBossBattleGame(int energy, int mode, const Completion<>& callback,
                                       const Completion<>& errorCallback) {
    Common::JNet::StartBossBattle(energy, mode, EnterBossBattle(callback), errorCallback);
}

void UI_LobbyMain::StartWorldBossGameForTest(const Completion<>& callback) {
    Common::JNet::StartWorldBoss(EnterBossBattle(callback), {});
}

// The event is named to the server by the text of its enum value, so renaming that value changes
// the request.
void UI_LobbyMain::StartMiracleBossGame(const Completion<>& callback) {
    Common::JNet::StartMiracleEventBoss(EnumName(LimitedEvent::miracle_dungeon), EnterBossBattle(callback), {});
}

// Enters much as a boss battle does, but in dodge mode and without touching the record of
// equipment changes.
void UI_LobbyMain::StartDimensionGame(const Completion<>& callback) {
    const auto enter = [callback](const Value& reply) {
        ApplyStart(reply);
        JHardwareKeyListener::Instance->Init();
        EnterBattle(&BattleDataMgr::StartDodgeMode, callback);
    };
    Common::JNet::StartDimension({nullptr, enter}, [] {});
}
