/*
 * Runs the options screen: it shows the stored settings, saves each change as it is made, and
 * leads to the story replays, web pages and account actions. OnStart makes sure JOption exists,
 * copies its values into the controls, and only then writes the captions and adds the handlers.
 * The handlers write to the one shared OptionData that Options() returns, and JOption saves it.
 * The Update methods go the other way, from the stored data to the controls, and set them silently
 * so that no handler answers.
 */
#include "game/lobby/options/UI_GameOption.h"

#include "base/files/Settings.h"
#include "base/text/Parse.h"
#include "engine/platform/Application.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/Slider.h"
#include "game/backend/JAuth.h"
#include "game/backend/JMaintenanceData.h"
#include "game/backend/OvUmpManager.h"
#include "game/framework/JConfig.h"
#include "game/framework/data/JData.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JScene.h"
#include "game/framework/text/JSimpleMessage.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/help/TutorialMgr.h"
#include "game/lobby/options/UI_IconTutorial.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/ui/Parts.h"
#include "game/ui/UI_BackKey.h"
#include "game/ui/UI_Root.h"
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

// Returns the live data by reference, so an assignment through it changes the setting itself. It
// needs JOption::Instance, which OnStart creates when there is none.
OptionData& Options() {
    return JOption::Instance->Option;
}

// Stores a change and applies the sound at once.
void StoreAndRefresh(bool OptionData::* field, bool value) {
    // The member pointer names the field to change, so one function serves bgmMute, effectMute and
    // ChatShow.
    Options().*field = value;
    JOption::Instance->Refresh();
    JOption::Instance->Save();
}

// The position of the toggle that is on, the last when several are; -1 when none is.
int LastOn(const std::vector<Ref<Toggle>>& toggles) {
    int on = -1;
    for (int i = 0; i < Count(toggles); ++i)
        if (toggles[i]->IsOn()) on = i;
    return on;
}

// Gives an empty text when there is no JAuth, so the label and the copy button work without one.
std::string BackendUid() {
    return JAuth::Instance ? JAuth::Instance->Uid() : "";
}

// Row keys of "tutorial" that are whole chapters: 1000, 2000 and so on.
int StoryCount() {
    // Starting at 1 makes the result one more than the number of chapters, to serve as the open
    // end of a loop from 1. Rows 1000, 2000 and 3000 give 4, and SetStoryOption visits 1, 2 and 3.
    // Rows are counted, not their highest number, so chapters must be numbered without gaps.
    int count = 1;
    for (const TableRow& row : Tables::Get("tutorial")) {
        // A key that is not a number is passed over. 2000 counts; 2001 is a line of dialogue and
        // leaves a remainder of 1.
        const std::optional<int> key = TryParseInt(row.Key());
        if (key && *key >= 1000 && *key % 1000 == 0) ++count;
    }
    return count;
}

} // namespace

void UI_GameOption::OnStart() {
    // The screen can open where nothing has created the options yet. They must be loaded before
    // the lines below read them.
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

    // A development build shows the user id and the logout button, any other the sign-in state.
    // Without a JConfig the build counts as an ordinary one.
    const bool dev = JConfig::Instance && JConfig::Instance->IsDev;
    ObjLogout->SetActive(dev);
    ObjUid->SetActive(dev);
    ObjAuthState->SetActive(!dev);
    // Both panels start closed; the coupon and support buttons open them.
    ObjCoupon->SetActive(false);
    ObjSupport->SetActive(false);

    ButtonCopy->OnClick.Add([] {
        Application::SetClipboard(BackendUid());
        if (JSimpleMessage::Instance) JSimpleMessage::Instance->ShowMessage("uid 복사 완료", 60, 1.5f); // untranslated
    });
    UpdateNotify();
}

void UI_GameOption::OnCreate() {
    UI_BackKey::Attach(*this, "ui_option", ButtonClose);
}

// Sets the slider to v, but takes the mute toggle from the stored options. With updateSlider false
// it does nothing.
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

// The argument is ignored here and in the two methods below: the toggle shows what is stored.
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
    // An index outside the list, as a stored value may be, changes no toggle. The method only
    // turns one on and does not turn the others off.
    if (IsIndexOf(TransparencyMissileToggleList, idx)) TransparencyMissileToggleList[idx]->SetIsOnSilently(true);
}

// Languages are matched by the name of the toggle's scene object, and the handler in
// InitChoiceToggles stores that same name. Renaming such an object therefore changes the setting's
// value, and a stored language that no toggle bears selects none.
void UI_GameOption::UpdateLanguage(const std::string& v) {
    for (const Ref<Toggle>& toggle : LangaugeToggleList)
        if (toggle->Object().Name == v) toggle->SetIsOnSilently(true);
}

