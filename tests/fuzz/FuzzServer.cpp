// Requests to the embedded server, as a game or anyone on the machine may send them. Each input is a few calls, one to
// a line: a function's name, a space and the request's JSON; a name that starts with "!" calls as an operator, and a
// line "+N" lets N hours pass. Each input plays a new guest who has logged in. Whatever a request holds, the server
// answers it, refusing or not: nothing may throw out of Host::Call, and no reply may lack "fc_result". What the calls
// made the server keep, the next login reads back: a record that it takes for damaged would lock the player out.
#include "base/BuildInfo.h"
#include "base/data/Record.h"
#include "base/files/Files.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "fuzz/Quiet.h"
#include "game/chat/ChatData.h"
#include "rules/KoreaTime.h"
#include "server/Host.h"
#include "server/core/RealtimeTree.h"

#include <cstdint>
#include <memory>
#include <stdexcept>

namespace {

// Wednesday 12 June 2024, noon in Korea.
constexpr int64_t Start = 1'718'161'200'000;
// A fresh server now and then keeps the database small; building one costs as much as a few hundred calls.
constexpr int CallsPerServer = 2000;
constexpr int MostCalls = 8;

std::unique_ptr<Server::Host> host;
int served = 0;

Server::Host& Fresh() {
    if (!host || ++served % CallsPerServer == 0) {
        host = std::make_unique<Server::Host>(
            Server::Options{.TablesFolder = Files::Join(BuildInfo::ContentFolder, "tables"),
                            .DocumentsFolder = Files::Join(BuildInfo::ContentFolder, "server"),
                            .SaveKey = "fuzz",
                            .PasswordCost = 1});
    }
    return *host;
}

// What a player holds can run out, never fall below nothing.
constexpr const char* Holdings[] = {"gold", "fcash", "pcash", "st",   "bwp",  "sp",   "ss",   "el",
                                    "wbs",  "mps",   "mts",   "ms_1", "ms_2", "ms_3", "ms_4", "ms_5",
                                    "mc_1", "mc_2",  "mc_3",  "mc_4", "mc_5", "ulv",  "uexp"};

void Answered(const Value& reply, std::string_view name) {
    if (!reply.IsObject() || !reply["fc_result"].IsInteger())
        throw std::logic_error("no result in the reply to " + std::string(name));
    const Value user = reply["user"];
    if (!user.IsObject()) return;
    for (const char* key : Holdings) {
        if (user[key].IsInteger() && user[key].AsInt64() < 0)
            throw std::logic_error(std::string(name) + " leaves " + key + " below nothing: " + user.ToJson());
    }
}

void UseTree(Server::RealtimeTree& tree, const std::string& line) {
    const std::vector<std::string> words = Split(line, ' ');
    if (words.size() < 2) return;
    const std::optional<Value> value =
        Value::TryParse(words.size() > 2 ? line.substr(words[0].size() + words[1].size() + 2) : "{}");
    if (!value) return;
    try {
        if (words[0] == "@set") tree.Set(words[1], *value);
        if (words[0] == "@push") tree.Push(words[1], *value);
    } catch (const Server::PermissionDenied&) {
    }
    // The chat reads a record that is not a message as nothing; reading it must throw, not go wrong.
    for (const Value::Member& record : tree.Get(words[1]).Members()) {
        try {
            (void)FromValue<ChatData>(record.Value);
        } catch (const std::runtime_error&) {
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Server::Host& server = Fresh();
    server.SetNow(Start);
    const Server::Session session = server.Accounts().SignInAsGuest();
    Answered(server.Call(session.Token, "login", Value::Object()), "login");

    int calls = 0;
    for (const std::string& line : Split(std::string_view(reinterpret_cast<const char*>(data), size), '\n')) {
        if (++calls > MostCalls) break;
        if (line.starts_with('+')) {
            server.SetNow(server.Now() + int64_t(TryParseInt(line.substr(1)).value_or(0) % 1000) * KoreaTime::Hour);
            continue;
        }
        if (line.starts_with('@')) {
            Server::RealtimeTree tree = server.Tree("chat", session.User.Id);
            UseTree(tree, line);
            continue;
        }
        const size_t space = line.find(' ');
        std::string_view name = std::string_view(line).substr(0, space);
        const bool asOperator = name.starts_with('!');
        if (asOperator) name.remove_prefix(1);
        const std::optional<Value> request =
            Value::TryParse(space == line.npos ? std::string_view("{}") : std::string_view(line).substr(space + 1));
        if (!request) continue;
        Answered(server.Call(session.Token, name, *request, asOperator), name);
    }
    Answered(server.Call(session.Token, "login", Value::Object()), "the next login");
    return 0;
}
