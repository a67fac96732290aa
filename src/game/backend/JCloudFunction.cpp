#include "game/backend/JCloudFunction.h"

#include "base/data/Lists.h"
#include "base/files/Settings.h"
#include "base/text/Encoding.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "engine/scene/Reflect.h"
#include "game/backend/BackendPopups.h"
#include "game/backend/JAuth.h"
#include "game/backend/JMaintenanceData.h"
#include "game/framework/JConfig.h"
#include "game/framework/JServerTime.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "rules/JNetResult.h"
#include "services/BackendService.h"
#include "services/CrashLogService.h"
#include "services/FunctionService.h"
#include "services/Services.h"

#include <mutex>
#include <optional>

COMPONENT(JCloudFunction, Component)

namespace {

constexpr const char* Region = "asia-northeast1";

void OpenCommunityPage() {
    const std::string& language = OrvikTrans::Language;
    const bool hasOwnPage = language == "ko" || language == "ja";
    JPopupMgr::OpenPage(Settings::Text("support.community_url" + (hasOwnPage ? "_" + language : "")));
}

void ShowMaintenance(const Value& reply) {
    JServerTime::Instance->Init(reply["now"].AsInt64());
    const DateTime end = JServerTime::Instance->MilliSecondsToDateTime(reply["end_at"].AsInt64());
    const Ref<JPopup> popup = BackendPopups::Alert(
        "maintenance", Format("{0}\n\n{1}\n{2}", OrvikTrans::Str("서비스 점검 중입니다."),
                              JServerTime::GetDateTimeString(end), OrvikTrans::Str("완료 예정입니다.")));
    popup->SetOkButtonSize(300);
    popup->SetTextOkButton(OrvikTrans::Str("공식 홈페이지로 이동"));
    popup->AddListenerOkButton(&OpenCommunityPage);
}

void ShowFarewell(const char* text) {
    BackendPopups::QuitOnOk(*BackendPopups::Alert("maintenance", OrvikTrans::Str(text)));
}

constexpr const char* ErrorPopup = "net_result_error";

// The caller's reaction runs when the player confirms, and may ask whether this failure went unanswered, whatever
// failed meanwhile. An error that comes while another's popup is open waits until that one closes, so that each
// caller's reaction runs, a call sent again among them.
void ShowError(JNetResult code, const std::string& details, const ErrorCallback& errorCallback, bool isUnanswered) {
    if (const Ref<JPopup> shown = JPopupMgr::Instance->Popups.GetOr(ErrorPopup)) {
        shown->ClosedAction.Add({nullptr, [code, details, errorCallback, isUnanswered] {
                                     ShowError(code, details, errorCallback, isUnanswered);
                                 }});
        return;
    }
    const std::string message = Common::JNet::GetErrorMessage(static_cast<int>(code));
    // A storage failure is told in the game's words alone; the storage's own are in the log.
    const bool isStorage = Common::JNet::IsStorageFailure(static_cast<int>(code));
    const Ref<JPopup> popup = BackendPopups::Alert(
        ErrorPopup, details.empty() || isStorage ? message : Format("{0}\n({1})", message, details));
    popup->AddListenerOkButton({nullptr, [errorCallback, isUnanswered] {
                                    JCloudFunction::Instance->IsLastFailureUnanswered = isUnanswered;
                                    errorCallback();
                                }});
    if (code == JNetResult::AlreadyDone) BackendPopups::QuitOnOk(*popup);
}

// The server's storage failed: the disk is full, its folder may not be written, or the saved data cannot be opened.
// Whichever call meets it, a login, a sign-in or any request of the lobby or a battle, the player is told which, and
// not of an unknown error. Only these code names count, not others that contain them.
std::optional<JNetResult> StorageFailure(const std::vector<FunctionError>& errors) {
    for (const FunctionError& error : errors) {
        if (const JNetResult storage = Common::JNet::StorageFailureOf(error.Code); storage != JNetResult::None)
            return storage;
    }
    return std::nullopt;
}

// Runs wherever the call completes, and touches nothing but the records.
void Publish(JCloudFunction::Records& records, const std::string& function, const FunctionResult& result,
             const ReplyCallback& callback, const ErrorCallback& errorCallback) {
    std::string errorMessage;
    int code = static_cast<int>(JNetResult::UnknownError);
    Value reply;
    const std::string key = NewGuid();
    if (result.Failed) {
        std::string codes, messages;
        for (const FunctionError& error : result.Errors) {
            JCloudFunction::Log("error code {0}/{1}/{2}", function, error.Code, error.Message);
            codes += error.Code + ";";
            messages += error.Message + ";";
        }
        errorMessage = codes + messages;
        if (Contains(codes, "Internal")) code = static_cast<int>(JNetResult::InternalNetworkError);
        if (const std::optional<JNetResult> storage = StorageFailure(result.Errors)) code = static_cast<int>(*storage);
    } else {
        reply = result.Data.Clone();
        const std::optional<int> parsed =
            reply.IsObject() && reply.Has("fc_result") ? TryParseInt(ToText(reply["fc_result"])) : std::nullopt;
        if (parsed) {
            code = *parsed;
            JCloudFunction::Log("success on {0} / result={1} / key={2}", function, code, key);
        }
    }

    const std::lock_guard guard(records.forlock);
    records.SuccessCallbacks.Add(key, callback);
    records.FailCallbacks.Add(key, errorCallback);
    records.ErrorMessages.Add(key, errorMessage);
    records.LatestDatas.Add(key, reply);
    records.LatestResults.Add(key, code);
    records.IsErrors.Add(key, result.Failed);
    records.DoneRequets.push_back(key);
}

} // namespace

