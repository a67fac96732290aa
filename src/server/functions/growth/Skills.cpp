// The permanent skills: a sub-skill level for a skill point and gold, a special-skill level for gold and soul stones
// with a trait at its two trait levels, and a special skill reset for a refund. Prices, caps and what may grow come
// from the tables, the rules and the stored account, never from the request; a refused call changes nothing.
//
// A stored skill value keeps the level in its last two digits, the first trait in the hundreds and the second in the
// thousands. A skill grows to one below its "max_level": the screens show the stored level plus one.
#include "base/data/Lists.h"
#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "base/text/Parse.h"
#include "rules/events/BeginnerQuests.h"
#include "rules/items/SkillRules.h"
#include "rules/tables/TableSet.h"
#include "server/player/Quests.h"
#include "server/player/Wallet.h"
#include "server/runs/Chapters.h"

namespace Server {
namespace {

// The beginner quest that teaches a special-skill level-up; its first one costs no gold.
constexpr int TraitSlots = 4;
// The gold that the beginner quest waived, by skill: a reset does not hand it out.
constexpr const char* WaivedGold = "skills_waived_gold";
// The stored levels from which a level-up takes the first and the second trait.
constexpr int FirstTraitLevel = 2, SecondTraitLevel = 5;
constexpr int FirstTraitPlace = 100, SecondTraitPlace = 1000;

// The skill that the request names under "sid", as decimal text or a number, of the kind asked for.
TableRow RequireSkill(Call& call, std::string_view type) {
    const Value sid = call.Request.At("sid");
    const TableRow row = call.Tables["skill"].Find(sid.IsText() ? sid.AsText() : ToText(sid));
    Require(row && row["type"] == type, JNetResult::NoItem, "no such skill");
    return row;
}

void RequireOpen(const Profile& player, const TableRow& skill) {
    Require(player.Get("ulv") >= skill.Int("open_lv"), JNetResult::SyncError, "the skill is not open yet");
}

int Stored(const Profile& player, const TableRow& skill) {
    return player.Section("skills")[skill.Key()].Or(0).AsInt();
}

int SubLevelsBought(const Profile& player) {
    int total = 0;
    for (const auto& [sid, stored] : player.Section("skills").Members())
        if (SkillRules::IsSubSkill(TryParseInt(sid).value_or(0))) total += stored.AsInt();
    return total;
}

void Store(Profile& player, const TableRow& skill, int value) {
    player.Section("skills").Set(skill.Key(), value);
    player.Call.Reply.Set("skills", player.Section("skills"));
}

// The special-skill quest runs: the quest before it is claimed, it is not, and its level-up is still to be done.
bool IsSpecialTutorial(Profile& player) {
    const TableRow quest = player.Call.Tables["quest"].Find(BeginnerQuests::SpecialSkill);
    if (!quest) return false;
    const Value claimed = Quests::Claimed(player);
    return !Holds(claimed, BeginnerQuests::SpecialSkill) && Holds(claimed, quest.Int("condition_value")) &&
           Quests::Counters(player)[quest["type"]].Or(0).AsInt() < quest.Int("value");
}

} // namespace

// One level of a sub-skill that the lobby's draw offered. Only a sub-skill that the draw can offer may grow: open at
// the player's level, not one of those picked again within a run, and below its top level. The gold is the price of
// the levels bought so far; a request whose "need_gold" is below it was shown a stale price and is refused, so that
// nobody pays more than the screen said.
PLAYER_FUNCTION(skill_levelup) {
    const TableRow skill = RequireSkill(call, "sub");
    Require(skill.Int("overlapable") <= 0, JNetResult::NoItem, "the skill has no permanent level");
    RequireOpen(player, skill);
    const int stored = Stored(player, skill);
    Require(SkillRules::LevelOf(stored) + 1 < skill.Int("max_level"), JNetResult::AlreadyDone,
            "the skill is at its top level");
    const int gold = SkillRules::SubLevelGold(SubLevelsBought(player));
    Require(call.Amount("need_gold") >= gold, JNetResult::SyncError, "the price has changed");
    Wallet::Spend(player, "sp", 1);
    Wallet::Spend(player, "gold", gold);
    Store(player, skill, stored + 1);
    Quests::Count(player, "lss");
}

// One level of a special skill. The cap follows the normal chapters cleared; the level-ups from the two trait levels
// take the trait slot of "idx", which must be one the skill lacks; at any other level "idx" is ignored. During the
// beginner quest that teaches it, "is_tutorial" waives the gold of that one level-up; the soul stones are paid.
PLAYER_FUNCTION(skill_levelup_special) {
    const TableRow skill = RequireSkill(call, "special");
    RequireOpen(player, skill);
    const int stored = Stored(player, skill), level = SkillRules::LevelOf(stored);
    const int cap =
        Min(SkillRules::MaxSpecialLevel(player.Get(Chapters::KeysOf(Chapters::Normal).Best)), skill.Int("max_level"));
    Require(level + 2 <= cap, JNetResult::AlreadyDone, "the skill is at its cap");

    int value = stored + 1;
    if (level == FirstTraitLevel || level == SecondTraitLevel) {
        const int slot = call.Number("idx", 1, TraitSlots);
        const std::vector<int> owned = SkillRules::ChoicesOf(stored);
        Require(!Contains(owned, slot), JNetResult::AlreadyDone, "the skill has that trait");
        value += slot * (level == FirstTraitLevel ? FirstTraitPlace : SecondTraitPlace);
    }
    Wallet::Spend(player, "ss", SkillRules::SpecialLevelStones(level + 1));
    const int64_t gold = SkillRules::SpecialLevelGold(level + 1);
    if (call.Flag("is_tutorial") && IsSpecialTutorial(player)) {
        const Value waived = player.Section(WaivedGold);
        waived.Set(skill.Key(), waived[skill.Key()].Or(0).AsInt64() + gold);
    } else {
        Wallet::Spend(player, "gold", gold);
    }
    Store(player, skill, value);
    Quests::Count(player, "lsps");
}

// Takes a special skill back to no level and no trait, and refunds the gold and soul stones of every level at the
// price list, but for the gold that the beginner quest waived. The first resets of an account are free ("rfc" counts
// them), later ones cost gems.
PLAYER_FUNCTION(skill_init) {
    const TableRow skill = RequireSkill(call, "special");
    const int stored = Stored(player, skill);
    Require(stored > 0, JNetResult::AlreadyDone, "the skill has nothing to reset");
    const Value skills = player.Section("skills");
    const int freeUsed = skills["rfc"].Or(0).AsInt();
    if (freeUsed < SkillRules::MaxFreeInitCount)
        skills.Set("rfc", freeUsed + 1);
    else
        Wallet::Spend(player, "cash", SkillRules::SpecialInitPrice);
    const Value waived = player.Section(WaivedGold);
    int64_t gold = -waived[skill.Key()].Or(0).AsInt64(), stones = 0;
    waived.Remove(skill.Key());
    for (int level = 1; level <= SkillRules::LevelOf(stored); ++level) {
        gold += SkillRules::SpecialLevelGold(level);
        stones += SkillRules::SpecialLevelStones(level);
    }
    Wallet::Grant(player, "gold", gold);
    Wallet::Grant(player, "ss", stones);
    Store(player, skill, 0);
}

} // namespace Server
