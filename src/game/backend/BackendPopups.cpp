/*
 * Puts the backend's messages on the screen along two paths. Popups are made at once through
 * JPopupMgr, while the note of a refused write waits in pendingNote. The local save hook and
 * TellStorageFailure both fill that one slot, so a later failure replaces one not yet shown.
 * TellRefusedWrites, called every frame, empties it once the screen is free.
 */
#include "game/backend/BackendPopups.h"

#include "base/Hooks.h"
#include "base/StaticReset.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "game/backend/requests/Request.h"
#include "game/framework/JConfig.h"
#include "game/framework/data/JData.h"
#include "game/framework/text/JSimpleMessage.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "rules/JNetResult.h"

#include <cerrno>
#include <utility>

namespace BackendPopups {
namespace {

constexpr Vec2 UpdatePopupSize{960, 480};
// A note of a refused save stands in the middle of the screen for a while.
constexpr float NoteSeconds = 4, NoteHeight = 360;
constexpr int NoteFontSize = 30;

// The result begins with a line break, and callers add one of their own, so a blank line parts the
// message from the help.
std::string StoreHelp() {
    constexpr const char* Lines[] = {
        "Google Play 스토어 업데이트 문제 발생 시 아래 순서로 해결할 수 있습니다.",
        "1. 기기의 설정을 엽니다.",
        "2. 앱 또는 애플리케이션 메뉴에서, Google Play 스토어를 찾습니다.",
        "3. 저장용량 또는 저장소에서 [캐시 지우기]를 실행합니다.\n[데이터 지우기]를 실행합니다.",
        "4. Play 스토어를 다시 열고 루멘테일를 검색합니다.",
    };
    std::string help;
    // Each entry is translated by itself. The step with two instructions carries its own break, so
    // five entries make six lines in the source text.
    for (const char* line : Lines)
        help += "\n" + OrvikTrans::Str(line);
    return help;
}

// The lambda keeps its own copy of the address, as the button may be pressed long after the
// caller's string is gone.
Action<> Open(const std::string& url) {
    return {nullptr, [url] { JPopupMgr::OpenPage(url); }};
}

// A refused write that the player has yet to hear of: the code of the storage's failure.
JNetResult pendingNote = JNetResult::None;
STATIC_RESET(pendingNote = JNetResult::None)

bool KeepRefusedSave(int error) {
    // Only EROFS counts as read-only; any other errno, ENOSPC and EIO alike, is told as full
    // storage.
    pendingNote = error == EROFS ? JNetResult::StorageReadOnly : JNetResult::StorageFull;
    return true;
}

// A fader or a loading page would hide the note.
bool IsCovered() {
    return Scenes::IsLoading() || Scenes::Find("Fader") || Scenes::Find("ObjLoading");
}

} // namespace

FILL_HOOK(Common::JData::TellRefusedSave, KeepRefusedSave)

// A write that the storage refused says so as the server's refusals do, in a note that leaves play going on, once the
// screen shows it.
void TellRefusedWrites() {
    // While any of these holds, the code stays pending and the next frame tries again, so a
    // loading screen delays the note but does not lose it.
    if (pendingNote == JNetResult::None || !JSimpleMessage::Instance || IsCovered()) return;
    // Emptying the slot as the code is taken makes the note appear once, though this runs every
    // frame.
    const JNetResult code = std::exchange(pendingNote, JNetResult::None);
    JSimpleMessage::Instance->ShowMessage(Common::JNet::GetErrorMessage(static_cast<int>(code)), Color::White, 0,
                                          NoteHeight, NoteSeconds, NoteFontSize, false);
}

bool TellStorageFailure(const std::string& realtimeError) {
    // The code is the part before the first colon: "a: b" gives "a". Without a colon, find returns
    // npos and substr takes the whole text.
    const JNetResult code = Common::JNet::StorageFailureOf(realtimeError.substr(0, realtimeError.find(':')));
    // An error of another kind leaves an earlier pending note in place.
    if (code != JNetResult::None) pendingNote = code;
    return code != JNetResult::None;
}

void ShowWait() {
    if (UI_Root::Instance) UI_Root::Instance->ShowNetBackImage(true);
}

void HideWait() {
    if (UI_Root::Instance) UI_Root::Instance->ShowNetBackImage(false);
}

Ref<JPopup> Notice(const std::string& name, const std::string& text) {
    return JPopupMgr::Instance->MakePopup(name, true, text, false);
}

Ref<JPopup> Question(const std::string& name, const std::string& text) {
    return JPopupMgr::Instance->MakePopup(name, false, text, false);
}

Ref<JPopup> Alert(const std::string& name, const std::string& text) {
    return JPopupMgr::Instance->MakePopup(name, true, text, false, true, true);
}

void QuitOnOk(JPopup& popup) {
    popup.AddListenerOkButton(&Application::Quit);
}

void ForceUpdate(const std::string& storeUrl) {
    const std::string text = OrvikTrans::Str("새로운 버전으로 업데이트가 필요하여 다운로드 페이지로 이동합니다.") +
                             "\n" + (JConfig::Instance->IsOneStore ? "" : StoreHelp());
    const Ref<JPopup> popup = JPopupMgr::Instance->MakePopup("ver", true, text, false, false, true);
    popup->SetPopupSize(UpdatePopupSize);
    popup->AddListenerOkButton(Open(storeUrl), true);
}

void OfferUpdate(const std::string& storeUrl) {
    const Ref<JPopup> popup =
        Question("ver", OrvikTrans::Str("새로운 버전이 있습니다. 업데이트 하시겠습니까?") + "\n" + StoreHelp());
    popup->SetPopupSize(UpdatePopupSize);
    popup->AddListenerYesButton(Open(storeUrl), true);
}

} // namespace BackendPopups
