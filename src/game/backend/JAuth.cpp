#include "game/backend/JAuth.h"

#include "base/Format.h"
#include "base/StaticReset.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "game/backend/BackendPopups.h"
#include "game/backend/JConfig.h"
#include "game/console/DebugTextBox.h"
#include "game/framework/IdxDispenser.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/scenes/JScene.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/JSimpleMessage.h"
#include "game/lobby/UI_TopBar.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/shop/ads/JAdMob.h"
#include "services/AnalyticsService.h"
#include "services/BackendService.h"
#include "services/CrashLogService.h"
#include "services/DeviceService.h"
#include "services/Services.h"

COMPONENT(JAuth, Component)

bool JAuth::ForcedLoginEmail = false;
bool JAuth::ForcedLoginWithStart = true;
STATIC_RESET(JAuth::ForcedLoginEmail = false, JAuth::ForcedLoginWithStart = true)

namespace {

template <class... Managers>
void DestroyManagers() {
    ((Managers::Instance ? Managers::Instance->DestroyForced() : void()), ...);
}

} // namespace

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
    const std::optional<AuthState> entered = State.IsFirstFrame() ? std::optional(State.GetState()) : std::nullopt;
    if (entered == AuthState::auth) TryLogin();
    if (entered == AuthState::link) LinkAuth();
    if (entered == AuthState::credential) SetCredential();
    State.Update();

    if (const auto error = std::exchange(linkResult, {})) OnLinkResult(*error);
    if (const auto error = std::exchange(signUpResult, {})) OnCreateResult(*error);
    if (const auto error = std::exchange(signInResult, {})) OnLoginResult(*error);
}

void JAuth::Log(const std::string& message) {
    ::Log::Info("[Auth] " + message);
}

AuthService& JAuth::Auth() {
    return JConfig::Instance->DefaultApp().Auth();
}

AuthService::Done JAuth::Then(ResultHandler handler) {
    return Action<const AuthResult&>{this, [this, handler](const AuthResult& result) { (this->*handler)(result); }};
}

void JAuth::Init() {
    Services::Analytics().SetCollectionEnabled(true);
    Services::CrashLog().SetCollectionEnabled(true);

    if (IsAuthenticated()) {
        SignedIn(Auth().CurrentUser().value());
        AuthenticatedPlatform = !User->IsAnonymous;
        State.ChangeState(AuthState::done);
    } else if (ForcedLoginWithStart) {
        StartLogin();
    } else {
        State.ChangeState(AuthState::wait);
        LoginGuest();
    }
}

bool JAuth::IsAuthOk() const {
    return State.GetState() == AuthState::done && HoldsCurrentUser();
}

bool JAuth::HoldsCurrentUser() const {
    if (!User) return false;
    const std::optional<AuthUser> current = Auth().CurrentUser();
    return current && current->UserId == User->UserId && current->Email == User->Email;
}

std::string JAuth::Uid() const {
    return IsAuthOk() ? User->UserId : "";
}

bool JAuth::IsAuthenticated() const {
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
    ActionLinkSuccess = ActionLoginSuccess = nullptr;
    linkAttempts = 0;
    CurPlatform = platform == AuthPlatform::none ? GetDefaultPlatform() : platform;
    if (CurPlatform == AuthPlatform::email) ShowAuthSelectPopup();
    if (CurPlatform == AuthPlatform::googleplay) PrepareGooglePlayLogin();
}

void JAuth::PrepareGooglePlayLogin() {
    Log("PrepareGooglePlayLogin");
    Services::PlatformSignIn().Authenticate(
        Action<SignInStatus>{this, [this](SignInStatus status) { ProcessAuthentication(status); }});
}

void JAuth::ProcessAuthentication(SignInStatus status) {
    Log("ProcessAuthentication." + EnumName(status));
    if (status != SignInStatus::Success) {
        State.ChangeState(AuthState::fail);
        return MakeRetryPopup(Format("GooglePlay Login Failed.({0})", status));
    }
    const auto useCode = [this](const std::string& code) {
        AuthCode = code;
        State.ChangeState(IsLinkAction ? AuthState::credential : AuthState::auth);
    };
    Services::PlatformSignIn().RequestServerSideAccess(true, Action<const std::string&>{this, useCode});
}

