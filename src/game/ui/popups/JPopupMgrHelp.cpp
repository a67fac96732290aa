// The makers of help pages and guides.
#include "engine/platform/Application.h"
#include "engine/widgets/Text.h"
#include "game/framework/JServerTime.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/scenes/JPreloader.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/help/JPopup_Help.h"
#include "game/ui/popups/help/JPopup_HelpWithImage.h"
#include "game/ui/popups/help/UI_PopupEventInfo.h"

namespace {

constexpr int ChapterBonusPercent = 100;

template <class... Args>
std::string Lines(std::initializer_list<std::string_view> keys, const Args&... args) {
    std::string text;
    for (std::string_view key : keys)
        text += OrvikTrans::Str(key, args...) + "\n";
    return text;
}

} // namespace

void JPopupMgr::OpenPage(const std::string& url) {
    if (Application::OpenUrl(url) || !Instance) return;
    // On the front canvas, above the purchase popups that offer their terms.
    Instance->MakePopup("page_unavailable", true,
                        OrvikTrans::Str("이 기기에서는 페이지를 열 수 없습니다.") + (url.empty() ? "" : "\n" + url),
                        true, false, true);
}

Ref<JPopup_Help> JPopupMgr::MakeHelpPopup(const std::string& name, bool useScroll) {
    const Ref<JPopup> res = Preloaded(useScroll ? "UI/Popup/popup_flexible_scroll" : "UI/Popup/popup_flexible_wide");
    return MakePopup(res, name, false, "").As<JPopup_Help>();
}

Ref<JPopup_Help> JPopupMgr::MakeNotifyPopup(const std::string& name) {
    const Ref<JPopup> popup = Open(Preloaded("UI/Popup/popup_flexible_" + name), name);
    popup->SetUseOkButton(true);
    popup->SetContents("");
    popup->SetUseCloseButton(false);
    popup->AddListenerOkButton({this, [this, popup, name] { Release(popup, name); }});
    return popup.As<JPopup_Help>();
}

Ref<JPopup_HelpWithImage> JPopupMgr::MakeButtonLessPopup(const std::string& name) {
    const Ref<JPopup> popup = Open("UI/Popup/popup_flexible_buttonless", name);
    popup->SetContents("");
    popup->SetUseCloseButton(true);
    return popup.As<JPopup_HelpWithImage>();
}

Ref<JPopup_HelpWithImage> JPopupMgr::MakeAttributeInfoPopup() {
    const Ref<JPopup_HelpWithImage> guide = OpenGuide("attribute_info_popup", "속성 안내");
    guide->SetContent_2(Lines({"무기와 스킬에는 속성이 있습니다.",
                               "지옥 난이도와 무한던전 아케이드 모드에서는 속성을 가진 보스가 등장하므로, 이 속성들의 "
                               "상성을 활용하면 전투를 더 쉽게 풀어갈 수 있습니다."}));
    guide->SetImage_1(JPreloader::Instance->GetPopupIcon("ui_Elemental_Explanation"));
    guide->SetContent_4(Lines({"# 속성 상성 안내: 불>얼음>번개>바람>불", "- 불속성 보스에게는 바람계열 장비가 유리",
                               "- 유리한 속성 공격: 대미지 30% 증가 / 불리한 속성 공격: 대미지 30% 감소"}));
    return guide;
}

Ref<JPopup_HelpWithImage> JPopupMgr::MakeChapterBonusInfo() {
    const Ref<JPopup_HelpWithImage> guide = OpenGuide("chapterbonus_info_popup", "챕터 보너스 안내");
    guide->SetContent_2(Lines({"각 난이도별로 2개의 챕터에 보너스 효과 랜덤으로 지정됩니다.",
                               "보너스는 1회성으로 챕터를 클리어하거나 포기하면 해당 챕터의 보너스 효과는 사라집니다.",
                               "챕터 보너스 효과는 매일 {0}시에 재할당됩니다."},
                              JServerTime::Instance->GetTomorrowMidNightHour()));
    guide->SetContent_4(Lines({"[보너스 정보]", "골드 획득량 {0}% 증가", "영혼석 드랍 확률 {0}% 증가",
                               "마법석 드랍 확률 {0}% 증가", "소환수 드랍 확률 {0}% 증가", "장비 드랍 확률 {0}% 증가"},
                              ChapterBonusPercent));
    return guide;
}

Ref<UI_PopupEventInfo> JPopupMgr::MakeEventInfoPopup(const std::string& name, bool lockBackKey) {
    const Ref<JPopup> popup = Open("UI/Popup/popup_eventInfo", name);
    popup->SetContents("");
    popup->LockNextBackKey = lockBackKey;
    return popup.As<UI_PopupEventInfo>();
}

// The back key closes a guide even on a screen that has locked it. The guide leaves the lock alone: a lock that it
// cleared and later restored would undo what the screen beneath did meanwhile, as a departure that unlocks the key once
// its chapter screen is up, and would open that screen to the key while the guide fades out.
Ref<JPopup_HelpWithImage> JPopupMgr::OpenGuide(const std::string& name, std::string_view title) {
    const Ref<JPopup_HelpWithImage> guide = MakeButtonLessPopup(name);
    guide->TextTitle->SetText(OrvikTrans::Str(title));
    if (const auto keys = JHardwareKeyListener::Instance) keys->PassLock(guide->MyName);
    return guide;
}
