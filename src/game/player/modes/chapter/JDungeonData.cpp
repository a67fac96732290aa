/*
 * Holds the state of a chapter run and moves it along as waves and nodes are finished. Create puts
 * a map into Nodes; after a wave, ClearWave passes the hero to the base record, writes the run
 * file and either steps to the next wave or adds the node to Cleared. Questions about floors and
 * stages are answered mostly from CurNode and Nodes. ClearVolatileData empties what belongs to one
 * node, ClearSyncData what belongs to the run.
 */
#include "game/player/modes/chapter/JDungeonData.h"

#include "engine/scene/Reflect.h"
#include "game/framework/JRandom.h"
#include "game/framework/data/Tables.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/DropItemData.h"
#include "game/player/modes/waves/DungeonWaveInfo.h"
#include "game/player/pets/Pet.h"
#include "game/player/skills/JSkillData.h"

COMPONENT(JDungeonData, BattleData)

namespace {

constexpr int MaxDropsWithPets = 5;
constexpr int MaxPiecesOfOnePet = 10;
constexpr int RememberedSkillSets = 4;
constexpr int64_t HpBetweenRuns = 1000;
constexpr const char* TestWaveList = "UI/Stage/new_normal_1";

// False while there is no BattleDataMgr, so the checks built on it also work before one exists.
bool IsPlaying(BattleType type) {
    return BattleDataMgr::Instance && BattleDataMgr::Instance->CurBattleType == type;
}

} // namespace

void JDungeonData::OnStart() {
    SetCurChapter(1);
    CurMapIdx = 1;
    ModeRecord::OnStart();
}

// Any CurDiff other than 2 or 3 counts as normal, here and in SetCurChapter, so the two stay a
// pair.
int JDungeonData::CurChapter() const {
    return CurDiff == 3 ? CurChapterInferno : CurDiff == 2 ? CurChapterHard : CurChapterNormal;
}

void JDungeonData::SetCurChapter(int chapter) {
    (CurDiff == 3 ? CurChapterInferno : CurDiff == 2 ? CurChapterHard : CurChapterNormal) = chapter;
}

// Depth counts from 0 and the floor from 1: a node of depth 4 is floor 5. Without a current node
// it is the number of nodes cleared, which is 0 before the first.
int JDungeonData::CurFloor() const {
    return CurNode ? CurNode->depth + 1 : Count(Cleared);
}

Shared<DungeonNode> JDungeonData::FindNode(int idx) const {
    for (const Shared<DungeonNode>& node : Nodes)
        if (node->idx == idx) return node;
    return nullptr;
}

// Takes the first deeper node in list order, whether or not a path leads to it. Without a current
// node the result is null, which makes IsFinalStage true.
Shared<DungeonNode> JDungeonData::FindNextDepthNode() const {
    if (!CurNode) return nullptr;
    for (const Shared<DungeonNode>& node : Nodes)
        if (node->depth > CurNode->depth) return node;
    return nullptr;
}

bool JDungeonData::IsFirstStage() const {
    return (Lv == 1 && Wave == 1 && Cleared.empty()) || CurFloor() == 0;
}

// Goes by idx, not depth: a higher idx anywhere on the map means this is not the last stage, even
// if the current node has no neighbor.
bool JDungeonData::IsLastStage() const {
    for (const Shared<DungeonNode>& node : Nodes)
        if (node->idx > CurNode->idx) return false;
    return CurNode->neighbor.empty();
}

bool JDungeonData::IsPlayingNodeOf(DungeonType type) const {
    return IsPlaying(BattleType::dungeon) && CurNode && CurNode->type == type;
}

bool JDungeonData::IsBigBossChapter() const {
    return Contains(std::vector{3, 6, 9, 12}, CurChapter());
}

bool JDungeonData::IsEnableToShowResultStage() const {
    return IsEventStage() || (CurDungeonType != DungeonType::supporter && CurDungeonType <= DungeonType::bonus_pet);
}

bool JDungeonData::IsGoldHotTime() const {
    return isGoldHotTime && !IsPlaying(BattleType::infinite);
}

void JDungeonData::Create(const DungeonNodes& nodes) {
    RS = Common::JRandom::GetRandomSeed();
    Append(Nodes, nodes);
}

void JDungeonData::ClearWave(int64_t hp, int lv, int exp, int rcnt, int texp, int, const DropItemData& drop, int rs,
                             int pr, bool lastWave) {
    BattleData::ClearWave(hp, lv, exp, texp, pr, drop, rs, lastWave);
    ResurrectionCnt = rcnt;
    RS = rs;
    PR = pr;
    StoreEventLoot(drop);
    StartWithHavingSaveData = false;
    // Hit points of -1 tell Save to take the record's own, so this comes after the base call that
    // received the new ones.
    Save(-1);

    if (CurWaveInfo().is_boss) RecentBosses().push_back(CurMapBossId);
    if (lastWave) {
        TotalGold += drop.Gold;
        Cleared.push_back(Selected);
    } else {
        ++Wave;
        InitMapIdx();
    }
}

// Overwrites instead of adding: a drop of 2 followed by one of 3 leaves 3, so a drop has to hold
// the running count.
void JDungeonData::StoreEventLoot(const DropItemData& drop) {
    EventXmasBall = drop.EventXmasBall;
    EventXmasSock = drop.EventXmasSock;
    EventXmasStar = drop.EventXmasStar;
    EventJewelSapphire = drop.EventJewelSapphire;
    EventJewelEmerald = drop.EventJewelEmerald;
    EventJewelRuby = drop.EventJewelRuby;
    EventMiracleBlood = drop.EventMiracleBlood;
    EventMiracleTeeth = drop.EventMiracleTeeth;
    EventMiracleChain = drop.EventMiracleChain;
}

