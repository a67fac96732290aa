/*
 * Settles where and against whom a boss fight takes place, tallies its materials and holds the
 * best scores. The entry pages set the mode, BossIds and the panel first; GetMap then derives
 * RealBossIds and the arena from them, so the choice itself stays unchanged. Code that needs the
 * enemies actually fought must read RealBossIds, and only after GetMap. Server replies pass
 * through ApplyData, which feeds both the season's fields and the score table.
 */
#include "game/player/modes/BossBattleData.h"

#include "base/StaticReset.h"
#include "base/data/Lists.h"
#include "base/math/Random.h"
#include "base/text/Strings.h"
#include "engine/scene/Reflect.h"
#include "game/framework/data/Tables.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/ReplyFields.h"
#include "game/player/modes/endless/Ranking.h"
#include "game/player/profile/JUser.h"
#include "rules/modes/BossRules.h"

COMPONENT(BossBattleData, BattleData)

OrderedMap<std::string, int64_t> BossBattleData::DicBestScore;
// The map is static, so neither Init nor the destruction of a record empties it.
STATIC_RESET(BossBattleData::DicBestScore.clear())

namespace {

// The chapter whose arenas each panel of the elite page uses.
constexpr int ChapterOfPanel[] = {1, 2, 4, 5, 8, 10, 11, 13, 16};
constexpr const char* WorldBossAttrs[] = {"fire", "ice", "light", "wind", "none"};
constexpr const char* CostumeResource = "cres";

// A boss that may take over an elite or double fight while its event runs.
struct SeasonalBoss {
    LimitedEvent Event;
    const char* EliteId;
    const char* EliteArena;
    int EventSaveData::* NoShowCount;
};

constexpr SeasonalBoss SeasonalBosses[] = {
    {LimitedEvent::halloween, "34005", "Map/Event_halloween/2009905", &EventSaveData::HalloweenNoShowCount},
    {LimitedEvent::newyear, "34006", "Map/Event_LunarNewDay/2009906", &EventSaveData::NewyearNoShowCount},
};
constexpr float SeasonalBossChance = 0.2f;

// Counts the misses in a row and saves them, so that they last between sessions. Once they reach
// MostNoShows the next roll is certain to succeed, and a success sets the count back to 0.
bool ShowsUp(const SeasonalBoss& boss) {
    JEventData& events = *JEventData::Instance;
    events.Load();
    // A reference into the saved data, so the assignment below is what Save writes.
    int& noShows = events.Data.*boss.NoShowCount;
    const bool comes = Random::Value() <= SeasonalBossChance || noShows >= EventSaveData::MostNoShows;
    noShows = comes ? 0 : noShows + 1;
    events.Save();
    return comes;
}

// Only the first running event has a chance.
const SeasonalBoss* RollSeasonalBoss() {
    for (const SeasonalBoss& boss : SeasonalBosses)
        if (LimitedEventData::IsRunning(boss.Event)) return ShowsUp(boss) ? &boss : nullptr;
    return nullptr;
}

} // namespace

bool BossBattleData::IsEliteOpened() const {
    return JUser::Instance->MaxStage_Hard >= UnlockEliteHardChapter;
}

bool BossBattleData::IsDoubleOpened() const {
    return JUser::Instance->MaxStage_Hard >= UnlockDoubleHardChapter;
}

bool BossBattleData::IsWorldOpened() const {
    return JUser::Instance->MaxStage_Hard >= UnlockWorldHardChapter;
}

void BossBattleData::Init() {
    BattleData::Init();
    Score = 0;
    // The base Init does not touch DroppedItems; without this the last fight's materials would
    // carry over.
    DroppedItems.clear();
    GetBonusCoinList.clear();
}

// Not a plain query: in elite or double mode each call may roll for a seasonal boss again and move
// the saved count of misses, so one fight should ask once.
std::string BossBattleData::GetMap(int) {
    EventBossId.clear();
    ReplaceBossIds.clear();
    RealBossIds = BossIds;
    if (CurBossMode == BossMode::world) return "Map/Worldboss/bass_worldboss Variant";
    if (CurBossMode == BossMode::miracle) return "Map/Chapter99/299990" + At(BossIds, 0);

    const bool isDouble = CurBossMode == BossMode::double_mode;
    const SeasonalBoss* guest = isDouble || CurBossMode == BossMode::elite ? RollSeasonalBoss() : nullptr;
    if (guest) {
        ReplaceBossIds = At(BossIds, 0);
        // A double fight finds its guest by the event's name in the "category" column, and the key
        // of that row becomes the boss id.
        EventBossId = isDouble ? Tables::Get("boss_double_list").FindBy("category", EnumName(guest->Event)).Key()
                               : guest->EliteId;
        RealBossIds[0] = EventBossId;
    }
    // DoubleArena looks its row up by RealBossIds, so the swap above has to be done by now.
    if (isDouble) return DoubleArena();
    return guest ? guest->EliteArena : EliteArena();
}

