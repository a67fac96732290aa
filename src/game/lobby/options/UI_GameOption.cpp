#include "game/lobby/options/UI_GameOption.h"

#include "base/Parse.h"
#include "base/Settings.h"
#include "engine/platform/Application.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Slider.h"
#include "game/backend/JAuth.h"
#include "game/backend/JConfig.h"
#include "game/backend/JMaintenanceData.h"
#include "game/backend/OvUmpManager.h"
#include "game/battle/modes/JDungeonData.h"
#include "game/framework/data/JData.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/scenes/JScene.h"
#include "game/framework/sound/JSoundMgr.h"
#include "game/framework/text/JSimpleMessage.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/help/TutorialMgr.h"
#include "game/lobby/options/UI_IconTutorial.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

#include <limits>

COMPONENT(UI_GameOption, Component, ToggleBGMMute, ToggleEffectMute, SliderBGM, SliderEffect, ToggleChatShow,
          ToggleDamageShow, ToggleDamageBoxShow, TransparencyMissileToggleList, LangaugeToggleList, OptionToggleList,
          OptionObjList, ButtonCoupon, ButtonTerms, ButtonPrivacy, ButtonSupporter, ButtonLogout, ButtonGDPR,
          ButtonCredit, ButtonAccountDelete, ButtonJoystick, ButtonCopy, ButtonClose, DropdownStory, IconTutorialButton,
          TutorialContents, ToggleListAllNotify, ToggleListFullStaminaNotify, ToggleListNormalGachaNotify,
          ToggleListSpecialGachaNotify, ToggleListLuckyGachaNotify, ToggleListSpecialPetNotify,
          ToggleListCompleteResearchNotify, ToggleListFullInfiniteNotify, ToggleListExpirationMonthlyAmountNotify,
          ToggleListThreeDayUntilExpirtaionLumenPassNotify, ToggleListOneDayUntilExpirtaionLumenPassNotify, ObjCoupon,
          ObjSupport, ObjLogout, ObjUid, ObjAuthState, ObjGooglePlayAuth, ObjGameCenterAuth, TextUid,
          TextTransAuthState, TextTransAuthLink, TextTransTitle, TextTransBGM, TextTransEffect, TextTransChat,
          TextTransDamage, TextTransDamageBox, TextTransparencyMissile, TextTransCoupon, TextTransTerms,
          TextTransPrivacy, TextTransSupport, TextTransCredit, TextTransDelete, TextTransJoystick, TextTransMute,
          TextTransSilence, TextTransCouponButton, TextTransGameToggle, TextTransLangToggle, TextTransInfoToggle,
          TextTransNotiToggle, TextTransStoryButton, TextTransAllNotify, TextTransFullStaminaNotify,
          TextTransNormalGachaNotify, TextTransSpecialGachaNotify, TextTransLuckyGachaNotify, TextTransSpecialPetNotify,
          TextTransCompleteResearchNotify, TextTransFullInfiniteNotify, TextTransExpirationMonNotify,
          TextTransLumenPass3Notify, TextTransLumenPass1Notify)

