/*
 * Covers the account once a player is known: linking it to a platform, signing out, deleting it,
 * and checking whose the local files are. For a link, SetCredential builds the credential and
 * enters the link state, LinkAuth sends it, and OnLinked stores the outcome that OnUpdate hands to
 * OnLinkResult. A deletion goes to the game server first and then to the sign-in service, and ends
 * in a popup that quits.
 */
#include "base/data/Record.h"
#include "base/text/Strings.h"
#include "game/backend/BackendPopups.h"
#include "game/backend/JAuth.h"
#include "game/backend/requests/AccountRequests.h"
#include "game/framework/data/JData.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/options/JOption.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "services/Services.h"

using Common::JData;

namespace {

constexpr int MaxLinkAttempts = 3;

// Whose the local files are.
struct UserData {
    std::string uid;
};
RECORD(UserData, uid)

} // namespace

// Most platforms have all they need, so the credential is built at once and the state moves to
// link. Game Center must fetch a token first, so its case returns and the callback changes the
// state.
void JAuth::SetCredential() {
    switch (CurPlatform) {
    case AuthPlatform::googleplay: Credential = {AuthCredential::GameServicesProvider, AuthCode.value_or("")}; break;
    case AuthPlatform::facebook: Credential = {AuthCredential::SocialProvider, AuthCode.value_or("")}; break;
    // The password takes the second place and the address the third, as in LoginByEmail.
    case AuthPlatform::email: Credential = {AuthCredential::EmailProvider, Pass, Identifier}; break;
    case AuthPlatform::gamecenter: return RequestGameCenterCredential();
    default: return;
    }
    State.ChangeState(AuthState::link);
}

void JAuth::RequestGameCenterCredential() {
    Log("gamecenter / try get credential");
    const auto useToken = [this](const std::string& token) {
        // An empty token means that none was given: the player is offered a retry and the state
        // becomes fail.
        if (token.empty()) {
            ErrorCodeOnSignUp = AuthError::InvalidCredential;
            MakeRetryPopup(EnumName(ErrorCodeOnSignUp));
            return State.ChangeState(AuthState::fail);
        }
        Log("gamecenter / get credential success");
        Credential = {AuthCredential::GameCenterProvider, token};
        // The same token serves both ways: link sends it through LinkAuth, and auth lets TryLogin
        // sign in with it.
        State.ChangeState(IsLinkAction ? AuthState::link : AuthState::auth);
    };
    Services::PlatformSignIn().RequestGameCenterToken(Action<const std::string&>{this, useToken});
}

void JAuth::LinkAuth() {
    Log("Start Get Link");
    ++linkAttempts;
    Auth().Link(Credential.value_or(AuthCredential()), Then(&JAuth::OnLinked));
}

void JAuth::OnLinked(const AuthResult& result) {
    ErrorCodeOnLink = result.Error;
    if (result.Succeeded()) {
        SignedIn(result.User);
        Log("linked " + User->UserId);
        // Entering auth makes TryLogin sign in with the platform just linked. SetCredential only
        // copied AuthCode, so it is still there to be used.
        if (IsLinkAction) State.ChangeState(AuthState::auth);
    } else {
        Log("failed to link account");
        Log(result.Message);
    }
    HasResultLink = true;
}

void JAuth::OnLinkResult(AuthError error) {
    BackendPopups::HideWait();
    // Both early returns take down the overlay but skip the notice, the done state and
    // ActionLinkSuccess.
    if (error == AuthError::EmailAlreadyInUse) return ShowExistWarningPopup();
    if (error == AuthError::CredentialAlreadyInUse) return;

    std::string contents;
    if (error == AuthError::None)
        contents = OrvikTrans::Str("계정 연동을 완료하였습니다.");
    else if (error == AuthError::Failure && linkAttempts < MaxLinkAttempts)
        LinkAuth();
    else if (contents = DescribeStorageFailure(error); contents.empty())
        contents = EnumName(error);

    BackendPopups::Notice("link_result", contents);
    State.ChangeState(AuthState::done);
    ActionLinkSuccess();
}

void JAuth::Logout(bool completely) {
    // Without completely the service keeps its session, so IsAuthOk can still hold, while
    // HasSignedOut already reports the sign-out.
    if (completely) Auth().SignOut();
    AuthenticatedPlatform = false;
    signedOut = true;
}

