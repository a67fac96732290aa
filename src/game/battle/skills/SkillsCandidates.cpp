/*
 * Works out which skills may be offered to the hero and draws from them. The candidate lists come
 * from a filtered walk through the "skill" table. The gacha list tests a row's type first and then
 * asks IsOfferable, which weighs level, rate, held skills, conditions and battle mode. The
 * supporter and extra lists use simpler tests and set the random state to RandomSeed before they
 * are built. The level-up lists fill ids and levels in step, so that entry n of one belongs to
 * entry n of the other.
 */
#include "game/battle/skills/Skills.h"

#include "base/math/Random.h"
#include "base/text/Parse.h"
#include "game/battle/skills/Skill.h"
#include "game/framework/JRandom.h"
#include "game/framework/data/Tables.h"
#include "game/player/modes/BattleDataMgr.h"
#include "game/player/modes/BossBattleData.h"
#include "game/player/profile/JUser.h"
#include "game/player/skills/JSkillData.h"
#include "game/player/stats/JStat.h"

namespace {

using Common::JRandom;

// The limit is inclusive: GetSkillDicEnableLevelup still lists special skills when 4 are held, and
// leaves them out from 5 on.
constexpr int MostSpecialSkillsForMerchant = 4;

// The reinforcements of the elements, in order. Each needs two special skills of its element.
constexpr int FirstReinforcement = 7733;
// The position is the id less FirstReinforcement, so the order must follow the ids: 7735 gives 2,
// which is light.
constexpr std::string_view ReinforcedAttrs[] = {"fire", "ice", "light", "wind", "none"};
constexpr int ElementalMasterId = 7738, MeditationId = 7739;
// A hero becomes only one kind of magician.
constexpr int FirstMagician = 7812, LastMagicianId = 7817;
constexpr int NotInDimension = 7714;
const std::vector<int> NotAgainstWorldBoss = {7713, 7801};
const Skills::Ids DroppedExtraSkills = {"7603", "7606", "7106"};

bool IsUnlocked(const TableRow& row) {
    return row.Int("open_lv") <= JUser::Instance->Level;
}

// In a boss battle a row needs its own flag, and the world boss shuts out two more ids even if
// their flag is set. Modes other than dodge and boss accept any row.
bool SuitsMode(const TableRow& row) {
    const BattleType type = BattleDataMgr::Instance->CurBattleType;
    if (type == BattleType::dodge) return row.Id() != NotInDimension;
    if (type != BattleType::boss) return true;
    if (BossBattleData::Instance->CurBossMode == BossMode::world && Contains(NotAgainstWorldBoss, row.Id()))
        return false;
    return row["appear_in_bossbattle"] == "1";
}

template <class Test>
Skills::Ids SkillsWhere(Test test) {
    Skills::Ids sids;
    for (const TableRow& row : Tables::Get("skill"))
        if (test(row)) sids.push_back(row.Key());
    return sids;
}

} // namespace

Skills::Ids Skills::GetGachaCandidates(bool includeMainSkill, bool includeSubSkill, bool includeSpecialSkill,
                                       bool includeExtraSkill, int minLevel, bool) const {
    // A type that this map lacks counts as included, so rows of a new type go on to IsOfferable
    // until the type gets an entry here.
    const OrderedMap<std::string, bool> isIncluded = {{"main", includeMainSkill},
                                                      {"sub", includeSubSkill},
                                                      {"com_sub", includeSubSkill},
                                                      {"special", includeSpecialSkill},
                                                      {"extra", includeExtraSkill}};
    return SkillsWhere(
        [&](const TableRow& row) { return isIncluded.GetOr(row["type"], true) && IsOfferable(row, minLevel); });
}

// Rows with a rate below 1 are refused, so the weights of these candidates start at 1. Extra
// skills leave early and skip the tests for held skills, conditions and mode.
bool Skills::IsOfferable(const TableRow& row, int minLevel) const {
    const std::string& sid = row.Key();
    if (!CheckVaildSkill(sid, row.Int("max_level"), minLevel) || GetSkillRate(sid) < 1 || !IsUnlocked(row))
        return false;
    if (row["type"] == "extra") return true;
    if (GetHasSkillLevel(sid, true) > 0 && row.Int("overlapable") == 0) return false;
    return MeetsConditions(row, minLevel) && SuitsMode(row);
}

