/*
 * Runs the sign-in as a state machine that OnUpdate drives. Entering auth, link or credential
 * starts the matching step, and the service's completion stores the user or an error code. Where a
 * result needs handling, the completion also raises a flag, and OnUpdate passes the code on to its
 * handler. Init picks the way in: a kept session, a platform or e-mail login, or a guest. Restart
 * ends the singletons, this one included, and goes back to the logo scene.
 */
#include "game/backend/JAuth.h"

#include "base/Hooks.h"
#include "base/StaticReset.h"
#include "base/text/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "game/backend/BackendPopups.h"
#include "game/framework/IdxDispenser.h"
#include "game/framework/JConfig.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/scenes/JScene.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/JSimpleMessage.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/ui/DebugTextBox.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "services/AnalyticsService.h"
#include "services/BackendService.h"
#include "services/CrashLogService.h"
#include "services/DeviceService.h"
#include "services/Services.h"

#include <utility>

COMPONENT(JAuth, Component)

bool JAuth::ForcedLoginEmail = false;
bool JAuth::ForcedLoginWithStart = true;
Event<> JAuth::EndingManagers;
STATIC_RESET(JAuth::ForcedLoginEmail = false, JAuth::ForcedLoginWithStart = true, JAuth::EndingManagers.RemoveAll())

namespace {

// The comma fold runs left to right and skips managers without an instance, so the order of the
// template arguments is the order of destruction.
template <class... Managers>
void DestroyManagers() {
    ((Managers::Instance ? Managers::Instance->DestroyForced() : void()), ...);
}

// Answers false while there is no JAuth, so a scene may ask before it is made or after it has
// ended.
bool IsSignedIn() {
    return JAuth::Instance && JAuth::Instance->IsAuthOk();
}

} // namespace

FILL_HOOK(JScene::IsSignedIn, IsSignedIn)

void JAuth::OnStart() {
    Services::PlatformSignIn().Activate();
    const auto keepAdid = [this](const std::string& id, bool trackingEnabled) {
        Log(Format("track enabled = {0}", trackingEnabled));
        Adid = id;
        JUser::Instance->Adid = id;
    };
    Services::Device().RequestAdvertisingId(Action<const std::string&, bool>{this, keepAdid});
}

void JAuth::OnUpdate() {
    // The state is read once, before any step runs, so one update starts at most one step even
    // when that step moves the state on, as SetCredential does to link.
    const std::optional<AuthState> entered = State.IsFirstFrame() ? std::optional(State.GetState()) : std::nullopt;
    if (entered == AuthState::auth) TryLogin();
    if (entered == AuthState::link) LinkAuth();
    if (entered == AuthState::credential) SetCredential();
    State.Update();

    // Results that came in together are handled in a fixed order, link, sign-up, then sign-in, and
    // after the step of the entered state.
    if (HasResultLink) {
        OnLinkResult(ErrorCodeOnLink);
        HasResultLink = false;
    }
    if (HasResultSignUp) {
        OnCreateResult(ErrorCodeOnSignUp);
        HasResultSignUp = false;
    }
    if (HasResultSignIn) {
        OnLoginResult(ErrorCodeOnSignIn);
        HasResultSignIn = false;
    }
}

void JAuth::Log(const std::string& message) {
    ::Log::Info("[Auth] " + message);
}

AuthService& JAuth::Auth() {
    return JConfig::Instance->DefaultApp().Auth();
}

// Binds a member handler to this object as a completion, so that a service call needs to name only
// the method.
AuthService::Done JAuth::Then(ResultHandler handler) {
    return Action<const AuthResult&>{this, [this, handler](const AuthResult& result) { (this->*handler)(result); }};
}

// Tries the kept session first. If the storage kept it from resuming, a popup takes over, and its
// OK calls Init again; toldResumeFailure is set by then, so the second pass goes on to the login
// or the guest.
void JAuth::Init() {
    Services::Analytics().SetCollectionEnabled(true);
    Services::CrashLog().SetCollectionEnabled(true);

    if (IsAuthenticated()) {
        // A resumed session was kept by an earlier run, so isNew is false and the check for a
        // session that could not be kept is skipped.
        SignedIn(Auth().CurrentUser().value(), false);
        // Has to follow SignedIn, which sets the flag to true for every user; a kept guest is put
        // back to false here.
        AuthenticatedPlatform = !User->IsAnonymous;
        State.ChangeState(AuthState::done);
        Log("login continue " + User->UserId);
    } else if (TellResumeFailure()) {
        return;
    } else if (ForcedLoginWithStart) {
        StartLogin();
    } else {
        // Set before the request, as in TryLogin, so that the guest's done or fail comes last.
        State.ChangeState(AuthState::wait);
        LoginGuest();
    }
}

