/*
 * Reads the backend identifiers from the settings at construction and makes the backend app that
 * fits the device's platform.
 */
#include "game/framework/JConfig.h"

#include "base/files/Settings.h"
#include "engine/scene/Reflect.h"
#include "services/BackendService.h"
#include "services/DeviceService.h"
#include "services/Services.h"

COMPONENT(JConfig, Component)

JConfig::JConfig()
    : APP_ID_ANDROID(Settings::Text("backend.app_id_android")), APP_ID_IOS(Settings::Text("backend.app_id_ios")),
      PROJECT_ID(Settings::Text("backend.project_id")), API_KEY(Settings::Text("backend.api_key")) {}

const std::string& JConfig::GetAppId() const {
    const DevicePlatform platform = Services::Device().Platform();
    // Every platform other than these two gets the Android id.
    return platform == DevicePlatform::IPhone || platform == DevicePlatform::MacOS ? APP_ID_IOS : APP_ID_ANDROID;
}

BackendApp& JConfig::DefaultApp() const {
    // Each call asks the backend for the app again, and falls back to the backend's default app if
    // none is made.
    app = Services::Backend().CreateApp("Secondary", {API_KEY, GetAppId(), PROJECT_ID});
    if (!app) app = &Services::Backend().DefaultApp();
    return *app;
}
