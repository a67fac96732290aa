#include "game/ui/popups/UI_PopupVoteEncourage.h"

#include "base/files/Settings.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/ui/popups/JPopupMgr.h"

COMPONENT(UI_PopupVoteEncourage, JPopup, ButtonAndroidOK, ButtonIosOK, AndroidObj, IosObj, ToggleNoExposure)

constexpr const char* BackKeyLayer = "ui_voteevent";

void UI_PopupVoteEncourage::Init(bool isAndroid) {
    AndroidObj->SetActive(isAndroid);
    IosObj->SetActive(!isAndroid);
    (isAndroid ? ButtonAndroidOK : ButtonIosOK)->OnClick.Add({this, [this] { OpenSurvey(); }});
}

void UI_PopupVoteEncourage::OnStart() {
    if (const auto keys = JHardwareKeyListener::Instance)
        keys->Push({this, [this] { ButtonClose->OnClick(); }}, BackKeyLayer);
}

void UI_PopupVoteEncourage::OnHide() {
    JPopup::OnHide();
    if (const auto keys = JHardwareKeyListener::Instance) keys->Pop(BackKeyLayer);
}

void UI_PopupVoteEncourage::OpenSurvey() {
    JPopupMgr::OpenPage(Settings::Text("support.survey_url"));
    Destroy(Object());
}
