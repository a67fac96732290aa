// The end of a chapter's stage, with and without the map screen.
#include "game/battle/flow/GameMgr.h"

#include "base/data/Lists.h"
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "engine/widgets/controls/Button.h"
#include "game/ads/JAdMob.h"
#include "game/backend/JCloudFunction.h"
#include "game/backend/requests/battle/ChapterRequests.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/results/BattleReply.h"
#include "game/battle/flow/results/ResultParts.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/hud/results/JPopup_FailGudie.h"
#include "game/battle/hud/results/UI_GameResult.h"
#include "game/chat/JChat.h"
#include "game/framework/data/Tables.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LumenPassData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"

namespace {

// The numbers are those of the request.
enum class Outcome { Lost, StageCleared, ChapterCleared };

// Closes the battle and reduces its end to one of three outcomes. Whether this was the last stage
// is asked only after a win, so a loss there is still Lost.
Outcome SettleOutcome(GameMgr& game, bool isClear) {
    JDungeonData& run = *JDungeonData::Instance;
    game.InitUIOpen();
    CloseBattle(game);
    const Outcome outcome = !isClear            ? Outcome::Lost
                            : run.IsLastStage() ? Outcome::ChapterCleared
                                                : Outcome::StageCleared;
    // A loss ends the run just as a cleared chapter does, so both raise the flag, and only a
    // cleared stage leaves the run open. This happens before the server has agreed;
    // BackToUnfinishedRun lowers the flag again if it does not.
    if (outcome != Outcome::StageCleared) run.IsCleared = true;
    return outcome;
}

// The first three stages, and the first three chapters, of a new player.
void TrackFirstSteps(const JDungeonData& run, Outcome outcome) {
    constexpr const char* Ordinals[] = {"1st", "2nd", "3rd"};
    // Turned into indexes from 0, so floor 1 reads "1st". IsIndexOf is tested before the name is
    // taken and keeps floor 4 and beyond from reading past the three names.
    const int stage = run.CurFloor() - 1, chapter = run.CurChapter() - 1;
    // The account must still lag behind this stage, so that playing it again later is not
    // reported. On floor 2 the index is 1, and the event goes out only while the quest value is at
    // most 101.
    if (outcome == Outcome::StageCleared && IsIndexOf(Ordinals, stage) &&
        JEventData::Instance->GetQuestValue("br") <= 100 + stage)
        Track(Format("Event{0}Clear", Ordinals[stage]));
    // The same idea for chapters: clearing chapter 2 gives index 1 and counts only while MaxStage
    // is at most 1, and only up to difficulty 1.
    if (outcome == Outcome::ChapterCleared && run.CurDiff <= 1 && IsIndexOf(Ordinals, chapter) &&
        JUser::Instance->MaxStage() <= chapter)
        Track(Format("Event{0}ChClear", Ordinals[chapter]));
}

// Normal and elite stages count when they were won. Bonus stages count by the game's state
// instead: one that ended as Lost is still reported unless that state is fail_to_clear. If no node
// is selected, nothing is sent.
void TrackNode(const GameMgr& game, const JDungeonData& run, Outcome outcome) {
    const Shared<DungeonNode> node = run.FindNode(run.Selected);
    if (!node) return;
    const bool wasCleared = outcome != Outcome::Lost, heroLives = game.State.GetState() != GameState::fail_to_clear;
    if (node->type == DungeonType::normal && wasCleared) Track("EventStClear");
    if (node->type == DungeonType::elite && wasCleared) Track("EventEliteClear");
    if (node->type == DungeonType::bonus_gold && heroLives) Track("EventGoldStClear");
    if (node->type == DungeonType::bonus_stone && heroLives) Track("EventMsStClear");
}

// The order matters. The tracking compares the battle with the account and the selected node as
// they were, so it must precede both the clearing of the run's data and ApplyToAccount, which
// comes last.
void ApplyReply(const GameMgr& game, Outcome outcome, const Value& reply) {
    JDungeonData& run = *JDungeonData::Instance;
    TrackFirstSteps(run, outcome);
    TrackNode(game, run, outcome);
    BattleReply(reply).TrackDroppedGear();
    // AnnounceLuckyFinds looks into this list afterwards to leave these pieces out, so it has to
    // be filled by then.
    if (outcome == Outcome::ChapterCleared)
        Append(run.ChapterClearRewardEquipList, reply["chapter_clear_equipment_rewards"].AsList<std::string>());

    run.ClearVolatileData();
    run.ClearLocalSaveData();
    // The clear data is for a run that is over. After a cleared stage the run goes on, and the
    // cool-times of its special skills are kept for the next one.
    if (outcome != Outcome::StageCleared) {
        run.ApplyClearData(reply["clear_data"]);
        run.ClearSpecialSkillCoolTimes();
    }
    BattleReply(reply).ApplyToAccount(run);
}

// What was bought from the merchant, or given for the chapter, is no lucky find.
void AnnounceLuckyFinds(const Value& reply, bool metMerchant) {
    constexpr int AnnouncedGrade = 4;
    constexpr const char* Place = "챕터";
    // A visit to the merchant silences all equipment of this reply, as bought and found pieces are
    // not told apart. The pets below are announced regardless. An item without a grade counts as 0
    // and stays unannounced.
    for (const auto& [id, item] : reply["equipments"].Members())
        if (!metMerchant && item["grade"].Or(0).AsInt() == AnnouncedGrade &&
            !Contains(JDungeonData::Instance->ChapterClearRewardEquipList, id))
            Announce(SystemChatCode::get_equip, Format("/{0}/{1}/{2}", Place, item["eid"], AnnouncedGrade));
    BattleReply(reply).AnnounceRarePets(Place);
}

// Only raises the promotion flag and never lowers it. All three conditions must hold: a premium
// pass, the challenge option not yet set, and the welcome package passing the ad check.
void PromoteWelcomePackage() {
    if (LumenPassData::Instance->IsPremium && !JOption::Instance->Option.IsFirstLumenPassChapterChallenge &&
        JAdMob::GetPackageAdsCid(Tables::FindCidByShopCategory("welcome"), false))
        JDungeonData::Instance->IsLumenPassFirstChpterPackagePromotion = true;
}

Action<> BackToMap(GameMgr& game) {
    return {&game, [&game] {
                game.LeaveTo("Stages");
                JSoundMgr::Instance()->PlayButtonClick();
            }};
}

bool DrawFailureGuide() {
    const float draw = Random::Value();
    const int chapter = JDungeonData::Instance->CurChapter();
    // Chapter 1 always shows the guide. Chapters 2 to 7 need a draw below 0.5, later ones a draw
    // below 0.2, and both also need GetIsGudied. A draw of 0.3 thus passes in chapter 7 and fails
    // in chapter 8.
    return chapter == 1 || (draw < (chapter < 8 ? 0.5f : 0.2f) && JPopup_FailGudie::GetIsGudied());
}

Action<> BackToMapWithGuide(GameMgr& game) {
    return {&game, [&game] {
                // The draw is made at the click, not when the popup is built. If it fails, the
                // action for the map is created and called at once.
                if (DrawFailureGuide())
                    game.OpenFailGudie()->ButtonOk->OnClick.Add(BackToMap(game));
                else
                    BackToMap(game)();
            }};
}

Ref<UI_GameResult> ShowLoot(GameMgr& game, const Value& reply, const DropItemData& loot, const Action<>& onOk) {
    const JDungeonData& run = *JDungeonData::Instance;
    game.PauseAllObjects(true, false);
    const Ref<UI_GameResult> popup = UI_Game::Instance->ShowGameResult(false);
    popup->Init(reply["drop_results"].Keys(), BattleReply(reply).DroppedPets(), loot, run.OrgLv, run.Lv, run.OrgExp,
                run.Exp);
    popup->ButtonOK->OnClick.Add(onOk);
    return popup;
}

void ConcludeStage(GameMgr& game, Outcome outcome, const Value& reply) {
    JDungeonData& run = *JDungeonData::Instance;
    // Reads the mark and clears it in one step, so the visit counts for this stage only and the
    // next one starts without it.
    const bool metMerchant = std::exchange(run.IsMerchant, false);
    ApplyReply(game, outcome, reply);
    AnnounceLuckyFinds(reply, metMerchant);
    // A lost battle, or a stage whose result is not to be shown, goes straight to the map without
    // a loot popup.
    if (outcome == Outcome::Lost || !run.IsEnableToShowResultStage()) {
        PromoteWelcomePackage();
        return game.LeaveTo("Stages");
    }
    ShowLoot(game, reply, DropItemData::Get(), BackToMap(game))->IsActiveAds =
        game.RunAdBonus && !run.IsGoldHotTime() && JUser::Instance->EnableToGameBonus();
}

// The next stage follows directly here, so loot gathers in DropData over several stages and is
// shown when the run ends, not after each one.
void ConcludeStageWithoutMap(GameMgr& game, Outcome outcome, const Value& reply) {
    JDungeonData& run = *JDungeonData::Instance;
    JSoundMgr::Instance()->PlayEffectLoopStop();
    ApplyReply(game, outcome, reply);
    // Both copies of the selection are set to -1, for no node, before SaveDropData, so that the
    // stored data does not point to the node just finished.
    run.Selected = run.DropData.selectedNodeIdx = -1;
    run.IsAddDropData = false;
    run.SaveDropData();
    if (outcome == Outcome::Lost || !run.IsEnableToShowResultStage()) PromoteWelcomePackage();

    // The run goes on: the next battle is prepared and the current objects are destroyed.
    // Returning here also skips ClearDropData below, so the gathered loot survives into the next
    // stage.
    if (outcome == Outcome::StageCleared) {
        JGamePlay::Instance->PrepareStartGame(false);
        return game.DestroySingletonAllObjects();
    }
    // A cleared chapter has no node left to start, whatever the kind of its last one, so its loot is always shown.
    if (outcome == Outcome::ChapterCleared) {
        JGamePlay::Instance->resultTitleType = TypeOfResultTitle::CLEAR;
        game.RunAdBonus = false;
    }
    // The popup is filled from the gathered DropData, so the data may be cleared only after this
    // call. Only a lost run can lead through the failure guide on its way to the map.
    ShowLoot(game, reply, DropItemData::Get(run.DropData),
             outcome == Outcome::Lost ? BackToMapWithGuide(game) : BackToMap(game));
    run.ClearDropData();
}

// An end that the server refused leaves the run as it was before the battle: its map offers to give it up.
Action<> BackToUnfinishedRun(GameMgr& game) {
    return {&game, [&game] {
                JDungeonData::Instance->IsCleared = false;
                game.LeaveTo("Stages");
            }};
}

// The server refuses an end whose loot no run could bank, more than the run's floors drop or an item that no roll
// makes, which only a bank changed outside the game holds: that bank is dropped, as a damaged one is, and the end is
// sent again without it, so that the run ends. An end refused without a bank, or for another reason, such as a full
// disk, leaves the run as it was.
bool RefusesTheLoot(JNetResult code) {
    return code == JNetResult::UnknownError || code == JNetResult::StrangeEquipment || code == JNetResult::NoItem;
}

Action<> DropRefusedBank(GameMgr& game, const Action<>& resend) {
    return {&game, [&game, resend] {
                JDungeonData& run = *JDungeonData::Instance;
                // Leaves when the refusal had another cause or when no banked loot is left to
                // drop. The second test also ends the chain: a request refused again without a
                // bank is not sent a third time from here.
                if (!RefusesTheLoot(JCloudFunction::Instance->LastFailure) || !run.HasBankedLoot())
                    return BackToUnfinishedRun(game)();
                // Must come before the resend, which would otherwise meet the same refusal.
                run.ClearDropData();
                resend();
            }};
}

// What sets the two ways of finishing a chapter's stage apart. Send takes its type from
// FinishGame, so any other request used here must have exactly the same parameters.
struct Flow {
    decltype(&Common::JNet::FinishGame) Send;
    void (*Conclude)(GameMgr&, Outcome, const Value&);
    bool HasBank = false;
};

// Carries one end through sending, conclusion and retry. The callback runs only after a reply has
// been concluded, so an end that is given up never calls it.
void Upload(GameMgr& game, Flow flow, bool isClear, bool isGiveup, const Completion<>& callback) {
    const JDungeonData& run = *JDungeonData::Instance;
    const Outcome outcome = SettleOutcome(game, isClear);
    // The lambdas run long after this method has returned. They therefore copy the flow, the flags
    // and the callback, and only the game is held by reference.
    const ReplyCallback conclude{&game, [=, &game](const Value& reply) {
                                     flow.Conclude(game, outcome, reply);
                                     callback();
                                 }};
    const Action<> resend{&game, [=, &game] { Upload(game, flow, isClear, isGiveup, callback); }};
    // The last argument is the way out when the request is not simply repeated. Only a flow with a
    // bank gets the variant that can drop it and try again.
    const ErrorCallback retry =
        ResendOrLeave(game, resend, flow.HasBank ? DropRefusedBank(game, resend) : BackToUnfinishedRun(game));
    // The outcome travels as its enumerator's number: 0 for a loss, 1 for a stage, 2 for a
    // chapter. Reordering the enum would change what the server is told.
    flow.Send(int(outcome), isGiveup, run.CurFloor(), game.Wave, run.Gold, game.Hero->AdderExp(), conclude, retry);
}

} // namespace

void GameMgr::FinishGameToFunc(bool isClear, bool isGiveup, const Completion<>& callback) {
    // HasBank keeps its default of false, so a refused end here goes back to the unfinished run
    // without another try.
    Upload(*this, {Common::JNet::FinishGame, ConcludeStage}, isClear, isGiveup, callback);
}

void GameMgr::FinishGameToFuncForSkipStage(bool isClear, bool isGiveup, const Completion<>& callback) {
    Upload(*this, {Common::JNet::FinishGameForSkipStage, ConcludeStageWithoutMap, true}, isClear, isGiveup, callback);
}
