/*
 * Takes the title through TitleState, one Step a frame: consent, ads, sign-in and tables, preload,
 * store, login, and the touch that starts the game. A step either waits or changes the state; in
 * sync_data the replies to the requests do so instead. A login that succeeds leads to ready, while
 * repeated failures lead to retry_popup, whose OK starts again from auth. PreparePercentages moves
 * beside the states to fill the bar and decides nothing.
 */
#include "game/startup/SceneTitle2.h"

#include "base/data/Lists.h"
#include "base/files/Settings.h"
#include "base/text/Strings.h"
#include "base/time/Clock.h"
#include "engine/platform/Application.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widgets.h"
#include "game/ads/JAdMob.h"
#include "game/backend/BackendPopups.h"
#include "game/backend/JAuth.h"
#include "game/backend/JCloudFunction.h"
#include "game/backend/JRealTimeDB.h"
#include "game/backend/OvUmpManager.h"
#include "game/backend/requests/AccountRequests.h"
#include "game/battle/flow/GameTest.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/framework/JConfig.h"
#include "game/framework/JLog.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/scenes/JScene.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/startup/LoginReply.h"
#include "game/startup/SceneIntro.h"
#include "game/store/IAPPurchase.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/widgets/UI_Gauge.h"
#include "rules/JNetResult.h"
#include "services/AnalyticsService.h"
#include "services/CrashLogService.h"
#include "services/DeviceService.h"
#include "services/Services.h"

COMPONENT(SceneTitle2, Component, StartButton, ObjTouch, TextTouch, TextVer, TextCI, IsDev, IsDevForTest, IsDevForDodge,
          GaugePrepare)

namespace {

constexpr int FrameRate = 60;
// The least year the notice shows: a device whose clock says 2001 still gets 2025.
constexpr int FirstYear = 2025;
constexpr float ConsentSeconds = 0.1f;
// The screen has a few frames to appear before the heavy work begins.
constexpr int SignInFrame = 6, TablesFrame = 7;
// The preload fills the bar by time, not by work done: from 10 percent it takes 54 frames to reach
// 90, where it stays until the login step.
constexpr float PreloadPercentPerFrame = 1.5f, PercentBeforeLogin = 90, Complete = 100;
constexpr int MaxRetries = 2;
constexpr float RetrySeconds = 10;

std::string MessageOf(JNetResult code) {
    return Common::JNet::GetErrorMessage(static_cast<int>(code));
}

// Turns down an empty id, "temp", and ids of zeros such as platforms hand out when ad tracking is
// limited.
bool IsUsableAdid(const std::string& adid) {
    return !adid.empty() && adid != "temp" && !Contains(adid, "0000-0000");
}

// After a retry the store exists already and is only initialised again. Otherwise "data_org" must
// be in the scene to carry it, as WaitForStore does not move on without an instance.
void StartStore() {
    if (IAPPurchase::Instance)
        IAPPurchase::Instance->Init();
    else if (const Ref<SceneObject> managers = Scenes::Find("data_org"))
        managers->AddComponent<IAPPurchase>();
}

} // namespace

bool SceneTitle2::IsFakePlatform() {
    return Services::Device().IsDesktop();
}

// On a desktop, Enter or Space is the touch that starts the game, once the screen invites it. The title's layer lies
// beneath whatever opens over it, which takes the keys first; the back key does nothing here.
void SceneTitle2::OnCreate() {
    Entity::GameTest::DontDamaged = false;
    Application::SetTargetFrameRate(FrameRate);
    ObjTouch->SetActive(false);
    const Action<> start{this, [this] {
                             if (ObjTouch->IsActive()) StartButton->Press();
                         }};
    UI_BackKey::Attach(*this, "title", Action<>{})->SetConfirm("Start", start);
}

void SceneTitle2::OnStart() {
    JConfig& config = *JConfig::Instance;
    if (Application::Identifier() == Settings::Text("title.second_store_identifier")) config.IsOneStore = true;
    Services::CrashLog().Log("[scene] title");
    JLog::Simple("local data path = {0}", Application::PersistentDataPath());
    config.IsDev = IsDev;
    config.IsTestDev = IsDevForTest;
    config.IsTestDodge = IsDevForDodge;
    JGamePlay::Instance->InitWithTitleScene();
    JDungeonData::Instance->IsTestMode = false;

    TextTouch->SetText(OrvikTrans::Str("화면을 터치해 주세요."));
    TextVer->SetText(Application::Version() + (IsDev ? " Dev" : ""));
    TextCI->SetText(Format(Settings::Text("title.notice"), Max(Clock::Now().Year(), FirstYear)));
    JPreloader::Instance->ReserveCommonRes();
}