namespace {

constexpr const char* BackKeyLayer = "ui_option";

struct NotifyRow {
    NotifyType Kind;
    std::vector<Ref<Toggle>> UI_GameOption::* Pair;
    bool OptionData::* Switch;
    Ref<Text> UI_GameOption::* Caption;
    const char* CaptionKey;
};

// The kinds with a switch, in the order of the kinds. The caption says 200 wings while the cap is 150: it is only a
// key, and the translations give the real number.
const NotifyRow NotifyRows[] = {
    {NotifyType::GachaFree, &UI_GameOption::ToggleListNormalGachaNotify, &OptionData::GachaNormalNotify,
     &UI_GameOption::TextTransNormalGachaNotify, "일반 상자 오픈 가능 알림"},
    {NotifyType::GachaSpecial, &UI_GameOption::ToggleListSpecialGachaNotify, &OptionData::GachaSpecialNotify,
     &UI_GameOption::TextTransSpecialGachaNotify, "전설 상자 오픈 가능 알림"},
    {NotifyType::GachaLuckybox, &UI_GameOption::ToggleListLuckyGachaNotify, &OptionData::GachaLuckyNotify,
     &UI_GameOption::TextTransLuckyGachaNotify, "행운 상자 오픈 가능 알림"},
    {NotifyType::GachaSpecialPet, &UI_GameOption::ToggleListSpecialPetNotify, &OptionData::GachaSpecialPetNotify,
     &UI_GameOption::TextTransSpecialPetNotify, "고급 소환 상자 오픈 가능 알림"},
    {NotifyType::CompleteResearch, &UI_GameOption::ToggleListCompleteResearchNotify,
     &OptionData::CompleteResearchNotify, &UI_GameOption::TextTransCompleteResearchNotify,
     "도란의 연구 성과 48시간 완료 알림"},
    {NotifyType::FullStamina, &UI_GameOption::ToggleListFullStaminaNotify, &OptionData::FullStaminaNotify,
     &UI_GameOption::TextTransFullStaminaNotify, "날개 200개 자동 충전 완료 알림"},
    {NotifyType::FullInfinite, &UI_GameOption::ToggleListFullInfiniteNotify, &OptionData::FullInfiniteNotify,
     &UI_GameOption::TextTransFullInfiniteNotify, "무한던전 활동력 3개 자동 충전 완료 알림"},
    {NotifyType::ExpirationMonthlyAmount, &UI_GameOption::ToggleListExpirationMonthlyAmountNotify,
     &OptionData::ExpirationMonthlyAmountNotify, &UI_GameOption::TextTransExpirationMonNotify, "월정액 기간 만료 알림"},
    {NotifyType::ThreeDayUntilExpirtaionLumenPass, &UI_GameOption::ToggleListThreeDayUntilExpirtaionLumenPassNotify,
     &OptionData::LumenPassLeft3Notify, &UI_GameOption::TextTransLumenPass3Notify, "루멘 패스 남은 기간 3일 전 알림"},
    {NotifyType::OneDayUntilExpirtaionLumenPass, &UI_GameOption::ToggleListOneDayUntilExpirtaionLumenPassNotify,
     &OptionData::LumenPassLeft1Notify, &UI_GameOption::TextTransLumenPass1Notify, "루멘 패스 남은 기간 1일 전 알림"},
};

const NotifyRow* RowOf(NotifyType kind) {
    for (const NotifyRow& row : NotifyRows)
        if (row.Kind == kind) return &row;
    return nullptr;
}

OptionData& Options() {
    return JOption::Instance->Option;
}

// Stores a change and applies the sound at once.
void StoreAndRefresh(bool OptionData::* field, bool value) {
    Options().*field = value;
    JOption::Instance->Refresh();
    JOption::Instance->Save();
}

void Click() {
    JSoundMgr::Instance()->PlayButtonClick();
}

// The position of the toggle that is on, the last when several are; -1 when none is.
int LastOn(const std::vector<Ref<Toggle>>& toggles) {
    int on = -1;
    for (int i = 0; i < Count(toggles); ++i)
        if (toggles[i]->IsOn()) on = i;
    return on;
}

std::string BackendUid() {
    return JAuth::Instance ? JAuth::Instance->Uid() : "";
}

// Row keys of "tutorial" that are whole chapters: 1000, 2000 and so on.
int StoryCount() {
    int count = 1;
    for (const TableRow& row : Tables::Get("tutorial")) {
        const std::optional<int> key = TryParseInt(row.Key());
        if (key && *key >= 1000 && *key % 1000 == 0) ++count;
    }
    return count;
}

} // namespace

