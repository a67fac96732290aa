// Starting a node: its waves, its maps and its bosses.
#include "game/player/modes/chapter/JDungeonData.h"

#include "game/framework/JRandom.h"
#include "game/framework/data/Tables.h"
#include "game/player/modes/waves/DungeonWaveInfo.h"
#include "game/player/profile/JUser.h"

using Common::JRandom;
using WaveList = Shared<Common::StageWaveInfo>;

namespace {

// Null for the kinds of node that have a single wave list.
const std::vector<DungeonWaveSet>* WaveSetsOf(DungeonType type) {
    // The result points into the object that Load returns, so that object must live on after this
    // call.
    const DungeonWaveInfo& stored = *DungeonWaveInfo::Load();
    switch (type) {
    case DungeonType::normal: return &stored.NormalWaveSet;
    case DungeonType::elite: return &stored.EliteWaveSet;
    case DungeonType::christmas:
    case DungeonType::magic_jewellery: return &stored.EventWaveSet;
    default: return nullptr;
    }
}

// One number stands for a set and an index in it, so that a single list can remember lists of
// several sets. If MaxCandidates were 100, index 3 of set 2 would be 203. An index of
// MaxCandidates or more would run into the codes of the next set.
int WaveCode(int set, int index) {
    return set * DungeonWaveSet::MaxCandidates + index;
}

} // namespace

// The order matters. BeginFirstWave records the level before the fight, SetCurWaveInfo settles
// CurDungeonType, and PinHp comes last because the Save it may call writes no file for a supporter
// node and tells that by CurDungeonType.
void JDungeonData::SaveWithStart(int idx, int64_t hp, bool nodesPickedForPlayer) {
    Selected = idx;
    BeginFirstWave();
    // The bank is written with the node's index at once. LoadDropData accepts the file later only
    // if this index is -1 or belongs to a node of the run.
    if (nodesPickedForPlayer) {
        DropData.selectedNodeIdx = idx;
        SaveDropData();
    }

    const Shared<DungeonNode> node = FindNode(idx);
    SetCurWaveInfo(node);
    CurNode = node;
    if (!IsTestMode) PinHp(hp);
}

// Starts a normal stage without a node: CurNode stays as it was, no wave list is drawn or
// remembered, and the saved hit points are neither read nor written.
void JDungeonData::SetCurWaveInfoFake() {
    BeginFirstWave();
    CurStageWaveInfo = DungeonWaveInfo::Load()->FirstNormalList();
    CurDungeonType = DungeonType::normal;
    IsContrllerMode = true;
}

// Lv and Exp are copied before the fight can change them, so OrgLv and OrgExp hold the state in
// which the node began.
void JDungeonData::BeginFirstWave() {
    Wave = 1;
    OrgLv = Lv;
    OrgExp = Exp;
    HasSpecialSkillBonus = false;
    InitMapIdx();
}

// A saved file wins over fullHp: if it holds 350, the node begins at 350 even when fullHp is 1000.
// Without a file the first stage begins at fullHp, and a later one goes on with the Hp left from
// before.
void JDungeonData::PinHp(int64_t fullHp) {
    if (const std::optional<DungeonData> saved = Load()) {
        StartWithHavingSaveData = true;
        Hp = saved->hp;
    } else {
        if (IsFirstStage()) Hp = fullHp;
        // -1 is not above 0, so Save falls back to Hp, which must therefore be set before this.
        Save(-1);
    }
    // Save writes no file for these stages, so OrgHp is where their starting hit points are kept.
    if (IsBonusStage() || IsEventStage()) OrgHp = Hp;
}

void JDungeonData::InitMapIdx() {
    CurMapIdx = JRandom::Select(Tables::Get("chapter", CurChapter()).Ints("map_res_idx"));
}

// A null node is played as a gold bonus stage.
void JDungeonData::SetCurWaveInfo(const Shared<DungeonNode>& node) {
    const DungeonWaveInfo& stored = *DungeonWaveInfo::Load();
    CurDungeonType = node ? node->type : DungeonType::bonus_gold;
    CurStageWaveInfo = node ? ChooseWaveList(*node) : stored.WaveInfoBonusGold;
    // This replaces the list only after ChooseWaveList has run, so a normal or elite node still
    // marks its drawn list as played, and CurDungeonType stays the node's own.
    if (node && JUser::Instance->IsFirstPlay && IsFirstStage()) CurStageWaveInfo = stored.WaveInfoTutorial;
}

