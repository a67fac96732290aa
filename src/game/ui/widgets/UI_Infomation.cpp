/*
 * Keeps a title and a text and hands them, with its own position, to the shared help popup when
 * the button is clicked.
 */
#include "game/ui/widgets/UI_Infomation.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/Button.h"
#include "game/ui/UI_PopupHelp.h"

COMPONENT(UI_Infomation, Component, OPTIONAL(ButtonInfomation))

void UI_Infomation::Init(const std::string& title, const std::string& contents) {
    TextTitle = title;
    TextContents = contents;
    if (!ButtonInfomation) return;
    // Without this, a second Init would leave two listeners on the button.
    ButtonInfomation->OnClick.RemoveAll();
    ButtonInfomation->OnClick.Add({this, [this] { ShowWindow(true); }});
}

void UI_Infomation::ShowWindow(bool isOn) const {
    UI_PopupHelp::Instance->Show(isOn, Position(), TextTitle, TextContents);
}