// The done state alone is not enough: the service's user may have changed since, so each call
// compares it with User afresh.
bool JAuth::IsAuthOk() const {
    return State.GetState() == AuthState::done && HoldsCurrentUser();
}

bool JAuth::HoldsCurrentUser() const {
    if (!User) return false;
    const std::optional<AuthUser> current = Auth().CurrentUser();
    // The e-mail is compared as well as the id. An account that gains an address under the same id
    // no longer matches until User is stored anew, as SignedIn and AuthStateChanged do.
    return current && current->UserId == User->UserId && current->Email == User->Email;
}

std::string JAuth::Uid() const {
    return IsAuthOk() ? User->UserId : "";
}

bool JAuth::IsAuthenticated() const {
    // With e-mail login a kept user is enough. Otherwise the platform's game services must be
    // signed in too, so a phone with a kept user but no platform sign-in is sent through the login
    // again.
    return (IsEmailLoginPlatform() || Services::PlatformSignIn().IsSignedIn()) && Auth().CurrentUser();
}

bool JAuth::IsEmailLoginPlatform() {
    return ForcedLoginEmail || Services::Device().IsDesktop();
}

AuthPlatform JAuth::GetDefaultPlatform() {
    return IsEmailLoginPlatform() ? AuthPlatform::email : AuthPlatform::googleplay;
}

void JAuth::StartLogin(bool isLink, AuthPlatform platform) {
    IsLinkAction = isLink;
    // Both actions and the link count of an earlier attempt are dropped here, so a caller that
    // wants to set an action must do so after StartLogin.
    ActionLinkSuccess = ActionLoginSuccess = nullptr;
    linkAttempts = 0;
    CurPlatform = platform == AuthPlatform::none ? GetDefaultPlatform() : platform;
    // Only these two platforms start anything here. E-mail waits for what the player types into
    // the popup, and Google Play goes on through ProcessAuthentication; for the others just the
    // platform is recorded.
    if (CurPlatform == AuthPlatform::email) ShowAuthSelectPopup();
    if (CurPlatform == AuthPlatform::googleplay) PrepareGooglePlayLogin();
}

void JAuth::PrepareGooglePlayLogin() {
    Log("[auth] PrepareGooglePlayLogin");
    Services::PlatformSignIn().Authenticate(
        Action<SignInStatus>{this, [this](SignInStatus status) { ProcessAuthentication(status); }});
}

void JAuth::ProcessAuthentication(SignInStatus status) {
    Log("[auth] ProcessAuthentication." + EnumName(status));
    if (status != SignInStatus::Success) {
        Log("game services sign-in failed: " + EnumName(status));
        State.ChangeState(AuthState::fail);
        return MakeRetryPopup(Format("GooglePlay Login Failed.({0})", status));
    }
    // The code comes back later and decides the next state: credential when linking, so that
    // SetCredential wraps it, or auth, so that TryLogin spends it. The following step is started
    // by OnUpdate, not from this callback.
    const auto useCode = [this](const std::string& code) {
        AuthCode = code;
        State.ChangeState(IsLinkAction ? AuthState::credential : AuthState::auth);
    };
    Services::PlatformSignIn().RequestServerSideAccess(true, Action<const std::string&>{this, useCode});
}

// Each sign-in asks to wait before it starts, so that the done of its completion is never overwritten. Without what it
// needs the state stays in auth, and the overlay stays up.
void JAuth::TryLogin() {
    BackendPopups::ShowWait();
    if (CurPlatform == AuthPlatform::none) {
        // The default is e-mail or Google Play, never none, so this calls itself once at most.
        CurPlatform = GetDefaultPlatform();
        return TryLogin();
    }

    switch (CurPlatform) {
    case AuthPlatform::googleplay:
        if (!AuthCode) return;
        State.ChangeState(AuthState::wait);
        LoginByGooglePlay();
        // Cleared only after the login has read it. A code serves one sign-in, and a later entry
        // into auth without a fresh one returns early above.
        AuthCode.reset();
        return;
    case AuthPlatform::gamecenter:
        Log("gamecenter / auth state");
        if (!Credential) return;
        State.ChangeState(AuthState::wait);
        LoginByGameCenter();
        AuthCode.reset();
        // The credential is copied into the request first. Clearing it makes the next Game Center
        // sign-in ask for a new token.
        Credential.reset();
        return;
    case AuthPlatform::email: State.ChangeState(AuthState::wait); return LoginByEmail();
    case AuthPlatform::facebook:
        if (!AuthCode) return;
        State.ChangeState(AuthState::wait);
        LoginByFacebook();
        AuthCode.reset();
        return;
    default: return;
    }
}

