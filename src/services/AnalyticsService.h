#pragma once

#include "base/data/Value.h"

#include <string>

// Records what players do. Nothing is recorded until collection is switched on.
class AnalyticsService {
public:
    static constexpr const char* ParameterCurrency = "currency";
    static constexpr const char* ParameterPrice = "price";
    static constexpr const char* ParameterValue = "value";
    static constexpr const char* ParameterItemId = "item_id";

    virtual ~AnalyticsService() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    // The parameters are an object, or null for none.
    virtual void LogEvent(const std::string& name, const Value& parameters = {}) = 0;
};