JCloudFunction::JCloudFunction() : records(std::make_shared<Records>()) {}

void JCloudFunction::OnStart() {
    SessionKey = NewGuid();
}

void JCloudFunction::OnUpdate() {
    BackendPopups::TellRefusedWrites();
    if (IsReady)
        UpdateProcess();
    else if (JAuth::Instance && JAuth::Instance->IsAuthOk())
        Init();
}

void JCloudFunction::Log(const std::string& message) {
    ::Log::Info("[Functions] " + message);
}

void JCloudFunction::Init() {
    Func = &JConfig::Instance->DefaultApp().Functions(Region);
    IsReady = true;
}

void JCloudFunction::Call(const std::string& funcName, const Value& data, const ReplyCallback& callback,
                          const ErrorCallback& errorCallback, BackImageType backImage) {
    if (!IsReady) return;

    const bool isDev = JConfig::Instance->IsDev;
    data.Add("skey", SessionKey);
    if (isDev) data.Add("is_dev", 1);
    if (JMaintenanceData::Instance) data.Add("sver", JMaintenanceData::Instance->SystemVer);

    const std::string function = isDev ? "zdev_" + funcName : funcName;
    Log("call {0}", function);
    Services::CrashLog().Log("[functions] call " + function);
    if (backImage != BackImageType::none && UI_Root::Instance) UI_Root::Instance->ShowNetBackImage(true, backImage);

    Func->Call(function, data, [records = records, function, callback, errorCallback](const FunctionResult& result) {
        Publish(*records, function, result, callback, errorCallback);
    });
}

// The lock is held throughout, so a call that completes meanwhile waits for the next frame.
void JCloudFunction::UpdateProcess() {
    Records& done = *records;
    const std::lock_guard guard(done.forlock);
    for (size_t i = 0; i < done.DoneRequets.size(); ++i) {
        const std::string key = done.DoneRequets[i];
        try {
            // A reply with a negative code gets no reaction, but it does not leave the screen covered either.
            const int code = done.LatestResults.GetOr(key, -1);
            BackendPopups::HideWait();
            if (code >= 0) {
                Services::CrashLog().Log(Format("[functions] call result = {0}", code));
                if (code != static_cast<int>(JNetResult::Success)) {
                    IsLastFailureUnanswered = done.IsErrors.GetOr(key);
                    LastFailure = static_cast<JNetResult>(code);
                }
                React(code, done.ErrorMessages.GetOr(key), done.LatestDatas.GetOr(key),
                      done.SuccessCallbacks.GetOr(key), done.FailCallbacks.GetOr(key));
            }
        } catch (const std::exception& error) {
            const std::string line = Format("[CloudFunction] Error! {0}", error.what());
            Services::CrashLog().Log(line);
            ::Log::Error(line);
        }
        done.SuccessCallbacks.erase(key);
        done.FailCallbacks.erase(key);
        done.ErrorMessages.erase(key);
        done.LatestDatas.erase(key);
        done.LatestResults.erase(key);
        done.IsErrors.erase(key);
    }
    done.DoneRequets.clear();
}

void JCloudFunction::React(int code, const std::string& errorMessage, const Value& reply, const ReplyCallback& callback,
                           const ErrorCallback& errorCallback) {
    switch (static_cast<JNetResult>(code)) {
    case JNetResult::Success: return callback(reply);
    case JNetResult::Maintenance: return ShowMaintenance(reply);
    case JNetResult::NeedToRestart: return ShowFarewell("시스템 버전이 낮아 게임을 다시 시작합니다.");
    case JNetResult::NeedToUpdate:
        return BackendPopups::ForceUpdate(JMaintenanceData::Instance ? JMaintenanceData::Instance->StoreUrl() : "");
    case JNetResult::AlreadyPurchased: return;
    case JNetResult::SessionError: return ShowFarewell("세션이 만료되어 진행할 수 없습니다.");
    default: {
        // An operator's function says why it refused.
        const std::string reason = reply.IsObject() && reply.Has("reason") ? ToText(reply["reason"]) : "";
        return ShowError(static_cast<JNetResult>(code), errorMessage.empty() ? reason : errorMessage, errorCallback,
                         Instance->IsLastFailureUnanswered);
    }
    }
}
