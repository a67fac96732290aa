// Makes sure that the two platform apps on which the Android build depends are there, and helps the player to install a
// missing one. It also offers a plain web request.
#pragma once

#include "engine/scene/Callback.h"

namespace Common {

class OrvikOSUtils {
public:
    // Whether any request has succeeded, and the body of the last one that did.
    static bool HasResult;
    static std::string RequestResult;

    // Does nothing on other platforms.
    static void CheckEssentialApp();
    // The callback gets the body. It is not called after an error, which is logged, or once the UI root has gone.
    static void HttpRequest(const std::string& url, const Action<std::string>& callback = {});
    // Asks the player to restart, and quits.
    static void MakeQuitPopup();
};

} // namespace Common
