/*
 * Walks the player through signing in or creating an account by popup, and turns each outcome into
 * text and a next step. The choice popup leads to the login or create popup, which share one
 * builder; its OK button copies the typed email and password into Identifier and Pass before the
 * sign-in or creation starts. Outcomes arrive in OnLoginResult and OnCreateResult, which take down
 * the wait cover and pick a text by AuthError. On the title scene, a dismissed or failed attempt
 * leads back to the choice as long as no user is held.
 */
#include "base/files/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/controls/InputField.h"
#include "game/backend/BackendPopups.h"
#include "game/backend/JAuth.h"
#include "game/backend/requests/Request.h"
#include "game/framework/text/JSimpleMessage.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopupLogin.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/UI_BlockedCs.h"
#include "rules/JNetResult.h"

using BackendPopups::Notice;
using BackendPopups::Question;

namespace {

// Texts shared by sign-in and sign-up, which try their own first. An error known to none of them
// is shown by its enum name, so a new AuthError still yields a readable popup.
std::string Describe(AuthError error) {
    if (error == AuthError::InvalidEmail) return OrvikTrans::Str("잘못된 이메일 주소입니다.");
    if (error == AuthError::Cancelled) return OrvikTrans::Str("취소 되었습니다.");
    const std::string storage = JAuth::DescribeStorageFailure(error);
    return storage.empty() ? EnumName(error) : storage;
}

std::string DescribeSignIn(AuthError error) {
    if (error == AuthError::WrongPassword) return OrvikTrans::Str("잘못된 비밀번호입니다.");
    if (error == AuthError::UserNotFound) return OrvikTrans::Str("존재하지 않는 사용자입니다.");
    // WeakPassword is worded differently here and in DescribeSignUp, so both must catch it before
    // Describe, which would show its enum name.
    if (error == AuthError::WeakPassword) return OrvikTrans::Str("비밀번호는 6자리 이상입니다.");
    return Describe(error);
}

std::string DescribeSignUp(AuthError error) {
    // Success has a text here because OnCreateResult shows one popup for success and failure
    // alike.
    if (error == AuthError::None) return OrvikTrans::Str("계정 생성을 완료하였습니다.");
    if (error == AuthError::WeakPassword) return OrvikTrans::Str("6자리 이상의 비밀번호를 입력하세요.");
    return Describe(error);
}

} // namespace

// An empty result means that the error is no storage failure, and Describe relies on that to fall
// back to the enum name. The words come from the JNetResult messages, so a full disk reads the
// same here as in a failed server call.
std::string JAuth::DescribeStorageFailure(AuthError error) {
    switch (error) {
    case AuthError::StorageFull: return Common::JNet::GetErrorMessage(static_cast<int>(JNetResult::StorageFull));
    case AuthError::StorageReadOnly:
        return Common::JNet::GetErrorMessage(static_cast<int>(JNetResult::StorageReadOnly));
    case AuthError::StorageUnavailable:
        return Common::JNet::GetErrorMessage(static_cast<int>(JNetResult::StorageUnavailable));
    default: return "";
    }
}

void JAuth::ShowAuthSelectPopup() {
    // With creation blocked there is nothing to choose, so the player goes straight to the login
    // popup.
    if (BlockCreate) return ShowLoginPopup();
    const Ref<JPopup> popup =
        JPopupMgr::Instance->MakePopup("select", false, OrvikTrans::Str("가입 또는 로그인이 필요합니다."), false, true);
    popup->SetTextYesButton(OrvikTrans::Str("신규 가입"));
    popup->SetTextNoButton(OrvikTrans::Str("로그인"));
    popup->AddListenerYesButton({this, [this] { ShowCreateAccountPopup(); }});
    popup->AddListenerNoButton({this, [this] { ShowLoginPopup(); }});
}

// The title has nothing else to touch, so a dismissed popup must lead back to the choice.
void JAuth::OfferSignInAgain() {
    if (Scenes::CurrentName().starts_with("Title") && !HoldsCurrentUser()) {
        // Closing the login popup has just set the platform to none. Without email here,
        // OnLoginResult would not count the next attempt as one by email, and its failure popup
        // would offer no way back.
        CurPlatform = AuthPlatform::email;
        ShowAuthSelectPopup();
    }
}

void JAuth::ShowLoginPopup() {
    const Action<> submit{this, [this] { State.ChangeState(AuthState::auth); }};
    // The reset comes first, because OfferSignInAgain may set the platform to email again. Outside
    // the title scene, or with a user held, it stays none.
    const Action<> close{this, [this] {
                             CurPlatform = AuthPlatform::none;
                             OfferSignInAgain();
                         }};
    ShowAccountPopup("로그인", submit, close);
}

void JAuth::ShowCreateAccountPopup() {
    const Action<> submit{this, [this] {
                              // When linking, the typed account goes to the credential state
                              // instead of becoming a new user.
                              IsLinkAction ? State.ChangeState(AuthState::credential) : CreateEmailUser();
                              BackendPopups::ShowWait();
                          }};
    ShowAccountPopup("신규 가입", submit, {this, [this] { OfferSignInAgain(); }});
}

