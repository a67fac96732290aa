#pragma once

#include <string>

class AuthService;
class FunctionService;
class RealtimeDatabase;

struct BackendOptions {
    std::string ApiKey;
    std::string AppId;
    std::string ProjectId;
};

// The game's connection to one backend project. Its functions and databases act as the user signed in to its Auth.
class BackendApp {
public:
    virtual ~BackendApp() = default;

    virtual AuthService& Auth() = 0;
    virtual FunctionService& Functions(const std::string& region) = 0;
    virtual RealtimeDatabase& Database(const std::string& address) = 0;
};

class BackendService {
public:
    virtual ~BackendService() = default;

    // The app of that name, made on first use; null when the service cannot make it.
    virtual BackendApp* CreateApp(const std::string& name, const BackendOptions& options) = 0;
    virtual BackendApp& DefaultApp() = 0;
};
