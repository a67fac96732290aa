#include "game/lab/UI_Lab.h"

#include "engine/scene/Reflect.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/JServerTime.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lab/UI_PageLab.h"
#include "game/lab/UI_PageLab_Smeltry.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/profile/JUser.h"
#include "rules/LabRules.h"

COMPONENT(UI_Lab, Component, PagePaths, Tabs, TabTexts, TabMarks, PageArea, ButtonClose, OPTIONAL(TextTransTitle),
          ResAssistantSelect)

namespace {

constexpr const char* BackKeyLayer = "ui_lab";

} // namespace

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
    if (TextTransTitle) TextTransTitle->SetText(OrvikTrans::Str("연구실"));
    for (size_t i = 0; i < Tabs.size(); ++i) {
        if (i < TabTexts.size()) TabTexts[i]->SetText(GetTransTexts(int(i)));
        const int tab = int(i);
        Tabs[i]->OnValueChanged.Add({this, [this, tab](bool on) {
                                         if (!on || tab == CurTab) return;
                                         if (JSoundMgr::Instance()) JSoundMgr::Instance()->PlayButtonClick();
                                         ShowTab(tab);
                                     }});
    }
    ButtonClose->OnClick.Add({this, [this] { Close(); }});
}

void UI_Lab::OnShow() {
    Object().SetAsLastSibling();
    if (JHardwareKeyListener::Instance && !isBackKeyPushed) {
        JHardwareKeyListener::Instance->Push({this, [this] { ButtonClose->OnClick(); }}, BackKeyLayer);
        isBackKeyPushed = true;
    }
    RefreshCheckMark();
    if (CurTab < 0 && !Tabs.empty()) {
        Tabs[0]->SetIsOnSilently(true);
        ShowTab(0);
    }
}

void UI_Lab::OnHide() {
    if (isBackKeyPushed && JHardwareKeyListener::Instance) JHardwareKeyListener::Instance->Pop(BackKeyLayer);
    isBackKeyPushed = false;
}

void UI_Lab::SaveAll() {
    for (const Ref<UI_PageLab>& page : PageArea->FindAllInChildren<UI_PageLab>(Search::All))
        page->SetData();
}

void UI_Lab::ShowTab(int idx) {
    if (idx < 0 || idx >= int(PagePaths.size())) return;
    SaveAll();
    DestroyChildren(PageArea);
    CurTab = idx;
    for (size_t i = 0; i < Tabs.size(); ++i)
        Tabs[i]->SetIsOnSilently(int(i) == idx);
    const Ref<SceneObject> page = Instantiate(Templates::Load(PagePaths[idx]), PageArea);
    page->Rect().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    if (const Ref<UI_PageLab> lab = page->GetComponent<UI_PageLab>()) lab->InitLabPannel(idx);
}

void UI_Lab::RefreshCheckMark() {
    const JUser& user = *JUser::Instance;
    const int64_t now = JServerTime::Instance ? JServerTime::Instance->Now() : 0;
    const bool marks[] = {now - user.AutoRewardedAt >= LabRules::AutoRewardCooltime,
                          !user.CheckMenuNotification(MenuNotificationType::LAB_SMELTER),
                          !user.CheckMenuNotification(MenuNotificationType::LAB_EQUIPMENT_CONVERSTION)};
    for (size_t i = 0; i < TabMarks.size(); ++i)
        TabMarks[i]->SetActive(i < std::size(marks) && marks[i]);
}

void UI_Lab::Close() {
    if (JSoundMgr::Instance()) JSoundMgr::Instance()->PlayButtonClick();
    SaveAll();
    Object().SetActive(false);
    if (UI_LobbyMain::Instance) UI_LobbyMain::Instance->ReturnFromScreen();
}
