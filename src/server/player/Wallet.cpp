/*
 * Adds to and takes from the amounts held in a player's "user" section, and refills the time-based
 * pools kept there. Grant first turns a reward's name into a stored key, then either adds to that
 * key up to a limit or, for sets, random parts and experience, goes through helpers that call
 * Grant again with plain keys. Spend and Balance take stored keys directly, plus "cash" for both
 * kinds of gems together. RefillPools and FillPools walk one table of pools.
 */
#include "server/player/Wallet.h"

#include "base/data/Lists.h"
#include "base/data/OrderedMap.h"
#include "base/math/Random.h"
#include "base/text/Format.h"
#include "rules/AccountLevel.h"
#include "rules/RefillRules.h"
#include "rules/items/CurrencyKeys.h"
#include "rules/modes/ModeRules.h"
#include "server/player/Quests.h"

namespace Server::Wallet {
namespace {

using CurrencyKeys::PartKeys;

// The game adds paid and free gems in 32 bits.
constexpr int64_t MaxGems = 1'000'000'000, MaxCurrency = 2'000'000'000;

// The second key is spelled out because no single rule derives it from the first: "ist" goes with
// "istuat", but "eust" with "eustat". A new row is enough for RefillPools and FillPools, while
// Grant pays into no pool but "st".
constexpr Pool AllPools[] = {
    {"st", "stuat", RefillRules::Stamina},       {"eust", "eustat", RefillRules::EquipConvert},
    {"ist", "istuat", RefillRules::Infinite},    {"ista", "istauat", RefillRules::InfiniteArcade},
    {"dmst", "dmstuat", RefillRules::Dimension}, {"bdst", "bdstuat", RefillRules::DoubleBoss},
    {"wbst", "wbstat", RefillRules::WorldBoss},  {"adst", "adstuat", RefillRules::AdRevive},
};

// Looked up by the name given to Spend, which is why gems stand here as "cash" and not as "fcash".
const OrderedMap<std::string, JNetResult> Shortages = {
    {"st", JNetResult::ShortOfEnergy},
    {"cash", JNetResult::ShortOfCash},
    {"gold", JNetResult::ShortOfGold},
    {"sp", JNetResult::ShortOfSkillPoint},
    {"mts", JNetResult::ShortOfMythicStone},
    {"mps", JNetResult::ShortOfMagicPowerStone},
    {"el", JNetResult::ShortOfPassiveUpgradeRes},
    {"ss", JNetResult::ShortOfStone},
    {"wbs", JNetResult::NoItem},
    {"ist", JNetResult::ShortOfInfiniteEnergy},
    {"ista", JNetResult::ShortOfInfiniteEnergy},
    {"evst", JNetResult::ShortOfEventEnergy},
    {"bdst", JNetResult::ShortOfBossDoubleEnergy},
    {"dmst", JNetResult::ShortOfDimensionEnergy},
    {"adst", JNetResult::OnCooltime},
};

// Resolved once and not chained, so each value must be a name that Grant itself handles. Only
// Grant goes through this table: a granted "cash" becomes free gems, while in Spend and Balance
// "cash" means free and paid gems together.
const OrderedMap<std::string, std::string> Synonyms = {
    {"cash", "fcash"}, {"dia", "fcash"},   {"wing", "st"},
    {"sstone", "ss"},  {"point_b", "bwp"}, {"skill_point", "sp"},
    {"uexp", "exp"},   {"lp_exp", "pexp"}, {CurrencyKeys::AllStones, CurrencyKeys::SharedStones},
};

// The part of a magic stone under a reward's or an abyss report's name, 0 for anything else.
int StonePart(std::string_view reward) {
    for (int part = 1; part <= CurrencyKeys::Parts; ++part)
        if (reward == CurrencyKeys::ShownMagicStones[part - 1] || reward == CurrencyKeys::AbyssStones[part - 1])
            return part;
    return 0;
}

std::string UsualName(std::string_view reward) {
    if (const std::string* synonym = Synonyms.TryGet(reward)) return *synonym;
    const int stonePart = StonePart(reward);
    return stonePart > 0 ? CurrencyKeys::MagicStones[stonePart - 1] : std::string(reward);
}

// The prefixes cover the stones and essences of all parts, so these need no rows in the table. A
// currency with neither a prefix nor a row falls back to the general energy code.
JNetResult ShortageOf(std::string_view currency) {
    if (currency.starts_with(CurrencyKeys::MagicStonePrefix)) return JNetResult::ShortOfStone;
    if (currency.starts_with(CurrencyKeys::EssencePrefix)) return JNetResult::ShortOfMythicRes;
    const JNetResult* code = Shortages.TryGet(currency);
    return code ? *code : JNetResult::ShortOfCommonEnergy;
}

void AddExp(Profile& player, int64_t amount) {
    int level = player.Get("ulv");
    // Capping the amount before the addition keeps a huge grant from overflowing the sum.
    int64_t exp = player.Get("uexp") + Min(amount, MaxCurrency);
    // One grant can pass several levels. With 80 held, 200 granted and needs of 100 and then 150,
    // 280 drops to 180 and then to 30: two levels, each paying its gems and skill point.
    for (; level < MaxLevel && exp >= AccountLevel::NeedExp(level); ++level) {
        exp -= AccountLevel::NeedExp(level);
        Grant(player, "cash", ModeRules::GemsPerLevel);
        Grant(player, "sp", 1);
    }
    // Below MaxLevel the loop already leaves less than the level needs, so the cap matters only at
    // MaxLevel, where experience stops one short of a further level.
    player.User.Set("ulv", level).Set("uexp", Min(exp, AccountLevel::NeedExp(level) - 1));
    Quests::Reach(player, "ulv", level);
}

// The amount is not divided: 10 gives 10 of every part.
void GrantEachPart(Profile& player, const PartKeys& keys, int64_t amount) {
    for (const char* key : keys)
        Grant(player, key, amount);
}

// The whole amount goes to a single drawn part. Parts count from 1 and the array from 0, hence the
// subtraction.
void GrantOnePart(Profile& player, const PartKeys& keys, int64_t amount) {
    Grant(player, keys[player.Call.Random.Range(1, CurrencyKeys::Parts + 1) - 1], amount);
}

} // namespace

std::span<const Pool> Pools() {
    return AllPools;
}

const std::vector<std::string>& Currencies() {
    static const std::vector<std::string> keys = [] {
        // Grant accepts a plain currency only if it is listed here. "pcash" is not, so Grant names
        // it in a branch of its own.
        std::vector<std::string> all = {"gold", "fcash", "bwp", "sp", "ss", "el", "wbs", "mps", "mts"};
        all.insert(all.end(), CurrencyKeys::MagicStones.begin(), CurrencyKeys::MagicStones.end());
        all.insert(all.end(), CurrencyKeys::Essences.begin(), CurrencyKeys::Essences.end());
        return all;
    }();
    return keys;
}

// Free and paid gems are limited separately to 1,000,000,000, so their sum of at most
// 2,000,000,000 still fits a signed 32-bit number.
void Grant(Profile& player, std::string_view reward, int64_t amount) {
    Require(amount >= 0, JNetResult::UnknownError, "a reward is negative");
    const std::string name = UsualName(reward);
    if (name == "exp") return AddExp(player, amount);
    if (name == CurrencyKeys::SharedStones) return GrantEachPart(player, CurrencyKeys::MagicStones, amount);
    if (name == CurrencyKeys::EachEssence) return GrantEachPart(player, CurrencyKeys::Essences, amount);
    if (name == CurrencyKeys::RandomStone) return GrantOnePart(player, CurrencyKeys::MagicStones, amount);
    if (name == CurrencyKeys::RandomEssence) return GrantOnePart(player, CurrencyKeys::Essences, amount);

    if (name == "pexp")
        AddTo(player.Section("pass"), "exp", amount);
    else if (name == "st")
        AddTo(player.User, name, amount, RefillRules::MaxStaminaStack);
    else if (name == "fcash" || name == "pcash")
        AddTo(player.User, name, amount, MaxGems);
    else if (Contains(Currencies(), name))
        AddTo(player.User, name, amount, MaxCurrency);
    else
        Refuse(JNetResult::UnknownError, Format("\"{0}\" is no reward", reward));
}

void GrantAll(Profile& player, const Value& amounts, int64_t times) {
    // With `times` 3, a member "gold" of 100 grants 300. A negative product is refused by Grant.
    for (const auto& [reward, amount] : amounts.Members())
        Grant(player, reward, amount.AsInt64() * times);
}

int64_t Balance(const Profile& player, std::string_view currency) {
    return currency == "cash" ? player.Get64("fcash") + player.Get64("pcash") : player.Get64(currency);
}

void Spend(Profile& player, std::string_view currency, int64_t amount) {
    Require(amount >= 0, JNetResult::UnknownError, "a price is negative");
    // Checked against the whole balance before anything is written, so a refused price takes
    // nothing.
    Require(Balance(player, currency) >= amount, ShortageOf(currency));
    if (currency == "cash") {
        // With 30 free and 100 paid gems, a price of 50 takes 30 and then 20. Neither inner call
        // can fall short, since the total was checked above.
        const int64_t free = Min(amount, player.Get64("fcash"));
        Spend(player, "fcash", free);
        Spend(player, "pcash", amount - free);
    } else {
        player.User.Set(currency, player.Get64(currency) - amount);
    }
}

void SpendUpTo(Profile& player, std::string_view currency, int64_t amount) {
    // A balance of 3 against an amount of 5 spends 3, so a shortage takes what is left instead of
    // being refused.
    Spend(player, currency, Min(amount, Balance(player, currency)));
}

// A full pool's last use follows the clock, so that its first period begins when a point is spent.
void RefillPools(Profile& player) {
    for (const Pool& pool : AllPools) {
        // A pool that the profile has no count for yet starts full.
        int count = player.User[pool.CountKey].Or(pool.Rule.Cap).AsInt();
        int64_t usedAt = player.Get64(pool.UsedAtKey);
        RefillRules::Refill(pool.Rule, count, usedAt, player.Call.Now);
        // A count above the cap is treated as full too and is kept as it is.
        player.User.Set(pool.CountKey, count).Set(pool.UsedAtKey, count < pool.Rule.Cap ? usedAt : player.Call.Now);
    }
}

void FillPools(Profile& player) {
    for (const Pool& pool : AllPools)
        RaiseTo(player.User, pool.CountKey, pool.Rule.Cap);
}

} // namespace Server::Wallet
