#pragma once

class AdService;
class AnalyticsService;
class BackendService;
class ConsentService;
class CrashLogService;
class DeviceService;
class GameServices;
class NotificationService;
class ReviewService;
class SecondStoreService;
class StoreService;
class WebService;

// One implementation of everything that the game asks of the outside.
struct ServiceSet {
    BackendService& Backend;
    GameServices& PlatformSignIn;
    StoreService& Store;
    SecondStoreService& SecondStore;
    AdService& Ads;
    ConsentService& Consent;
    ReviewService& Review;
    NotificationService& Notifications;
    AnalyticsService& Analytics;
    CrashLogService& CrashLog;
    DeviceService& Device;
    WebService& Web;
};

// Where the game finds its services: Services::Analytics().LogEvent("login"). The program, or a test fixture, installs
// them before the first scene. Asking for one while none is installed throws.
namespace Services {

void Install(const ServiceSet* services);

BackendService& Backend();
GameServices& PlatformSignIn();
StoreService& Store();
SecondStoreService& SecondStore();
AdService& Ads();
ConsentService& Consent();
ReviewService& Review();
NotificationService& Notifications();
AnalyticsService& Analytics();
CrashLogService& CrashLog();
DeviceService& Device();
WebService& Web();

} // namespace Services
