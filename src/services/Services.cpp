/*
 * Keeps one pointer to the installed ServiceSet and hands out its members by reference; each
 * accessor goes through Installed, which checks the pointer first.
 */
#include "services/Services.h"

#include <stdexcept>

namespace {

// Not owned: the set must outlive its use here.
const ServiceSet* installed = nullptr;

const ServiceSet& Installed() {
    if (!installed) {
        throw std::logic_error("no services are installed");
    }
    return *installed;
}

} // namespace

namespace Services {

// Replaces the earlier set without destroying it. Null uninstalls, and the next accessor call
// throws.
void Install(const ServiceSet* services) {
    installed = services;
}

BackendService& Backend() {
    return Installed().Backend;
}

GameServices& PlatformSignIn() {
    return Installed().PlatformSignIn;
}

StoreService& Store() {
    return Installed().Store;
}

SecondStoreService& SecondStore() {
    return Installed().SecondStore;
}

AdService& Ads() {
    return Installed().Ads;
}

ConsentService& Consent() {
    return Installed().Consent;
}

ReviewService& Review() {
    return Installed().Review;
}

NotificationService& Notifications() {
    return Installed().Notifications;
}

AnalyticsService& Analytics() {
    return Installed().Analytics;
}

CrashLogService& CrashLog() {
    return Installed().CrashLog;
}

DeviceService& Device() {
    return Installed().Device;
}

WebService& Web() {
    return Installed().Web;
}

} // namespace Services
