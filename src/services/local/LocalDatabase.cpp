/*
 * Turns reads, writes and listening into work for the embedded server, each piece run as the
 * signed-in account. Write and the readers go through Ask, which opens the tree named by the
 * address. Listening is polling: Update starts a Poll for the listeners that have none under way,
 * and its answer hands each new child to Report. Answers come back later through the ServerLink,
 * so a listener may be gone by then and is looked up again by its id.
 */
#include "services/local/LocalDatabase.h"

#include "server/core/RealtimeTree.h"
#include "services/local/Courier.h"
#include "services/local/LocalAuth.h"
#include "services/local/ServerLink.h"

using Server::Host;
using Server::RealtimeTree;
using Server::TreeChild;

namespace {

// A child whose OrderBy field is missing or not an integer never matches. StartAt itself is
// included: with StartAt 100, 100 matches and 99 does not.
bool Matches(const DatabaseQuery& query, const Value& data) {
    return data.IsObject() && data[query.OrderBy].IsInteger() && data[query.OrderBy].AsInt64() >= query.StartAt;
}

} // namespace

template <class Work, class Answer>
void LocalDatabase::Ask(const char* operation, Work work, Answer answer) {
    // The token is copied when the request is made, so a sign-out or a change of account before
    // the work runs does not alter whose request it is.
    auto asSignedInUser = [work = std::move(work), name = address, token = auth.Token()](Host& host) {
        RealtimeTree tree = host.Tree(name, host.Accounts().Authenticate(token).Id);
        return work(host, tree);
    };
    server.Ask(operation, std::move(asSignedInUser), std::move(answer));
}

template <class Change>
void LocalDatabase::Write(Change change, Written done) {
    auto work = [change = std::move(change)](Host& host, RealtimeTree& tree) {
        host.Transact([&] { change(tree); });
        // Ask stores what the work returns in an Outcome, so a write needs some value to give; its
        // answer looks only at the exception.
        return true;
    };
    Ask(Operation::DatabaseWrite, std::move(work), [this, done](const Outcome<bool>& outcome) {
        // A player's own message shows only when it comes back, so it should not wait for the next poll.
        untilPoll = 0;
        done(RealtimeErrorText(outcome.Exception));
    });
}

void LocalDatabase::Get(const std::string& path, Handler<void(const DatabaseSnapshot&)> done) {
    Ask(
        Operation::DatabaseRead, [path](Host&, RealtimeTree& tree) { return tree.Get(path); },
        [done](const Outcome<Value>& outcome) { done({RealtimeErrorText(outcome.Exception), outcome.Result}); });
}

void LocalDatabase::Set(const std::string& path, const Value& value, Written done) {
    // The value travels as JSON text and is parsed again on the server's side, because a Value
    // must not be shared between the threads.
    Write([path, json = value.ToJson()](RealtimeTree& tree) { tree.Set(path, Value::Parse(json)); }, done);
}

void LocalDatabase::Push(const std::string& path, const Value& value, Written done) {
    Write([path, json = value.ToJson()](RealtimeTree& tree) { tree.Push(path, Value::Parse(json)); }, done);
}

int LocalDatabase::Listen(const DatabaseQuery& query, Handler<void(const DatabaseChild&)> childAdded) {
    // Ids start at 1 and are not used again, so a late answer for a stopped listener cannot find a
    // newer one.
    listeners.Add(++lastListener, {query, std::move(childAdded)});
    untilPoll = 0;
    return lastListener;
}

void LocalDatabase::Update(double seconds) {
    untilPoll -= seconds;
    if (untilPoll > 0) return;
    // The wait starts afresh rather than making up for lost time: a frame of one second causes one
    // round of polls, not four.
    untilPoll = PollSeconds;
    for (const auto& [id, listener] : listeners) {
        // A second poll before the first is answered would start from the same LastSequence and
        // report the same children twice.
        if (!listener.IsPolling) Poll(id);
    }
}

void LocalDatabase::Poll(int id) {
    Listener& polled = listeners.at(id);
    polled.IsPolling = true;
    const auto read = [path = polled.Query.Path, after = polled.LastSequence](Host&, RealtimeTree& tree) {
        return tree.AddedAfter(path, after);
    };
    Ask(Operation::DatabaseListen, read, [this, id](const Outcome<std::vector<TreeChild>>& outcome) {
        Listener* listener = listeners.TryGet(id);
        if (!listener) return;
        listener->IsPolling = false;
        if (outcome.Exception) {
            // StopListening destroys the listener, so its handler is copied first. An error ends
            // the listening, and the game must call Listen again to go on.
            const auto childAdded = listener->ChildAdded;
            StopListening(id);
            childAdded({.Error = RealtimeErrorText(outcome.Exception)});
        }
        for (const TreeChild& child : outcome.Result)
            Report(id, child);
    });
}

void LocalDatabase::Report(int id, const TreeChild& child) {
    // Looked up for every child, since the handler called for the one before may have stopped this
    // listener.
    Listener* listener = listeners.TryGet(id);
    if (!listener) return;
    // Moves on before the filter, so that a child that does not match is not fetched again by the
    // next poll.
    listener->LastSequence = child.Sequence;
    if (Matches(listener->Query, child.Data)) listener->ChildAdded({.Key = child.Name, .Data = child.Data});
}
