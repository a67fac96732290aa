#pragma once

#include "base/data/OrderedMap.h"
#include "base/math/Random.h"
#include "services/Handler.h"

#include <string>
#include <vector>

// Carries the local services' answers to the game between frames, never inside the call that asked. It is also where
// a test makes an operation fail or answer late. An operation is a server function's name or one of Operation's.
class Courier {
public:
    void Fail(const std::string& operation, int count = 1) { failures[operation] = count; }
    // Makes the next calls of a server function come back refused, as the server refuses what it will not do; the
    // server does not hear of them.
    void Refuse(const std::string& function, int count = 1) { refusals[function] = count; }
    void Delay(const std::string& operation, double seconds) { delays[operation] = seconds; }
    // Makes each call of a server function (an operation without a dot) fail with this chance, drawn from the seed:
    // before the server hears of it, or, when the reply is what is lost, after the server has done it.
    void FailAtRate(double rate, int64_t seed, bool losesReply = false) {
        failureRate = rate;
        failureDraws = RandomGenerator(seed);
        losesReplies = losesReply;
    }

    // Whether this use of the operation is to fail.
    bool TakeFailure(const std::string& operation);
    bool TakeRefusal(const std::string& function);
    // Whether the server is to do this call of a function but its reply is to be lost.
    bool TakeLostReply(const std::string& operation);

    void Send(const std::string& operation, Handler<void()> answer);
    // The answer is told whether it is to report a failure.
    void Answer(const std::string& operation, Handler<void(bool failed)> answer);

    // Delivers what is due, in the order sent. What those answers send waits for the next update.
    void Update(double seconds);

private:
    bool IsDrawnToFail(const std::string& operation);

    struct Parcel {
        double DueAt;
        std::string Operation;
        Handler<void()> Deliver;
    };

    double time = 0;
    std::vector<Parcel> parcels;
    OrderedMap<std::string, int> failures, refusals;
    OrderedMap<std::string, double> delays;
    double failureRate = 0;
    RandomGenerator failureDraws;
    bool losesReplies = false;
};

namespace Operation {

inline constexpr const char* CreateUser = "auth.create";
inline constexpr const char* SignIn = "auth.sign_in";
inline constexpr const char* SignOut = "auth.sign_out";
inline constexpr const char* Link = "auth.link";
inline constexpr const char* Unlink = "auth.unlink";
inline constexpr const char* DeleteUser = "auth.delete";
inline constexpr const char* PlatformSignIn = "platform.sign_in";
inline constexpr const char* PlatformToken = "platform.token";
inline constexpr const char* DatabaseRead = "database.read";
inline constexpr const char* DatabaseWrite = "database.write";
inline constexpr const char* DatabaseListen = "database.listen";
inline constexpr const char* StoreInit = "store.init";
inline constexpr const char* StorePurchase = "store.purchase";
inline constexpr const char* StorePayment = "store.payment"; // failing it leaves the purchase deferred
inline constexpr const char* StoreQuery = "store.query";
inline constexpr const char* StoreConfirm = "store.confirm";
inline constexpr const char* StoreFlow = "store.flow";
inline constexpr const char* AdsInit = "ads.init";
inline constexpr const char* AdsLoad = "ads.load";
inline constexpr const char* AdsShow = "ads.show";
inline constexpr const char* ConsentUpdate = "consent.update";
inline constexpr const char* ConsentForm = "consent.form";
inline constexpr const char* ReviewRequest = "review.request";
inline constexpr const char* ReviewLaunch = "review.launch";
inline constexpr const char* AdvertisingId = "device.advertising_id";
inline constexpr const char* WebGet = "web.get";

} // namespace Operation