// Normal and elite nodes draw with a memory of what was played, each with its own list. The event
// kinds pass no exceptions, so the same waves can come twice running. A kind that has no case
// keeps the list already set.
WaveList JDungeonData::ChooseWaveList(const DungeonNode& node) {
    const DungeonWaveInfo& stored = *DungeonWaveInfo::Load();
    switch (node.type) {
    case DungeonType::normal: return DrawWaveList(node, ExceptsNormalWaveInfoIdx);
    case DungeonType::elite: return DrawWaveList(node, ExceptsEliteWaveInfoIdx);
    case DungeonType::christmas:
    case DungeonType::magic_jewellery: {
        const int set = GetDiffFloorByDepth(node.depth, node.type);
        const std::vector<WaveList> candidates = GetWaveCandidates(set, node.type);
        return At(candidates, SelectIdxFromStageWaveInfoList(set, candidates, {}));
    }
    case DungeonType::supporter: return stored.WaveInfoSupporter;
    case DungeonType::boss: return stored.WaveInfoBoss;
    case DungeonType::boss_rush: return stored.WaveInfoBossRush;
    case DungeonType::boss_single: return stored.WaveInfoBossSingle;
    case DungeonType::bonus_gold: return stored.WaveInfoBonusGold;
    case DungeonType::bonus_stone: return stored.WaveInfoBonusStone;
    case DungeonType::bonus_soulstone: return stored.WaveInfoBonusSoulStone;
    case DungeonType::bonus_pet: return stored.WaveInfoBonusPet;
    case DungeonType::shop: return stored.WaveInfoShop;
    case DungeonType::infinite: return stored.WaveInfoInfinite;
    default: return CurStageWaveInfo;
    }
}

// No list comes twice until its whole set has been played.
WaveList JDungeonData::DrawWaveList(const DungeonNode& node, std::vector<int>& played) {
    const int set = GetDiffFloorByDepth(node.depth, node.type);
    const std::vector<WaveList> candidates = GetWaveCandidates(set, node.type);
    // This has to come before the draw: with three candidates and all three played, every code
    // would be excepted and nothing would be left to pick.
    if (GetExceptsCountByDepth(set, node.type) >= Count(candidates)) played.clear();
    const int index = SelectIdxFromStageWaveInfoList(set, candidates, played);
    played.push_back(WaveCode(set, index));
    return At(candidates, index);
}

// Adds up the ranges of the sets until the sum passes the depth, and gives the set's number
// counted from 1. With ranges 3, 4 and 3, depths 0 to 2 give 1, depths 3 to 6 give 2 and depths 7
// to 9 give 3. A depth past the last range, or a kind without sets, gives 1.
int JDungeonData::GetDiffFloorByDepth(int depth, DungeonType type) {
    const std::vector<DungeonWaveSet>* sets = WaveSetsOf(type);
    int lastFloor = 0;
    for (int i = 0; sets && i < Count(*sets); ++i) {
        lastFloor += (*sets)[i].Range;
        if (lastFloor > depth) return i + 1;
    }
    return 1;
}

// Sets are numbered from 1, hence the - 1. Kinds without sets give an empty list.
std::vector<WaveList> JDungeonData::GetWaveCandidates(int set, DungeonType type) {
    const std::vector<DungeonWaveSet>* sets = WaveSetsOf(type);
    return sets ? At(*sets, set - 1).Candidates : std::vector<WaveList>();
}

// Counts the codes from the first of this set up to, but not including, the first of the next.
// Types other than normal are looked up in the elite memory.
int JDungeonData::GetExceptsCountByDepth(int set, DungeonType type) const {
    const std::vector<int>& played = type == DungeonType::normal ? ExceptsNormalWaveInfoIdx : ExceptsEliteWaveInfoIdx;
    return Count(Where(played, [set](int code) { return code >= WaveCode(set, 0) && code < WaveCode(set + 1, 0); }));
}

// The exceptions are codes, so the candidates are turned into codes to be compared with them. The
// codes keep the candidates' order, so the position drawn is also the index into the candidates.
int JDungeonData::SelectIdxFromStageWaveInfoList(int set, const std::vector<WaveList>& candidates,
                                                 const std::vector<int>& excepts) {
    std::vector<int> codes;
    for (int i = 0; i < Count(candidates); ++i)
        codes.push_back(WaveCode(set, i));
    return JRandom::SelectIdx(codes, excepts);
}

// Elite waves and the others remember their bosses apart. It returns a reference because
// SetCurMapBossId empties the list in place, and the choice depends on the current wave.
std::vector<int>& JDungeonData::RecentBosses() {
    return CurWaveInfo().is_elite ? LatestEliteBosses : LatestBosses;
}

// Boss nodes take the chapter's one fixed boss; other boss waves draw from its pool, passing over
// those met recently. A wave without a boss leaves CurMapBossId as it was.
void JDungeonData::SetCurMapBossId() {
    if (!CurWaveInfo().is_boss) return;
    const TableRow chapter = Tables::GetChapterInfo(CurChapter(), OrgDiff);
    if (CurDungeonType == DungeonType::boss || CurDungeonType == DungeonType::boss_single) {
        CurMapBossId = chapter.Int("boss_id");
        return;
    }

    const std::vector<int> pool = chapter.Ints("boss_ids");
    std::vector<int>& recent = RecentBosses();
    if (recent.size() >= pool.size()) recent.clear();
    std::vector<int> unmet = Where(pool, [&](int id) { return !Contains(recent, id); });
    // The size check above misses a pool that names a boss twice: with pool 5, 5 and recent 5, one
    // is less than two, so nothing is cleared and yet no boss is unmet. The whole pool then
    // serves, as both picks below need an entry.
    if (unmet.empty()) unmet = pool;
    // A beginner meets the bosses in order.
    CurMapBossId = OrgDiff == 1 && CurChapter() == 1 ? At(unmet, 0) : JRandom::Select(unmet);
}