void JAuth::TryLogin() {
    BackendPopups::ShowWait();
    if (CurPlatform == AuthPlatform::none) CurPlatform = GetDefaultPlatform();

    if (CurPlatform == AuthPlatform::email) {
        LoginByEmail();
    } else if (CurPlatform == AuthPlatform::googleplay && AuthCode) {
        LoginWithCredential({AuthCredential::GameServicesProvider, *AuthCode}, &JAuth::OnPlatformSignIn);
        AuthCode.reset();
    } else if (CurPlatform == AuthPlatform::facebook && AuthCode) {
        LoginWithCredential({AuthCredential::SocialProvider, *AuthCode}, &JAuth::OnQuietSignIn);
        AuthCode.reset();
    } else if (CurPlatform == AuthPlatform::gamecenter && Credential) {
        LoginWithCredential(*Credential, &JAuth::OnPlatformSignIn);
        AuthCode.reset();
        Credential.reset();
    }
}

void JAuth::LoginWithCredential(const AuthCredential& credential, ResultHandler handler) {
    Log("sign in with " + credential.ProviderId);
    State.ChangeState(AuthState::wait);
    Auth().SignIn(credential, Then(handler));
}

void JAuth::LoginByEmail() {
    if (IsLinkAction) ActionLoginSuccess = {this, [this] { Restart(); }};
    LoginWithCredential({AuthCredential::EmailProvider, Pass, Identifier}, &JAuth::OnEmailSignIn);
}

void JAuth::LoginGuest() {
    CurPlatform = AuthPlatform::annoy_platform;
    JOption::Instance->Option.LoginType = StringLoginGuest;
    Auth().SignInAnonymously(Then(&JAuth::OnQuietSignIn));
}

void JAuth::CreateEmailUser() {
    Auth().CreateUser(Identifier, Pass, Then(&JAuth::OnUserCreated));
}

void JAuth::SignedIn(const AuthUser& user) {
    Log(Format("User signed in successfully: {0} ({1})", user.UserId, user.ProviderId));
    User = user;
    AuthenticatedPlatform = hasSignedIn = true;
}

void JAuth::OnEmailSignIn(const AuthResult& result) {
    if (result.Succeeded()) SignedIn(result.User);
    signInResult = result.Error;
}

void JAuth::OnQuietSignIn(const AuthResult& result) {
    result.Succeeded() ? SignedIn(result.User) : Log(Format("{0} failed: {1}", CurPlatform, result.Message));
    State.ChangeState(result.Succeeded() ? AuthState::done : AuthState::fail);
}

void JAuth::OnPlatformSignIn(const AuthResult& result) {
    OnQuietSignIn(result);
    BackendPopups::HideWait();
    if (!result.Succeeded())
        signInResult = result.Error;
    else if (CurPlatform == AuthPlatform::gamecenter && IsLinkAction)
        MakeQuitPopup();
}

void JAuth::OnUserCreated(const AuthResult& result) {
    OnQuietSignIn(result);
    signUpResult = result.Error;
}

void JAuth::AuthStateChanged() {
    if (const std::optional<AuthUser> current = Auth().CurrentUser()) {
        Log(HoldsCurrentUser() ? "Login ok" : "overwrite auth user -> local user.");
        User = current;
        return State.ChangeState(AuthState::done);
    }
    const bool wasSignedIn = User && !Identifier.empty() && !Pass.empty();
    Log(wasSignedIn ? "Login disconnected! try to login automatic!" : "No authentication info.");
    State.ChangeState(AuthState::fail);
    ShowAuthSelectPopup();
}

void JAuth::Restart() {
    RemoveAllSingleton();
    JScene::Instance->NextScene(JConfig::Instance->IsDev ? "Logo_dev" : "Logo");
}

void JAuth::RemoveAllSingleton() {
    if (const Ref<JSoundMgr> sound = Scenes::FindComponent<JSoundMgr>()) {
        sound->StopBGM(false);
        Destroy(sound->Object());
    }
    DestroyManagers<JAuth, JUser, IdxDispenser, DebugTextBox, JAdMob, JPreloader, JSimpleMessage>();
    if (UI_TopBar::Instance) UI_TopBar::Instance->PauseStaminaUpdate = true;
}