void UI_GameOption::SetStoryOption() {
    DropdownStory->ClearOptions();
    const int n = StoryCount();
    // The prompt takes option 0, so chapter 1 becomes option 1. OnStoryChosen uses the position as
    // the chapter number, which holds as long as each chapter has its row and title.
    DropdownStory->AddOption(OrvikTrans::Str("스토리를 선택해주세요."));
    for (int i = 1; i < n; ++i) {
        const TableRow row = Tables::Get("tutorial", i * 1000);
        if (!row || !row.Has("t_speech") || Tables::GetAsString("tutorial", i * 1000, "t_speech").empty()) continue;
        std::string text = Format("{0} {1}", OrvikTrans::Str("제 {0} 장", i),
                                  OrvikTrans::ConvertStr(Tables::GetAsString("tutorial", i * 1000, "t_speech")));
        // A chapter that cannot be replayed is dimmed and not left out, which keeps the later ones
        // at their positions. OnStoryChosen ignores it when it is picked.
        if (!TutorialMgr::NeedToRePlay(i)) text = "<color=#4B4235>" + text + "</color>";
        DropdownStory->AddOption(text);
    }
}

void UI_GameOption::OnStoryChosen(int index) {
    // Index 0 is the prompt, and the second test turns away the dimmed chapters.
    if (index == 0 || !TutorialMgr::NeedToRePlay(index)) return;
    const Ref<UI_IconTutorial> icon = Instantiate(IconTutorialButton, TutorialContents);
    icon->Init(index);
    icon->RunTutorial();
    // Back to the prompt, so that picking the same chapter again is a change. Setting it silently
    // keeps this method from being called once more.
    DropdownStory->SetValueSilently(0);
}

void UI_GameOption::SetTutorialButton() {
    const std::vector<int> tutorials = JUser::Instance->Tutorials;
    // Starts at 1, so the first entry gets no icon: a list of 0, 1, 2 gives icons for 1 and 2.
    for (int i = 1; i < Count(tutorials); ++i)
        Instantiate(IconTutorialButton, TutorialContents)->Init(tutorials[i]);
}

// Runs once, from OnStart. The language handler stores its choice but does not call this method,
// so the captions are not rewritten there.
void UI_GameOption::InitTrans() {
    Ui::SetCaptions({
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
    });
    InitNotifyTexts();
    TextUid->SetText("UID\n" + BackendUid() + "\n복사하기"); // untranslated
}

void UI_GameOption::InitButtonCallback() {
    // The dropdown is filled before its handler is added, so filling it cannot start a story.
    SetStoryOption();
    DropdownStory->OnValueChanged.Add({this, [this](int index) { OnStoryChosen(index); }});
    InitSoundAndDisplay();
    InitChoiceToggles();
    InitPageButtons();
    InitAccountButtons();
    InitNotifyCallbacks();
    ShowSignInPanel();
}

// The game tab: each change is stored and saved at once, and sound takes effect at once.
void UI_GameOption::InitSoundAndDisplay() {
    ToggleBGMMute->OnValueChanged.Add([](bool on) { StoreAndRefresh(&OptionData::bgmMute, on); });
    ToggleEffectMute->OnValueChanged.Add([](bool on) { StoreAndRefresh(&OptionData::effectMute, on); });
    ToggleChatShow->OnValueChanged.Add([](bool on) { StoreAndRefresh(&OptionData::ChatShow, on); });
    ToggleDamageShow->OnValueChanged.Add({this, [this](bool on) {
                                              // The same steps as StoreAndRefresh, with the toggle
                                              // then set again from the stored value. UpdateDamage
                                              // does that silently, so this handler does not call
                                              // itself.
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
                                        // The limit is the smallest positive float, so in effect
                                        // only zero and below are turned away. A slider dragged
                                        // from 0.4 through 0.1 to 0 leaves 0.1 stored, and neither
                                        // Refresh nor Save runs for the 0.
                                        if (value <= std::numeric_limits<float>::denorm_min()) return;
                                        Options().*field = value;
                                        JOption::Instance->Refresh();
                                        JOption::Instance->Save();
                                    }});
    }
}

// The groups of toggles of which one is on: the skills' translucency, the language and the screen's tabs.
void UI_GameOption::InitChoiceToggles() {
    for (const Ref<Toggle>& toggle : TransparencyMissileToggleList) {
        toggle->OnValueChanged.Add({this, [this](bool on) {
                                        // A switch reports both the toggle that goes off and the
                                        // one that goes on; only the second carries the choice.
                                        if (!on) return;
                                        // The old toggle must be off by now, since LastOn takes
                                        // the last one that is on: with a new choice at 0 and an
                                        // old one still on at 2, it would give 2.
                                        const int idx = LastOn(TransparencyMissileToggleList);
                                        // Choosing what is already stored saves nothing.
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
                                        // The object's name is the language code that
                                        // UpdateLanguage looks for when the screen opens again.
                                        const std::string lang = LangaugeToggleList[idx]->Object().Name;
                                        if (lang == Options().lang) return;
                                        Options().lang = lang;
                                        JOption::Instance->Save();
                                    }});
    }
    for (const Ref<Toggle>& toggle : OptionToggleList) {
        toggle->OnValueChanged.Add({this, [this](bool on) {
                                        if (!on) return;
                                        // Each page follows its own toggle, so a single pass shows
                                        // the new page and hides the old one. The double bound
                                        // keeps the loop inside the shorter list.
                                        for (int i = 0; i < Count(OptionObjList) && i < Count(OptionToggleList); ++i)
                                            OptionObjList[i]->SetActive(OptionToggleList[i]->IsOn());
                                    }});
    }
}

