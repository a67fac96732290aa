/*
 * Decides what each floor of the infinite run plays and how high a hero may start, and takes in
 * the results of replies. Init fills the pools of maps, enemies and bosses from the reached
 * chapters, and GetMap then draws from them, with the stored wave list telling whether a floor is
 * a boss's, a supporter's or an ordinary one. GetSkipWave turns the hero's strength into floors to
 * skip. IsEventMode has to be set before Init, which reads it while it gathers the enemies.
 */
#include "game/player/modes/endless/InfiniteData.h"

#include "base/data/Bounds.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "engine/scene/Reflect.h"
#include "game/framework/JLog.h"
#include "game/framework/JRandom.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/JData.h"
#include "game/framework/util/GamePlayTimer.h"
#include "game/player/modes/ReplyFields.h"
#include "game/player/modes/endless/Ranking.h"
#include "game/player/profile/JUser.h"
#include "rules/tables/Table.h"

#include <cmath>

COMPONENT(InfiniteData, EndlessData)
RECORD(InfSaveData, save_at, is_arcade, skills, lv, exp, wave, hp, gold, ms_1, ms_2, ms_3, ms_4, ms_5, ss, mps,
       total_exp, qdmc, qdbc, qgsps, qgss, ques)

using Common::JData;
using Common::JRandom;

namespace {

// In event mode these replace the chapters' own enemies, while the chapters still supply the maps
// and bosses.
const std::vector<std::string> EventEnemyIds = {"41021", "41022", "41023", "41024", "41025", "41026",
                                                "41028", "41029", "41030", "41031", "41032", "41033"};

// A hero of the base power may skip nothing, and one floor more each time that power grows by the ratio.
struct SkipCurve {
    float BasePower;
    float Ratio;
};

// In arcade a power of 2400 gives ln 1.2 / ln 1.09, about 2.1, so two floors; in hardcore 6000
// gives about 1.5, so one.
constexpr SkipCurve ArcadeCurve = {2000, 1.09f}, HardcoreCurve = {5000, 1.13f};
// The share is added before rounding down, so 15 level-ups count as half a floor and can complete
// one that power alone has only begun.
constexpr float SpecialLevelsPerSkippedFloor = 30;

// Hardcore adds ten floors a step; arcade adds 9 or 18, and nothing for other indices.
int BolderOfferFloors(bool isArcade, int highIndex) {
    if (!isArcade) return highIndex * 10;
    return highIndex == 1 || highIndex == 2 ? highIndex * 9 : 0;
}

// No run starts on the third, sixth or ninth floor of a ten.
int AvoidSpecialFloor(int skipped) {
    // Skipping 12 floors would start the run on the 13th, so 12 becomes 11. One step back is
    // enough, as it ends on 1, 4 or 7.
    const int lastDigit = skipped % 10;
    return lastDigit == 2 || lastDigit == 5 || lastDigit == 8 ? skipped - 1 : skipped;
}

// The two lists form one bag: a drawn entry moves to `used`, and an empty `left` takes them all
// back. The last entry before a refill can therefore come again right after it.
std::string DrawWithoutRepeat(std::vector<std::string>& left, std::vector<std::string>& used) {
    if (left.empty()) left.swap(used);
    const int index = JRandom::SelectIdx(left);
    // The entry is stored in `used` before the removal, because afterwards the index points at
    // something else.
    used.push_back(At(left, index));
    RemoveAt(left, index);
    return used.back();
}

} // namespace

InfiniteData::InfiniteData() {
    SpecialSkillGetterArray = {1, 3, 6, 10};
}

void InfiniteData::Init() {
    EndlessData::Init();
    InfiniteSkipIndex = 1;
    StartInfinite = 1;
    MapCandidates.clear();
    UsedMaps.clear();
    BossCandidates.clear();
    UsedBossMaps.clear();

    // AddCandidatesOf appends to the map pools, hence the clearing above.
    for (const TableRow& chapter : ReachedChapters())
        AddCandidatesOf(chapter);
    InitEnemyCandidatesThisWave();
}