void JAuth::LoginByGooglePlay() {
    Log("[auth] LoginByGooglePlay GetCredential");
    const AuthCredential credential{AuthCredential::GameServicesProvider, AuthCode.value_or("")};
    Log("[auth] LoginByGooglePlay");
    Auth().SignIn(credential, Then(&JAuth::OnPlatformSignIn));
}

void JAuth::LoginByGameCenter() {
    Log("gamecenter / try sign credential");
    Auth().SignIn(Credential.value_or(AuthCredential()), Then(&JAuth::OnGameCenterSignIn));
}

void JAuth::LoginByFacebook() {
    Auth().SignIn({AuthCredential::SocialProvider, AuthCode.value_or("")}, Then(&JAuth::OnSocialSignIn));
}

void JAuth::LoginByEmail() {
    // When linking, the action that runs after the result restarts the game from the logo scene,
    // replacing whatever was set before.
    if (IsLinkAction) ActionLoginSuccess = {this, [this] { Restart(); }};
    Auth().SignIn({AuthCredential::EmailProvider, Pass, Identifier}, Then(&JAuth::OnEmailSignIn));
}

void JAuth::Login() {
    const auto signedIn = [this](const AuthResult& result) {
        OnEmailSignIn(result);
        if (result.Succeeded()) State.ChangeState(AuthState::done);
    };
    Auth().SignIn({AuthCredential::EmailProvider, Pass, Identifier}, Action<const AuthResult&>{this, signedIn});
}

void JAuth::LoginGuest() {
    CurPlatform = AuthPlatform::annoy_platform;
    JOption::Instance->Option.LoginType = StringLoginGuest;
    Auth().SignInAnonymously(Then(&JAuth::OnGuestSignIn));
}

void JAuth::CreateEmailUser() {
    Auth().CreateUser(Identifier, Pass, Then(&JAuth::OnUserCreated));
}

// A session that the device's disk refused lasts for this run only, and the next start asks to sign in again: the
// player hears why.
void JAuth::SignedIn(const AuthUser& user, bool isNew) {
    User = user;
    // HasSignedOut reads these two: a sign-in followed by Logout gives true, and another sign-in
    // gives false again.
    AuthenticatedPlatform = hasSignedIn = true;
    signedOut = false;
    const std::string unkept = isNew ? DescribeStorageFailure(Auth().KeepError()) : "";
    if (!unkept.empty()) BackendPopups::Notice("session_not_kept", unkept);
}

// Leaves the state alone, unlike the platform handlers below: the outcome is only stored, and
// OnLoginResult decides on it in an update.
void JAuth::OnEmailSignIn(const AuthResult& result) {
    ErrorCodeOnSignIn = result.Error;
    if (result.Succeeded()) {
        SignedIn(result.User);
        Log(Format("User signed in: {0} ({1})", result.User.UserId, result.User.ProviderId));
    }
    HasResultSignIn = true;
}

// The overlay goes with a success too: no result handler follows it, and the lobby would stay covered.
void JAuth::OnPlatformSignIn(const AuthResult& result) {
    if (result.Succeeded()) {
        BackendPopups::HideWait();
        SignedIn(result.User);
        Log(Format("User signed in successfully: {0} ({1})", User->DisplayName, User->UserId));
        // Success goes straight to done without raising HasResultSignIn, so OnLoginResult sees
        // only the failures of this sign-in.
        return State.ChangeState(AuthState::done);
    }
    Log("fail! " + result.Message);
    Log("signin error = " + EnumName(result.Error));
    ErrorCodeOnSignIn = result.Error;
    HasResultSignIn = true;
    State.ChangeState(AuthState::fail);
}

void JAuth::OnGameCenterSignIn(const AuthResult& result) {
    if (!result.Succeeded()) {
        ErrorCodeOnSignIn = result.Error;
        Log("gamecenter / sign failed");
        State.ChangeState(AuthState::fail);
        HasResultSignIn = true;
        return;
    }
    SignedIn(result.User);
    Log("gamecenter / sign success");
    Log(Format("User signed in successfully: {0} ({1})", User->DisplayName, User->UserId));
    State.ChangeState(AuthState::done);
    // A link by Game Center ends in MakeQuitPopup, with no result flag raised, so the overlay that
    // TryLogin put up has to come down here.
    if (IsLinkAction) {
        BackendPopups::HideWait();
        MakeQuitPopup();
    }
}

