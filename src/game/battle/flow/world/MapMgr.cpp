/*
 * Picks a map by first drawing the candidates for a wave, then leaving out those already used,
 * then choosing one at random. A draw gives either one fixed map, as for abyss waves and chapter
 * bosses, or the numbered maps of a group found in a rule template. The run's list of opened maps
 * is the state that links one wave to the next: GetMapForDungeon reads it and adds its choice,
 * while GetMapCandidatesForDungeon works on the caller's list and records nothing.
 */
#include "game/battle/flow/world/MapMgr.h"

#include "base/data/Lists.h"
#include "base/math/Random.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "engine/templates/Templates.h"
#include "game/battle/flow/CurrentRecord.h"
#include "game/battle/flow/GameMgr.h"
#include "game/battle/flow/waves/WaveCandidatesRule.h"
#include "game/framework/JLog.h"
#include "game/framework/data/Tables.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/modes/endless/InfiniteData.h"

COMPONENT(MapMgr, Component)

namespace {

// A map's number reads KCCLLNN: its kind (2 ordinary, 3 hard), chapter, wave level and running number.
constexpr int OrdinaryKind = 2, HardKind = 3, BossLevel = 99;

// 2039901 leaves 39901 without its kind, and so chapter 3.
int ChapterOf(int map) {
    return map % 1000000 / 10000;
}

std::string ChapterMapPath(int chapter, bool isHardFolder, int map) {
    return Format(isHardFolder ? "Map/Chapter{0}_h/{1}" : "Map/Chapter{0}/{1}", chapter, map);
}

// Wave 1 takes the first entry of map_ids; a boss wave takes the stage's single boss map. The map
// number itself tells the rest: 3059901 is of chapter 5, hard, and a boss map.
std::string AbyssMap(int wave, bool isBossWave) {
    const TableRow stage = Tables::GetAbyssStageInfo(AbyssData::Instance->CurStage);
    const int map = isBossWave ? stage.Int("boss_ids") : At(ParseIntList(stage.Text("map_ids"), ';'), wave - 1);
    return MapMgr::GetAbyssMapPath(ChapterOf(map), map, map / 1000000 == HardKind, map % 10000 / 100 == BossLevel);
}

// The id has to be set before it is read for the path. The folder follows OrgDiff here, whereas
// group maps go by CurDiff.
std::string ChapterBossMap(JDungeonData& run) {
    run.SetCurMapBossId();
    return ChapterMapPath(ChapterOf(run.CurMapBossId), run.OrgDiff > 1, run.CurMapBossId);
}

WaveCandidatesByGroup FindGroup(const JDungeonData& run, int chapter, int level) {
    const char* kind = run.IsChristmasStage() ? "christmas" : run.IsMagicJewelleryStage() ? "gemevent" : "chapter";
    const auto& entries =
        Templates::Load<WaveCandidatesRule>(Format("UI/Stage/wave_candidates_by_{0}", kind))->Chapters;
    // A chapter that is not listed gives -1, which Max turns into the first entry.
    const int entry = FindIndex(entries, [&](const WaveCandidatesByChapter& each) { return each.chapter == chapter; });
    for (const WaveCandidatesByGroup& group : At(entries, Max(entry, 0)).Groups)
        if (group.Group == level) return group;
    // A level without a group gets one map from the shared folder: level 4 of a chapter stage
    // becomes Map/Bonus/2000401.
    return {.Group = level, .Count = 1, .UseCommonPath = true};
}

std::string SharedFolder(const JDungeonData& run, int level) {
    const std::string suffix = level == BossLevel && run.CurDiff == 1 ? "_N" : "";
    if (run.IsChristmasStage()) return "Event_1" + suffix;
    if (run.IsMagicJewelleryStage()) return "Event_Gems" + suffix;
    return "Bonus";
}

std::string GroupMapPath(const JDungeonData& run, int chapter, const WaveCandidatesByGroup& group, int number) {
    if (group.UseCommonPath)
        return Format("Map/{0}/200{1:00}{2:00}", SharedFolder(run, group.Group), group.Group, number);
    // Only the first two chapters have maps of their own for the harder difficulties.
    const bool isHard = (chapter == 1 || chapter == 2) && (run.CurDiff == 2 || run.CurDiff == 3);
    // Level 3, number 4 at difficulty 2 gives Map/Chapter2_h/3020304 in chapter 2, but
    // Map/Chapter5/2050304 in chapter 5. Level and number must stay below 100, or they spill into
    // the digits before them.
    const int kind = isHard ? HardKind : OrdinaryKind;
    return ChapterMapPath(chapter, isHard, kind * 1000000 + chapter * 10000 + group.Group * 100 + number);
}

// The maps that a wave may be fought on, before those used in the run are left out. The level of a wave with a range
// of levels is drawn here, once.
struct Candidates {
    std::vector<std::string> Paths;
    bool IsGroup = false; // else the wave's one map, which is never left out
};

Candidates DrawCandidates(int chapter, int wave) {
    JDungeonData& run = *JDungeonData::Instance;
    const Common::WaveInfo info = At(CurrentWaves(), wave - 1);
    if (CurrentBattleType() == BattleType::abyss) return {{AbyssMap(wave, info.is_boss)}};
    // Boss waves of the two event stages pass on to the groups below, so their maps are drawn like
    // those of other waves.
    if (info.is_boss && CurrentBattleType() == BattleType::dungeon && !run.IsChristmasStage() &&
        !run.IsMagicJewelleryStage())
        return {{ChapterBossMap(run)}};

    // The upper bound is exclusive, hence the added one: diff 3 with offset 2 draws 3, 4 or 5. Two
    // calls for the same wave can therefore list different levels.
    const int level = info.diff_offset > 0 ? Random::Range(info.diff, info.diff + info.diff_offset + 1) : info.diff;
    const WaveCandidatesByGroup group = FindGroup(run, chapter, level);
    Candidates candidates{.IsGroup = true};
    for (int number = 1; number <= group.Count; ++number)
        candidates.Paths.push_back(GroupMapPath(run, chapter, group, number));
    return candidates;
}

std::vector<std::string> Without(const Candidates& candidates, const std::vector<std::string>& excepts) {
    if (!candidates.IsGroup) return candidates.Paths;
    return Where(candidates.Paths, [&](const std::string& path) { return !Contains(excepts, path); });
}

} // namespace

