#pragma once

#include "base/data/OrderedMap.h"
#include "base/data/Value.h"
#include "base/text/Format.h"
#include "game/backend/requests/Request.h"
#include "game/framework/Singleton.h"
#include "rules/JNetResult.h"

#include <memory>
#include <mutex>
#include <vector>

class FunctionService;
struct FunctionResult;

// The one road to the server. It adds the envelope to a request, covers the screen while the call is in flight, and
// reacts to the reply's result code in a later frame: success runs the caller's callback, and nearly every other code
// shows a popup. A call may complete on any thread; callbacks run on the main one.
class JCloudFunction : public SingletonAllTime<JCloudFunction> {
public:
    // A completed call, under a key that its completion made. A failed call has no reply and its errors as text.
    struct Records {
        OrderedMap<std::string, ReplyCallback> SuccessCallbacks;
        OrderedMap<std::string, ErrorCallback> FailCallbacks;
        OrderedMap<std::string, std::string> ErrorMessages;
        OrderedMap<std::string, Value> LatestDatas;
        OrderedMap<std::string, int> LatestResults;
        OrderedMap<std::string, bool> IsErrors;
        // In the order in which the calls completed.
        std::vector<std::string> DoneRequets;
        // Guards all of the above: completions publish a whole record under it, and the main thread dispatches
        // under it.
        std::mutex forlock;
    };

    JCloudFunction();

    // Set for good once the player has signed in. Until then calls are dropped, and no callback runs.
    bool IsReady = false;
    // Tells this run from the account's others.
    std::string SessionKey;
    // Whether the last call to fail went unanswered, so that the server may have done it all the same. While a
    // failed call's reaction runs, whether that one did.
    bool IsLastFailureUnanswered = false;
    // The code of the last call that did not succeed, such as a full disk's.
    JNetResult LastFailure = JNetResult::None;

    void Init();
    void Call(const std::string& funcName, const Value& data, const ReplyCallback& callback,
              const ErrorCallback& errorCallback, BackImageType backImage = BackImageType::BaseBackImage);
    // Reacts to the calls that have completed, in the order in which they did.
    void UpdateProcess();

    static void Log(const std::string& message);
    template <class... Args>
    static void Log(std::string_view format, const Args&... args) {
        Log(Format(format, args...));
    }

private:
    void OnStart() override;
    void OnUpdate() override;

    static void React(int code, const std::string& errorMessage, const Value& reply, const ReplyCallback& callback,
                      const ErrorCallback& errorCallback);

    FunctionService* Func = nullptr;
    // Shared with the calls in flight, which may complete after this object has gone.
    std::shared_ptr<Records> records;
};
