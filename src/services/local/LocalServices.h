#pragma once

#include "services/Services.h"
#include "services/local/Courier.h"
#include "services/local/LocalBackend.h"
#include "services/local/ServerLink.h"
#include "services/local/device/DeviceStorage.h"
#include "services/local/device/LocalAds.h"
#include "services/local/device/LocalDevice.h"
#include "services/local/device/LocalRecorders.h"
#include "services/local/device/Prompter.h"
#include "services/local/stores/LocalSecondStore.h"
#include "services/local/stores/LocalStore.h"

struct LocalOptions {
    // The game's own options: the server's file in the one folder, which two copies of the game may share, and this
    // copy's session and logs in the other.
    static LocalOptions FromSettings(const std::string& backendFolder, const std::string& deviceFolder);
    // Keeps nothing on disk, steps the server and hashes passwords cheaply.
    static LocalOptions InMemory();

    Server::Options Server;
    std::string DeviceFolder;
    bool Threaded = false;
    bool RegulatedRegion = false;
};

// Every service, implemented on this machine around the embedded server. They are installed for as long as this lives.
class LocalServices {
public:
    LocalServices(const LocalOptions& options, Prompter& prompter);
    LocalServices(const LocalServices&) = delete;
    ~LocalServices();

    // The installed ones. Throws when there are none.
    static LocalServices& Current();

    // Call before every frame, with the real time that has passed: answers reach the game here.
    void Update(double seconds);

    class Courier Courier;
    DeviceStorage Storage;
    ServerLink Link;
    LocalBackend Backend;
    LocalStore Store;
    LocalSecondStore SecondStore;
    LocalAds Ads;
    LocalConsent Consent;
    LocalDevice Device;
    LocalGameServices PlatformSignIn;
    LocalReview Review;
    LocalWeb Web;
    LocalAnalytics Analytics;
    LocalCrashLog CrashLog;
    LocalNotifications Notifications;

private:
    ServiceSet services;
};
