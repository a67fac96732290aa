/*
 * Runs named server functions for authenticated accounts. Call strips the development prefix and
 * runs Dispatch inside a transaction; Dispatch identifies the caller, checks access, gathers the
 * state a function needs and runs it. Exceptions leave the transaction before its commit, and Call
 * turns most of them into replies. The database, tables and documents are loaded on first use and
 * then shared by later calls.
 */
#include "server/Host.h"

#include "base/Log.h"
#include "base/files/Files.h"
#include "base/text/Format.h"
#include "base/text/Strings.h"

#include "server/core/Call.h"
#include "server/player/Profile.h"
#include "server/storage/Schema.h"
#include "server/world/Announcements.h"
#include <algorithm>

namespace Server {
namespace {

constexpr std::string_view DevelopmentPrefix = "zdev_";
constexpr std::string_view ResultKey = "fc_result";

// An operator's function tells an operator why it refused, so that the console can show it; anybody else hears only
// the code, and the reason goes to the log.
Value ReplyTo(std::string_view name, const Refusal& refusal, bool toOperator) {
    Log::Info(Format("[server] refused {0}: {1} {2}", name, refusal.Code, refusal.Reason));
    const Value reply = refusal.Details.Or(Value::Object()).Set(ResultKey, static_cast<int>(refusal.Code));
    const Function* function = Function::Find(name);
    // Find gives null for an unknown name, so that refusal keeps its reason in the log even for an
    // operator.
    const bool says = toOperator && function && function->Needs == Access::Operator && !refusal.Reason.empty();
    if (says) reply.Set("reason", refusal.Reason);
    return reply;
}

} // namespace

// The parameter has been moved from by the time the generator is seeded, so the seed is read from
// the member. This relies on options being declared before random.
Host::Host(Options options) : options(std::move(options)), random(this->options.Seed) {}

// "zdev_login" becomes "login", and a name without the prefix is returned whole. The result is a
// view into the argument and lives no longer than its text.
std::string_view Host::FunctionName(std::string_view calledName) {
    return calledName.substr(calledName.starts_with(DevelopmentPrefix) ? DevelopmentPrefix.size() : 0);
}

Value Host::Call(const std::string& token, std::string_view name, const Value& request, bool asOperator) {
    // Has to be read before the next line strips the prefix, since Admits depends on it.
    const bool byDevelopmentName = name.starts_with(DevelopmentPrefix);
    name = FunctionName(name);
    // Declared outside the try so that the handlers can see what Dispatch found out. It stays
    // false if authentication fails.
    bool isOperator = false;
    try {
        return Transact([&] { return Dispatch(token, name, request, asOperator, byDevelopmentName, isOperator); });
    } catch (const Refusal& refusal) {
        return ReplyTo(name, refusal, isOperator);
    } catch (const DatabaseError&) {
        // Passed on to the caller, so that the handler below does not turn a storage failure into
        // an ordinary reply.
        throw;
    } catch (const std::exception& malformed) {
        return ReplyTo(name, {JNetResult::UnknownError, malformed.what(), {}}, isOperator);
    }
}

// Developer functions are open to operators under either name. With Development set, another
// caller gets in by "zdev_x" but not by "x"; without it, neither name works.
bool Host::Admits(const Function& function, bool isOperator, bool byDevelopmentName) const {
    switch (function.Needs) {
    case Access::Player: return true;
    case Access::Operator: return isOperator;
    case Access::Developer: return isOperator || (options.Development && byDevelopmentName);
    }
    return false;
}

Value Host::Dispatch(const std::string& token, std::string_view name, const Value& request, bool asOperator,
                     bool byDevelopmentName, bool& isOperator) {
    // The word class is needed because the member function Accounts hides the type of the same
    // name. Server::Call below is qualified for the same reason.
    class Accounts accounts = Accounts();
    const Account caller = accounts.Authenticate(token);
    // Set before the checks that follow, so that a refusal by any of them already knows whether it
    // answers an operator.
    isOperator = asOperator || IsOperator(caller);

    const Function* function = Function::Find(name);
    Require(function != nullptr, JNetResult::UnknownError, "no such function");
    Require(Admits(*function, isOperator, byDevelopmentName), JNetResult::UnknownError, "for operators only");
    Require(request.IsObject(), JNetResult::UnknownError, "the request is not an object");

    Server::Call call{.Caller = caller,
                      .IsOperator = isOperator,
                      .Request = request,
                      .Now = now,
                      .Steady = steady,
                      .Db = Db(),
                      .Accounts = accounts,
                      .Tables = Tables(),
                      .Documents = Documents(),
                      .SaveKey = options.SaveKey,
                      .Random = random};
    function->Run(call);
    // The copy shares nothing with what the server keeps, so another thread may have it.
    return call.Reply.Clone().Set(ResultKey, static_cast<int>(JNetResult::Success));
}

bool Host::IsOperator(const Account& account) const {
    for (const std::string& name : options.Operators) {
        // Ids must match exactly, e-mail addresses in any letter case. The test for an empty name
        // keeps a blank entry from matching accounts that have no address.
        if (name == account.Id || (!name.empty() && EqualsIgnoreCase(name, account.Email))) return true;
    }
    return false;
}

// The member is assigned only after Migrate succeeds. If opening or migrating throws, it stays
// null and the next call starts afresh.
Database& Host::Db() {
    if (!database) {
        auto opened = std::make_unique<Database>(options.DatabasePath, options.LockTimeoutMs);
        Migrate(*opened);
        database = std::move(opened);
    }
    return *database;
}

const Value& Host::Documents() {
    // The set is built in a local and stored once complete, so a file that fails to read or parse
    // leaves the member null and the next call tries all five again.
    if (documents.IsNull()) {
        const Value loaded = Value::Object();
        for (const std::string name : {"new_account", "events", "pass", "lobby", "rivals"})
            loaded.Set(name, Value::Parse(Files::Read(Files::Join(options.DocumentsFolder, name + ".json"))));
        documents = loaded;
    }
    return documents;
}

std::vector<std::string> Host::ChatChannels() {
    std::vector<std::string> channels;
    for (const Value& channel : Documents()["lobby"].At("chats").Items())
        channels.push_back(ToText(channel[1]));
    return channels;
}

RealtimeTree Host::Tree(const std::string& name, const std::string& accountId) {
    const auto holds = [&](const std::vector<std::string>& names) {
        return std::ranges::find(names, name) != names.end();
    };
    // The timer list is consulted first, so a name in both lists is a timer tree; a name in
    // neither gets Unknown.
    RealtimeTree::Rules rules{.Holds = holds(options.TimerTrees)  ? RealtimeTree::Kind::Timers
                                       : holds(options.ChatTrees) ? RealtimeTree::Kind::Chat
                                                                  : RealtimeTree::Kind::Unknown,
                              .Channels = ChatChannels(),
                              .Now = now};
    // The account id is captured by value because the tree is used after this function returns.
    // The Host is captured by pointer and must outlive the tree.
    rules.IsTrue = [this, accountId](const std::vector<std::string>& parts) {
        return IsTrueAnnouncement(accountId, parts);
    };
    return {Db(), name, accountId, std::move(rules)};
}

bool Host::IsTrueAnnouncement(const std::string& accountId, const std::vector<std::string>& parts) {
    class Accounts accounts = Accounts();
    const std::optional<Account> writer = accounts.Find(accountId);
    if (!writer) return false;
    // Profile reads through a Call, so one is put together here around an empty request; no named
    // function runs.
    Server::Call call{.Caller = *writer,
                      .Request = Value::Object(),
                      .Now = now,
                      .Db = Db(),
                      .Accounts = accounts,
                      .Tables = Tables(),
                      .Documents = Documents(),
                      .SaveKey = options.SaveKey,
                      .Random = random};
    // Read and not stored: the announcement changes nothing of the player's.
    try {
        const Profile player(call, *writer);
        return Announcements::Holds(player, parts);
    } catch (const Refusal&) {
        // A refusal while the profile is read or checked counts as a false claim. Other
        // exceptions, such as DatabaseError, pass through.
        return false;
    }
}

const TableSet& Host::Tables() {
    // Read once per Host: later changes to the files are not seen. If loading throws, the member
    // stays empty and the next call loads again.
    if (!tables) tables = TableSet::LoadFolder(options.TablesFolder);
    return *tables;
}

} // namespace Server
