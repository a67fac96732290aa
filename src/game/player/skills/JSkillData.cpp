/*
 * Answers questions about permanent skill levels from the stored map and the "skill" table,
 * leaving prices, caps and unpacking to SkillRules. A stored number can hold more than the level,
 * so most methods read it through GetLevel. The list of sub skills that can grow is built by one
 * helper, which the yes-or-no check and the random offer call with different filters.
 */
#include "game/player/skills/JSkillData.h"

#include "base/data/Value.h"
#include "base/text/Parse.h"
#include "engine/scene/Reflect.h"
#include "game/framework/JRandom.h"
#include "game/framework/data/Tables.h"
#include "game/player/profile/JUser.h"

COMPONENT(JSkillData, Component)

namespace {

constexpr int OfferSize = 3;

// The sub skills that are open to the player, can gain a level, and whose stacking kind `isCounted` takes.
std::vector<std::string> LevelupCandidates(const JSkillData& skills, bool (*isCounted)(int overlapable)) {
    std::vector<std::string> sids;
    for (const TableRow& row : Tables::Get("skill")) {
        if (row["type"] != "sub" || row.Int("open_lv") > JUser::Instance->Level) continue;
        // With a max_level of 10, a skill at level 8 qualifies and one at level 9 does not.
        if (isCounted(row.Int("overlapable")) && skills.GetLevel(row.Key()) + 1 < row.Int("max_level"))
            sids.push_back(row.Key());
    }
    return sids;
}

// Whether any can grow leaves out only the skills that stack in a run; the offer leaves out every stacking kind.
bool CanGrow(int overlapable) {
    return overlapable != 1;
}

// An overlapable of 2 passes CanGrow but not this test, so the offer can be empty although
// HasSkillToLevelup is true.
bool IsOffered(int overlapable) {
    return overlapable <= 0;
}

} // namespace

void JSkillData::ApplyData(const Value& skills) {
    for (const auto& [key, value] : skills.Members()) {
        // This key carries the number of free resets used, not a skill level, so it must not reach
        // Levels.
        if (key == "rfc")
            RemainFreeInitCount = MaxFreeInitCount - value.AsInt();
        else
            Levels[key] = value.AsInt();
    }
}

int JSkillData::GetLevel(const std::string& sid, bool includeCustom) const {
    // A skill that was never stored reads as zero.
    const int stored = Levels.GetOr(sid);
    return includeCustom ? stored : SkillRules::LevelOf(stored);
}

std::vector<int> JSkillData::GetHasCustomList(const std::string& sid) const {
    return SkillRules::ChoicesOf(Levels.GetOr(sid));
}

int JSkillData::GetTotalLevelupCount(bool special) const {
    int total = 0;
    for (const TableRow& row : Tables::Get("skill"))
        if (row["type"] == (special ? "special" : "sub")) total += GetLevel(row.Key());
    return total;
}

bool JSkillData::IsSpecialSkillSid(const std::string& sid) {
    return !SkillRules::IsSubSkill(ParseInt(sid));
}

int JSkillData::MaxLevelSpecialSkill() const {
    return SkillRules::MaxSpecialLevel(JUser::Instance->MaxStage_Normal);
}

int JSkillData::GetNeedClearedChapterToLevelupSpecialSKill(int lv) const {
    return SkillRules::ChaptersNeededForSpecialLevel(lv);
}

int JSkillData::GetLevelupSpecialPrice(const std::string& sid) const {
    // The price is that of the next level: a skill at level 4 asks for the price of level 5.
    return SkillRules::SpecialLevelGold(GetLevel(sid) + 1);
}

int JSkillData::GetLevelupSpecialPriceStone(const std::string& sid) const {
    return SkillRules::SpecialLevelStones(GetLevel(sid) + 1);
}

bool JSkillData::EnableToInitSpecialSkill(const std::string& sid) const {
    return Levels.GetOr(sid) > 0;
}

int JSkillData::GetLevelupPrice() const {
    int total = 0;
    // Every sub skill counts towards the price, so raising one makes the next level of another
    // depend on it too. Stored numbers can be summed directly because only special skills pack
    // choices into them.
    for (const auto& [sid, stored] : Levels)
        if (!IsSpecialSkillSid(sid)) total += stored;
    return SkillRules::SubLevelGold(total);
}

bool JSkillData::HasSkillToLevelup() const {
    return !LevelupCandidates(*this, CanGrow).empty();
}

std::vector<std::string> JSkillData::GetLevelupSid() const {
    const std::vector<std::string> candidates = LevelupCandidates(*this, IsOffered);
    std::vector<std::string> offer;
    // The offer so far is passed along so that no skill is drawn twice. The smaller bound ends the
    // loop when there are too few candidates: two give an offer of two, none an empty one.
    while (Count(offer) < Min(Count(candidates), OfferSize))
        offer.push_back(Common::JRandom::Select(candidates, offer));
    return offer;
}