void UI_GameOption::OnStart() {
    if (!JOption::Instance) {
        UI_Root::Root->AddComponent<JOption>();
        JOption::Instance->Load();
    }
    // The controls take the stored values before any handler listens, so that nothing is saved by merely opening.
    const OptionData& option = Options();
    UpdateBGM(option.bgm, true);
    UpdateEffect(option.effect, true);
    UpdateChat();
    UpdateDamage();
    UpdateDamageBox();
    UpdateTransparencyMissileForIndex(option.TransparencyMissileIdx);
    UpdateLanguage(option.lang);

    InitTrans();
    InitButtonCallback();

    const bool dev = JConfig::Instance && JConfig::Instance->IsDev;
    ObjLogout->SetActive(dev);
    ObjUid->SetActive(dev);
    ObjAuthState->SetActive(!dev);
    ObjCoupon->SetActive(false);
    ObjSupport->SetActive(false);

    ButtonCopy->OnClick.Add([] {
        Application::SetClipboard(BackendUid());
        if (JSimpleMessage::Instance) JSimpleMessage::Instance->ShowMessage("uid 복사 완료", 60, 1.5f); // untranslated
    });
    UpdateNotify();
}

void UI_GameOption::OnShow() {
    if (JHardwareKeyListener::Instance)
        JHardwareKeyListener::Instance->Push({this, [this] { ButtonClose->OnClick(); }}, BackKeyLayer);
}

void UI_GameOption::OnHide() {
    if (JHardwareKeyListener::Instance) JHardwareKeyListener::Instance->Pop(BackKeyLayer);
}

void UI_GameOption::UpdateBGM(float v, bool updateSlider) {
    if (!updateSlider) return;
    SliderBGM->SetValueSilently(v);
    ToggleBGMMute->SetIsOnSilently(Options().bgmMute);
}

void UI_GameOption::UpdateEffect(float v, bool updateSlider) {
    if (!updateSlider) return;
    SliderEffect->SetValueSilently(v);
    ToggleEffectMute->SetIsOnSilently(Options().effectMute);
}

void UI_GameOption::UpdateChat(bool) {
    ToggleChatShow->SetIsOnSilently(Options().ChatShow);
}

void UI_GameOption::UpdateDamage(bool) {
    ToggleDamageShow->SetIsOnSilently(Options().damageUI);
}

void UI_GameOption::UpdateDamageBox(bool) {
    ToggleDamageBoxShow->SetIsOnSilently(Options().damageBox);
}

void UI_GameOption::UpdateTransparencyMissileForIndex(int idx) {
    if (IsIndexOf(TransparencyMissileToggleList, idx)) TransparencyMissileToggleList[idx]->SetIsOnSilently(true);
}

void UI_GameOption::UpdateLanguage(const std::string& v) {
    for (const Ref<Toggle>& toggle : LangaugeToggleList)
        if (toggle->Object().Name == v) toggle->SetIsOnSilently(true);
}

std::vector<Ref<Toggle>>* UI_GameOption::NotifyPair(NotifyType kind) {
    const NotifyRow* row = RowOf(kind);
    return row ? &(this->*row->Pair) : nullptr;
}

void UI_GameOption::UpdateNotify() {
    const Ref<OrvikNotification> notifications = OrvikNotification::Instance;
    if (!notifications || !JOption::Instance) return;
    const OptionData& option = Options();
    const bool all = option.IsNotifyAll;
    notifications->SetAllNotificationOnOff(all);
    ToggleListAllNotify.at(0)->SetIsOnSilently(all);
    ToggleListAllNotify.at(1)->SetIsOnSilently(!all);
    for (int i = 0; i < NotifyTypeCount; ++i) {
        const NotifyRow* row = RowOf(NotifyType(i));
        if (!row) continue;
        const std::vector<Ref<Toggle>>& pair = this->*row->Pair;
        const bool on = all && option.*row->Switch;
        pair.at(0)->SetIsOnSilently(on);
        pair.at(1)->SetIsOnSilently(!on);
        if (all) notifications->SetEachNotificationOnOff(row->Kind, option.*row->Switch);
        pair.at(0)->Interactable = all;
    }
    notifications->NotifiyAll();
}

void UI_GameOption::OnNotifyAll(bool value) {
    if (OrvikNotification::Instance) OrvikNotification::Instance->SetAllNotificationOnOff(value);
    if (JOption::Instance && Options().IsNotifyAll != value) {
        Options().IsNotifyAll = value;
        JOption::Instance->Save();
    }
    UpdateNotify();
}