void JAuth::OnSocialSignIn(const AuthResult& result) {
    if (!result.Succeeded()) {
        ::Log::Warning(result.Error == AuthError::Cancelled
                           ? "[Auth] social network sign-in was cancelled"
                           : "[Auth] social network sign-in failed: " + result.Message);
        // Only a storage failure gets a popup. Other failures, a cancel included, show in the log
        // and the fail state, and raise no result flag.
        TellStorageFailure(result.Error);
        return State.ChangeState(AuthState::fail);
    }
    SignedIn(result.User);
    Log(Format("User signed in successfully: {0} ({1})", User->DisplayName, User->UserId));
    State.ChangeState(AuthState::done);
}

void JAuth::OnGuestSignIn(const AuthResult& result) {
    if (!result.Succeeded()) {
        Log(result.Error == AuthError::Cancelled ? "guest sign-in was cancelled"
                                                 : "guest sign-in failed: " + result.Message);
        // Its OK signs the guest in again, once the player has made room.
        if (const Ref<JPopup> told = TellStorageFailure(result.Error))
            told->AddListenerOkButton({this, [this] { Init(); }});
        return State.ChangeState(AuthState::fail);
    }
    SignedIn(result.User);
    Log("User signed in successfully: " + User->UserId);
    State.ChangeState(AuthState::done);
}

// The new account is signed in, and lasts: a quit keeps the local files.
void JAuth::OnUserCreated(const AuthResult& result) {
    // The code is stored for both outcomes before the flag goes up at the end, so OnCreateResult
    // gets None after a success.
    ErrorCodeOnSignUp = result.Error;
    if (result.Succeeded()) {
        SignedIn(result.User);
        State.ChangeState(AuthState::done);
        Log(Format("user created successfully: {0} ({1})", User->DisplayName, User->UserId));
    } else {
        State.ChangeState(AuthState::fail);
    }
    HasResultSignUp = true;
}

// A returning player whose session the storage kept from resuming hears why before being asked to sign in again; its
// OK goes on to that.
bool JAuth::TellResumeFailure() {
    // The exchange raises the flag on the first call, whether or not there is a failure to tell,
    // so the popup comes up once in this object's life and its OK cannot lead back to it.
    if (std::exchange(toldResumeFailure, true)) return false;
    const Ref<JPopup> told = TellStorageFailure(Auth().ResumeError());
    if (told) told->AddListenerOkButton({this, [this] { Init(); }});
    // True makes Init stop and wait for the popup's OK.
    return static_cast<bool>(told);
}

// A sign-in that fails in silence otherwise still tells of the server's storage, as every other call does.
Ref<JPopup> JAuth::TellStorageFailure(AuthError error) {
    const std::string text = DescribeStorageFailure(error);
    // Null tells the caller that the error was not one of storage; no popup is made, and the
    // overlay stays as it was.
    if (text.empty()) return nullptr;
    BackendPopups::HideWait();
    return BackendPopups::Notice("error", text);
}

// Brings User in line with the service. A current user replaces the local one and the state
// becomes done; without one the state becomes fail and the player is asked how to sign in.
void JAuth::AuthStateChanged() {
    if (const std::optional<AuthUser> current = Auth().CurrentUser()) {
        Log(HoldsCurrentUser() ? "Login ok" : "overwrite auth user -> local user.");
        User = current;
        return State.ChangeState(AuthState::done);
    }
    // Chooses the log line only; both cases go on to the same fail state and popup.
    const bool wasSignedIn = User && !Identifier.empty() && !Pass.empty();
    Log(wasSignedIn ? "Login disconnected! try to login automatic!" : "No authentication info.");
    State.ChangeState(AuthState::fail);
    ShowAuthSelectPopup();
}

void JAuth::Restart() {
    // JAuth is among the singletons ended here, so the next line relies only on JScene and
    // JConfig, which are not on the lists.
    RemoveAllSingleton();
    JScene::Instance->NextScene(JConfig::Instance->IsDev ? "Logo_dev" : "Logo");
}

void JAuth::RemoveAllSingleton() {
    // The sound manager is looked up in the scene, and its music is stopped before its object is
    // destroyed.
    if (const Ref<JSoundMgr> sound = Scenes::FindComponent<JSoundMgr>()) {
        sound->StopBGM(false);
        Destroy(sound->Object());
    }
    // The account's managers go first, then the listeners of EndingManagers end theirs, and the
    // loader and the message box last, so a listener must not count on JAuth or JUser.
    DestroyManagers<JAuth, JUser, IdxDispenser, DebugTextBox>();
    EndingManagers();
    DestroyManagers<JPreloader, JSimpleMessage>();
    // The top bar is not destroyed here, so its stamina update is paused now that JUser has been
    // ended.
    if (UI_TopBar::Instance) UI_TopBar::Instance->PauseStaminaUpdate = true;
}
