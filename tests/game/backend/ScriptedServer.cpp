/*
 * Takes the backend's place among the game's services, while the other services stay local. Call()
 * then either holds a request until the test answers it or, with Relays on, passes it to the
 * embedded app and records both directions. TakeOver() must come first, since it stores that app.
 */
#include "game/backend/ScriptedServer.h"

#include "game/backend/JCloudFunction.h"

void ScriptedServer::TakeOver(LocalServices& local) {
    others = &local.Backend.DefaultApp();
    BackendService& backend = *this;
    services.emplace(ServiceSet{backend, local.PlatformSignIn, local.Store, local.SecondStore, local.Ads, local.Consent,
                                local.Review, local.Notifications, local.Analytics, local.CrashLog, local.Device,
                                local.Web});
    Services::Install(&*services);
    JCloudFunction::Instance->Init();
}

void ScriptedServer::Call(const std::string& name, const Value& request, Handler<void(const FunctionResult&)> done) {
    Function = name;
    // A copy, so that later changes to the caller's value do not reach the record.
    Request = request.Clone();
    if (Relays) {
        Sent[name].push_back(Request);
        return others->Functions("").Call(name, request, [this, name, done](const FunctionResult& result) {
            Replies[name] = result.Data.Clone();
            done(result);
        });
    }
    waiting = done;
}

void ScriptedServer::Answer(JNetResult result, const Value& reply) const {
    waiting({.Data = reply.Set("fc_result", int(result))});
}