void UI_GameOption::OnNotifyKind(NotifyType kind, bool value) {
    if (!JOption::Instance || !Options().IsNotifyAll) return;
    if (OrvikNotification::Instance) OrvikNotification::Instance->SetEachNotificationOnOff(kind, value);
    const NotifyRow* row = RowOf(kind);
    if (row && Options().*row->Switch != value) {
        Options().*row->Switch = value;
        JOption::Instance->Save();
    }
}

void UI_GameOption::SetStoryOption() {
    DropdownStory->ClearOptions();
    const int n = StoryCount();
    DropdownStory->AddOption(OrvikTrans::Str("스토리를 선택해주세요."));
    for (int i = 1; i < n; ++i) {
        const TableRow row = Tables::Get("tutorial", i * 1000);
        if (!row || !row.Has("t_speech") || Tables::GetAsString("tutorial", i * 1000, "t_speech").empty()) continue;
        std::string text = Format("{0} {1}", OrvikTrans::Str("제 {0} 장", i),
                                  OrvikTrans::ConvertStr(Tables::GetAsString("tutorial", i * 1000, "t_speech")));
        if (!TutorialMgr::NeedToRePlay(i)) text = "<color=#4B4235>" + text + "</color>";
        DropdownStory->AddOption(text);
    }
}

void UI_GameOption::OnStoryChosen(int index) {
    if (index == 0 || !TutorialMgr::NeedToRePlay(index)) return;
    const Ref<UI_IconTutorial> icon = Instantiate(IconTutorialButton, TutorialContents);
    icon->Init(index);
    icon->RunTutorial();
    DropdownStory->SetValueSilently(0);
}

void UI_GameOption::SetTutorialButton() {
    const std::vector<int> tutorials = JUser::Instance->Tutorials;
    for (int i = 1; i < Count(tutorials); ++i)
        Instantiate(IconTutorialButton, TutorialContents)->Init(tutorials[i]);
}

void UI_GameOption::InitTrans() {
    const std::pair<Ref<Text>, const char*> captions[] = {
        {TextTransTitle, "설정"},
        {TextTransBGM, "배경음"},
        {TextTransEffect, "효과음"},
        {TextTransChat, "게임 내 채팅창 표시"},
        {TextTransDamage, "대미지 표시"},
        {TextTransDamageBox, "피격 박스 표시"},
        {TextTransCoupon, "쿠폰"},
        {TextTransTerms, "이용 약관"},
        {TextTransPrivacy, "개인정보\n처리방침"},
        {TextTransSupport, "고객문의"},
        {TextTransCredit, "만든이"},
        {TextTransDelete, "계정 삭제"},
        {TextTransJoystick, "조이스틱 설정"},
        {TextTransMute, "음소거"},
        {TextTransSilence, "음소거"},
        {TextTransCouponButton, "보내기"},
        {TextTransparencyMissile, "스킬 반투명화"},
        {TextTransGameToggle, "게임"},
        {TextTransLangToggle, "언어"},
        {TextTransInfoToggle, "정보"},
        {TextTransNotiToggle, "알림"},
        {TextTransStoryButton, "스토리 다시보기"},
        {TextTransAllNotify, "알림 기능"},
    };
    for (const auto& [text, key] : captions)
        text->SetText(OrvikTrans::Str(key));
    for (const NotifyRow& row : NotifyRows)
        (this->*row.Caption)->SetText(OrvikTrans::Str(row.CaptionKey));
    for (int i = -1; i < Count(NotifyRows); ++i) {
        const std::vector<Ref<Toggle>>& pair = i < 0 ? ToggleListAllNotify : this->*NotifyRows[i].Pair;
        for (int side = 0; side < 2; ++side)
            if (const Ref<Text> label = pair.at(side)->Object().FindInChildren<Text>(Search::All))
                label->SetText(OrvikTrans::Str(side == 0 ? "ON" : "OFF"));
    }
    TextUid->SetText("UID\n" + BackendUid() + "\n복사하기"); // untranslated
}

