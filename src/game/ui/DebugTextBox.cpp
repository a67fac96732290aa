/*
 * Empties and folds the box as it is created, then hooks up the button, whose click empties the
 * text without folding the box.
 */
#include "game/ui/DebugTextBox.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"

COMPONENT(DebugTextBox, Component, TextBox, ButtonText)

void DebugTextBox::OnCreate() {
    SingletonAllTime<DebugTextBox>::OnCreate();
    Clear();
    ButtonText->OnClick.Add({this, [this] { TextBox->SetText(""); }});
}

void DebugTextBox::Clear() {
    TextBox->SetText("");
    if (Object().ChildCount() > 0) Object().Child(0).SetActive(false);
}

void DebugTextBox::AddMessage(const std::string&) {
    if (!Instance) return;
}
