#include "game/shop/OrvikEmail.h"

#include "base/NotBuilt.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/InputField.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/options/JOption.h"

COMPONENT(OrvikEmail, Component, OurMail, InputEmail, InputContents, ToggleNotTeenager, ButtonSend, ButtonClose,
          TextTransContact, TextTransSender, TextSend)

namespace {
constexpr const char* BackKeyLayer = "option_email";
}

void OrvikEmail::OnStart() {
    TextTransContact->SetText(OrvikTrans::Str("고객문의"));
    TextTransSender->SetText(OrvikTrans::Str("회신 받으실 이메일 주소"));
    TextSend->SetText(OrvikTrans::Str("보내기"));
    const bool askAge = OrvikTrans::Language == "ko" && JOption::Instance && !JOption::Instance->Option.IsNotTeenager;
    IsCheckToggle = !askAge;
    ButtonSend->Interactable = !askAge;
    ToggleNotTeenager->Object().SetActive(askAge);
    if (askAge) {
        ToggleNotTeenager->OnValueChanged.Add({this, [this](bool on) {
                                                   IsCheckToggle = on;
                                                   ButtonSend->Interactable = on;
                                               }});
    }
    ButtonSend->OnClick.Add({this, [this] {
                                 Send();
                                 JSoundMgr::Instance()->PlayButtonClick();
                             }});
    ButtonClose->OnClick.Add({this, [this] {
                                  Object().SetActive(false);
                                  JSoundMgr::Instance()->PlayButtonClick();
                              }});
}

void OrvikEmail::OnShow() {
    InputContents->SetText("");
    if (JHardwareKeyListener::Instance)
        JHardwareKeyListener::Instance->Push({this, [this] { ButtonClose->OnClick(); }}, BackKeyLayer);
}

void OrvikEmail::OnHide() {
    if (JHardwareKeyListener::Instance) JHardwareKeyListener::Instance->Pop(BackKeyLayer);
}

void OrvikEmail::Send() {
    NotBuilt("OrvikEmail::Send");
}
