/*
 * Runs the laboratory screen: a row of tabs and, under TransPagePos, the page of the tab now
 * chosen. Showing the screen builds that page; a later tab change passes through OnTabChanged,
 * which updates CurrentEventIndex and has RefreshLabPage save, destroy and rebuild.
 * CurrentEventIndex and preEventIndex count from 1, while the lists and GetTransTexts count from
 * 0, so code that crosses over adds or subtracts one. The marks on the tabs come from the user's
 * record and the server time.
 */
#include "game/lab/UI_Lab.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "game/framework/JServerTime.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lab/UI_PageLab.h"
#include "game/lab/UI_PageLab_Smeltry.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "rules/LabRules.h"

COMPONENT(UI_Lab, Component, TextTransTitle, ButtonClose, TransPagePos, ResAssistantSelect, ToggleList,
          TextTransToggleList, ToggleCheckMarkList, ToggleImageLockList, ResPathList)

namespace {

constexpr int PassiveTab = 2;

// A list may be shorter than the row of tabs, so an index past its end is ignored. Only that end
// is tested: i must not be negative.
template <class T>
void SetActiveAt(const std::vector<Ref<T>>& list, int i, bool active) {
    if (i < std::ssize(list)) list[i]->Object().SetActive(active);
}

} // namespace

// Counts from 0; any index other than 0, 1 or 2 gives the disassembly title.
std::string UI_Lab::GetTransTexts(int idx) {
    switch (idx) {
    case 0: return OrvikTrans::Str("연구 성과");
    case 1: return OrvikTrans::Str("연금술");
    case 2: return OrvikTrans::Str("장비 변환");
    default: return OrvikTrans::Str("장비 분해");
    }
}

void UI_Lab::OnCreate() {
    Singleton::OnCreate();
    UI_BackKey::Attach(*this, "ui_lab", ButtonClose);
}

// Also on creation, before the first frame's steps.
void UI_Lab::OnShow() {
    Object().SetAsLastSibling();
    RefreshLabPage();
    RefreshCheckMark();
    // The page for this tab has just been built, so a later change event for the same tab must
    // find the two equal and build nothing.
    preEventIndex = CurrentEventIndex;
}

void UI_Lab::OnStart() {
    if (JUser::Instance) JUser::Instance->SetMenuNotification(MenuNotificationType::LAB);
    InitTransText();
    InitButtonCallback();
    RefreshCheckMark();
    SetUIButtonEnable();
    // Has to follow InitButtonCallback, because it picks the tab through the toggle's change event
    // and needs OnTabChanged attached.
    OpenPassiveSkill();
}

void UI_Lab::OnHide() {
    if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetUIButtonEnable();
}

void UI_Lab::InitTransText() {
    TextTransTitle->SetText(OrvikTrans::Str("연구실"));
    for (int i = 0; i < std::ssize(TextTransToggleList); ++i)
        TextTransToggleList[i]->SetText(GetTransTexts(i));
}

void UI_Lab::InitButtonCallback() {
    ButtonClose->OnClick.Add({this, [this] { Close(); }});
    for (const Ref<Toggle>& tab : ToggleList)
        tab->OnValueChanged.Add({this, [this](bool isOn) { OnTabChanged(isOn); }});
}

void UI_Lab::OnTabChanged(bool isOn) {
    if (!isOn) return;
    Ui::ClickSound();
    int on = -1;
    for (int i = 0; i < std::ssize(ToggleList) && on < 0; ++i)
        if (ToggleList[i]->IsOn()) on = i;
    if (on < 0) return;
    // With the third toggle on, the loop leaves 2 and CurrentEventIndex becomes 3.
    CurrentEventIndex = on + 1;
    if (preEventIndex == CurrentEventIndex) return;
    preEventIndex = CurrentEventIndex;
    RefreshLabPage();
    RefreshCheckMark();
}

void UI_Lab::SaveAll() {
    for (const Ref<UI_PageLab>& page : TransPagePos->FindAllInChildren<UI_PageLab>(Search::All))
        page->SetData();
}

void UI_Lab::RefreshLabPage() {
    for (const Ref<UI_PageLab>& page : TransPagePos->FindAllInChildren<UI_PageLab>(Search::All)) {
        // Must run while the page still exists. Saving and destroying happen even when the index
        // check below then leaves the area empty.
        page->SetData();
        Destroy(page->Object());
    }
    const int tab = CurrentEventIndex - 1;
    if (tab < 0 || tab >= std::ssize(ResPathList)) return;
    // The tabs show the page that is made, also when it was chosen from code.
    for (int i = 0; i < std::ssize(ToggleList); ++i)
        ToggleList[i]->SetIsOnSilently(i == tab);
    const Ref<SceneObject> page = JPreloader::Instance->InstantiateTemp(ResPathList[tab], TransPagePos);
    page->Rect().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    if (const Ref<UI_PageLab> lab = page->GetComponent<UI_PageLab>()) lab->InitLabPannel(tab);
}

void UI_Lab::RefreshCheckMark() {
    const int64_t now = JServerTime::Instance ? JServerTime::Instance->Now() : 0;
    // The first tab's mark lights once AutoRewardCooltime has passed since AutoRewardedAt, that
    // exact moment included. The other marks are left to SetUIButtonEnable.
    if (!ToggleCheckMarkList.empty() && JUser::Instance)
        ToggleCheckMarkList[0]->SetActive(now - JUser::Instance->AutoRewardedAt >= LabRules::AutoRewardCooltime);
    SetUIButtonEnable();
}

void UI_Lab::SetUIButtonEnable() {
    if (!JUser::Instance) return;
    const JUser& user = *JUser::Instance;
    for (int tab = 1; tab < std::ssize(ToggleList); ++tab) {
        if (tab < std::ssize(ToggleImageLockList)) ToggleImageLockList[tab]->SetActive(false);
        ToggleList[tab]->Interactable = true;
        SetActiveAt(TextTransToggleList, tab, true);
        // Just these two tabs can be new; for the fourth, isNew stays false and its mark is turned
        // off.
        const bool isNew = (tab == 1 && !user.CheckMenuNotification(MenuNotificationType::LAB_SMELTER)) ||
                           (tab == 2 && !user.CheckMenuNotification(MenuNotificationType::LAB_EQUIPMENT_CONVERSTION));
        if (tab < std::ssize(ToggleCheckMarkList)) ToggleCheckMarkList[tab]->SetActive(isNew);
    }
}

// The lobby asked for the third tab on its way back from a battle.
void UI_Lab::OpenPassiveSkill() {
    const Ref<JDungeonData> run = JDungeonData::Instance;
    if (!run || !run->IsPassiveSkillOpen) return;
    if (PassiveTab < std::ssize(ToggleList)) ToggleList[PassiveTab]->SetIsOn(true);
    // The request is used once; left set, it would pick this tab again at the next start.
    run->IsPassiveSkillOpen = false;
}

void UI_Lab::Close() {
    Ui::ClickSound();
    // Closing deactivates the screen and destroys no page here; RefreshLabPage replaces the page
    // at the next showing.
    SaveAll();
    Object().SetActive(false);
    UI_TopBar::UpdateValues();
    UI_TopBar::SetSimpleModeAndLastSibling(false, true, false, false, false);
    if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->SetActiveLobby(true);
}
