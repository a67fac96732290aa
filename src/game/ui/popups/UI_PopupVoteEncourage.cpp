#include "game/ui/popups/UI_PopupVoteEncourage.h"

#include "base/files/Settings.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/ui/popups/JPopupMgr.h"

COMPONENT(UI_PopupVoteEncourage, JPopup, ButtonAndroidOK, ButtonIosOK, AndroidObj, IosObj, ToggleNoExposure)

void UI_PopupVoteEncourage::Init(bool isAndroid) {
    AndroidObj->SetActive(isAndroid);
    IosObj->SetActive(!isAndroid);
    (isAndroid ? ButtonAndroidOK : ButtonIosOK)->OnClick.Add({this, [this] { OpenSurvey(); }});
}

// The banner answers the back key under a layer of its own, not under the popup's name.
void UI_PopupVoteEncourage::OnCreate() {
    JPopup::OnCreate();
    HoldOwnBackKey("ui_voteevent", {this, [this] { ButtonClose->OnClick(); }});
}

// The OK of the variant shown.
Ref<Button> UI_PopupVoteEncourage::AgreeingButton() const {
    return AndroidObj->IsActive() ? ButtonAndroidOK : ButtonIosOK;
}

void UI_PopupVoteEncourage::OpenSurvey() {
    JPopupMgr::OpenPage(Settings::Text("support.survey_url"));
    Destroy(Object());
}
