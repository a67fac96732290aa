#pragma once

#include "base/data/Value.h"
#include "base/math/Random.h"
#include "rules/tables/TableSet.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/Passwords.h"
#include "server/core/RealtimeTree.h"
#include "server/storage/Database.h"

#include <memory>
#include <optional>

namespace Server {

struct Function;

struct Options {
    std::string DatabasePath = Database::InMemory;
    std::string TablesFolder;
    // The JSON files that describe a new account, the events and the season pass.
    std::string DocumentsFolder;
    // Enciphers the save files of every account.
    std::string SaveKey;
    // E-mail addresses or ids of the accounts that may call operator functions.
    std::vector<std::string> Operators;
    // The realtime databases that the game opens, by their names: those of the free-chest timers and of the chat.
    std::vector<std::string> TimerTrees = {"timers", "timers-dev"};
    std::vector<std::string> ChatTrees = {"chat", "chat-dev"};
    // A development build's server, which admits developer functions called by their development names.
    bool Development = false;
    int64_t Seed = 0;
    int PasswordCost = Passwords::DefaultCost;
    int LockTimeoutMs = 3000;
};

// The game's server. It knows a player only by the session token that comes with a request, and the time only from
// SetNow. One thread uses it at a time. Every operation may throw DatabaseError; the file is opened on first use, and
// again after a failure to open it, and is never replaced.
class Host {
public:
    explicit Host(Options options);

    void SetNow(int64_t epochMs) { now = epochMs; }
    // With the milliseconds of the machine's steady clock, which a clock set back does not move back.
    void SetNow(int64_t epochMs, int64_t steadyMs) {
        now = epochMs;
        steady = steadyMs;
    }
    int64_t Now() const { return now; }
    int64_t Steady() const { return steady; }

    // Runs a named function in one transaction and returns its reply with "fc_result". A refused call, an unknown
    // function included, changes nothing. Throws AccountRefusal when the token is no good.
    Value Call(const std::string& token, std::string_view name, const Value& request, bool asOperator = false);

    // The name without the prefix that development builds add: they share the functions and data of release builds.
    static std::string_view FunctionName(std::string_view calledName);

    Database& Db();
    class Accounts Accounts() { return {Db(), now, options.PasswordCost}; }
    const TableSet& Tables();
    // The node names of the chat's channels, as the login offers them.
    std::vector<std::string> ChatChannels();
    // The realtime database of that name as the account may use it now.
    RealtimeTree Tree(const std::string& name, const std::string& accountId);

    // Runs work() in one transaction and returns its result.
    template <class Work>
    auto Transact(Work work) {
        Transaction transaction(Db());
        if constexpr (std::is_void_v<decltype(work())>) {
            work();
            transaction.Commit();
        } else {
            auto result = work();
            transaction.Commit();
            return result;
        }
    }

private:
    // Tells through `isOperator` whether the caller turned out to be an operator.
    Value Dispatch(const std::string& token, std::string_view name, const Value& request, bool asOperator,
                   bool byDevelopmentName, bool& isOperator);
    bool Admits(const Function& function, bool isOperator, bool byDevelopmentName) const;
    bool IsOperator(const Account& account) const;
    // Whether an announcement that the account posts claims only what its records hold.
    bool IsTrueAnnouncement(const std::string& accountId, const std::vector<std::string>& parts);
    const Value& Documents();

    Options options;
    int64_t now = 0, steady = 0;
    RandomGenerator random;
    std::unique_ptr<Database> database;
    std::optional<TableSet> tables;
    Value documents;
};

} // namespace Server
