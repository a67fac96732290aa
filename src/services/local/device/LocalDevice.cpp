/*
 * Answers for the platform's device, sign-in, review and web services from this machine alone.
 * Requests go to the Courier under an operation, and the callback learns from its flag whether to
 * give the failure or the local result. The id kept in DeviceStorage serves as the sign-in token
 * too.
 */
#include "services/local/device/LocalDevice.h"

#include "base/bytes/Cipher.h"
#include "base/text/Encoding.h"
#include "base/text/Format.h"
#include "services/local/Courier.h"
#include "services/local/device/DeviceStorage.h"

#include <sys/utsname.h>

namespace {

// Zeroed first, so that a failing uname leaves empty strings to read.
utsname SystemName() {
    utsname name{};
    uname(&name);
    return name;
}

} // namespace

LocalDevice::LocalDevice(Courier& courier, DeviceStorage& storage) : courier(courier) {
    constexpr std::string_view IdKey = "device_id";
    constexpr int IdBytes = 16;
    // Anything but text under the key counts as no id. The 16 random bytes become 32 hex digits,
    // which later starts find in storage.
    if (!storage.Get(IdKey).IsText()) storage.Set(IdKey, ToHex(SecureRandomBytes(IdBytes)));
    uniqueId = storage.Get(IdKey).AsText();
}

std::string LocalDevice::OperatingSystem() const {
    const utsname name = SystemName();
    return Format("{0} {1}", name.sysname, name.release);
}

std::string LocalDevice::Model() const {
    return Format("PC ({0})", SystemName().machine);
}

void LocalDevice::RequestAdvertisingId(Handler<void(const std::string&, bool)> done) {
    courier.Answer(Operation::AdvertisingId, [this, done](bool failed) {
        if (!failed && !AdvertisingId.empty()) done(AdvertisingId, true);
    });
}

void LocalGameServices::Authenticate(Handler<void(SignInStatus)> done) {
    courier.Answer(Operation::PlatformSignIn, [this, done](bool failed) {
        // Set before done runs, so that a handler asking IsSignedIn gets the new state. A failed
        // attempt also ends an earlier sign-in.
        isSignedIn = !failed;
        done(failed ? SignInStatus::InternalError : SignInStatus::Success);
    });
}

void LocalGameServices::RequestToken(Handler<void(const std::string&)> done) {
    courier.Answer(Operation::PlatformToken, [this, done](bool failed) { done(failed ? "" : device.UniqueId()); });
}

void LocalReview::RequestFlow(Done done) {
    courier.Answer(Operation::ReviewRequest, [done](bool failed) { done(failed ? "ErrorRequestingFlow" : ""); });
}

void LocalReview::LaunchFlow(Done closed) {
    courier.Answer(Operation::ReviewLaunch, [closed](bool failed) { closed(failed ? "ErrorLaunchingFlow" : ""); });
}

void LocalWeb::Get(const std::string& url, Handler<void(const WebResponse&)> done) {
    // The url is copied because Pages is searched when the answer comes, not when Get is called.
    courier.Answer(Operation::WebGet, [this, url, done](bool failed) {
        const std::string* page = failed ? nullptr : Pages.TryGet(url);
        done(page ? WebResponse{.Body = *page} : WebResponse{.Error = "Cannot reach " + url});
    });
}
