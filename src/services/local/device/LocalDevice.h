#pragma once

#include "base/data/OrderedMap.h"
#include "services/DeviceService.h"
#include "services/GameServices.h"
#include "services/ReviewService.h"
#include "services/WebService.h"

class Courier;
class DeviceStorage;

// This machine. Tests change the public fields to stand on a phone.
class LocalDevice final : public DeviceService {
public:
    LocalDevice(Courier& courier, DeviceStorage& storage);

    DevicePlatform Platform() const override { return RunsOn; }
    std::string OperatingSystem() const override;
    std::string Model() const override;
    // Made up at the first start.
    std::string UniqueId() const override { return uniqueId; }
    void RequestAdvertisingId(Handler<void(const std::string&, bool)> done) override;
    std::vector<std::optional<InstalledPackage>> InstalledPackages() const override { return Packages; }

    DevicePlatform RunsOn = DevicePlatform::Linux;
    std::string AdvertisingId;
    std::vector<std::optional<InstalledPackage>> Packages;

private:
    Courier& courier;
    std::string uniqueId;
};

// A platform sign-in whose one player is the device.
class LocalGameServices final : public GameServices {
public:
    LocalGameServices(Courier& courier, const DeviceService& device) : courier(courier), device(device) {}

    void Activate() override {}
    bool IsSignedIn() const override { return isSignedIn; }
    void Authenticate(Handler<void(SignInStatus)> done) override;
    void RequestServerSideAccess(bool, Handler<void(const std::string&)> done) override { RequestToken(done); }
    void RequestGameCenterToken(Handler<void(const std::string&)> done) override { RequestToken(done); }

private:
    void RequestToken(Handler<void(const std::string&)> done);

    Courier& courier;
    const DeviceService& device;
    bool isSignedIn = false;
};

// There is no store page to review, so the flow ends without showing anything, as a store's own may.
class LocalReview final : public ReviewService {
public:
    explicit LocalReview(Courier& courier) : courier(courier) {}

    void RequestFlow(Done done) override;
    void LaunchFlow(Done closed) override;

private:
    Courier& courier;
};

// Nothing leaves the machine: an address answers only when it is one of Pages.
class LocalWeb final : public WebService {
public:
    explicit LocalWeb(Courier& courier) : courier(courier) {}

    void Get(const std::string& url, Handler<void(const WebResponse&)> done) override;

    OrderedMap<std::string, std::string> Pages;

private:
    Courier& courier;
};