void UI_GameOption::InitButtonCallback() {
    SetStoryOption();
    DropdownStory->OnValueChanged.Add({this, [this](int index) { OnStoryChosen(index); }});

    ToggleBGMMute->OnValueChanged.Add([](bool on) { StoreAndRefresh(&OptionData::bgmMute, on); });
    ToggleEffectMute->OnValueChanged.Add([](bool on) { StoreAndRefresh(&OptionData::effectMute, on); });
    ToggleChatShow->OnValueChanged.Add([](bool on) { StoreAndRefresh(&OptionData::ChatShow, on); });
    ToggleDamageShow->OnValueChanged.Add({this, [this](bool on) {
                                              Options().damageUI = on;
                                              JOption::Instance->Refresh();
                                              UpdateDamage();
                                              JOption::Instance->Save();
                                          }});
    ToggleDamageBoxShow->OnValueChanged.Add({this, [this](bool on) {
                                                 Options().damageBox = on;
                                                 JOption::Instance->Refresh();
                                                 UpdateDamageBox();
                                                 JOption::Instance->Save();
                                             }});
    // Zero is not stored, so that the volume comes back where it was; the mute toggle silences.
    for (const auto& [slider, field] : {std::pair{SliderBGM, &OptionData::bgm}, {SliderEffect, &OptionData::effect}}) {
        slider->OnValueChanged.Add({this, [field](float value) {
                                        if (value <= std::numeric_limits<float>::min()) return;
                                        Options().*field = value;
                                        JOption::Instance->Refresh();
                                        JOption::Instance->Save();
                                    }});
    }
    for (const Ref<Toggle>& toggle : TransparencyMissileToggleList) {
        toggle->OnValueChanged.Add({this, [this](bool on) {
                                        if (!on) return;
                                        const int idx = LastOn(TransparencyMissileToggleList);
                                        if (idx < 0 || idx == Options().TransparencyMissileIdx) return;
                                        Options().TransparencyMissileIdx = idx;
                                        JOption::Instance->Save();
                                    }});
    }
    for (const Ref<Toggle>& toggle : LangaugeToggleList) {
        toggle->OnValueChanged.Add({this, [this](bool on) {
                                        if (!on) return;
                                        const int idx = LastOn(LangaugeToggleList);
                                        if (idx < 0) return;
                                        const std::string lang = LangaugeToggleList[idx]->Object().Name;
                                        if (lang == Options().lang) return;
                                        Options().lang = lang;
                                        JOption::Instance->Save();
                                    }});
    }
    for (const Ref<Toggle>& toggle : OptionToggleList) {
        toggle->OnValueChanged.Add({this, [this](bool on) {
                                        if (!on) return;
                                        for (int i = 0; i < Count(OptionObjList) && i < Count(OptionToggleList); ++i)
                                            OptionObjList[i]->SetActive(OptionToggleList[i]->IsOn());
                                    }});
    }

    ButtonTerms->OnClick.Add({this, [this] {
                                  Click();
                                  OpenPage(Settings::Text("support.terms_url_ko"), Settings::Text("support.terms_url"));
                              }});
    ButtonPrivacy->OnClick.Add({this, [this] {
                                    Click();
                                    OpenPage(Settings::Text("support.privacy_url_ko"),
                                             Settings::Text("support.privacy_url"));
                                }});
    ButtonCoupon->OnClick.Add({this, [this] {
                                   Click();
                                   ObjCoupon->SetActive(true);
                               }});
    if (JMaintenanceData::Instance && JMaintenanceData::Instance->BlockIOSCoupon)
        ButtonCoupon->Object().SetActive(false);
    ButtonSupporter->OnClick.Add({this, [this] {
                                      Click();
                                      ObjSupport->SetActive(true);
                                  }});
    ButtonJoystick->OnClick.Add([] {
        JDungeonData::Instance->SetCurWaveInfoFake();
        JScene::Instance->NextScene("ControlSetting");
    });
    ButtonLogout->OnClick.Add([] {
        Click();
        Common::JData::DeleteAllFile("");
        JAuth::Instance->Logout(true);
    });
    ButtonGDPR->Object().SetActive(OvUmpManager::Instance && OvUmpManager::Instance->IsEU);
    ButtonGDPR->OnClick.Add([] { OvUmpManager::Instance->Show(); });
    ButtonCredit->OnClick.Add([] {
        Click();
        JPopupMgr::Instance->MakeCustomPopup("UI/Popup/popup_flexible_credit", "credit", true, std::nullopt);
    });
    ButtonAccountDelete->OnClick.Add({this, [this] { AskToDeleteAccount(); }});

    ToggleListAllNotify.at(0)->OnValueChanged.Add({this, [this](bool on) { OnNotifyAll(on); }});
    for (const NotifyRow& row : NotifyRows) {
        const NotifyType kind = row.Kind;
        (this->*row.Pair).at(0)->OnValueChanged.Add({this, [this, kind](bool on) { OnNotifyKind(kind, on); }});
    }

    ObjGooglePlayAuth->SetActive(true);
    ObjGameCenterAuth->SetActive(false);
    TextTransAuthState->SetText("GooglePlay\n" + OrvikTrans::Str("연결됨"));
    TextTransAuthLink->Object().SetActive(false);
}

