#include "game/console/ConsoleForms.h"

#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

namespace ConsoleForms {

void ShowError(const std::string& message) {
    JPopupMgr::Instance->MakePopup("error", true, message, false, true);
}

void Confirm(const std::string& text, const Action<>& yes, const std::string& name) {
    JPopupMgr::Instance->MakePopup(name, false, text, false, true)->AddListenerYesButton(yes);
}

void ShowResult(const std::string& text) {
    JPopupMgr::Instance->MakePopup("result", true, text, false, true);
}

void Submit(const std::string& failure, const Action<>& next) {
    if (failure.empty())
        next();
    else
        ShowError(failure);
}

} // namespace ConsoleForms
