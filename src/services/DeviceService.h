#pragma once

#include "services/Handler.h"

#include <optional>
#include <string>
#include <vector>

enum class DevicePlatform { Android, IPhone, MacOS, Windows, Linux };

struct InstalledPackage {
    std::string Name;
    std::string Label;
    bool Enabled = false;
};

// What the machine says about itself.
class DeviceService {
public:
    virtual ~DeviceService() = default;

    virtual DevicePlatform Platform() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string UniqueId() const = 0;

    // Never answers on a device that has no such identifier.
    virtual void RequestAdvertisingId(Handler<void(const std::string& id, bool trackingEnabled)> done) = 0;

    // An entry is absent where the package's details cannot be read.
    virtual std::vector<std::optional<InstalledPackage>> InstalledPackages() const = 0;

    bool IsDesktop() const { return Platform() != DevicePlatform::Android && Platform() != DevicePlatform::IPhone; }
};