void SceneTitle2::OnUpdate() {
    // Signing in to another account ends the managers while this scene still fades out.
    if (!JAuth::Instance) return;
    // The gauge is drawn after the step, so it shows the value that this frame's step has set.
    Step();
    UpdatePrepareGauge();
    State.Update();
}

void SceneTitle2::Step() {
    switch (State.GetState()) {
    case TitleState::auth: return AskForConsent();
    case TitleState::logo: return WaitForAds();
    case TitleState::set_tables: return LoadTables();
    case TitleState::preload: return Preload();
    case TitleState::wait_for_store: return WaitForStore();
    case TitleState::sync_data: return SyncData();
    case TitleState::retry_popup: return OfferRetry();
    case TitleState::ready: return Finish();
    case TitleState::wait_for_start: return InviteTouch();
    }
}

void SceneTitle2::UpdatePrepareGauge() {
    if (GaugePrepare) GaugePrepare->SetPercentage(Min(PreparePercentages, Complete) / Complete, true, 1);
}

// The fixed 0.1 seconds do not wait for the player's answer. That wait falls to the next state,
// because the ads are initialised only in the callback of the consent form.
void SceneTitle2::AskForConsent() {
    if (State.IsFirstFrame()) {
        JLog::Simple("auth");
        OvUmpManager::Instance->ShowPrivacyOptions([] { JAdMob::Instance->Init(); });
    }
    if (State.GetStateTime() > ConsentSeconds) State.ChangeState(TitleState::logo);
}

void SceneTitle2::WaitForAds() {
    // A failed start of the ads counts as done, so the game can be played without them.
    if (JAdMob::Instance->IsInit || JAdMob::Instance->HasInitFailed) State.ChangeState(TitleState::set_tables);
}

void SceneTitle2::LoadTables() {
    const int frame = State.GetStateFrame();
    if (frame == SignInFrame) {
        JAuth::Instance->Init();
        JLog::Simple("set_tables");
    }
    if (frame == TablesFrame) Tables::EnableToStartPreload = true;

    // While an iOS player has yet to choose how to sign in, the bar is hidden and the state stays,
    // even if the tables are ready. The test begins at frame 7, once JAuth has been initialised at
    // frame 6.
    const bool awaitsChoice = JAuth::Instance->CurPlatform == AuthPlatform::ios_login_select && frame >= TablesFrame;
    GaugePrepare->Object().SetActive(!awaitsChoice);
    if (awaitsChoice) return;
    PreparePercentages += 1;
    if (Tables::IsInit && frame > TablesFrame) State.ChangeState(TitleState::preload);
}

void SceneTitle2::Preload() {
    if (State.IsFirstFrame()) {
        JLog::Simple("preload");
        JPreloader::Instance->StartPreloadCommon();
    }
    // The tables step adds 1 a frame without a limit, so the value may arrive here above 90; Min
    // then brings it back to 90.
    PreparePercentages = Min(PreparePercentages + PreloadPercentPerFrame, PercentBeforeLogin);
    // Sign-in, preloading and the equipment data finish in no set order, so all three are asked
    // again each frame. There is no time limit on this wait.
    if (!JPreloader::Instance->IsDone() || !JAuth::Instance->IsAuthOk() || !JEquipmentData::Instance->IsReady) return;
    JLog::Simple("Auth is OK && Preloader is Done");
    StartStore();
    State.ChangeState(TitleState::wait_for_store);
}

void SceneTitle2::WaitForStore() {
    const Ref<IAPPurchase> store = IAPPurchase::Instance;
    // As with the ads, a store that failed to start does not hold up the login.
    if (store && (store->IsInit() || store->HasInitFailed())) State.ChangeState(TitleState::sync_data);
}

void SceneTitle2::SyncData() {
    PreparePercentages += 1;
    // The requests go out once, on the first frame; later frames only move the bar until a reply
    // changes the state.
    if (!State.IsFirstFrame()) return;
    SetAdidAndSetRealtimeDB();
    // A guest's progress is moved to the account before the login, so that the login's reply can
    // already contain it.
    JAuth::IsCoverGuestLoginExistAuth() ? TransferData() : Login();
}

void SceneTitle2::OfferRetry() {
    if (!State.IsFirstFrame()) return;
    // Clearing RetryCount gives the new round its full number of tries; without it the first
    // failure would open this popup again.
    const auto startOver = [this] {
        RetryCount = 0;
        PreparePercentages = 0;
        State.ChangeState(TitleState::auth);
    };
    // The tries that a full disk or unwritable saved data refused are not the network's fault.
    const JNetResult last = JCloudFunction::Instance->LastFailure;
    const bool isStorage = Common::JNet::IsStorageFailure(static_cast<int>(last));
    BackendPopups::Notice("warning", MessageOf(isStorage ? last : JNetResult::InternalNetworkError))
        ->AddListenerOkButton({this, startOver}, false, true, true);
}

