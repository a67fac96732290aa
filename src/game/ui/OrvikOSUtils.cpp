/*
 * Makes sure that an Android device has the store and games apps before play goes on. The check
 * lists the enabled packages and asks for the first app that is missing; accepting fetches that
 * app's store address from the backend, opens it and then asks for a restart. HttpRequest carries
 * the fetch and also keeps the latest successful answer in static fields.
 */
#include "game/ui/OrvikOSUtils.h"

#include "base/StaticReset.h"
#include "base/data/Lists.h"
#include "base/files/Files.h"
#include "base/files/Settings.h"
#include "engine/platform/Application.h"
#include "game/framework/JLog.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "services/DeviceService.h"
#include "services/Services.h"
#include "services/WebService.h"

namespace Common {
namespace {

constexpr const char* StorePackage = "com.android.vending";
constexpr const char* GamesPackage = "com.google.android.play.games";

// Logs every package on the way.
std::vector<std::string> EnabledPackages() {
    const std::vector<std::optional<InstalledPackage>> packages = Services::Device().InstalledPackages();
    std::vector<std::string> names;
    for (int i = 0; i < Count(packages); ++i) {
        const std::optional<InstalledPackage>& package = packages[i];
        if (package)
            JLog::Simple("{0}/{1}/{2}/{3}", i, package->Name, package->Label, package->Enabled);
        else
            JLog::Simple("skipped {0}", i);
        // A disabled package is left out, so the check treats it like one that isn't installed.
        if (package && package->Enabled) names.push_back(package->Name);
    }
    return names;
}

Ref<JPopup> Ask(bool useOkButton, const std::string& text) {
    return JPopupMgr::Instance->MakePopup("ask_install", useOkButton, text, false);
}

// The backend knows the app's address in the store.
void OpenStorePage(std::string_view endpoint) {
    // The quit popup is made only after the address has arrived and been opened; if the request
    // fails, neither happens.
    OrvikOSUtils::HttpRequest(Files::Join(Settings::Text("backend.function_host"), endpoint), [](std::string address) {
        Application::OpenUrl(address);
        OrvikOSUtils::MakeQuitPopup();
    });
}

void AskForStore() {
    const Ref<JPopup> popup =
        Ask(false, OrvikTrans::Str("Google Play Store 앱을 설치해야 진행할 수 있습니다."
                                   "(WIFI에 연결하지 않은 경우 데이터 요금이 부과될 수 있습니다.)"));
    popup->AddListenerYesButton([] { OpenStorePage("gps_url"); });
    // Refusing the store app quits the game, while the games popup offers only OK.
    popup->AddListenerNoButton(Application::Quit);
}

void AskForGames() {
    const Ref<JPopup> popup = Ask(true, OrvikTrans::Str("Google Play Game 앱을 설치해야 진행할 수 있습니다."));
    popup->AddListenerOkButton([] { OpenStorePage("gpgs_url"); });
}

} // namespace

bool OrvikOSUtils::HasResult = false;
std::string OrvikOSUtils::RequestResult;
STATIC_RESET(OrvikOSUtils::HasResult = false, OrvikOSUtils::RequestResult.clear())

void OrvikOSUtils::CheckEssentialApp() {
    if (Services::Device().Platform() != DevicePlatform::Android) return;
    const std::vector<std::string> enabled = EnabledPackages();
    // The store comes first because the games app is fetched from it; with both missing, only the
    // store is asked for.
    if (!Contains(enabled, StorePackage))
        AskForStore();
    else if (!Contains(enabled, GamesPackage))
        AskForGames();
}

void OrvikOSUtils::HttpRequest(const std::string& url, const Action<std::string>& callback) {
    auto onResponse = [callback](const WebResponse& response) {
        // A failed request is only logged: the callback doesn't run, and HasResult and
        // RequestResult keep what an earlier request left.
        if (!response.Error.empty()) return JLog::Simple(response.Error);
        // Both fields are set before the callback, so it can already read them.
        HasResult = true;
        RequestResult = response.Body;
        callback(response.Body);
    };
    Services::Web().Get(url, Action<const WebResponse&>(UI_Root::Instance, onResponse));
}

void OrvikOSUtils::MakeQuitPopup() {
    Ask(true, OrvikTrans::Str("앱을 재시작 하셔야 합니다."))->AddListenerOkButton(Application::Quit);
}

} // namespace Common