// The server is asked while the player is still signed in, and only its success goes on to delete
// the sign-in user.
void JAuth::DeleteAccount() {
    // A refused request leaves the account, and so the state, as it was.
    Common::JNet::DeleteUser({this, [this] { DeleteSignedInUser(); }}, nullptr);
}

void JAuth::DeleteSignedInUser() {
    // Takes the service's present user, whose provider id the unlink needs; value() requires that
    // there is one.
    User = Auth().CurrentUser();
    // A failed unlink is only logged, and the deletion below is requested without waiting for its
    // answer.
    Auth().Unlink(User.value().ProviderId, [](const AuthResult& result) {
        if (!result.Succeeded()) ::Log::Warning("[Auth] unlink failed: " + result.Message);
    });
    Auth().DeleteUser(Then(&JAuth::OnUserDeleted));
    JOption::Instance->Option.LoginType = "";
}

void JAuth::OnUserDeleted(const AuthResult& result) {
    if (!result.Succeeded()) {
        Log(result.Error == AuthError::Cancelled ? "DeleteAccount was canceled."
                                                 : "DeleteAccount encountered an error: " + result.Message);
        State.ChangeState(AuthState::fail);
        const std::string text =
            OrvikTrans::Str("계정 삭제에 실패하였습니다.") + "\n" + OrvikTrans::Str("앱을 종료합니다.");
        // A failure of the storage says which, as every call does.
        const std::string storage = DescribeStorageFailure(result.Error);
        // A storage failure is told in words; any other error stands as its name in brackets.
        const std::string why = storage.empty() ? Format("({0})", result.Error) : storage;
        return BackendPopups::QuitOnOk(*BackendPopups::Alert("error", Format("{0}\n{1}", text, why)));
    }
    Auth().SignOut();
    // User is this object's own copy, so its id can still be logged after the sign-out.
    Log("User Delete in successfully: " + User.value().UserId);
    State.ChangeState(AuthState::done);
    const std::string text =
        Format("{0}\n{1}\n", OrvikTrans::Str("계정 삭제가 완료되었습니다."), OrvikTrans::Str("앱을 종료합니다."));
    BackendPopups::QuitOnOk(*JPopupMgr::Instance->MakePopup("appli_end", true, text));
}

// With files of "A" and a user "B", everything but the options is wiped and "B" becomes the owner.
// With a missing or damaged owner file nothing is wiped and the owner is written. With the same id
// nothing changes.
void JAuth::CheckLocalUserData() const {
    if (!User) return;
    // An owner without a user id is a damaged file, not another account, and wipes nothing: it is written anew.
    const auto isSound = [](const UserData& record) { return IsUserId(record.uid); };
    const std::optional<UserData> owner = JData::TryLoadJsonFile<UserData>(GetSaveFilePath(), true, false, isSound);
    if (owner && owner->uid == User->UserId) return;
    if (owner) {
        JData::DeleteAllFile("option");
        Log("Another account. delete all datafile.");
    }
    // Written after the wipe, which would otherwise take the new owner file with it.
    JData::_SaveJsonFile(GetSaveFilePath(), UserData{User->UserId}, true);
}

bool JAuth::IsCoverGuestLoginExistAuth() {
    return JOption::Instance && !JOption::Instance->Option.GuestUID.empty();
}

std::string JAuth::GuestSession(const std::string& guestUid) {
    return Auth().GuestSession(guestUid);
}

// The realtime database takes a node's name of at most 128 bytes of text.
bool JAuth::IsUserId(std::string_view text) {
    constexpr size_t LongestName = 128;
    // The limit counts bytes, not characters: a Hangul syllable takes 3 in UTF-8, so 42 of them
    // (126) pass and 43 (129) do not.
    if (text.empty() || text.size() > LongestName || !IsValidUtf8(text)) return false;
    // Control characters and DEL are refused. The cast matters where char is signed: bytes from
    // 0x80 up would be negative, fall below the space and rule out all non-ASCII text.
    for (char character : text)
        if (static_cast<unsigned char>(character) < ' ' || character == '\x7f') return false;
    return true;
}

std::string JAuth::GetSaveFilePath() {
    return JData::PathOf("/ud");
}
