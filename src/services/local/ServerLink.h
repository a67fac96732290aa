#pragma once

#include "server/Host.h"
#include "services/Handler.h"

#include <exception>
#include <memory>

class Courier;

// What an operation that a test told to fail throws.
class ConnectionLost : public std::runtime_error {
public:
    ConnectionLost() : std::runtime_error("The server could not be reached") {}
};

// The result of work done on the server, or what it threw.
template <class T>
struct Outcome {
    T Result{};
    std::exception_ptr Exception;

    const T& Get() const {
        if (Exception) std::rethrow_exception(Exception);
        return Result;
    }
};

// Empty for no exception.
std::string ErrorText(const std::exception_ptr& exception);
// The code of a failure of the server's storage, as the hosted backend names it (FunctionError's): the game tells the
// player which.
const char* StorageErrorCode(const Server::DatabaseError& error);
// As ErrorText, but a failure of the storage begins with its code and a colon, as "ResourceExhausted: database or disk
// is full", which is how the realtime database reports one.
std::string RealtimeErrorText(const std::exception_ptr& exception);

// The road to the embedded server. Work runs in the order asked, on the server's own thread or, when stepped, inside
// Update so that runs repeat. Answers, and all that they hold, never leave the main thread.
class ServerLink {
public:
    ServerLink(Server::Options options, bool threaded, Courier& courier);
    // Finishes the work already asked for, and drops its answers.
    ~ServerLink();

    // `work` takes the Server::Host and must share no Value with the main thread. `answer` takes its Outcome.
    template <class Work, class Answer>
    void Ask(const std::string& operation, Work work, Answer answer) {
        auto outcome = std::make_shared<Outcome<std::invoke_result_t<Work, Server::Host&>>>();
        Post(
            operation,
            [outcome, work = std::move(work)](Server::Host* host, bool losesReply) {
                try {
                    if (!host) throw ConnectionLost();
                    outcome->Result = work(*host);
                    if (losesReply) throw ConnectionLost();
                } catch (...) {
                    outcome->Exception = std::current_exception();
                }
            },
            [outcome, answer = std::move(answer)] { answer(*outcome); });
    }

    // Whether the call of a function is to be refused without reaching the server (Courier::Refuse).
    bool TakeRefusal(const std::string& function);

    // Runs work on this thread, at once, after the work already asked for. Throws what it throws.
    void RunNow(const Handler<void(Server::Host&)>& work);

    void Update();

private:
    struct State;

    // The host is null for an operation that is to fail before the server does it; `losesReply` is set when it is to
    // fail after.
    void Post(const std::string& operation, Handler<void(Server::Host*, bool losesReply)> work, Handler<void()> answer);

    std::unique_ptr<State> state;
    Courier& courier;
};