// The infinite mode is settled before the battle type is looked at. The supporter flag is raised
// here but not lowered.
std::string MapMgr::GetMapForDungeon(int wave, bool isInfinite) {
    if (isInfinite) {
        InfiniteData& tower = *InfiniteData::Instance;
        if (tower.IsSupporterFloor(wave)) GameMgr::Instance->IsInfiniteSuppoter = true;
        return tower.GetMap(wave);
    }
    if (CurrentBattleType() == BattleType::boss || CurrentBattleType() == BattleType::dodge)
        return CurrentRecord().GetMap(wave);

    JDungeonData& run = *JDungeonData::Instance;
    const Candidates drawn = DrawCandidates(run.CurMapIdx, wave);
    std::vector<std::string> candidates = Without(drawn, run.OpenedMaps);
    // A run that has used up the group plays one of its maps again.
    if (candidates.empty()) candidates = drawn.Paths;
    JLog::Simple("[GameMap] final candidates count = {0}", Count(candidates));
    const std::string map = At(candidates, Random::Range(0, Count(candidates)));
    // This is what keeps the map out of the run's next draws. Once a group of three is used up,
    // each later draw is from all three again.
    run.AddOpenedMap(map);
    return map;
}

// May come back empty when the exceptions cover the whole group; there is no falling back to used
// maps here.
std::vector<std::string> MapMgr::GetMapCandidatesForDungeon(int chapter, int wave,
                                                            const std::vector<std::string>& excepts) {
    return Without(DrawCandidates(chapter, wave), excepts);
}

// Up to chapter 3 the hard folder goes with hard maps, from chapter 4 on with boss maps.
std::string MapMgr::GetAbyssMapPath(int chapterIdx, int currentMap, bool isHard, bool isBoss) {
    return ChapterMapPath(chapterIdx, chapterIdx > 3 ? isBoss : isHard, currentMap);
}
