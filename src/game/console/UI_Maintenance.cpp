/*
 * Runs the operator console's tabs and its sign-in panel. Every frame the signed-in uid is
 * compared with the one last asked about; a change closes the tabs, except in a development run,
 * and a new account's operator right is asked of the server. Only a positive reply for the account
 * still signed in opens them. Choosing a tab shows its panel, and the notice, coupon and version
 * tabs also send a request, whose reply updates shared data before a panel is refreshed.
 */
#include "game/console/UI_Maintenance.h"

#include "base/data/Value.h"
#include "base/text/Format.h"
#include "engine/platform/Application.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/JAuth.h"
#include "game/backend/JCloudFunction.h"
#include "game/backend/JMaintenanceData.h"
#include "game/backend/requests/OperatorRequests.h"
#include "game/console/UI_Maintenance_Notice.h"
#include "game/console/UI_Maintenance_Ver.h"
#include "game/framework/JConfig.h"
#include "game/framework/JServerTime.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/ui/popups/JPopupMgr.h"

COMPONENT(UI_Maintenance, Component, IsDev, Objs, Toggles, Notice, Ver, TextAccess)
COMPONENT(UI_Maintenance_Auth, Component, ButtonSignOut, TextAccount)

namespace {

// A load that failed: the client's own error popup came first, and its OK brings this one.
void LoadFailed(const char* name, const char* text) {
    JPopupMgr::Instance->MakePopup(name, true, OrvikTrans::Str(text), false, false);
}

// The cloud functions must be ready too, because the access question goes through them. Until then
// the uid counts as empty, and the question goes out on the first frame when both are ready.
bool SignedIn() {
    return JAuth::Instance && JAuth::Instance->IsAuthOk() && JCloudFunction::Instance &&
           JCloudFunction::Instance->IsReady;
}

} // namespace

void UI_Maintenance::OnStart() {
    JConfig::Instance->IsDev = IsDev;
    JAuth::Instance->Init();
    for (size_t i = 0; i < Objs.size(); ++i)
        Objs[i]->SetActive(i == 0);
    for (size_t i = 0; i < Toggles.size(); ++i)
        Toggles[i]->OnValueChanged.Add({this, [this, i](bool on) { OnToggle(static_cast<int>(i), on); }});
    // A development run opens every tab at once, without waiting for a sign-in.
    SetOpen(Application::IsDevelopment());
}

// The right is asked for again whenever another account signs in.
void UI_Maintenance::OnUpdate() {
    const std::string uid = SignedIn() ? JAuth::Instance->Uid() : "";
    if (uid == askedUid) return;
    // Noted before the call goes out, so one change of account asks once and not on every frame.
    // The reply is also matched against it.
    askedUid = uid;
    // The tabs close before the new account's answer is known, so the right of the account before
    // does not carry over.
    if (!Application::IsDevelopment()) SetOpen(false);
    if (uid.empty()) {
        TextAccess->SetText("로그인이 필요합니다."); // untranslated
        return;
    }
    TextAccess->SetText(Format("{0}\n운영자 권한 확인 중", JAuth::Instance->User->Email)); // untranslated
    AskAccess();
}

void UI_Maintenance::AskAccess() {
    JCloudFunction::Instance->Call(
        "console_access", Value::Object(),
        {this,
         [this, uid = askedUid](const Value& reply) {
             // The reply may come after the account has changed. If A was asked for and B has
             // signed in since, A's answer is dropped and cannot open the tabs for B.
             if (uid != askedUid) return;
             const bool isOperator = reply["operator"].Or(0).AsInt() != 0;
             const std::string email = JAuth::Instance->User ? JAuth::Instance->User->Email : "";
             TextAccess->SetText(
                 Format("{0}\n{1}", email, isOperator ? "운영자 계정" : "운영자 권한이 없는 계정")); // untranslated
             // A refusal needs no closing here: the tabs were closed when the uid changed, and a
             // development run keeps them open.
             if (isOperator) SetOpen(true);
         }},
        nullptr);
}

// A closed console keeps every tab but the sign-in out of reach, and shows the sign-in.
void UI_Maintenance::SetOpen(bool value) {
    open = value;
    for (size_t i = 1; i < Toggles.size(); ++i)
        Toggles[i]->Interactable = value;
    // Index 0 is touched only when there are toggles, and left alone when the sign-in is already
    // chosen.
    if (!value && !Toggles.empty() && !Toggles[0]->IsOn()) Toggles[0]->SetIsOn(true);
}

void UI_Maintenance::OnToggle(int index, bool on) {
    // Stops at the shorter of the two lists, so a toggle without a panel is harmless here.
    for (size_t j = 0; j < Toggles.size() && j < Objs.size(); ++j)
        Objs[j]->SetActive(static_cast<int>(j) == index);
    // A toggle going off gets this far too, but must not start a request.
    if (!on) return;
    if (index == NoticeTab)
        LoadNotice(true);
    else if (index == CouponTab)
        LoadNotice(false);
    else if (index == VersionTab)
        LoadVer();
}

// Both tabs send the same request. The coupon tab takes only the server's time from the reply and
// leaves the notice data and panel as they are; the failure text differs as well.
void UI_Maintenance::LoadNotice(bool applyNotice) {
    Common::JNet::GetNotice(
        {this,
         [this, applyNotice](const Value& reply) {
             JServerTime::Instance->Init(reply["now"].AsInt64());
             if (!applyNotice) return;
             if (reply.Has("notice")) JMaintenanceData::Instance->ApplyNoticeData(reply["notice"]);
             Notice->Refresh();
         }},
        {this, [applyNotice] { LoadFailed("notice", applyNotice ? "공지사항 로드 실패" : "쿠폰 세팅 실패"); }});
}

void UI_Maintenance::LoadVer() {
    Common::JNet::GetVer({this,
                          [this](const Value& reply) {
                              // Without "ver" in the reply the version data stays as it was, and
                              // the panel is refreshed all the same.
                              if (reply.Has("ver")) JMaintenanceData::Instance->ApplyVerData(reply["ver"]);
                              Ver->Refresh();
                          }},
                         {this, [] { LoadFailed("ver", "버전 정보 로드 실패"); }});
}

void UI_Maintenance_Auth::OnStart() {
    ButtonSignOut->OnClick.Add({this, [this] { SignInOrOut(); }});
}

// Shows who is signed in; never the password or the session.
void UI_Maintenance_Auth::OnUpdate() {
    const bool signedIn = JAuth::Instance && JAuth::Instance->IsAuthenticated() && JAuth::Instance->User;
    const std::string text = signedIn ? Format("{0}\n{1}", JAuth::Instance->User->Email, JAuth::Instance->User->UserId)
                                      : std::string("로그인되어 있지 않습니다."); // untranslated
    // This runs every frame, so the text is set only when it differs.
    if (TextAccount->GetText() != text) TextAccount->SetText(text);
}

void UI_Maintenance_Auth::SignInOrOut() {
    if (JAuth::Instance->IsAuthenticated())
        JAuth::Instance->Logout(true);
    else
        JAuth::Instance->StartLogin(false, AuthPlatform::none);
}