void InfiniteData::AddCandidatesOf(const TableRow& chapter) {
    for (const std::string& mapIndex : Split(chapter["map_res_idx"], ';')) {
        // A map index that several rows share adds its eight maps once, or they would be drawn
        // more often. Only the maps are skipped: the row's enemies and bosses still join.
        if (Contains(ClearedChapter, mapIndex)) continue;
        ClearedChapter.push_back(mapIndex);
        for (int i = 1; i <= MapCountInOneChapter; ++i)
            MapCandidates.push_back(Format("{0}_{1}", mapIndex, i));
    }
    for (const std::string& id : IsEventMode ? EventEnemyIds : EnemiesOf(chapter))
        AddOnce(EnemyCandidates, id);
    for (const std::string& id : Split(chapter["boss_ids"], ';'))
        AddOnce(BossCandidates, id);
}

// Each call for a boss's or an ordinary floor uses up an entry of the pool, so asking twice for
// the same wave can give two different maps.
std::string InfiniteData::GetMap(int wave) {
    const Common::WaveInfo& floor = At(CurStageWaveInfo->Waves, WaveInfoIndexOf(wave));
    // The boss is tested first, so a floor marked as both is a boss's; IsSupporterFloor follows
    // the same order.
    if (floor.is_boss) {
        const int id = ParseInt(DrawWithoutRepeat(BossCandidates, UsedBossMaps));
        // The chapter is read from the id's digits: 1030501 leaves 30501, then 3, which gives
        // Map/Chapter3_h/1030501.
        return Format("Map/Chapter{0}_h/{1}", id % 1000000 / 10000, id);
    }
    if (floor.is_supporter) return EnterSupporterFloor(floor.diff);
    return "Map/Infinite/" + DrawWithoutRepeat(MapCandidates, UsedMaps);
}

bool InfiniteData::IsSupporterFloor(int wave) const {
    const Common::WaveInfo& floor = At(CurStageWaveInfo->Waves, WaveInfoIndexOf(wave));
    return floor.is_supporter && !floor.is_boss;
}

std::string InfiniteData::EnterSupporterFloor(int level) {
    OrvikUtils::GamePlayTimer::StartPause(JServerTime::Instance->Now());
    // Chapter 3 at level 10 gives Map/Chapter3/2031001. The chapter is drawn with repeats, unlike
    // the maps of ordinary floors.
    return Format("Map/Chapter{0}/2{0:00}{1:00}01", ParseInt(JRandom::Select(ClearedChapter)), level);
}

std::string InfiniteData::GetEid() const {
    return JRandom::Select(EnemyCandidatesThisWave);
}

// The result tells whether the pair dropped, not how many pieces it had.
int InfiniteData::DropPetPiece(const Shared<Pet>& data) {
    return DropPetPieces(data, 2) ? 1 : 0;
}

// With atk 1000, hp 10000 and def 100 the sum is 500 + 100, a third of it 200, and the power about
// 2828. In arcade that is 4.02 steps, so 4 floors without special levels; the offer with index 2
// makes it 22, which becomes 21.
int InfiniteData::GetSkipWave(int64_t atk, int64_t hp, int def, int specialSkillLevelupCount, int,
                              int highIndex) const {
    // A continued run brings its own wave, so nothing is skipped.
    if (StartWithLocalSave) return 0;

    const float power = std::pow((float(atk) * 0.5f + float(def + 100) * float(hp) / 20000) / 3, 1.5f);
    const SkipCurve curve = IsArcadeMode ? ArcadeCurve : HardcoreCurve;
    const float byPower = float(std::log(double(power / curve.BasePower)) / std::log(double(curve.Ratio)));
    const int floors = FloorToInt(float(specialSkillLevelupCount) / SpecialLevelsPerSkippedFloor + byPower);
    const int skipped = AvoidSpecialFloor(floors + BolderOfferFloors(IsArcadeMode, highIndex));
    JLog::Simple("Infinite arcade mode skip pow = {0}, skip = {1}", power, skipped);
    return skipped;
}

