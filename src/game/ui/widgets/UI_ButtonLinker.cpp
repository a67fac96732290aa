/*
 * Switches a whole group of buttons in one pass.
 */
#include "game/ui/widgets/UI_ButtonLinker.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/controls/Button.h"

COMPONENT(UI_ButtonLinker, Component, Buttons)

void UI_ButtonLinker::SetAllButtonEnabled(bool enable, bool lookEnable) {
    for (const Ref<Button>& button : Buttons) {
        // The colour stays clear afterwards, even through calls without lookEnable.
        if (lookEnable) button->DisabledColor = Color::White.WithAlpha(0);
        button->Interactable = enable;
    }
}
