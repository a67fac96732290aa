/*
 * Wires the agreement window in OnStart: OK and the jump button share one closing path, a change
 * of any toggle works out anew whether OK may be pressed, and a detail button opens the page at
 * its own index.
 */
#include "game/ui/popups/UI_Terms.h"

#include "base/math/Numeric.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/popups/JPopupMgr.h"

COMPONENT(UI_Terms, Component, ButtonDetails, TogglePreviews, ButtonOk, ButtonJump, DetailUrls)

bool UI_Terms::_AllToggleEnabled() const {
    for (const Ref<Toggle>& toggle : TogglePreviews)
        if (!toggle->IsOn()) return false;
    return true;
}

void UI_Terms::OnCreate() {
    UI_BackKey::Attach(*this, "ui_terms", Action<>{})->SetConfirm(ButtonOk);
}

void UI_Terms::OnStart() {
    for (const Ref<Button>& button : {ButtonOk, ButtonJump})
        button->OnClick.Add({this, [this] { AgreeAndClose(); }});
    for (const Ref<Toggle>& toggle : TogglePreviews)
        toggle->OnValueChanged.Add({this, [this] { ButtonOk->Interactable = _AllToggleEnabled(); }});
    // The two lists are paired by position: ButtonDetails[2] opens DetailUrls[2]. The index is
    // captured by value so that each listener keeps its own.
    for (int i = 0; i < Count(ButtonDetails); ++i)
        ButtonDetails[i]->OnClick.Add({this, [this, i] { OpenDetails(i); }});
}

void UI_Terms::AgreeAndClose() {
    JSoundMgr::Instance()->PlayButtonClick();
    for (const Ref<Toggle>& toggle : TogglePreviews)
        toggle->SetIsOn(true);
    Destroy(Object());
}

void UI_Terms::OpenDetails(int index) const {
    JSoundMgr::Instance()->PlayButtonClick();
    JPopupMgr::OpenPage(At(DetailUrls, index));
}
