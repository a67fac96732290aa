/*
 * Gives the console's forms their popups and the small conversions from typed text to numbers and
 * lists. Submit joins the two halves of a form: an empty failure text lets the next step run, any
 * other text is shown instead and stops there.
 */
#include "game/console/ConsoleForms.h"

#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "engine/scene/Component.h"
#include "engine/widgets/controls/InputField.h"

#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

#include <algorithm>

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

int IntOf(const InputField& input) {
    return TryParseInt(input.Text()).value_or(0);
}

void CapWhenEdited(Component& owner, const Ref<InputField>& input, int cap) {
    // With a cap of 100, "250" is written back as "100", and an empty or unreadable text as "0".
    input->OnEndEdit.Add({&owner, [input, cap](const std::string& text) {
                              input->SetTextSilently(std::to_string(std::min(TryParseInt(text).value_or(0), cap)));
                          }});
}

// Blanks go first, so "'A1', 'B2'" becomes A1 and B2 on two lines. Two commas in a row leave an
// empty line, which the caller has to skip.
std::string PlainList(const std::string& text) {
    return Replace(Replace(Replace(text, " ", ""), "'", ""), ",", "\n");
}

} // namespace ConsoleForms