void JDungeonData::ExchangeHp(bool backup) {
    if (backup)
        OrgHp = Hp;
    else
        Hp = OrgHp;
}

void JDungeonData::Clear() {
    ClearVolatileData();
    ClearSyncData();
}

void JDungeonData::ClearVolatileData() {
    ResetTallies();
    OpenedMaps.clear();
    DroppedPetOfKind.clear();
    ExceptSkills.clear();
}

void JDungeonData::ClearSyncData() {
    Selected = -1;
    Hp = HpBetweenRuns;
    Lv = 1;
    Exp = RS = PR = UsedExtra = UsedExtra2 = 0;
    TotalGold = CurScore = ResurrectionCnt = DeadMonsterCount = 0;
    Nodes.clear();
    Cleared.clear();
    Skills.clear();
    LatestSelectedSkill.clear();
    LatestBosses.clear();
    LatestEliteBosses.clear();
    ExceptsNormalWaveInfoIdx.clear();
    ExceptsEliteWaveInfoIdx.clear();
    ClearLocalSaveData();
}

void JDungeonData::AddSkill(const std::string& sid) {
    if (IsPlaying(BattleType::dungeon)) AddSkillForTestMode(sid);
}

// A sub skill that cannot be taken twice comes at once with all the levels that the account has bought.
void JDungeonData::AddSkillForTestMode(const std::string& sid) {
    // Skills holds an entry for each level, so a GetLevel of 2 pushes the sid three times; other
    // skills gain one entry.
    const bool bringsOwnedLevels = IsSubSkill(sid) && Tables::GetAsInt("skill", sid, "overlapable") != 1;
    for (int left = bringsOwnedLevels ? JSkillData::Instance->GetLevel(sid) + 1 : 1; left > 0; --left)
        Skills.push_back(sid);
}

void JDungeonData::RemoveExtraSkill(const std::string& sid) {
    // Erases every entry of the sid, and with them all its levels.
    if (IsExtraSkill(sid)) std::erase(Skills, sid);
}

void JDungeonData::AddSelectedSkill(int skillSet) {
    LatestSelectedSkill.push_back(skillSet);
    if (Count(LatestSelectedSkill) > RememberedSkillSets) RemoveAt(LatestSelectedSkill, 0);
}

bool JDungeonData::IsExceptSkill(const std::string& sid) const {
    return Contains(ExceptSkills, sid);
}

bool JDungeonData::IsExtraSkill(const std::string& sid) {
    return Tables::GetAsString("skill", sid, "type") == "extra";
}

bool JDungeonData::IsSubSkill(const std::string& sid) {
    return Tables::GetAsString("skill", sid, "type") == "sub";
}

float JDungeonData::GetAdderHpByInGameSkill() const {
    const auto levels =
        Where(Skills, [](const std::string& sid) { return Tables::GetAsString("skill", sid, "action") == "hp_up"; });
    // The number of hp_up entries is the level: three entries read value_1 at level 3, and a 20
    // there gives 0.2 + 1 = 1.2. If several skills share the action, they are counted together and
    // the last one's row is used.
    return levels.empty() ? 1 : Tables::GetAsFloatSkill(levels.back(), "value_1", Count(levels)) * 0.01f + 1;
}

bool JDungeonData::EnableToDropEquipmentPetPiece(int puid, int cnt) const {
    // A pet that has dropped already is limited only by its own pieces: 8 + 2 is allowed, 9 + 2 is
    // not. A new pet needs one of the five places shared with Dropped.
    if (const int* pieces = DroppedPetOfKind.TryGet(puid)) return *pieces + cnt <= MaxPiecesOfOnePet;
    return Count(DroppedPetOfKind) + Count(Dropped) < MaxDropsWithPets;
}

int JDungeonData::DropPetPiece(const Shared<Pet>& data) {
    const int count = LimitedEventData::IsRunning(LimitedEvent::pet2x) ? 2 : 1;
    // The count is granted whole or not at all: during the double event a pet with 9 pieces gives
    // 0, not 1.
    if (!EnableToDropEquipmentPetPiece(data->puid, count)) return 0;
    DroppedPet.insert(DroppedPet.end(), count, data);
    DroppedPetOfKind[data->puid] += count;
    return count;
}

void JDungeonData::CreateForTest() {
    ModeRecord::CreateForTest();
    Instance->CurMapIdx = 1;
    Instance->IsTestMode = true;
    Instance->CurStageWaveInfo = StoredWaveList::Load(TestWaveList);
}

void JDungeonData::ClearWaveForTest(int64_t hp, int lv, int exp, int rcnt, int texp, int gold, int ms, int mps, int rs,
                                    int pr, bool lastWave) {
    // Unlike ClearWave, this calls no Save and leaves Cleared alone; the boss is remembered only
    // with the last wave, in the list for the node's type.
    StoreHero(hp, lv, exp, texp);
    ResurrectionCnt = rcnt;
    RS = rs;
    PR = pr;
    Gold = gold;
    SkillStone = ms;
    MagicPowerStone = mps;
    Wave = lastWave ? 1 : Wave + 1;
    if (!lastWave) return;

    TotalGold += gold;
    UsedExtra = UsedExtra2 = 0;
    if (CurDungeonType == DungeonType::elite) LatestEliteBosses.push_back(CurMapBossId);
    if (CurDungeonType == DungeonType::normal) LatestBosses.push_back(CurMapBossId);
}

void JDungeonData::ClearForTest() {
    Clear();
    CurStageWaveInfo = StoredWaveList::Load(TestWaveList);
}