// The caption comes in untranslated and is translated here. The close action serves the close
// button and the Back key alike, so both ways out end the same.
void JAuth::ShowAccountPopup(const char* okCaption, const Action<>& submit, const Action<>& close) {
    const Ref<JPopupLogin> popup =
        JPopupMgr::Instance
            ->MakeCustomPopup("UI/Popup/popup_login", "create", true, OrvikTrans::Str("계정 정보를 입력하세요."))
            .As<JPopupLogin>();
    popup->SetTextOkButton(OrvikTrans::Str(okCaption));
    popup->SetUseCloseButton(true);
    popup->LockNextBackKey = false;
    popup->AddListenerCloseButton(close);
    popup->AddListenerBackButton(close);
    // This listener is added before submit because submit carries no credentials itself; they
    // travel only through Identifier and Pass.
    popup->AddListenerOkButton({this, [this, popup] {
                                    Identifier = popup->InputEmail->Text();
                                    Pass = popup->InputPass->Text();
                                }});
    popup->AddListenerOkButton(submit);
}

void JAuth::OnLoginResult(AuthError error) {
    const bool byEmail = CurPlatform == AuthPlatform::email;
    if (error != AuthError::None) {
        Log("login error = " + EnumName(error));
        const bool isBlocked = error == AuthError::UserDisabled || error == AuthError::Blocked;
        const Ref<JPopup> popup = isBlocked ? MakeBlockedPopup() : Notice("error", DescribeSignIn(error));
        // Only an email attempt returns to the choice, and OfferSignInAgain does nothing if a user
        // is still held.
        if (byEmail) popup->AddListenerOkButton({this, [this] { OfferSignInAgain(); }});
    } else if (byEmail && JSimpleMessage::Instance) {
        JSimpleMessage::Instance->ShowMessage(OrvikTrans::Str("로그인을 완료하였습니다."), 40, 2);
    }
    // A mistyped password must not lock out a player who was signed in already.
    if (error == AuthError::None || (byEmail && HoldsCurrentUser())) State.ChangeState(AuthState::done);
    BackendPopups::HideWait();
    ActionLoginSuccess();
}

// Built straight from its template, not by Notice, because it carries a text field for the player
// to copy to support. It takes the name "error", as the other login failures do.
Ref<JPopup> JAuth::MakeBlockedPopup() const {
    const Ref<JPopup> popup = Instantiate(Templates::Load<JPopup>("UI/Popup/popup_flexible_cs"), UI_Root::Root);
    popup->MyName = "error";
    popup->SetUseOkButton(true);
    popup->SetUseCloseButton(false);
    popup->SetTextOkButton(OrvikTrans::Str("확인"));
    popup->SetContents(
        OrvikTrans::Str("사용할 수 없는 계정입니다.") +
        OrvikTrans::Str("아래의 텍스트를 복사해서 {0}으로 문의 하세요.", Settings::Text("support.email")));
    popup->Object().FindInChildren<UI_BlockedCs>()->TextAdid->SetText(Adid.value_or("12345678"));
    return popup;
}

void JAuth::OnCreateResult(AuthError error) {
    Log("on create result");
    BackendPopups::HideWait();
    // A taken address is no dead end: the player may sign in to that account instead, so no error
    // notice is shown.
    if (error == AuthError::EmailAlreadyInUse) return ShowExistWarningPopup();
    const Ref<JPopup> popup = Notice("error", DescribeSignUp(error));
    if (error != AuthError::None) popup->AddListenerOkButton({this, [this] { ShowAuthSelectPopup(); }});
    // The line names the outcome, a success too.
    Log("create error = " + EnumName(error));
}

void JAuth::ShowExistWarningPopup() {
    const Ref<JPopup> popup = Question(
        "warning",
        OrvikTrans::Str(
            "이미 존재하는 계정입니다. 해당 계정으로 로그인하면 현재 플레이 데이터는 사라집니다. 계속하시겠습니까?"));
    popup->AddListenerYesButton({this, [this] {
                                     TryLogin();
                                     ActionLoginSuccess = {this, [this] { Restart(); }};
                                 }});
    // A player who already holds a user gets no further popup after declining.
    popup->AddListenerNoButton({this, [this] { OfferSignInAgain(); }});
}

// The code follows the text in parentheses, so code "7" ends the message with "(7)". OK runs Init
// again.
void JAuth::MakeRetryPopup(const std::string& code) {
    Notice("retry", Format("{0}({1})", OrvikTrans::Str("네트워크 문제로 로그인에 실패하여 다시 시도합니다."), code))
        ->AddListenerOkButton({this, [this] { Init(); }});
}

void JAuth::MakeQuitPopup() {
    const std::string text =
        OrvikTrans::Str("계정 연동이 완료되었습니다. 앱을 강제 종료합니다. 앱을 다시 실행해 주십시오.");
    BackendPopups::QuitOnOk(*JPopupMgr::Instance->MakePopup("link_quit", true, text, false, true));
}

// No listeners are added here, so the caller attaches what Yes and No do. The middle paragraph, on
// losing the data, is coloured red by its tag.
Ref<JPopup> JAuth::MakeWarringPopup() {
    const Ref<JPopup> popup = Question(
        "guest_login",
        Format("\n\n{0}\n\n<color=#ff0000ff>{1}</color>\n\n{2}", OrvikTrans::Str("게스트로 로그인하시겠습니까?"),
               OrvikTrans::Str(
                   "게임 앱을 삭제하거나 기기 정보가 변경될 경우, 기존 게임 정보로 게임을 진행할 수 없습니다."),
               OrvikTrans::Str("게임 내 설정창에서 계정 연동을 하면 데이터를 안전하게 보호할 수 있습니다.")));
    popup->TextTitle->SetText(OrvikTrans::Str("게스트 로그인"));
    return popup;
}