std::string BossBattleData::DoubleArena() const {
    const auto arenas = Split(Tables::GetAsString("boss_double_list", At(RealBossIds, 0), "map"), ';');
    // The last of several arenas is never drawn.
    return "Map/Boss_battle_double/" + arenas[Random::Range(0, Count(arenas) - 1)];
}

std::string BossBattleData::EliteArena() const {
    // Panels count from 0 and rows from 1: panel 2 reads row 3 and, through ChapterOfPanel, the
    // folder Chapter4_h.
    const TableRow panel = Tables::Get("bossbattle", CurBossTableIdx + 1);
    const std::string& boss = At(BossIds, 0);
    std::string arena = panel["map_id"];
    // For a boss other than the panel's main one, its place in "boss_ids" picks the same place in
    // "map_ids"; a boss that is not listed falls back to the first arena.
    if (boss != panel["boss_id"])
        arena = At(Split(panel["map_ids"], ';'), Max(0, IndexOf(Split(panel["boss_ids"], ';'), boss)));
    return Format("Map/Chapter{0}_h/{1}", At(ChapterOfPanel, CurBossTableIdx), arena);
}

void BossBattleData::ApplyData(const Value& data) {
    const ReplyFields fields = {
        {"today", TodayEssence},
        {"is_recordable", IsRecordable},
        {"wbseason", CurSeason},
        {"world", WorldBossScore},
        {"world_day", WorldDay},
        {"world_attr", WorldAttr},
        {"world_rank", WorldRank},
        {"world_total", WorldTotal},
        {"world_rank_l", WorldRankLast},
        {"world_total_l", WorldTotalLast},
        {"boss_hp", WorldBossRemainHp},
        {"boss_lv", WorldBossLevel},
        {"s1_eat", WorldBossOptionSlotOpenedAt_1},
        {"s2_eat", WorldBossOptionSlotOpenedAt_2},
        {"rcnt", WorldBossOptionResetCount},
        {"wbridx", worldBossOptionRandomSeed},
    };
    // A key that is not listed above is taken for a boss id with its best score, so a new reply
    // field needs a row there or it ends up among the scores.
    for (const auto& [key, value] : data.Members())
        if (!fields.Apply(key, value)) DicBestScore[key] = value.AsInt64();
}

int64_t BossBattleData::GetBonusCoinByIndex(int idx) const {
    return At(BonusCoinArray, idx);
}

void BossBattleData::DropCostumeResources(const std::string& rtype, int rvalue, int level, int repeatCount) {
    std::vector<int>& dropped = DroppedItems[rtype];
    for (int left = repeatCount >= 1 ? repeatCount : BossRules::CopiesOfMaterial(level); left > 0; --left)
        dropped.push_back(rvalue);
}

void BossBattleData::FinallyDropCostumeResources(int64_t time) {
    // Goes by the chosen bosses, so a seasonal replacement does not change the materials.
    for (const std::string& id : BossIds) {
        const int timed = Tables::GetAsInt("boss_reward", id, Format("svalue_a{0}", Random::Range(1, 3)));
        // The division drops the remainder: three and a half times MaterialTime gives 3 units. A
        // fight shorter than MaterialTime gives 0, for which DropCostumeResources uses the amount
        // for level 0 instead.
        DropCostumeResources(CostumeResource, timed, 0, int(time / BossRules::MaterialTime));
        DropCostumeResources(CostumeResource, Tables::GetAsInt("boss_reward", id, "svalue_b"), 0, 1);
    }
}

bool BossBattleData::IsBestScore(const std::string& bossid, int64_t score) {
    // With no score stored for the boss, any result is the best.
    const int64_t* best = DicBestScore.TryGet(bossid);
    return !best || score >= *best;
}

int64_t BossBattleData::GetBestScore(const std::string& bossid) {
    return DicBestScore.GetOr(bossid);
}

std::string BossBattleData::GetWorldBossAttr() const {
    // An attribute outside 0 to 4 is read as 0, "fire", which keeps the index within the array.
    return WorldBossAttrs[IsIndexOf(WorldBossAttrs, WorldAttr) ? WorldAttr : 0];
}

std::string BossBattleData::GetCurWorldBossId() const {
    return BossRules::WorldBossId(WorldAttr);
}

float BossBattleData::GetWorldBossPercent() const {
    return Ranking::Share(WorldRank, WorldTotal);
}

int BossBattleData::WorldBossOptionRandomSeed() const {
    return worldBossOptionRandomSeed != 0 ? worldBossOptionRandomSeed : int(JUser::Instance->CreatedAt / 100000);
}
