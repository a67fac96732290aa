/*
 * Draws the enemies, scores the kills and takes in the server's replies for a run whose hero, loot
 * and wave count are kept by EndlessData. Init has to come first, because it builds the pools per
 * chapter from which GetEid draws; ClearFloor then raises Wave, which moves GetEid on through
 * those pools. The other spawn draws use the fixed id lists. A card offer goes through the state
 * machine: AskForCards stores the callback and changes the state, and OnUpdate calls it and later
 * returns to playing.
 */
#include "game/player/modes/endless/DodgeData.h"

#include "engine/scene/Reflect.h"
#include "game/framework/JRandom.h"
#include "game/framework/data/Tables.h"
#include "game/player/modes/DropItemData.h"
#include "game/player/modes/ReplyFields.h"
#include "game/player/modes/endless/Ranking.h"
#include "game/player/profile/JUser.h"
#include "rules/modes/ModeRules.h"

COMPONENT(DodgeData, EndlessData)

using Common::JRandom;

// The order counts: BaseScoreOf scores an enemy by its position, and GetEnemyRegenRate hands the
// list over together with the table's rates. Moving an id changes both.
const std::vector<std::string> DodgeData::EnemyIds = {"60101", "60102", "60103", "60104", "60105"};
const std::vector<int> DodgeData::PreCreateEnemyCnts = {30, 10, 10, 5, 5};
const std::vector<std::string> DodgeData::BossEnemyIds = {"60201", "60202", "60203", "60204", "60205"};
const std::vector<std::string> DodgeData::NonDieEnemyIds = {"60100", "60106"};
// 60106 is also in NonDieEnemyIds, so it scores as a summon but is left out of
// GetCurRegenEnemyCount. 60107 is only here, and counts.
const std::vector<std::string> DodgeData::SummonEnemyIds = {"60106", "60107"};

namespace {

using namespace ModeRules;
constexpr int WavesPerChapter = 3;
constexpr float SecondsBetweenOffers = 1;

// Ordinary enemies score by position: 60103 has index 2, so it is worth three times
// DimensionScorePerKind.
int BaseScoreOf(const std::string& eid) {
    if (Contains(DodgeData::BossEnemyIds, eid)) return DimensionBossScore;
    if (Contains(DodgeData::SummonEnemyIds, eid)) return DimensionSummonScore;
    return (IndexOf(DodgeData::EnemyIds, eid) + 1) * DimensionScorePerKind;
}

} // namespace

DodgeData::DodgeData() {
    SpecialSkillGetterArray = {1, 3, 6, 10, 15, 21, 28};
    // A starting value, which the "total" of a reply overwrites.
    MaxRankCount = 100;
}

void DodgeData::Init() {
    // The base clears EnemyCandidates, so it must run before the loop below fills it.
    EndlessData::Init();
    CurDiff = DodgeDiff::normal;
    RegenCount = 1;
    BossRegenCount = CurKillCount = 0;
    IsNonDieEnemyRegen = false;

    EnemyCadidatesForChapter.clear();
    // Each chapter keeps its own pool, while EnemyCandidates gathers every id once. A chapter
    // without enemies gets no pool, so GetEid never meets an empty one, but a pool's index need
    // not match its chapter's number.
    for (const TableRow& chapter : ReachedChapters()) {
        const std::vector<std::string> ids = EnemiesOf(chapter);
        for (const std::string& id : ids)
            AddOnce(EnemyCandidates, id);
        if (!ids.empty()) EnemyCadidatesForChapter.push_back(ids);
    }
    // Draws from EnemyCandidates, so it has to follow the loop.
    InitEnemyCandidatesThisWave();
}

void DodgeData::AskForCards(const Action<>& offer) {
    offerCards = offer;
    DState.ChangeState(DodgeState::skill_levelup);
}

void DodgeData::OnUpdate() {
    if (DState.GetState() == DodgeState::skill_levelup) {
        // The battle may have ended in the frame that asked, and its offer with it.
        if (DState.IsFirstFrame()) offerCards();
        // The return to playing goes by time alone and does not wait for a card to be chosen.
        if (DState.IsOverTime(SecondsBetweenOffers)) DState.ChangeState(DodgeState::playing);
    }
    DState.Update();
}

std::string DodgeData::GetMap(int) {
    return "Map/Dimension/base_dimension_live";
}

void DodgeData::ClearFloor(int64_t hp, int lv, int exp, int texp, int damageCnt, int pr, const DropItemData& drop) {
    EndlessData::ClearFloor(hp, lv, exp, texp, damageCnt, pr, drop);
    // Replaces the count instead of adding to it, so the latest drop's number is the one that
    // stays.
    AnotherPiece = drop.AnotherPiece;
}