// The buttons that lead elsewhere: the web pages, the coupon and support panels, the credits, the control settings.
void UI_GameOption::InitPageButtons() {
    // The addresses are read from the settings at the click, and OpenPage picks one of the two by
    // language.
    ButtonTerms->OnClick.Add({this, [this] {
                                  Ui::ClickSound();
                                  OpenPage(Settings::Text("support.terms_url_ko"), Settings::Text("support.terms_url"));
                              }});
    ButtonPrivacy->OnClick.Add({this, [this] {
                                    Ui::ClickSound();
                                    OpenPage(Settings::Text("support.privacy_url_ko"),
                                             Settings::Text("support.privacy_url"));
                                }});
    ButtonCoupon->OnClick.Add({this, [this] {
                                   Ui::ClickSound();
                                   ObjCoupon->SetActive(true);
                               }});
    // Without maintenance data the coupon button stays.
    if (JMaintenanceData::Instance && JMaintenanceData::Instance->BlockIOSCoupon)
        ButtonCoupon->Object().SetActive(false);
    ButtonSupporter->OnClick.Add({this, [this] {
                                      Ui::ClickSound();
                                      ObjSupport->SetActive(true);
                                  }});
    ButtonJoystick->OnClick.Add([] {
        JDungeonData::Instance->SetCurWaveInfoFake();
        JScene::Instance->NextScene("ControlSetting");
    });
    ButtonCredit->OnClick.Add([] {
        Ui::ClickSound();
        JPopupMgr::Instance->MakeCustomPopup("UI/Popup/popup_flexible_credit", "credit", true, std::nullopt);
    });
}

// Signing out (development builds), the consent form of a player in the EU, and deleting the account.
void UI_GameOption::InitAccountButtons() {
    ButtonLogout->OnClick.Add([] {
        Ui::ClickSound();
        Common::JData::DeleteAllFile("");
        JAuth::Instance->Logout(true);
    });
    // The click handler uses OvUmpManager::Instance without a test. It relies on this line, which
    // hides the button when there is no manager or the player is not in the EU.
    ButtonGDPR->Object().SetActive(OvUmpManager::Instance && OvUmpManager::Instance->IsEU);
    ButtonGDPR->OnClick.Add([] { OvUmpManager::Instance->Show(); });
    ButtonAccountDelete->OnClick.Add({this, [this] { AskToDeleteAccount(); }});
}

void UI_GameOption::ShowSignInPanel() {
    ObjGooglePlayAuth->SetActive(true);
    ObjGameCenterAuth->SetActive(false);
    TextTransAuthState->SetText(SignInName());
    TextTransAuthLink->Object().SetActive(false);
}

// The platform, then on a line of its own that it is connected, as the last sign-in chose it. A guest is connected to
// nothing, and is not told that it is: its progress lives in this device alone.
std::string UI_GameOption::SignInName() {
    // The guest test comes before the platform is looked at. A guest whose platform is none would
    // otherwise get the default one below and read as connected to it.
    if (JOption::Instance && JOption::Instance->Option.LoginType == JAuth::StringLoginGuest)
        return OrvikTrans::Str("게스트");
    AuthPlatform platform = JAuth::Instance ? JAuth::Instance->CurPlatform : AuthPlatform::none;
    // Having no JAuth and having no platform end the same way: the default platform is named.
    if (platform == AuthPlatform::none) platform = JAuth::GetDefaultPlatform();
    // Google Play is the default case, so a platform without a case of its own is shown under that
    // name too.
    switch (platform) {
    case AuthPlatform::annoy_platform: return OrvikTrans::Str("게스트");
    case AuthPlatform::email: return OrvikTrans::Str("이메일") + "\n" + OrvikTrans::Str("연결됨");
    case AuthPlatform::gamecenter: return "Game Center\n" + OrvikTrans::Str("연결됨");
    default: return "GooglePlay\n" + OrvikTrans::Str("연결됨");
    }
}

// Only "ko" gets the Korean page; every other language shares the second address. The test uses
// the language OrvikTrans holds at the click, not the stored option.
void UI_GameOption::OpenPage(const std::string& koreanUrl, const std::string& otherUrl) const {
    JPopupMgr::OpenPage(OrvikTrans::Language == "ko" ? koreanUrl : otherUrl);
}
