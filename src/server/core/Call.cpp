/*
 * Reads accounts, numbers and lists out of a request and keeps the register in which server
 * functions are found by name. Each Function enters itself there when it is constructed, and
 * Function::Find looks it up. A check that fails throws a Refusal through Require or Refuse, which
 * leaves the method at that point.
 */
#include "server/core/Call.h"

#include "base/data/OrderedMap.h"
#include "base/text/Format.h"

namespace Server {
namespace {

// The map is built on first use, because Function objects are static and may be constructed before
// a namespace-level map would be.
OrderedMap<std::string, const Function*>& Functions() {
    static OrderedMap<std::string, const Function*> functions;
    return functions;
}

} // namespace

void Call::RequireOwnUid() const {
    Require(ToText(Request["uid"]) == Caller.Id, JNetResult::NoUser, "the request names another account");
}

Account Call::TargetAccount() const {
    const std::string uid = ToText(Request["uid"]);
    if (uid.empty()) return Caller;
    // Tested before the lookup, so a player is refused alike whether or not the other id exists.
    Require(IsOperator || uid == Caller.Id, JNetResult::NoUser, "only an operator acts on another account");
    const std::optional<Account> account = Accounts.Find(uid);
    Require(account.has_value(), JNetResult::NoUser, "no such account");
    return *account;
}

Account Call::RequireHeldGuest(std::string_view idKey, std::string_view sessionKey) const {
    const std::optional<Account> account = Accounts.Find(ToText(Request[idKey]));
    Require(account && account->IsGuest, JNetResult::NoUser, "the account is no guest");
    std::optional<Account> holder;
    try {
        holder = Accounts.Authenticate(ToText(Request[sessionKey]));
    } catch (const AccountRefusal&) {
        // An unknown or ended session, or a disabled guest: the caller does not hold the guest.
    }
    Require(holder && holder->Id == account->Id, JNetResult::NoUser, "the request holds no session of the guest");
    return *account;
}

int64_t Call::Amount(std::string_view key, int64_t limit) const {
    const int64_t amount = Request.At(key).AsInt64();
    if (amount < 0 || amount > limit) Refuse(JNetResult::UnknownError, Format("\"{0}\" is out of range", key));
    return amount;
}

std::optional<Account> Call::FindPlayer(const std::string& idOrEmail) const {
    // The id goes first; a text without "@" skips the search by address.
    if (std::optional<Account> account = Accounts.Find(idOrEmail)) return account;
    return idOrEmail.find('@') != std::string::npos ? Accounts.FindByEmail(idOrEmail) : std::nullopt;
}

int Call::Number(std::string_view key, int low, int high) const {
    const int number = Request.At(key).AsInt();
    if (number < low || number > high) Refuse(JNetResult::UnknownError, Format("\"{0}\" is out of range", key));
    return number;
}

std::vector<Value> Call::List(std::string_view key) const {
    constexpr int LongestList = 5000;
    // A list of 5000 passes, one of 5001 is refused.
    Require(Request[key].Size() <= LongestList, JNetResult::UnknownError, "a list is too long");
    return Request[key].Items();
}

Function::Function(const char* name, Access access, Body body) : Needs(access), Run(body) {
    // The register keeps the bare pointer, so a Function must live as long as lookups go on.
    Functions().Add(name, this);
}

const Function* Function::Find(std::string_view name) {
    return Functions().GetOr(name);
}

} // namespace Server