int DodgeData::DropPetPiece(const Shared<Pet>& data) {
    return DropPetPieces(data, 1) ? 1 : 0;
}

std::string DodgeData::GetEnemyRegenRate(float elapsed) const {
    return JRandom::SelectByRate(EnemyIds, Tables::GetDimensionRegenRate(elapsed));
}

std::string DodgeData::GetBossEnemyRegenId() const {
    return JRandom::Select(BossEnemyIds);
}

// The pool changes when Wave reaches a multiple of 3, and starts over after the last. With two
// pools, waves 3 to 5 use index 1 and wave 6 is back at index 0. Init must have built at least one
// pool.
std::string DodgeData::GetEid() const {
    return GetEid(Remainder(Wave / WavesPerChapter, Count(EnemyCadidatesForChapter)));
}

std::string DodgeData::GetEid(int targetChapter) const {
    return JRandom::Select(At(EnemyCadidatesForChapter, targetChapter));
}

// The more are alive, the longer the wait: 1 with none, 3.5 with 25.
float DodgeData::GetRegenDelay(int alive) const {
    return float(alive) * 0.1f + 1;
}

bool DodgeData::GetRegenable(bool isBoss, const std::vector<std::string>& alive) {
    const bool isCrowded = GetCurRegenEnemyCount(isBoss, alive) >= (isBoss ? MaxBossEnemyCount : MaxEnemyCount);
    // Nothing here sets the mark back, so one crowded moment counts even if the field thins out
    // later. A boss asked for after RegenBossEnemyCount have come has the same effect.
    if (isCrowded || (isBoss && !GetBossRegenable())) IsRecordable = false;
    return true;
}

// It counts whatever is not ruled out, not what is listed. With 60101, 60107, 60201 and 60100
// alive, the ordinary side counts 60101 and 60107, and the boss side 60107 and 60201.
int DodgeData::GetCurRegenEnemyCount(bool isBoss, const std::vector<std::string>& alive) const {
    const std::vector<std::string>& otherClass = isBoss ? EnemyIds : BossEnemyIds;
    int count = 0;
    for (const std::string& eid : alive)
        if (!Contains(otherClass, eid) && !Contains(NonDieEnemyIds, eid)) ++count;
    return count;
}

int DodgeData::GetEnemyScore(const std::string& eid) const {
    // CurDiff is the index into the factors, so they must follow the order of DodgeDiff. Fractions
    // are cut off: a base of 15 at a factor of 1.5 gives 22.
    return TruncateToInt(At(DimensionScoreFactors, int(CurDiff)) * float(BaseScoreOf(eid)));
}

void DodgeData::ApplyData(const Value& data) {
    const ReplyFields fields = {
        {"total", MaxRankCount},  {"rank", BestRank},        {"total_l", MaxRankCountLast},
        {"rank_l", BestRankLast}, {"cur_season", CurSeason}, {"day", Day},
        {"attr", Attr},           {"fattr", FridayAttr},
    };
    fields.ApplyAll(data);
}

// A null reply leaves everything as it was, IsCleared included.
void DodgeData::ApplyClearData(const Value& data) {
    if (data.IsNull()) return;
    const ReplyFields fields = {
        {"total", MaxRankCount},
        {"rank", BestRank},
        {"cnt", MyRank},
        {"old_lv", OldLevel},
        {"new_lv", NewUserLv},
        {"old_exp", OldExp},
        {"new_exp", NewUserExp},
        {"got_exp", GotUserExp},
        {"old_best", OldBest},
        {"is_best", IsBestScore},
        {"is_recordable", IsRecordable},
    };
    for (const auto& [key, value] : data.Members()) {
        // "score" has no entry among the fields because it fills two members. If MaxTime were
        // 1000, a value of 52034 would split into score 52 and time 34.
        if (fields.Apply(key, value) || key != "score") continue;
        ClearScore = value.AsInt64() / MaxTime;
        ClearTime = int(value.AsInt64() % MaxTime);
    }
    IsCleared = true;
}

std::string DodgeData::GetHardcoreRankAndFloorStr(std::string_view format, bool rank) const {
    // BestRank is passed first in both cases, so a player without a rank gets "-" even when the
    // best score is asked for.
    return Ranking::Describe(format, BestRank, MaxRankCount, rank ? BestRank : JUser::Instance->DimensionMaxScore);
}
