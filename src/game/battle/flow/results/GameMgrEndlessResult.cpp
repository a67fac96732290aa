// The end of a run in the infinite dungeon or the dimension mode.
#include "game/battle/flow/GameMgr.h"

#include "base/text/Format.h"
#include "engine/widgets/controls/Button.h"
#include "game/backend/requests/battle/DimensionRequests.h"
#include "game/backend/requests/battle/InfiniteRequests.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/results/BattleReply.h"
#include "game/battle/flow/results/ResultParts.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/hud/results/UI_DimensionResult.h"
#include "game/battle/hud/results/UI_GameResult.h"
#include "game/battle/hud/results/UI_InfiniteResult.h"
#include "game/chat/JChat.h"
#include "game/player/mail/JMailData.h"
#include "game/player/modes/endless/DodgeData.h"
#include "game/player/modes/endless/InfiniteData.h"
#include "rules/items/CurrencyKeys.h"

namespace {

using namespace CurrencyKeys;

// The first step of both finishing methods, repeated on each resend.
void CloseRun(GameMgr& game, EndlessData& record) {
    game.InitUIOpen();
    CloseBattle(game);
    UnlockOnceInStageSkills();
    record.ClearSpecialSkillCoolTimes();
}

// The data must have taken in the server's reply before this is asked, as the best rank can come
// with it. All three conditions are needed: a new best score, a recordable run and a rank from 1
// to 10.
bool HasReachedTheTop(const EndlessData& record) {
    return record.IsBestScore && record.IsRecordable && IsAnnouncedRank(record.BestRank);
}

Ref<UI_GameResult> ShowLoot(GameMgr& game, const Value& reply) {
    game.PauseAllObjects(true, false);
    const Ref<UI_GameResult> popup = UI_Game::Instance->ShowGameResult(false);
    // The four zeros stand where the chapter's popup gets its levels and experience. The reply is
    // applied without a record in these modes, so no earlier figures have been kept.
    popup->Init(reply["equipments"].Keys(), BattleReply(reply).DroppedPets(), DropItemData::Get(), 0, 0, 0, 0);
    return popup;
}

// The run's clear data is reset at the click and not before, so it still stands while the result
// popups are open. The reset comes ahead of the change to the lobby.
Action<> LeaveRun(GameMgr& game, Ref<EndlessData> record) {
    return {&game, [&game, record] {
                record->InitClearData();
                game.LeaveTo("Lobby");
            }};
}

DropItemData FloorReward(const Value& reward) {
    // A reward the server leaves out counts as 0, so an absent base reward gives an empty set
    // instead of an error.
    const auto amount = [&](std::string_view key) { return reward[key].Or(0).AsInt(); };
    return {.Gold = amount("gold"),
            .Dia = amount("fcash"),
            .Stone_1 = amount(HeadStone),
            .Stone_2 = amount(ArmorStone),
            .Stone_3 = amount(WeaponStone),
            .Stone_4 = amount(WingStone),
            .Stone_5 = amount(RingStone),
            .SkillStone = amount("ss")};
}

// The order counts: the account and the tower take in the reply first, then the rank is checked,
// and the popup comes last. Checked earlier, the rank would be that of the previous run.
void ConcludeInfinite(GameMgr& game, const Value& reply) {
    constexpr const char* Place = "무한던전";
    InfiniteData& tower = *InfiniteData::Instance;
    const BattleReply parts(reply);
    parts.TrackDroppedGear();
    parts.ApplyToAccount();
    tower.ApplyData(reply["infinite"]);
    tower.ApplyClearData(reply["clear_data"]);
    parts.AnnounceRarePets(Place);
    if (HasReachedTheTop(tower))
        Announce(SystemChatCode::infinite_ranking, Format("/{0}/{1}/{2}", Place, tower.BestRank, game.Wave));

    UI_GameResult& popup = *ShowLoot(game, reply);
    popup.IsInfiniteMode = true;
    // The floors' reward is added to the popup as a part of its own, next to the loot that
    // ShowLoot has put there.
    popup.InitAppended(game.Wave, FloorReward(reply["base_reward"]));
    const Action<> leave = LeaveRun(game, tower);
    const Action<> showRanking{&game, [&game, leave] { game.OpenInfiniteResultPopup()->ButtonOK->OnClick.Add(leave); }};
    // An event run has no ranking popup and leaves at once. Otherwise the first OK opens the
    // ranking, and its OK leaves.
    popup.ButtonOK->OnClick.Add(tower.IsEventMode ? leave : showRanking);
    ResetBattleType();
}

void ConcludeDimension(GameMgr& game, const Value& reply) {
    constexpr const char* Place = "차원의 문";
    DodgeData& dimension = *DodgeData::Instance;
    const BattleReply parts(reply);
    parts.TrackDroppedGear();
    parts.ApplyToAccount();
    dimension.ApplyData(reply["dimension"]);
    dimension.ApplyClearData(reply["clear_data"]);
    // The dimension's reply can also carry mails, which the infinite dungeon's conclusion does not
    // read.
    JMailData::Instance->ApplyData(reply["mails"]);
    parts.AnnounceRarePets(Place);
    if (HasReachedTheTop(dimension))
        Announce(SystemChatCode::dimension_ranking, Format("/{0}/{1}", Place, dimension.BestRank));

    // Two clicks lead out: this OK opens the dimension's result popup, and only the OK there
    // resets the clear data and leaves.
    ShowLoot(game, reply)->ButtonOK->OnClick.Add({&game, [&game] {
                                                      game.OpenDimensionResultPopup()->ButtonOK->OnClick.Add(
                                                          LeaveRun(game, DodgeData::Instance));
                                                  }});
    ResetBattleType();
}

} // namespace

