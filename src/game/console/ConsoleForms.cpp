#include "game/console/ConsoleForms.h"

#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

namespace ConsoleForms {

void Tell(const std::string& name, const std::string& text) {
    JPopupMgr::Instance->MakePopup(name, true, text, false, true);
}

void ShowError(const std::string& message) {
    Tell("error", message);
}

void Confirm(const std::string& text, const Action<>& yes, const std::string& name) {
    JPopupMgr::Instance->MakePopup(name, false, text, false, true)->AddListenerYesButton(yes);
}

void ShowResult(const std::string& text) {
    Tell("result", text);
}

void Submit(const std::string& failure, const Action<>& next) {
    if (failure.empty())
        next();
    else
        ShowError(failure);
}

} // namespace ConsoleForms