void UI_GameOption::OpenPage(const std::string& koreanUrl, const std::string& otherUrl) const {
    Application::OpenUrl(OrvikTrans::Language == "ko" ? koreanUrl : otherUrl);
}

std::string UI_GameOption::DeleteText() const {
    return "<size=24>" + OrvikTrans::Str("계정 삭제") + "</size>\n\n" + JUser::Instance->Nickname + "\n\n" +
           OrvikTrans::Str("이 계정을 삭제하시겠습니까?") + "\n\n<color=#ff0000>" +
           OrvikTrans::Str("삭제한 계정은 다시 복구할 수 없습니다.") + "</color>";
}

void UI_GameOption::AskToDeleteAccount() {
    const Ref<JPopup> popup = JPopupMgr::Instance->MakeCustomPopup("UI/Popup/popup_flexible_account_delete",
                                                                   "account_delete", false, std::nullopt);
    JAuth& auth = *JAuth::Instance;
    if (auth.CurPlatform == AuthPlatform::none) {
        auth.BlockCreate = true;
        auth.StartLogin(false, AuthPlatform::none);
    }
    popup->SetContents(DeleteText());
    popup->ButtonsYesNo->SetActive(true);
    popup->ButtonYes->Interactable = false;
    const Ref<InputField> input = popup->Slot(0)->FindInChildren<InputField>(Search::All);
    input->Placeholder->SetText(OrvikTrans::Str("닉네임을 정확히 입력해 주세요."));
    const Ref<Button> yes = popup->ButtonYes;
    input->OnValueChanged.Add(
        {popup.Get(), [yes](const std::string& text) { yes->Interactable = text == JUser::Instance->Nickname; }});
    popup->AddListenerYesButton({this, [this] { ConfirmDeletion(); }}, true);
}

void UI_GameOption::ConfirmDeletion() {
    const std::string warning =
        "\n\n<color=#ff0000>" + OrvikTrans::Str("삭제한 계정은 다시 복구할 수 없습니다.") + "</color>";
    if (JAuth::Instance->CurPlatform != AuthPlatform::none) {
        const Ref<JPopup> ensure = JPopupMgr::Instance->MakePopup(
            "delete_ensure", false, "\n" + OrvikTrans::Str("정말 이 계정을 삭제하시겠습니까?") + warning + "\n\n\n\n");
        ensure->AddListenerYesButton([] { JAuth::Instance->DeleteAccount(); });
        return;
    }
    const std::string text = "\n" + OrvikTrans::Str("로그인을 하지 않으면 진행할수 없습니다.") + "\n\n" +
                             OrvikTrans::Str("로그인을 진행해주세요") + "\n\n";
    JPopupMgr::Instance->MakePopup("please_login", true, text)->AddListenerOkButton([] {
        JAuth::Instance->StartLogin(false, AuthPlatform::none);
    });
}
