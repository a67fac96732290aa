#pragma once

#include "base/data/Value.h"
#include "server/accounts/Accounts.h"
#include "server/core/Refusal.h"

class RandomGenerator;
class TableSet;

namespace Server {

// One call of a server function: who asks what and when, and the reply that the function fills. It runs inside one
// transaction. A function refuses with Refuse or Require; reading a request value as what it is not refuses too.
struct Call {
    Account Caller;
    bool IsOperator = false;
    Value Request;
    Value Reply = Value::Object();
    int64_t Now = 0;
    // Milliseconds of the machine's steady clock, from an arbitrary start: a clock set back leaves it going on, and a
    // restart of the machine starts it again.
    int64_t Steady = 0;

    Database& Db;
    class Accounts& Accounts;
    const TableSet& Tables;
    // The files of content/server by name. Every call shares them, so clone what is to be changed.
    const Value& Documents;
    const std::string& SaveKey;
    RandomGenerator& Random;

    // The account that an operator names by its id or by the e-mail address that it signs in with.
    std::optional<Account> FindPlayer(const std::string& idOrEmail) const;
    // Refuses a request whose "uid" names anyone but the caller.
    void RequireOwnUid() const;
    // The account that "uid" names, or the caller's without one. Only an operator may name another account.
    Account TargetAccount() const;
    // The guest account that the request names under `idKey`, whose session it holds under `sessionKey`: a guest's id
    // is no secret, but its session lies only on the device that played it. Refuses any other account or session.
    Account RequireHeldGuest(std::string_view idKey, std::string_view sessionKey) const;
    // An amount from the request. Refuses one that is missing, not an integer, negative or above the limit.
    int64_t Amount(std::string_view key, int64_t limit = INT32_MAX) const;
    int Number(std::string_view key, int low, int high) const;
    // Anything but 0 is true, and a missing key is false.
    bool Flag(std::string_view key) const { return Request[key].Or(0).AsInt() != 0; }
    // Empty for a missing key. Refuses a list of unreasonable length.
    std::vector<Value> List(std::string_view key) const;
};

// Developer functions set test accounts up. Operators may call them anywhere; on a server of a development build any
// signed-in caller may too, by the function's development name.
enum class Access { Player, Operator, Developer };

struct Function {
    using Body = void (*)(Call&);

    // Makes the function callable under its name. A name can be taken once.
    Function(const char* name, Access access, Body body);
    static const Function* Find(std::string_view name);

    Access Needs;
    Body Run;
};

} // namespace Server

// Defines a server function, whose body sees `call`:
//
//     SERVER_FUNCTION(change_nickname, Player) { call.Reply.Set("user", ...); }
#define SERVER_FUNCTION(name, access)                                                                                  \
    static void Serve_##name(::Server::Call& call);                                                                    \
    static const ::Server::Function function_##name(#name, ::Server::Access::access, Serve_##name);                    \
    static void Serve_##name(::Server::Call& call)