void InfiniteData::ApplyData(const Value& data) {
    // Last season's ranks cross over: "rank_al" fills the inherited field and "rank_l" the
    // hardcore one.
    const ReplyFields fields = {
        {"total", MaxRankCount},
        {"rank", BestRank},
        {"total_a", MaxArcadeRankCount},
        {"rank_a", BestArcadeRank},
        {"total_l", MaxRankCountLast},
        {"rank_l", BestRankHardcoreLast},
        {"rank_al", BestRankLast},
        {"cur_season", CurSeason},
        {"day", Day},
        {"attr", Attr},
        {"fattr", FridayAttr},
    };
    fields.ApplyAll(data);
}

// A null reply leaves IsCleared as it was; otherwise it is set after the figures are in place.
void InfiniteData::ApplyClearData(const Value& data) {
    if (data.IsNull()) return;
    const ReplyFields fields = {
        {"total", TotalUser},  {"cnt", MyRank},          {"got_exp", GotUserExp},         {"score", ClearScore},
        {"old_best", OldBest}, {"is_best", IsBestScore}, {"is_recordable", IsRecordable},
    };
    fields.ApplyAll(data);
    IsCleared = true;
}

// The rank decides even when the floor is asked for: a player with a best floor but no rank still
// gets "-".
std::string InfiniteData::GetHardcoreRankAndFloorStr(std::string_view format, bool rank) const {
    return Ranking::Describe(format, BestRank, MaxRankCount, rank ? BestRank : JUser::Instance->InfiniteMaxFloor);
}

std::string InfiniteData::GetArcadeRankAndFloorStr(std::string_view format, bool rank) const {
    const int shown = rank ? BestArcadeRank : JUser::Instance->InfiniteArcadeMaxFloor;
    return Ranking::Describe(format, BestArcadeRank, MaxArcadeRankCount, shown);
}

std::string InfiniteData::GetSaveFilePath() {
    return JData::PathOf("/inf");
}

namespace {

// What a run of the tower holds: its board, a level of the run, a floor of the tower, amounts not below 0, each skill
// once, and the time of a save that has come.
bool IsSound(const InfSaveData& saved) {
    // The amounts are ints already, so in effect this range rules out negatives.
    const std::vector<int> amounts{saved.exp,  saved.hp,    saved.gold, saved.ms_1, saved.ms_2,      saved.ms_3,
                                   saved.ms_4, saved.ms_5,  saved.ss,   saved.mps,  saved.total_exp, saved.qdmc,
                                   saved.qdbc, saved.qgsps, saved.qgss, saved.ques};
    return IsWithin(saved.is_arcade, 0, 1) && IsWithin(saved.lv, 1, InfiniteData::MaxHeroPower) &&
           IsWithin(saved.wave, 0, InfiniteData::MaxWave) && AllWithin(amounts, 0, INT32_MAX) &&
           !HasRepeats(saved.skills) && JServerTime::IsStoredInstant(saved.save_at);
}

} // namespace

// Without a record the fields keep their values.
void InfiniteData::LoadFromLocal() {
    const auto saved = JData::TryLoadJsonFile<InfSaveData>(GetSaveFilePath(), true, false, IsSound);
    if (!saved) return;
    IsArcadeMode = saved->is_arcade == 1;
    Hp = saved->hp;
    Lv = saved->lv;
    Exp = saved->exp;
    Wave = saved->wave;
}

void InfiniteData::DeleteSaveData() {
    JData::DeleteFile(GetSaveFilePath());
}

bool InfiniteData::IsOpened() const {
    return JUser::Instance->MaxStage_Normal >= UnlockInfiniteNormalChapter;
}
