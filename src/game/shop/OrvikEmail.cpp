/*
 * Sends a player's question to support by mail, with a reply address, the store's currency and the
 * device's model. OnStart decides whether the player must first confirm an age, which holds the
 * send button back; Send checks the address and derives a title from the message; OnSent remembers
 * the confirmation and closes the form.
 */
#include "game/shop/OrvikEmail.h"

#include "base/data/Value.h"
#include "base/text/Strings.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/InputField.h"
#include "game/backend/requests/SupportRequests.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/options/JOption.h"
#include "game/shop/SendForm.h"
#include "game/store/IAPPurchase.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/popups/JPopupMgr.h"
#include "services/DeviceService.h"
#include "services/Services.h"

#include <regex>

COMPONENT(OrvikEmail, Component, OurMail, InputEmail, InputContents, ToggleNotTeenager, ButtonSend, ButtonClose,
          TextTransContact, TextTransSender, TextSend)

namespace {
// A message of this many text units or more gives its first ones less one as the mail's title.
constexpr int TitleLength = 20;
} // namespace

void OrvikEmail::OnStart() {
    TextTransContact->SetText(OrvikTrans::Str("고객문의"));
    TextTransSender->SetText(OrvikTrans::Str("회신 받으실 이메일 주소"));
    TextSend->SetText(OrvikTrans::Str("보내기"));
    // Asked only in Korean, and only until the options hold the confirmation. With no options
    // object the question is skipped.
    const bool askAge = OrvikTrans::Language == "ko" && JOption::Instance && !JOption::Instance->Option.IsNotTeenager;
    IsCheckToggle = !askAge;
    // When the question is asked, sending stays disabled until the toggle is on, and turning it
    // off disables it again.
    ButtonSend->Interactable = !askAge;
    ToggleNotTeenager->Object().SetActive(askAge);
    if (askAge) {
        ToggleNotTeenager->OnValueChanged.Add({this, [this](bool on) {
                                                   IsCheckToggle = on;
                                                   ButtonSend->Interactable = on;
                                               }});
    }
    SendForm::WireButtons(*this, ButtonSend, ButtonClose, {this, [this] { Send(); }});
}

void OrvikEmail::OnCreate() {
    UI_BackKey::Attach(*this, "option_email", ButtonClose);
}

void OrvikEmail::OnShow() {
    // Only the message is emptied; the reply address stays for the next question.
    InputContents->SetText("");
}

bool OrvikEmail::IsMailAddress(const std::string& text) {
    // Static, so the pattern is compiled once, on the first call.
    static const std::regex pattern(
        R"([a-zA-Z0-9`!#$%&'*+/=?^_{|}~-]+(\.[a-zA-Z0-9`!#$%&'*+/=?^_{|}~-]+)*@([a-zA-Z0-9]([a-zA-Z0-9-]*[a-zA-Z0-9])?\.)+[a-zA-Z0-9]([a-zA-Z0-9-]*[a-zA-Z0-9])?)");
    return text.size() > 5 && std::regex_search(text, pattern);
}

void OrvikEmail::Send() {
    const std::string address = InputEmail->Text();
    if (!IsMailAddress(address)) {
        JPopupMgr::Instance->MakePopup("error", true, OrvikTrans::Str("올바른 메일 주소를 입력하세요."), false, false,
                                       false);
        return;
    }
    const std::string message = InputContents->Text();
    // A message of 25 units gives a title of its first 19, and one of 19 is its own title. The
    // whole message is sent as the body in either case.
    const std::string title =
        Utf16Length(message) >= TitleLength ? Utf16Substring(message, 0, TitleLength - 1) : message;
    // Without a store object the currency is sent as an empty text.
    const std::string currency = IAPPurchase::Instance ? IAPPurchase::Instance->GetCountryCurrencyCode() : "";
    Common::JNet::SendMail(address, title, message, currency, Services::Device().Model(),
                           {this, [this](const Value&) { OnSent(); }}, nullptr);
}

void OrvikEmail::OnSent() {
    // Set after each successful send, whether or not the question was asked, so the next OnStart
    // does not ask it.
    if (JOption::Instance) JOption::Instance->Option.IsNotTeenager = true;
    ButtonClose->OnClick();
    JPopupMgr::Instance->MakePopup("ok", true, OrvikTrans::Str("고객문의를 전송하였습니다."), false, false, false);
}
