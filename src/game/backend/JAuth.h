#pragma once

#include "base/text/Format.h"
#include "engine/scene/Callback.h"
#include "game/backend/AuthPlatform.h"
#include "game/framework/Singleton.h"
#include "game/framework/StateMachine.h"
#include "services/AuthService.h"
#include "services/GameServices.h"

class JPopup;

ENUM(AuthState, prepare, auth, wait, done, fail, credential, link)

// Signs the player in and keeps the signed-in user: by e-mail on a desktop, through the platform's game services on a
// phone. It also links, signs out and deletes the account. Every server call waits for IsAuthOk().
class JAuth : public SingletonAllTime<JAuth> {
public:
    static constexpr const char* StringLoginGuest = "guest";
    static constexpr const char* StringLoginGameCenter = "game_center";

    static bool ForcedLoginEmail;
    // When false, Init signs in as a guest.
    static bool ForcedLoginWithStart;

    Entity::StateMachine<AuthState> State{AuthState::prepare};
    std::optional<AuthUser> User;
    AuthPlatform CurPlatform = AuthPlatform::none;
    // False for a kept guest, and after a sign-out. No quit decides by it: a guest keeps its files (HasSignedOut).
    bool AuthenticatedPlatform = false;
    std::optional<std::string> Adid;

    // What the player typed, and what the platform handed over, for the sign-in in progress.
    std::string Identifier, Pass;
    std::optional<std::string> AuthCode;
    std::optional<AuthCredential> Credential;
    // The e-mail sign-in offers no new account.
    bool BlockCreate = false;
    // The sign-in in progress links the current account to a platform.
    bool IsLinkAction = false;

    // No operation sets or reads it.
    bool IsInit = false;
    // A completion writes the outcome, then raises its flag; the next update handles it and lowers the flag.
    bool HasResultSignUp = false, HasResultSignIn = false, HasResultLink = false;
    AuthError ErrorCodeOnSignUp = AuthError::None, ErrorCodeOnSignIn = AuthError::None,
              ErrorCodeOnLink = AuthError::None;

    // These run after a result has been handled, whether or not it was a success.
    Action<> ActionLoginSuccess, ActionLinkSuccess;

    // Goes on with the user kept from an earlier run, or starts a sign-in.
    void Init();
    bool IsAuthOk() const;
    // Empty unless IsAuthOk().
    std::string Uid() const;
    bool IsAuthenticated() const;
    static bool IsEmailLoginPlatform();
    static AuthPlatform GetDefaultPlatform();

    // With no platform, the device's usual one.
    void StartLogin(bool isLink = false, AuthPlatform platform = AuthPlatform::none);
    void LoginGuest();
    // Signs in with what the current platform has gathered.
    void TryLogin();
    void PrepareGooglePlayLogin();
    void ProcessAuthentication(SignInStatus status);
    void LoginByGooglePlay();
    void LoginByGameCenter();
    void LoginByFacebook();
    void LoginByEmail();
    // The e-mail sign-in that never links. Nothing calls it.
    void Login();
    void CreateEmailUser();
    void OnLoginResult(AuthError error);
    void OnCreateResult(AuthError error);
    void AuthStateChanged();

    void ShowAuthSelectPopup();
    void ShowLoginPopup();
    void ShowCreateAccountPopup();
    void ShowExistWarningPopup();
    void MakeRetryPopup(const std::string& code);
    static void MakeQuitPopup();
    // Warns of playing as a guest; the caller attaches its buttons.
    static Ref<JPopup> MakeWarringPopup();

    void Logout(bool completely);
    void DeleteAccount();
    // Whether the player signed out in this run, after a sign-in had completed. A guest, signed in afresh or going on
    // with the session that the device kept, has not, whatever AuthenticatedPlatform says of it.
    bool HasSignedOut() const { return hasSignedIn && signedOut; }

    // Wipes the local files, all but the options, when they belong to another account.
    void CheckLocalUserData() const;
    // Whether a guest account's progress is still to be carried over.
    static bool IsCoverGuestLoginExistAuth();
    // What proves to the server that this device played as the guest; empty when it never did.
    static std::string GuestSession(const std::string& guestUid);
    static std::string GetSaveFilePath();
    // What the player is told of a failure of the server's storage, in the words that every call's popup has for it;
    // empty for any other error.
    static std::string DescribeStorageFailure(AuthError error);
    // Whether a stored text can be a user id: one that can also name a node of the realtime database, where the free
    // chests' timers may lie under it.
    static bool IsUserId(std::string_view text);

    // Ends the whole-run objects that a restart from the logo scene makes anew.
    void RemoveAllSingleton();
    // Raised as RemoveAllSingleton ends the managers, after the account's and before the loader's: the ads end theirs.
    static Event<> EndingManagers;

private:
    using ResultHandler = void (JAuth::*)(const AuthResult&);

    void OnStart() override;
    void OnUpdate() override;

    static void Log(const std::string& message);
    template <class... Args>
    static void Log(std::string_view format, const Args&... args) {
        Log(Format(format, args...));
    }
    static AuthService& Auth();
    AuthService::Done Then(ResultHandler handler);
    void SignedIn(const AuthUser& user, bool isNew = true);
    void Restart();

    void OnEmailSignIn(const AuthResult& result);
    void OnPlatformSignIn(const AuthResult& result);
    void OnGameCenterSignIn(const AuthResult& result);
    void OnSocialSignIn(const AuthResult& result);
    void OnGuestSignIn(const AuthResult& result);
    void OnUserCreated(const AuthResult& result);
    void OnLinked(const AuthResult& result);
    void OnUserDeleted(const AuthResult& result);

    void OnLinkResult(AuthError error);
    Ref<JPopup> TellStorageFailure(AuthError error);
    bool TellResumeFailure();
    bool toldResumeFailure = false;

    void SetCredential();
    void RequestGameCenterCredential();
    void LinkAuth();
    void DeleteSignedInUser();

    void ShowAccountPopup(const char* okCaption, const Action<>& submit, const Action<>& close);
    Ref<JPopup> MakeBlockedPopup() const;
    void OfferSignInAgain();
    bool HoldsCurrentUser() const;

    int linkAttempts = 0;
    bool hasSignedIn = false, signedOut = false;
};
