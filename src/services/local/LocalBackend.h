#pragma once

#include "services/BackendService.h"
#include "services/FunctionService.h"
#include "services/local/LocalAuth.h"
#include "services/local/LocalDatabase.h"

// The backend on this machine. There is one project, so every app and every region is this one.
class LocalBackend final : public BackendService, public BackendApp, public FunctionService {
public:
    LocalBackend(ServerLink& server, DeviceStorage& storage) : server(server), auth(server, storage) {}

    void Update(double seconds);

    // Calls a function at once as the signed-in account, made an operator for the call. Throws when nobody is.
    Value CallAsOperator(const std::string& name, const Value& request);

    BackendApp* CreateApp(const std::string&, const BackendOptions&) override { return this; }
    BackendApp& DefaultApp() override { return *this; }

    LocalAuth& Auth() override { return auth; }
    FunctionService& Functions(const std::string&) override { return *this; }
    RealtimeDatabase& Database(const std::string& address) override;

    void Call(const std::string& name, const Value& request, Handler<void(const FunctionResult&)> done) override;

    // Runs after a successful "login" has been answered.
    Handler<void()> LoggedIn;

private:
    ServerLink& server;
    LocalAuth auth;
    OrderedMap<std::string, std::unique_ptr<LocalDatabase>> databases;
};
