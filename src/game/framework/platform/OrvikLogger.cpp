/*
 * Forwards game events to the analytics service. Each Event overload drops the event when `send`
 * is false, and the two that take a value wrap it in an object under "v". Purchase has no such
 * switch and decides by JConfig, whose instance must therefore exist by then.
 */
#include "game/framework/platform/OrvikLogger.h"

#include "game/framework/JConfig.h"
#include "services/AnalyticsService.h"
#include "services/Services.h"

namespace Common {

void OrvikLogger::Event(std::string_view, const std::string& eventName, bool send) {
    if (send) Services::Analytics().LogEvent(eventName);
}

void OrvikLogger::Event(std::string_view, const std::string& eventName, int value, bool send) {
    if (send) Services::Analytics().LogEvent(eventName, Value::Object({{"v", value}}));
}

void OrvikLogger::Event(std::string_view, const std::string& eventName, const std::string& value, bool send) {
    if (send) Services::Analytics().LogEvent(eventName, Value::Object({{"v", value}}));
}

void OrvikLogger::Purchase(std::string_view, double price, std::string_view, const std::string& pid) {
    if (JConfig::Instance->IsDev || !JConfig::Instance->IsOneStore) return;
    // The price goes out under two parameters, price and value, with the currency fixed to KRW.
    // The transaction id is not sent.
    const Value parameters = Value::Object({{AnalyticsService::ParameterCurrency, "KRW"},
                                            {AnalyticsService::ParameterPrice, price},
                                            {AnalyticsService::ParameterValue, price},
                                            {AnalyticsService::ParameterItemId, pid}});
    Services::Analytics().LogEvent("purchase_onestore", parameters);
}

} // namespace Common
