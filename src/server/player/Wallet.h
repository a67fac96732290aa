// Currencies, experience and the pools that refill with time.
#pragma once

#include "rules/RefillRules.h"
#include "server/player/Profile.h"

#include <span>

namespace Server::Wallet {

constexpr int MaxLevel = 999;

// Every currency under its key in "user".
const std::vector<std::string>& Currencies();

// Pays out a reward that is a plain amount, under any of the names that tables and requests use for it: a currency,
// wings, experience of the account or the pass, or a set of stones or essences. Sums stop at the currency's limit.
// Refuses any other name.
void Grant(Profile& player, std::string_view reward, int64_t amount);
// The same for each member of an object.
void GrantAll(Profile& player, const Value& amounts, int64_t times = 1);

// Takes a currency or points of a pool, or refuses with the code that says what is short. Gems are "cash", of which
// the free ones go first.
void Spend(Profile& player, std::string_view currency, int64_t amount);
// Takes as much of the amount as there is.
void SpendUpTo(Profile& player, std::string_view currency, int64_t amount);
int64_t Balance(const Profile& player, std::string_view currency);

// A pool that refills with time: its count and the instant of its last use, under their keys in "user".
struct Pool {
    const char* CountKey;
    const char* UsedAtKey;
    RefillRules::Pool Rule;
};

std::span<const Pool> Pools();

void RefillPools(Profile& player);
void FillPools(Profile& player);

} // namespace Server::Wallet
