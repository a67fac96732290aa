/*
 * Plays guides as lines in a speech window, one guide at a time, and places pointing fingers on
 * other objects. A guide starts at once or waits, hidden, for Resume; startSpeech then calls
 * itself line by line until Finish records the guide and clears IsTalking. The fingers are reused
 * by moving them between this object and their targets.
 */
#include "game/help/HelpMgr.h"

#include "engine/scene/Reflect.h"
#include "engine/templates/Templates.h"
#include "game/framework/data/Tables.h"
#include "game/help/UI_SpeechWindow.h"
#include "game/player/options/JOption.h"
#include "game/ui/UI_Root.h"

#include <algorithm>

COMPONENT(HelpMgr, Component, TutorialFinger, TutorialFingers)

namespace {

constexpr float RestingScale = 0.8f;
constexpr int LastSkillGuide = 12, MostLines = 99;

Ref<UI_SpeechWindow> MakeWindow(const Ref<SceneObject>& parent) {
    return Instantiate(Templates::Load<UI_SpeechWindow>("UI/Lobby/tutorial_speechwindow"), parent);
}

bool IsRead(int tid) {
    return std::ranges::count(JOption::Instance->Option.IsTutorialExplanList, tid) > 0;
}

} // namespace

// Taken by reference, so a finger made for an empty slot is stored in the member itself.
void HelpMgr::TakeBack(Ref<SceneObject>& finger) {
    if (!finger) finger = Instantiate(Templates::Load("UI/Lobby/finger"));
    finger->SetParent(Object());
    finger->SetLocalPosition({});
    finger->SetLocalScale({RestingScale, RestingScale, 1});
    finger->SetLocalRotation(0);
}

void HelpMgr::Place(Ref<SceneObject>& finger, const Ref<SceneObject>& target, float scale, float degrees) {
    TakeBack(finger);
    finger->SetLocalScale({scale, scale, 1});
    finger->SetLocalRotation(degrees);
    // Keeping the local placement makes the scale and rotation set above count relative to the
    // target.
    finger->SetParent(target, Keep::LocalPlacement);
    finger->Rect().SetAnchoredPosition({});
    finger->SetActive(true);
}

void HelpMgr::SetTutorialFinger(const Ref<SceneObject>& trans, float scale, float degrees) {
    Place(TutorialFinger, trans, scale, degrees);
}

void HelpMgr::SetTutorialFingers(int i, const Ref<SceneObject>& trans, float scale) {
    Place(TutorialFingers.at(i), trans, scale, 0);
}

void HelpMgr::RemoveFinger() {
    // With no finger there is nothing to hide, and none is made just for that.
    if (!TutorialFinger) return;
    InitFinger();
    TutorialFinger->SetActive(false);
}

void HelpMgr::RemoveFingers() {
    for (Ref<SceneObject>& finger : TutorialFingers) {
        if (!finger) continue;
        TakeBack(finger);
        finger->SetActive(false);
    }
}

void HelpMgr::RemoveFingerAll() {
    RemoveFinger();
    RemoveFingers();
}

void HelpMgr::InitHelper() {
    if (TutorialFinger) TutorialFinger->SetActive(false);
    for (const Ref<SceneObject>& finger : TutorialFingers)
        if (finger) finger->SetActive(false);
}

// Refuses a guide while another is talking, or once it is in the read list.
bool HelpMgr::MayStart(int tid) const {
    return !IsTalking && !IsRead(tid);
}

void HelpMgr::StartHelp(int tid, bool iswait, const Action<>& action) {
    if (!iswait) return StartHelp(tid, UI_Root::Root, action, false);
    if (!MayStart(tid)) return;
    // Only the window and the lines are kept: Resume starts them with an empty action, and
    // IsTalking stays false until then.
    tSpeechWindow = MakeWindow(UI_Root::Root);
    tSpeechWindow->SetActiveWindow(false);
    waiting = SetHelpData(tid);
}

void HelpMgr::StartHelp(int tid, const Ref<SceneObject>& rootTrans, const Action<>& action, bool isfirstsibling) {
    if (!MayStart(tid)) return;
    const ::HelpData guide = SetHelpData(tid);
    // A guide without lines gets no window and its action doesn't run; startSpeech relies on at
    // least one line.
    if (!guide.speechs.empty()) startSpeech(MakeWindow(rootTrans), guide, action, isfirstsibling);
}

void HelpMgr::Resume() {
    if (tSpeechWindow && !waiting.speechs.empty()) startSpeech(tSpeechWindow, waiting, {}, false);
}

HelpData HelpMgr::SetHelpData(int tid) {
    ::HelpData guide{tid};
    // Guide 10 reads rows 10001 to 10099 and ends at the first gap: without row 10003, it has two
    // lines.
    for (int row = tid * 1000 + 1; row <= tid * 1000 + MostLines && Tables::HasValue("guide", row, "sid"); ++row)
        guide.speechs.push_back(Tables::GetAsInt("guide", row, "sid"));
    return guide;
}

void HelpMgr::startSpeech(Ref<UI_SpeechWindow> window, ::HelpData hData, const Action<>& action, bool isfirstsibling) {
    if (!window) window = MakeWindow(UI_Root::Root);
    if (isfirstsibling) window->Object().SetAsFirstSibling();
    IsTalking = true;
    const int line = hData.speechs.front();
    // Each call shows one line and hands a copy of the rest to the next.
    hData.speechs.erase(hData.speechs.begin());
    const auto readOn = [this, window, hData, action] {
        if (!hData.speechs.empty()) return startSpeech(window, hData, action, false);
        DestroyNow(window->Object());
        // Comes before the action, so that the action can start another guide; MayStart would
        // refuse it while IsTalking is set.
        Finish(hData.tid);
        action();
    };
    window->SetWindow(line, {this, readOn});
}

void HelpMgr::Finish(int tid) {
    if (CheckException(tid) && !IsRead(tid)) {
        std::vector<int>& read = JOption::Instance->Option.IsTutorialExplanList;
        // Finishing guide 12 marks 10 and 11 as read too. A repeated entry does no harm, as IsRead
        // only asks for at least one.
        if (tid == LastSkillGuide) read.insert(read.end(), {10, 11});
        read.push_back(tid);
        JOption::Instance->Save();
    }
    tSpeechWindow = nullptr;
    waiting = {};
    IsTalking = false;
}
