/*
 * Carries the game's function calls and database requests to the embedded server. Call queues its
 * work on the ServerLink and turns the outcome into a FunctionResult, while CallAsOperator waits
 * for the reply on the calling thread. Both take the session token from auth at the moment of the
 * call. Update passes the time on to the databases opened so far, which poll by it.
 */
#include "services/local/LocalBackend.h"

#include "base/text/Format.h"
#include "rules/JNetResult.h"
#include "services/local/ServerLink.h"

namespace {

// Get rethrows what the work threw, so the catch clauses choose the code by type. The general
// clause must stay last; a ConnectionLost ends there and becomes "Internal".
FunctionResult ToResult(const Outcome<Value>& outcome) {
    const auto failure = [&](const char* code) { return FunctionResult{true, {{code, ErrorText(outcome.Exception)}}}; };
    try {
        return {.Data = outcome.Get()};
    } catch (const Server::AccountRefusal&) {
        return failure("Unauthenticated");
    } catch (const Server::DatabaseError& error) {
        return failure(StorageErrorCode(error));
    } catch (const std::exception&) {
        return failure("Internal");
    }
}

} // namespace

void LocalBackend::Update(double seconds) {
    for (const auto& [address, database] : databases)
        database->Update(seconds);
}

RealtimeDatabase& LocalBackend::Database(const std::string& address) {
    // The first request for an address leaves an empty pointer in the map, filled on the next
    // line; later requests get the same object, with its listeners.
    std::unique_ptr<LocalDatabase>& database = databases[address];
    if (!database) database = std::make_unique<LocalDatabase>(address, server, auth);
    return *database;
}

void LocalBackend::Call(const std::string& name, const Value& request, Handler<void(const FunctionResult&)> done) {
    // The request crosses to the server as JSON text, since work must share no Value with the main
    // thread.
    const std::string function(Server::Host::FunctionName(name));
    // The server hears the development name too, which opens its developer functions in a development build.
    const auto call = [name, token = auth.Token(), json = request.ToJson(),
                       refused = server.TakeRefusal(function)](Server::Host& host) {
        // A refusal is an ordinary reply, not an exception, so the caller gets it as Data with no
        // error.
        if (refused)
            return Value::Object({{"fc_result", static_cast<int>(JNetResult::UnknownError)}, {"reason", "refused"}});
        return host.Call(token, name, Value::Parse(json));
    };
    server.Ask(function, call, [this, function, done](const Outcome<Value>& outcome) {
        const bool loggedIn =
            function == "login" && outcome.Result["fc_result"] == static_cast<int>(JNetResult::Success);
        done(ToResult(outcome));
        if (loggedIn) LoggedIn();
    });
}

// RunNow finishes the queued work first, so the call sees its effects. Only an account refusal is
// reworded here; other exceptions reach the caller as they are.
Value LocalBackend::CallAsOperator(const std::string& name, const Value& request) {
    Value reply;
    try {
        server.RunNow([&](Server::Host& host) { reply = host.Call(auth.Token(), name, request.Clone(), true); });
    } catch (const Server::AccountRefusal& refusal) {
        Fail("cannot call {0}: {1}", name, refusal.Error);
    }
    return reply;
}
