/*
 * Declares the polled database and what it remembers for each listener between polls. The server
 * and the auth are held by reference and must outlive it. Its listeners and timer have no lock, so
 * its methods and the answers they wait for belong on one thread.
 */
#pragma once

#include "base/data/OrderedMap.h"
#include "services/RealtimeDatabase.h"

class LocalAuth;
class ServerLink;

namespace Server {
struct TreeChild;
}

// A realtime database kept by the embedded server. Listeners poll it, so they also hear of what another copy of the
// game wrote.
class LocalDatabase final : public RealtimeDatabase {
public:
    static constexpr double PollSeconds = 0.25;

    LocalDatabase(std::string address, ServerLink& server, const LocalAuth& auth)
        : address(std::move(address)), server(server), auth(auth) {}

    void Update(double seconds);

    void Get(const std::string& path, Handler<void(const DatabaseSnapshot&)> done) override;
    void Set(const std::string& path, const Value& value, Written done) override;
    void Push(const std::string& path, const Value& value, Written done) override;
    int Listen(const DatabaseQuery& query, Handler<void(const DatabaseChild&)> childAdded) override;
    void StopListening(int listener) override { listeners.erase(listener); }

private:
    struct Listener {
        DatabaseQuery Query;
        Handler<void(const DatabaseChild&)> ChildAdded;
        // The highest point reported so far, from which the next poll reads on. Starting at 0, a
        // new listener's first poll asks for what was added after 0.
        int64_t LastSequence = 0;
        // Set from the asking of a poll until its answer arrives.
        bool IsPolling = false;
    };

    // The bodies of these templates are in the source file, so they can be used only there.
    template <class Work, class Answer>
    void Ask(const char* operation, Work work, Answer answer);
    template <class Change>
    void Write(Change change, Written done);
    void Poll(int id);
    void Report(int id, const Server::TreeChild& child);

    std::string address;
    ServerLink& server;
    const LocalAuth& auth;
    OrderedMap<int, Listener> listeners;
    int lastListener = 0;
    // Seconds left before the next round of polls; zero or less makes the next Update start one.
    double untilPoll = 0;
};