bool Skills::MeetsConditions(const TableRow& row, int minLevel) const {
    const int id = row.Id();
    const int element = id - FirstReinforcement;
    if (IsIndexOf(ReinforcedAttrs, element) && GetAttributeSkillCount(ReinforcedAttrs[element]) < 2) return false;
    if (id == ElementalMasterId && Count(AttributeBySpecialSkill) < 2) return false;
    if (id == MeditationId && !SpecialSkill->IsHaveStopOnMoving) return false;
    // Both parts of a combined skill must be above minLevel. With minLevel 0, levels 3 and 0 have
    // the minimum 0 and are refused, while 3 and 1 pass.
    if (row["type"] == "com_sub" &&
        Min(GetHasSkillLevel(row["condition_1"]), GetHasSkillLevel(row["condition_2"])) <= minLevel)
        return false;
    if (id >= FirstMagician && id <= LastMagicianId)
        for (int magician = FirstMagician; magician <= LastMagicianId; ++magician)
            if (!CheckVaildSkill(std::to_string(magician), row.Int("max_level"), minLevel)) return false;
    return true;
}

// Adds the special stats kept under the skill's id to the table's rate. Each is cut to a whole
// number before it is added: two stats of 1.6 add 2, not 3.
int Skills::GetSkillRate(const std::string& sid) {
    int rate = Tables::GetAsInt("skill", sid, "rate");
    for (const Common::SpecialStat& stat : Common::JStat::GetSpecialStats(ParseFloat(sid)))
        rate += TruncateToInt(stat.Value);
    return rate;
}

// With includeSub the supporter list settles the result and the other two flags are not read.
// Otherwise one skill is drawn, and with includeSpecial it brings along those of the pool that
// share its attr. An empty pool returns before the draw.
Skills::Ids Skills::GetRandomSkill(bool pickRandom, bool includeSub, bool includeSpecial, bool includeExtra) {
    InitRandomSeed(0);
    Ids pool;
    if (includeSub) {
        std::vector<int> levels;
        GetSupporterSkillDicSEnableLevelup(pool, levels, 0, false, true);
        return pickRandom && !pool.empty() ? Ids{JRandom::Select(pool)} : pool;
    }

    pool = includeExtra ? DroppedExtraSkills : GetGachaCandidates(false, false, includeSpecial, false);
    if (pool.empty()) return {};
    const std::string drawn = JRandom::Select(pool);
    if (!includeSpecial) return {drawn};
    const auto attrOf = [](const std::string& sid) { return Tables::GetAsString("skill", sid, "attr"); };
    return Where(pool, [&](const std::string& sid) { return attrOf(sid) == attrOf(drawn); });
}

void Skills::GetSkillDicEnableLevelup(Ids& sids, std::vector<int>& levels, int minLevel, bool) const {
    const bool includeSpecial = GetSpecialSkillCount() <= MostSpecialSkillsForMerchant;
    for (const std::string& sid : GetGachaCandidates(false, true, includeSpecial, false, minLevel)) {
        int level = GetHasSkillLevel(sid, true);
        // A skill that is neither held nor stackable takes the account's level, while a stackable
        // one stays at 0.
        if (level == 0 && !IsOverlapable(sid)) level = JSkillData::Instance->GetLevel(sid);
        sids.push_back(sid);
        levels.push_back(Min(level, GetMaxLevel(sid)));
    }
}

// Appends to both lists without clearing them. With exceptMaxLevel a skill at its top level is
// left out of both, which keeps them in step.
void Skills::GetSupporterSkillDicSEnableLevelup(Ids& sids, std::vector<int>& levels, int, bool,
                                                bool exceptMaxLevel) const {
    for (const std::string& sid : GetSupporterGachaCandidates()) {
        const int level = GetHasSkillLevel(sid, true);
        if (exceptMaxLevel && level >= GetMaxLevel(sid)) continue;
        sids.push_back(sid);
        levels.push_back(level);
    }
}

Skills::Ids Skills::GetSupporterGachaCandidates() const {
    // Seeded here so that a draw made right after this call starts from the battle's seed.
    Random::InitState(RandomSeed);
    return SkillsWhere(
        [](const TableRow& row) { return row["type"] == "sub" && row.Int("overlapable") == 1 && IsUnlocked(row); });
}

std::string Skills::GachaSupporterSubSkill() const {
    return JRandom::Select(GetSupporterGachaCandidates());
}

Skills::Ids Skills::GetExtraCandidates(const Ids& excepts) const {
    Random::InitState(RandomSeed);
    return SkillsWhere([&](const TableRow& row) {
        return row["type"] == "extra" && !Contains(excepts, row.Key()) && IsUnlocked(row);
    });
}

std::string Skills::GachaExtraSkill() const {
    // The held skills are passed as exceptions, so an extra skill that the hero has is not drawn
    // again.
    return JRandom::Select(GetExtraCandidates(skills));
}
