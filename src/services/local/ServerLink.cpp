/*
 * Queues work for the embedded server and brings its answers back to the main thread. Post stores
 * the answer on the main thread's list and the job in a locked queue; RunJobs then works through
 * the queue on the server's thread, or on the caller's in Update, RunNow or the destructor. The
 * threads share only a count of finished jobs, by which Update knows how many answers to pass to
 * the Courier. The helpers at the top turn a stored exception into the text or code that the game
 * is given.
 */
#include "services/local/ServerLink.h"

#include "base/math/Numeric.h"
#include "base/text/Format.h"
#include "base/time/Clock.h"
#include "services/FunctionService.h"
#include "services/local/Courier.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// The server counts how long a run lasted by this too, since a clock set back leaves it going on.
int64_t SteadyMs() {
    return RoundToInt64(Clock::MonotonicSeconds() * 1000);
}

// Rethrowing is the way to get back the type of a stored exception. A refusal gives the name of
// its error value, other exceptions their message.
std::string ErrorText(const std::exception_ptr& exception) {
    try {
        if (exception) std::rethrow_exception(exception);
        return {};
    } catch (const Server::AccountRefusal& refusal) {
        return EnumName(refusal.Error);
    } catch (const std::exception& error) {
        return error.what();
    }
}

const char* StorageErrorCode(const Server::DatabaseError& error) {
    switch (error.Why) {
    case Server::DatabaseError::Cause::Full: return FunctionError::StorageFull;
    case Server::DatabaseError::Cause::ReadOnly: return FunctionError::StorageReadOnly;
    case Server::DatabaseError::Cause::Damaged: return FunctionError::StorageDamaged;
    // Leaves the switch for the return below, which also serves a value that no case names.
    case Server::DatabaseError::Cause::Unavailable: break;
    }
    return FunctionError::StorageUnavailable;
}

std::string RealtimeErrorText(const std::exception_ptr& exception) {
    try {
        if (exception) std::rethrow_exception(exception);
        return {};
    } catch (const Server::DatabaseError& error) {
        return Format("{0}: {1}", StorageErrorCode(error), error.what());
    } catch (...) {
        // Not a storage failure, so it gets no code in front.
        return ErrorText(exception);
    }
}

// HostMutex guards the Host and is held while jobs run; JobsMutex guards only the queue and is
// held briefly. Where both are needed, HostMutex is taken first, and the reverse order could
// deadlock. Answers has no lock, because only the main thread touches it.
struct ServerLink::State {
    struct Job {
        Handler<void(Server::Host*, bool)> Work;
        // The server is set to the time of asking, so waiting in the queue does not shift a job's
        // clock.
        int64_t AskedAt, AskedAtSteady;
        bool Fails, LosesReply;
    };

    struct Waiting {
        std::string Operation;
        Handler<void()> Answer;
    };

    explicit State(Server::Options options) : Host(std::move(options)) {}

    // The caller holds HostMutex.
    void RunJobs() {
        // The lock on the queue is let go before the job runs, so the main thread can post more
        // without waiting for it.
        while (std::optional<Job> job = TakeJob()) {
            Host.SetNow(job->AskedAt, job->AskedAtSteady);
            job->Work(job->Fails ? nullptr : &Host, job->LosesReply);
            // The work's hold on its result ends before the main thread hears of it.
            job.reset();
            ++Finished;
        }
    }

    std::optional<Job> TakeJob() {
        const std::lock_guard lock(JobsMutex);
        if (Jobs.empty()) return std::nullopt;
        Job job = std::move(Jobs.front());
        Jobs.pop_front();
        return job;
    }

    void Drain() {
        const std::lock_guard lock(HostMutex);
        RunJobs();
    }

    bool WaitForJobs(const std::stop_token& stop) {
        std::unique_lock lock(JobsMutex);
        // On a stop request this still gives true while jobs are left, and false only once the
        // queue is empty. The stop token is why JobPosted is a condition_variable_any.
        return JobPosted.wait(lock, stop, [this] { return !Jobs.empty(); });
    }

    Server::Host Host;
    std::mutex HostMutex;

    std::deque<Job> Jobs;
    std::mutex JobsMutex;
    std::condition_variable_any JobPosted;

    // Jobs finish in order, so a count says which answers are ready.
    std::deque<Waiting> Answers;
    std::atomic<int> Finished = 0;

    // Declared last so that it is destroyed first: its destructor asks for a stop and joins while
    // the queue, the locks and the Host still exist.
    std::jthread Thread;
};

ServerLink::ServerLink(Server::Options options, bool threaded, Courier& courier)
    : state(std::make_unique<State>(std::move(options))), courier(courier) {
    if (!threaded) return;
    state->Thread = std::jthread([&shared = *state](const std::stop_token& stop) {
        while (shared.WaitForJobs(stop))
            shared.Drain();
    });
}

ServerLink::~ServerLink() {
    // Waits for a round of jobs already running, then does the rest on this thread. The answers go
    // unused with the state.
    state->Drain();
}

void ServerLink::Post(const std::string& operation, Handler<void(Server::Host*, bool)> work, Handler<void()> answer) {
    // One answer for each job, in the same order; the counting in Update relies on it.
    state->Answers.push_back({operation, std::move(answer)});
    {
        const std::lock_guard lock(state->JobsMutex);
        const bool fails = courier.TakeFailure(operation);
        // The lost reply is asked for only when the job is not failing already, so one operation
        // does not use up both.
        state->Jobs.push_back(
            {std::move(work), Clock::NowMs(), SteadyMs(), fails, !fails && courier.TakeLostReply(operation)});
    }
    state->JobPosted.notify_one();
}

bool ServerLink::TakeRefusal(const std::string& function) {
    return courier.TakeRefusal(function);
}

// The lock is held throughout, so work must not call RunNow again, as the mutex is not recursive.
// Answers of the queued jobs run here still wait for the next Update.
void ServerLink::RunNow(const Handler<void(Server::Host&)>& work) {
    const std::lock_guard lock(state->HostMutex);
    state->RunJobs();
    state->Host.SetNow(Clock::NowMs(), SteadyMs());
    work(state->Host);
}

void ServerLink::Update() {
    if (!state->Thread.joinable()) state->Drain();
    // Takes the count and clears it in one step, so a job finishing meanwhile is counted for the
    // next Update. With three answers waiting and two jobs finished, the first two are sent and
    // the third stays.
    for (int ready = state->Finished.exchange(0); ready > 0; --ready) {
        courier.Send(state->Answers.front().Operation, std::move(state->Answers.front().Answer));
        state->Answers.pop_front();
    }
}
