#include "game/backend/JCloudFunction.h"

#include "base/Encoding.h"
#include "base/Parse.h"
#include "base/Settings.h"
#include "base/Strings.h"
#include "engine/platform/Application.h"
#include "engine/scene/Reflect.h"
#include "game/backend/BackendPopups.h"
#include "game/backend/JAuth.h"
#include "game/backend/JConfig.h"
#include "game/backend/JMaintenanceData.h"
#include "game/backend/JServerTime.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopup.h"
#include "rules/JNetResult.h"
#include "services/BackendService.h"
#include "services/CrashLogService.h"
#include "services/FunctionService.h"
#include "services/Services.h"

#include <mutex>

COMPONENT(JCloudFunction, Component)

namespace {

constexpr const char* Region = "asia-northeast1";

template <class... Args>
void Trace(std::string_view format, const Args&... args) {
    Log::Info("[Functions] " + Format(format, args...));
}

void OpenCommunityPage() {
    const std::string& language = OrvikTrans::Language;
    const bool hasOwnPage = language == "ko" || language == "ja";
    Application::OpenUrl(Settings::Text("support.community_url" + (hasOwnPage ? "_" + language : "")));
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

void ShowError(JNetResult code, const std::string& details, const ErrorCallback& errorCallback) {
    const std::string message = Common::JNet::GetErrorMessage(static_cast<int>(code));
    const Ref<JPopup> popup =
        BackendPopups::Alert("net_result_error", details.empty() ? message : Format("{0}\n({1})", message, details));
    popup->AddListenerOkButton({nullptr, errorCallback});
    if (code == JNetResult::AlreadyDone) BackendPopups::QuitOnOk(*popup);
}

} // namespace

struct JCloudFunction::DoneRequest {
    DoneRequest(int number, const std::string& function, const FunctionResult& result) : Number(number) {
        result.Failed ? ReadErrors(function, result.Errors) : ReadReply(function, result.Data);
    }

    void ReadErrors(const std::string& function, const std::vector<FunctionError>& errors) {
        std::string codes, messages;
        for (const FunctionError& error : errors) {
            Trace("error code {0}/{1}/{2}", function, error.Code, error.Message);
            codes += error.Code + ";";
            messages += error.Message + ";";
        }
        ErrorMessage = codes + messages;
        if (Contains(codes, "Internal")) Code = JNetResult::InternalNetworkError;
    }

    void ReadReply(const std::string& function, const Value& data) {
        const std::optional<int> code = data.IsObject() ? TryParseInt(ToText(data["fc_result"])) : std::nullopt;
        if (!code) return;
        Trace("success on {0} / result={1} / key={2}", function, *code, Number);
        Code = static_cast<JNetResult>(*code);
        Reply = data.Clone();
    }

    int Number;
    JNetResult Code = JNetResult::UnknownError;
    Value Reply;
    std::string ErrorMessage;
};

// Where completions leave their outcome for the main thread. It outlives the component while a call is in flight.
class JCloudFunction::Inbox {
public:
    void Put(DoneRequest request) {
        const std::lock_guard guard(lock);
        requests.push_back(std::move(request));
    }

    std::vector<DoneRequest> TakeAll() {
        const std::lock_guard guard(lock);
        return std::exchange(requests, {});
    }

private:
    std::mutex lock;
    std::vector<DoneRequest> requests;
};

JCloudFunction::JCloudFunction() : inbox(std::make_shared<Inbox>()) {}

void JCloudFunction::OnStart() {
    SessionKey = NewGuid();
}

void JCloudFunction::OnUpdate() {
    if (IsReady)
        UpdateProcess();
    else if (JAuth::Instance && JAuth::Instance->IsAuthOk())
        Init();
}

void JCloudFunction::OnDestroy() {
    SingletonAllTime::OnDestroy();
    inFlight.clear();
}

void JCloudFunction::Init() {
    functions = &JConfig::Instance->DefaultApp().Functions(Region);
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
    Trace("call {0}", function);
    Services::CrashLog().Log("[functions] call " + function);
    if (backImage != BackImageType::none && UI_Root::Instance) UI_Root::Instance->ShowNetBackImage(true, backImage);

    inFlight.Add(++lastRequest, {callback, errorCallback});
    functions->Call(function, data, [inbox = inbox, number = lastRequest, function](const FunctionResult& result) {
        inbox->Put({number, function, result});
    });
}

void JCloudFunction::UpdateProcess() {
    for (const DoneRequest& request : inbox->TakeAll()) {
        const Callbacks callbacks = inFlight.GetOr(request.Number);
        inFlight.erase(request.Number);
        try {
            Dispatch(request, callbacks);
        } catch (const std::exception& error) {
            const std::string line = Format("[CloudFunction] Error! {0}", error.what());
            Services::CrashLog().Log(line);
            Log::Error(line);
        }
    }
}

void JCloudFunction::Dispatch(const DoneRequest& request, const Callbacks& callbacks) {
    BackendPopups::HideWait();
    if (request.Code < JNetResult::None) return;
    Services::CrashLog().Log(Format("[functions] call result = {0}", static_cast<int>(request.Code)));

    switch (request.Code) {
    case JNetResult::Success: return callbacks.Success(request.Reply);
    case JNetResult::Maintenance: return ShowMaintenance(request.Reply);
    case JNetResult::NeedToRestart: return ShowFarewell("시스템 버전이 낮아 게임을 다시 시작합니다.");
    case JNetResult::NeedToUpdate:
        return BackendPopups::ForceUpdate(JMaintenanceData::Instance ? JMaintenanceData::Instance->StoreUrl() : "");
    case JNetResult::AlreadyPurchased: return;
    case JNetResult::SessionError: return ShowFarewell("세션이 만료되어 진행할 수 없습니다.");
    default: return ShowError(request.Code, request.ErrorMessage, callbacks.Fail);
    }
}
