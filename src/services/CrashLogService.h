#pragma once

#include <string>

// Keeps breadcrumbs, so that a crash report shows the scene and the last server calls.
class CrashLogService {
public:
    virtual ~CrashLogService() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Log(const std::string& line) = 0;
};
