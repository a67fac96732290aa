#pragma once

#include "base/OrderedMap.h"
#include "game/backend/requests/Request.h"
#include "game/framework/Singleton.h"

class FunctionService;

// The one road to the server. It adds the envelope to a request, covers the screen while the call is in flight, and
// reacts to the reply's result code in a later frame: success runs the caller's callback, and nearly every other code
// shows a popup. A call may complete on any thread; callbacks run on the main one.
class JCloudFunction : public SingletonAllTime<JCloudFunction> {
public:
    JCloudFunction();

    // Set for good once the player has signed in. Until then calls are dropped, and no callback runs.
    bool IsReady = false;
    // Tells this run from the account's others.
    std::string SessionKey;

    void Init();
    void Call(const std::string& funcName, const Value& data, const ReplyCallback& callback,
              const ErrorCallback& errorCallback, BackImageType backImage = BackImageType::BaseBackImage);
    // Reacts to the calls that have completed, in the order in which they did.
    void UpdateProcess();

private:
    struct Callbacks {
        ReplyCallback Success;
        ErrorCallback Fail;
    };
    struct DoneRequest;
    class Inbox;

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    static void Dispatch(const DoneRequest& request, const Callbacks& callbacks);

    FunctionService* functions = nullptr;
    // Only a request's number crosses threads; its callbacks wait here.
    OrderedMap<int, Callbacks> inFlight;
    int lastRequest = 0;
    std::shared_ptr<Inbox> inbox;
};
