#pragma once

#include "rules/JNetResult.h"
#include "services/BackendService.h"
#include "services/FunctionService.h"
#include "services/local/LocalServices.h"

#include <map>

// Stands in for the server's functions: it keeps each request, and the test decides when and how it is answered.
class ScriptedServer : private BackendService, private BackendApp, private FunctionService {
public:
    // Routes JCloudFunction's calls here from now on.
    void TakeOver(LocalServices& local);
    // Answers the last call. The game reacts in its next frame.
    void Answer(JNetResult result = JNetResult::Success, const Value& reply = Value::Object()) const;
    // Answers it as it stands: a failure, or a reply that may lack its result code.
    void Complete(const FunctionResult& result) const { waiting(result); }

    // Passes every call on to the embedded server, and keeps each function's requests and its last reply.
    bool Relays = false;
    std::map<std::string, std::vector<Value>> Sent;
    std::map<std::string, Value> Replies;

    std::string Function;
    Value Request;

private:
    BackendApp* CreateApp(const std::string&, const BackendOptions&) override { return this; }
    BackendApp& DefaultApp() override { return *this; }
    AuthService& Auth() override { return others->Auth(); }
    RealtimeDatabase& Database(const std::string& address) override { return others->Database(address); }
    FunctionService& Functions(const std::string&) override { return *this; }
    void Call(const std::string& name, const Value& request, Handler<void(const FunctionResult&)> done) override;

    BackendApp* others = nullptr;
    std::optional<ServiceSet> services;
    Handler<void(const FunctionResult&)> waiting;
};