void SceneTitle2::Finish() {
    Log::Info("ready");
    BackendPopups::HideWait();
    PreparePercentages = Complete;
    State.ChangeState(TitleState::wait_for_start);
}

void SceneTitle2::InviteTouch() {
    // Without this guard the start button would gain another listener every frame. It gets its
    // first one only here, so an earlier press does not start the game.
    if (!State.IsFirstFrame()) return;
    GaugePrepare->Object().SetActive(false);
    ObjTouch->SetActive(true);
    RequestIDFA();
    StartButton->OnClick.Add({this, [this] { CheckStartGame(); }});
    JAuth::Instance->CheckLocalUserData();
}

void SceneTitle2::SetAdidAndSetRealtimeDB() {
    JUser& user = *JUser::Instance;
    // On a desktop, or without a usable advertising id, the account's uid takes its place. Login
    // sends Adid, so this has to run before it.
    if (IsFakePlatform() || !IsUsableAdid(user.Adid)) user.Adid = JAuth::Instance->Uid();
    Adid = user.Adid;
    JRealTimeDB::Instance->GetDatas();
}

void SceneTitle2::RequestAndSetAdid() {
    const auto use = [this](const std::string& id, bool trackingEnabled) {
        JLog::Simple("track enabled = {0}, adid = {1}", trackingEnabled, id);
        JUser::Instance->Adid = Adid = id;
        SetAdidAndSetRealtimeDB();
    };
    Services::Device().RequestAdvertisingId(Action<const std::string&, bool>{this, use});
}

void SceneTitle2::RequestIDFA() {
    if (IsFakePlatform()) SetAdidAndSetRealtimeDB();
}

void SceneTitle2::Login() {
    const std::string uid = JAuth::Instance->Uid();
    Services::Analytics().SetUserId(uid);
    Services::CrashLog().SetUserId(uid);
    Common::JNet::Login(Adid, {this, [this](const Value& reply) { OnLoggedIn(reply); }},
                        RetryWith(&SceneTitle2::Login));
}

void SceneTitle2::TransferData() {
    const auto transferred = [this] {
        Login();
        JOption::Instance->Option.GuestUID.clear();
    };
    const ErrorCallback retry = RetryWith(&SceneTitle2::TransferData);
    const auto failed = [this, retry] {
        // A reply that never came may hide a transfer done, and asking again finds it so. A refusal would only come
        // again, at every start: the guest's progress stays where it is, and the player starts on the account.
        if (JCloudFunction::Instance->IsLastFailureUnanswered) return retry();
        JOption::Instance->Option.GuestUID.clear();
        JOption::Instance->Save();
        Login();
    };
    Common::JNet::TransferGuestData(JOption::Instance->Option.GuestUID, JAuth::Instance->Uid(), {this, transferred},
                                    {this, failed});
}

ErrorCallback SceneTitle2::RetryWith(void (SceneTitle2::*call)()) {
    // Two failures are tried again and the third opens the popup; so does any failure 10 seconds
    // or more into the state. Transfer and login share the count: after one repeated transfer the
    // login has a single retry left.
    return {this, [this, call] {
                if (++RetryCount <= MaxRetries && State.GetStateTime() < RetrySeconds)
                    (this->*call)();
                else
                    State.ChangeState(TitleState::retry_popup);
            }};
}

void SceneTitle2::OnLoggedIn(const Value& reply) {
    // A reply that was on its way when the player switched accounts belongs to nobody.
    if (!IsAlive() || !JAuth::Instance) return;
    try {
        LoginReply::ApplySnapshot(reply);
    } catch (...) {
        // Another login would land on half-applied data, so the only way on is a new start.
        BackendPopups::QuitOnOk(*BackendPopups::Alert("sync_error", MessageOf(JNetResult::SyncError)));
        // The state stays at sync_data, so the touch is never offered, and the error travels on
        // after the alert is up.
        throw;
    }
    // Outside the try block, so an error in BeginSession does not bring up the alert about failed
    // data.
    State.ChangeState(TitleState::ready);
    LoginReply::BeginSession(reply);
}

void SceneTitle2::StartGame() {
    JSoundMgr::Instance()->PlayButtonClick();
    // The intro counts as seen when its number, 0, is in Tutorials: a player with 0 and 3 goes to
    // the lobby, one with an empty list to the intro.
    JScene::Instance->NextScene(Contains(JUser::Instance->Tutorials, SceneIntro::Tutorial) ? "Lobby" : "Intro");
}
