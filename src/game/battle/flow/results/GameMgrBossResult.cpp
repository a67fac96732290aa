// The end of a boss battle of each kind.
#include "game/battle/flow/GameMgr.h"

#include "base/data/Lists.h"
#include "base/text/Format.h"
#include "engine/widgets/controls/Button.h"
#include "game/backend/requests/battle/BossRequests.h"
#include "game/battle/entities/hero/JHero.h"
#include "game/battle/flow/results/BattleReply.h"
#include "game/battle/flow/results/ResultParts.h"
#include "game/battle/hud/results/UI_BossBattleResult.h"
#include "game/chat/JChat.h"
#include "game/framework/util/OrvikConverter.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/modes/BossBattleData.h"

using OrvikUtils::OrvikConverter;

namespace {

// The shared first step of the three finishing methods. It copies the fight's score and event
// drops from the game into the boss data, from which the result screens later read some of them.
// It runs again on a resend, and as it assigns and never adds, nothing is counted twice.
BossBattleData& CloseFight(GameMgr& game, float timeLimit) {
    BossBattleData& bosses = *BossBattleData::Instance;
    CloseBattle(game);
    UnlockOnceInStageSkills();
    bosses.ClearSpecialSkillCoolTimes();
    bosses.Score = game.Score;
    bosses.EventBall = game.Event_ball;
    bosses.EventPetPaper = game.Event_petpaper;
    bosses.EventBingoCoin = game.Event_Bingo;
    bosses.EventMiracleBlood = game.EventMiracleBlood;
    bosses.EventMiracleTeeth = game.EventMiracleTeeth;
    bosses.EventMiracleChain = game.EventMiracleChain;
    // The time played is what has gone from the limit, times 1000, with the fraction cut off: a
    // limit of 90 with 30.25 remaining gives 59750. It comes from the countdown and not from the
    // play clock, so no stop of that clock is needed here.
    game.PlayTime = TruncateToInt64((timeLimit - game.TimeAttackRemainTime) * 1000);
    return bosses;
}

// At a time-out they were noted before the boss was struck down.
void NoteBossHpLeft(GameMgr& game) {
    // The first enemy is taken for the boss. After a time-out, or with no enemy left,
    // WorldBossRemainHp keeps the value it had.
    if (!game.IsTimeOver && !game.Enemies.empty()) game.WorldBossRemainHp = game.Enemies.front()->Hp();
}

// Reads PlayTime, so CloseFight has to run first.
Common::JNet::BossFightResult FightResultOf(const GameMgr& game) {
    return {game.PlayTime, game.TotalDamage, game.Gold, CurrentRewardMultipliers(), SnapshotOf(*game.Hero)};
}

// killCounts runs parallel to RealBossIds: its entry at an index is how often that boss occurs in
// KilledBosses, and 0 if it was not killed. For the bosses A and B and the kills A, A, B it is 2,
// 1. The order of the ids must therefore be kept, as the counts carry no id themselves.
Common::JNet::BossBattleLoot LootOf(const GameMgr& game, const BossBattleData& bosses) {
    std::vector<int> killCounts;
    for (const std::string& boss : bosses.RealBossIds)
        killCounts.push_back(
            Count(Where(game.KilledBosses, [&](const std::string& killed) { return killed == boss; })));
    return {.killCount = game.KillCount,
            .killCounts = killCounts,
            .ss = game.SkillStone,
            .mps = game.MagicPowerStone,
            .ms_1 = game.Stone_1,
            .ms_2 = game.Stone_2,
            .ms_3 = game.Stone_3,
            .ms_4 = game.Stone_4,
            .ms_5 = game.Stone_5,
            .mc_1 = game.Essence_1,
            .mc_2 = game.Essence_2,
            .mc_3 = game.Essence_3,
            .mc_4 = game.Essence_4,
            .mc_5 = game.Essence_5,
            .boss_coin = Sum(bosses.GetBonusCoinList)};
}

// The caller adds the figures of its kind of fight to the screen.
UI_BossBattleResult& ApplyAndShow(GameMgr& game, const Value& reply) {
    // The steps all three kinds of fight share once the server has accepted the end. Whatever a
    // caller needs from before the reply, such as an old score, it must copy before this call,
    // because the boss data is overwritten in here.
    BossBattleData& bosses = *BossBattleData::Instance;
    BattleReply(reply).ApplyToAccount(bosses);
    bosses.ApplyData(reply["bosses"]);
    CostumeData::Instance->ApplyData(reply["costumes"]);
    game.PauseAllObjects(true, false);

    UI_BossBattleResult& screen = *game.OpenBossResultPopup();
    // Both lists take the experience from the boss data as it stands after the reply has been
    // applied.
    screen.dropped = OrvikConverter::IListToRewardDictionary(reply["drop_result"], bosses.GotUserExp);
    screen.rewards = OrvikConverter::IListToRewardDictionary(reply["rewards"], bosses.GotUserExp);
    screen.ButtonOK->OnClick.Add(BackToLobby(game));
    ResetBattleType();
    // Lowered only when a reply has arrived. FinishBossGameToFunc reads it before sending, to
    // decide whether essence drops.
    bosses.IsWarningArea = false;
    return screen;
}

void ConcludeEliteFight(GameMgr& game, const Value& reply) {
    const BossBattleData& bosses = *BossBattleData::Instance;
    // The double mode has one score board for itself; any other fight uses the board of its first
    // boss.
    const std::string board = bosses.CurBossMode == BossMode::double_mode ? "double" : At(bosses.RealBossIds, 0);
    // Both figures are read before ApplyAndShow, whose reply can write the new score to the board.
    // Read afterwards, a first challenge could pass for a repeated one and the old best could
    // already be the new one. A board with no entry marks the first challenge.
    const bool isFirstChallenge = !BossBattleData::DicBestScore.contains(board);
    const int64_t oldBest = BossBattleData::DicBestScore.GetOr(board);

    UI_BossBattleResult& screen = ApplyAndShow(game, reply);
    screen.IsFirstChallenge = isFirstChallenge;
    screen.OldBestScore = oldBest;
    screen.EventPetPaperCount = bosses.EventPetPaper;
    screen.EventBallCount = bosses.EventBall;
    screen.EventBingoCoin = bosses.EventBingoCoin;
}

void ConcludeWorldFight(GameMgr& game, const Value& reply) {
    const BossBattleData& bosses = *BossBattleData::Instance;
    // A copy from before the reply, unlike WorldRank below, which is read through the reference
    // after it and so is the new rank.
    const int64_t weeklyScore = bosses.WorldBossScore;
    UI_BossBattleResult& screen = ApplyAndShow(game, reply);
    screen.WeeklyScore = weeklyScore;
    screen.EventPetPaperCount = bosses.EventPetPaper;
    screen.EventBallCount = bosses.EventBall;
    // Rank 10 is still announced, rank 11 is not, and neither is a rank of 0.
    if (bosses.IsRecordable && IsAnnouncedRank(bosses.WorldRank))
        Announce(SystemChatCode::wboss_ranking, Format("/{0}/{1}", "성역", bosses.WorldRank));
}

void ConcludeMiracleFight(GameMgr& game, const Value& reply) {
    UI_BossBattleResult& screen = ApplyAndShow(game, reply);
    // No score board is consulted for this fight, so the flag is set whatever was played before.
    screen.IsFirstChallenge = true;
    screen.EventMiracleBlood = game.EventMiracleBlood;
    screen.EventMiracleTeeth = game.EventMiracleTeeth;
    screen.EventMiracleChain = game.EventMiracleChain;
    screen.ObjBossPoint->SetActive(false);
}

} // namespace