void GameMgr::FinishInfiniteGameToFunc() {
    InfiniteData& tower = *InfiniteData::Instance;
    CloseRun(*this, tower);
    // Only the first attempt stops the clock, so a resend reports the same play time.
    if (!std::exchange(hasBegunUpload, true)) PlayTime = StopPlayClock();
    // The save is deleted as the end is sent, not when the reply arrives, so a run that is being
    // finished does not wait for the server to lose it. On a resend both calls simply run again.
    tower.DeleteSaveData();
    tower.ClearContinue();
    // At least one wave beyond the start is needed: a run that began at 20 and ended at wave 20 is
    // no clear, one that reached 21 is.
    const Common::JNet::InfiniteResult result{.isClear = tower.StartInfinite < Wave,
                                              .wave = Wave,
                                              .gold = Gold,
                                              .ss = SkillStone,
                                              .mps = MagicPowerStone,
                                              .mts = MythicStone,
                                              .ms_1 = Stone_1,
                                              .ms_2 = Stone_2,
                                              .ms_3 = Stone_3,
                                              .ms_4 = Stone_4,
                                              .ms_5 = Stone_5,
                                              .elixir = Elixir,
                                              .exp = Hero->AdderExp(),
                                              .pt = PlayTime,
                                              .hero = SnapshotOf(*Hero)};
    // Success goes on to ConcludeInfinite. On a failure the player can repeat the whole method,
    // which builds the result anew from the game's unchanged counters.
    Common::JNet::FinishInfiniteGame(result, {this, [this](const Value& reply) { ConcludeInfinite(*this, reply); }},
                                     ResendOrLeave(*this, {this, [this] { FinishInfiniteGameToFunc(); }}));
}

void GameMgr::FinishDimensionGameToFunc() {
    CloseRun(*this, *DodgeData::Instance);
    // A retry sends the first attempt's time: the server pays the dimension by its minutes and ranks it by its time,
    // and the seconds spent on the error popup are no play.
    if (!std::exchange(hasBegunUpload, true)) PlayTime = StopPlayClock();
    // Built after the clock has been handled above, since it copies PlayTime. The multipliers and
    // the hero's snapshot are taken anew on each attempt.
    const Common::JNet::DimensionResult result{.score = Score,
                                               .play_time = PlayTime,
                                               .gold = Gold,
                                               .exp = Hero->AdderExp(),
                                               .mana_power_stone = MagicPowerStone,
                                               .skill_stone = SkillStone,
                                               .magic_stone_1 = Stone_1,
                                               .magic_stone_2 = Stone_2,
                                               .magic_stone_3 = Stone_3,
                                               .magic_stone_4 = Stone_4,
                                               .magic_stone_5 = Stone_5,
                                               .multipliers = CurrentRewardMultipliers(),
                                               .hero = SnapshotOf(*Hero)};
    Common::JNet::FinishDimension(result, {this, [this](const Value& reply) { ConcludeDimension(*this, reply); }},
                                  ResendOrLeave(*this, {this, [this] { FinishDimensionGameToFunc(); }}));
}
