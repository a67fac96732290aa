/*
 * Decides which operations fail, and queues answers with a due time until Update delivers them.
 * Scripted counts in failures are used up before the seeded random draw is tried.
 */
#include "services/local/Courier.h"

#include "base/Log.h"

bool Courier::TakeFailure(const std::string& operation) {
    int* left = failures.TryGet(operation);
    if (!left || *left <= 0) return !losesReplies && IsDrawnToFail(operation);
    --*left;
    return true;
}

bool Courier::TakeRefusal(const std::string& function) {
    int* left = refusals.TryGet(function);
    if (!left || *left <= 0) return false;
    --*left;
    return true;
}

bool Courier::TakeLostReply(const std::string& operation) {
    return losesReplies && IsDrawnToFail(operation);
}

bool Courier::IsDrawnToFail(const std::string& operation) {
    // The draw comes last, so calls that are exempt from it, such as "auth.link", use up no random
    // number and a seeded run repeats.
    return failureRate > 0 && operation.find('.') == std::string::npos && failureDraws.NextDouble() < failureRate;
}

void Courier::Send(const std::string& operation, Handler<void()> answer) {
    parcels.push_back({time + delays.GetOr(operation), operation, std::move(answer)});
}

void Courier::Answer(const std::string& operation, Handler<void(bool)> answer) {
    // The outcome is settled now, not at delivery.
    Send(operation, [answer, failed = TakeFailure(operation)] { answer(failed); });
}

void Courier::Update(double seconds) {
    time += seconds;
    std::vector<Parcel> due;
    for (Parcel& parcel : std::exchange(parcels, {}))
        (parcel.DueAt <= time ? due : parcels).push_back(std::move(parcel));

    // Looping over due leaves the answers free to call Send, which appends to parcels.
    for (const Parcel& parcel : due) {
        try {
            parcel.Deliver();
        } catch (...) {
            Log::CaughtException("the answer to " + parcel.Operation);
        }
    }
}
