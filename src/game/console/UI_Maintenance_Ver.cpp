/*
 * Edits the version record that the backend keeps for the three stores. Refresh copies the loaded
 * record into the inputs, and the button starts the way back: CheckVer judges the texts,
 * CheckFinal asks for confirmation and RunVerUpdate sends them. The inputs are the only state
 * between these steps, and each step reads them afresh. A notice closes a successful update.
 */
#include "game/console/UI_Maintenance_Ver.h"

#include "base/data/Value.h"
#include "base/text/Parse.h"
#include "base/text/Strings.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/InputField.h"
#include "game/backend/JMaintenanceData.h"
#include "game/backend/requests/OperatorRequests.h"
#include "game/console/ConsoleForms.h"

COMPONENT(UI_Maintenance_Ver, Component, InputAppVerAOS, InputAppMinVerAOS, InputAppVerAOSO, InputAppMinVerAOSO,
          InputAppVerIOS, InputAppMinVerIOS, InputSystemVer, InputDownloadUrlAOS, InputDownloadUrlAOSO,
          InputDownloadUrlIOS, ButtonSubmit)

void UI_Maintenance_Ver::OnStart() {
    ButtonSubmit->OnClick.Add({this, [this] { Submit(); }});
}

void UI_Maintenance_Ver::Submit() {
    ConsoleForms::Submit(CheckVer(), {this, [this] { CheckFinal(); }});
}

void UI_Maintenance_Ver::Refresh() {
    // Reads the shared record as it is at this moment, so it has to be loaded first. Anything
    // typed but not yet sent is overwritten.
    const JMaintenanceData& data = *JMaintenanceData::Instance;
    InputAppVerAOS->SetText(data.AppVerAOS);
    InputAppMinVerAOS->SetText(data.AppVerMinAOS);
    InputAppVerAOSO->SetText(data.AppVerAOSO);
    InputAppMinVerAOSO->SetText(data.AppVerMinAOSO);
    InputAppVerIOS->SetText(data.AppVerIOS);
    InputAppMinVerIOS->SetText(data.AppVerMinIOS);
    InputSystemVer->SetText(std::to_string(data.SystemVer));
    InputDownloadUrlAOS->SetText(data.UrlDownloadAOS);
    InputDownloadUrlAOSO->SetText(data.UrlDownloadAOSO);
    InputDownloadUrlIOS->SetText(data.UrlDownloadIOS);
}

// Takes out pairs and lone breaks alike, so "a\r\nb\n" becomes "ab". A text of nothing but line
// breaks ends up empty, which is how CheckVer recognises a missing link.
std::string UI_Maintenance_Ver::WithoutLineBreaks(std::string text) {
    return Replace(Replace(Replace(text, "\r\n", ""), "\n", ""), "\r", "");
}

// Later checks win: the links are looked at last.
std::string UI_Maintenance_Ver::CheckVer() const {
    // One message serves all the checks, so the operator learns of one problem at a time: with a
    // bad version and an empty iOS link, only the link is reported.
    std::string message;
    for (const Ref<InputField>& input :
         {InputAppVerAOS, InputAppMinVerAOS, InputAppVerAOSO, InputAppMinVerAOSO, InputAppVerIOS, InputAppMinVerIOS})
        if (!TryParseDouble(input->Text()))
            message = "버전은 소수점 1자리 형태의 숫자로 입력하셔야 합니다.";                       // untranslated
    if (!TryParseInt(InputSystemVer->Text())) message = "시스템 버전은 1이상의 정수로 입력하세요."; // untranslated
    // The link is tested in the form in which it will be sent, not as typed.
    if (WithoutLineBreaks(InputDownloadUrlAOS->Text()).empty())
        message = "구글플레이 다운르도 url을 정상적으로 입력하세요."; // untranslated
    if (WithoutLineBreaks(InputDownloadUrlAOSO->Text()).empty())
        message = "원스토어 다운르도 url을 정상적으로 입력하세요."; // untranslated
    if (WithoutLineBreaks(InputDownloadUrlIOS->Text()).empty())
        message = "IOS 다운르도 url을 정상적으로 입력하세요."; // untranslated
    return message;
}

void UI_Maintenance_Ver::CheckFinal() {
    ConsoleForms::Confirm("수정하시겠습니까?", {this, [this] { RunVerUpdate(); }}); // untranslated
}

void UI_Maintenance_Ver::RunVerUpdate() {
    // App versions go out as the text typed, so "1.10" isn't shortened to 1.1 by a number
    // conversion. The links lose their line breaks here because CheckVer strips only its own
    // copies, and the system version is parsed on the strength of the earlier check.
    const Common::JNet::Versions versions{.appVerAOS = InputAppVerAOS->Text(),
                                          .appVerMinAOS = InputAppMinVerAOS->Text(),
                                          .appVerAOSO = InputAppVerAOSO->Text(),
                                          .appVerMinAOSO = InputAppMinVerAOSO->Text(),
                                          .appVerIOS = InputAppVerIOS->Text(),
                                          .appVerMinIOS = InputAppMinVerIOS->Text(),
                                          .downloadUrlAOS = WithoutLineBreaks(InputDownloadUrlAOS->Text()),
                                          .downloadUrlAOSO = WithoutLineBreaks(InputDownloadUrlAOSO->Text()),
                                          .downloadUrlIOS = WithoutLineBreaks(InputDownloadUrlIOS->Text()),
                                          .systemVer = ParseInt(InputSystemVer->Text())};
    Common::JNet::UpdateVer(versions, {this, [this](const Value& reply) { VerUpdateResult(reply); }}, nullptr);
}

void UI_Maintenance_Ver::VerUpdateResult(const Value&) {
    ConsoleForms::ShowResult("버전 업데이트 완료."); // untranslated
}
