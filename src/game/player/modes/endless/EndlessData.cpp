/*
 * Keeps what the endless modes share: the user's state at the start, the pool of enemies, the
 * limits on drops and the step from wave to wave. Init leaves EnemyCandidates empty; a mode fills
 * it and then calls InitEnemyCandidatesThisWave, as DodgeData does. ClearFloor stores the hero and
 * the loot, draws a few kinds for the next wave and raises Wave, and GetEids picks from those
 * kinds. Drops pass the limits before they enter the lists.
 */
#include "game/player/modes/endless/EndlessData.h"

#include "base/math/Random.h"
#include "base/text/Strings.h"
#include "engine/scene/Reflect.h"
#include "game/framework/JRandom.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/Ranking.h"
#include "game/player/pets/Pet.h"
#include "game/player/profile/JUser.h"

COMPONENT(EndlessData, BattleData)

using Common::JRandom;

namespace {

constexpr int MaxDrops = 8;
constexpr int MaxPiecesOfOnePet = 10;
constexpr int NoPet = -1;
constexpr int MinRegenPoints = 4, MaxRegenPoints = 6;
constexpr int HardDiff = 2;
constexpr const char* RunawayChestId = "20431";

} // namespace

void EndlessData::Init() {
    BattleData::Init();
    HasSpecialSkillBonus = false;
    SpecialSkillBonusLevel = 1;
    CurDungeonType = DungeonType::normal;
    ClearedChapter.clear();
    EnemyCandidates.clear();
    DroppedPetOfKind.clear();

    // Copies of the user as the run begins, which later changes to the user do not touch.
    const JUser& user = *JUser::Instance;
    OldLevel = user.Level;
    OldExp = user.Exp;
    OldUserStamina = user.Stamina;
}

// Covers the cleared chapters and the one after them, up to MAX_STAGE: with MaxStage_Normal at 4,
// chapters 1 to 5. The rows are those of HardDiff, whatever difficulty the player has reached.
std::vector<TableRow> EndlessData::ReachedChapters() {
    const int last = Min(JUser::Instance->MaxStage_Normal + 1, JDungeonData::MAX_STAGE);
    std::vector<TableRow> rows;
    for (int chapter = 1; chapter <= last; ++chapter)
        rows.push_back(Tables::GetChapterInfo(chapter, HardDiff));
    return rows;
}

// Drops the "x" entries, the runaway chest and repeats: "101;x;102;101" gives 101 and 102.
std::vector<std::string> EndlessData::EnemiesOf(const TableRow& chapter) {
    std::vector<std::string> ids;
    for (const std::string& id : Split(chapter["enemy_id"], ';'))
        if (!EqualsIgnoreCase(id, "x") && id != RunawayChestId) AddOnce(ids, id);
    return ids;
}

void EndlessData::AddOnce(std::vector<std::string>& list, const std::string& id) {
    if (!Contains(list, id)) list.push_back(id);
}

// Waves count from 1 and start over after the last: with five, wave 5 gives 4 and wave 6 gives 0.
// The check on count also prevents a division by zero.
int EndlessData::WaveInfoIndexOf(int wave) const {
    const int count = Count(CurStageWaveInfo->Waves);
    return count > 0 ? (wave - 1) % count : wave - 1;
}

int EndlessData::GetCurWaveInfoIndex() const {
    return WaveInfoIndexOf(Wave);
}

// The damage count is not used here. Raising Wave is what moves GetCurWaveInfoIndex on to the next
// entry.
void EndlessData::ClearFloor(int64_t hp, int lv, int exp, int texp, int, int pr, const DropItemData& drop) {
    StoreHero(hp, lv, exp, texp);
    PR = pr;
    StoreCommonLoot(drop);
    InitEnemyCandidatesThisWave();
    ++Wave;
    JDungeonData::Instance->ClearVolatileData();
}

// Wipes the values that Init copied, so it must wait until the results have been read.
void EndlessData::InitClearData() {
    OldExp = OldLevel = OldUserStamina = 0;
    IsCleared = false;
}

void EndlessData::InitEnemyCandidatesThisWave() {
    EnemyCandidatesThisWave.clear();
    // Each draw leaves out the kinds already picked. The smaller of the two limits ends the loop
    // when the pool runs out, and this relies on the pool having no repeats, which AddOnce sees
    // to.
    while (Count(EnemyCandidatesThisWave) < Min(MaxEnemyCandidatesOneWave, Count(EnemyCandidates)))
        EnemyCandidatesThisWave.push_back(JRandom::Select(EnemyCandidates, EnemyCandidatesThisWave));
}

// One id for each phase, drawn independently, so the same enemy may fill several.
std::vector<std::string> EndlessData::GetEids() const {
    std::vector<std::string> ids;
    for (int phase = 0; phase < MaxPhase; ++phase)
        ids.push_back(JRandom::Select(EnemyCandidatesThisWave));
    return ids;
}

int EndlessData::GetRegenPointsCount() {
    // The + 1 is there because Range leaves out its upper bound; the result is 4 to 6.
    return Random::Range(MinRegenPoints, MaxRegenPoints + 1);
}

bool EndlessData::AddGameScore(int score) {
    // Once the special skills are used up, the base is not called and the score is not added.
    return !IsOverSpecialSkillExp() && BattleData::AddGameScore(score);
}

int EndlessData::GetCurSpecialScoreExp() const {
    return IsOverSpecialSkillExp() ? GetNeedSpecialScore() : BattleData::GetCurSpecialScoreExp();
}

// Counts every single piece: two items and six pieces of one pet make 8, and nothing more fits.
bool EndlessData::EnableToDropEquipmentPetPiece() const {
    return Count(Dropped) + Count(DroppedPet) < MaxDrops;
}

// Here a kind of pet takes one place, however many its pieces. A kind already dropped is held only
// to its own limit, so it can grow from 9 pieces to 10 even when all places are taken.
bool EndlessData::EnableToDropEquipmentPetPiece(int puid, int cnt) const {
    if (const int* pieces = DroppedPetOfKind.TryGet(puid)) return *pieces + cnt <= MaxPiecesOfOnePet;
    return Count(DroppedPetOfKind) + Count(Dropped) < MaxDrops;
}

bool EndlessData::DropEquipment(const Shared<EquipData>& data) {
    // NoPet is never a key of DroppedPetOfKind, so only the test for a free place applies.
    if (!EnableToDropEquipmentPetPiece(NoPet, 1)) return false;
    Dropped.push_back(data);
    return true;
}

// All or nothing: with 8 pieces held, a request for 3 is refused whole. The list and the count per
// kind must change together, as the two limits read one each.
bool EndlessData::DropPetPieces(const Shared<Pet>& pet, int count) {
    if (!EnableToDropEquipmentPetPiece(pet->puid, count)) return false;
    DroppedPet.insert(DroppedPet.end(), count, pet);
    DroppedPetOfKind[pet->puid] += count;
    return true;
}

void EndlessData::RefreshAttr() {
    // Indexed by weekday with Sunday as 0, in Korean time and not the device's. Friday takes
    // FridayAttr, which a reply can change, so the list is built on each call.
    const std::string fromSunday[] = {"none", "fire", "ice", "light", "wind", FridayAttr, "none"};
    Attr = fromSunday[int(JServerTime::Instance->GetNowDateTimeForKorea().DayOfWeek())];
}

float EndlessData::GetRankingPercent() const {
    return Ranking::Share(BestRank, MaxRankCount);
}