void GameMgr::FinishBossGameToFunc() {
    BossBattleData& bosses = CloseFight(*this, BossBattleData::BOSS_TIME_LIMIT);
    // Only the first attempt enters this block. A resend skips it and sends the loot settled then,
    // where a second pass would drop costume resources and essence once more. PlayTime is ready
    // for use here because CloseFight has just set it.
    if (!std::exchange(hasBegunUpload, true)) {
        bosses.FinallyDropCostumeResources(PlayTime);
        if (bosses.IsWarningArea || bosses.CurBossMode == BossMode::double_mode) DropEssence();
    }
    // LootOf is evaluated after the drops above, so what they added to the game's counters is part
    // of the request.
    Common::JNet::FinishBossBattle(FightResultOf(*this), LootOf(*this, bosses),
                                   {this, [this](const Value& reply) { ConcludeEliteFight(*this, reply); }},
                                   ResendOrLeave(*this, {this, [this] { FinishBossGameToFunc(); }}));
}

void GameMgr::FinishWorldBossGameToFunc() {
    CloseFight(*this, BossBattleData::WORLD_BOSS_TIME_LIMIT);
    // Has to come before the request, which carries WorldBossRemainHp.
    NoteBossHpLeft(*this);
    Common::JNet::FinishWorldBoss(FightResultOf(*this), BossLevel, WorldBossRemainHp,
                                  {this, [this](const Value& reply) { ConcludeWorldFight(*this, reply); }},
                                  ResendOrLeave(*this, {this, [this] { FinishWorldBossGameToFunc(); }}));
}

void GameMgr::FinishMircaleBossGameToFunc() {
    CloseFight(*this, BossBattleData::BOSS_TIME_LIMIT);
    NoteBossHpLeft(*this);
    Common::JNet::FinishMiracleEventBoss("miracle_dungeon", FightResultOf(*this), BossLevel,
                                         {this, [this](const Value& reply) { ConcludeMiracleFight(*this, reply); }},
                                         ResendOrLeave(*this, {this, [this] { FinishMircaleBossGameToFunc(); }}));
}
