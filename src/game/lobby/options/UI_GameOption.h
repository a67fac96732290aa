// The options screen: sound, what the battle shows, the language, the local notifications, and the ways to the control
// settings, the story, the terms, coupons, support, the credits, the consent form and the account's deletion. Every
// change is saved at once. It is made once under the main canvas and shown again; the template opens and closes it.
#pragma once

#include "engine/scene/Component.h"
#include "game/notifications/OrvikNotification.h"

class Button;
class Dropdown;
class Slider;
class Text;
class Toggle;
class UI_IconTutorial;

class UI_GameOption : public Component {
public:
    // Sound
    Ref<Toggle> ToggleBGMMute, ToggleEffectMute;
    Ref<Slider> SliderBGM, SliderEffect;
    // Display
    Ref<Toggle> ToggleChatShow, ToggleDamageShow, ToggleDamageBoxShow;
    std::vector<Ref<Toggle>> TransparencyMissileToggleList;
    // Each toggle's object is named after its language code.
    std::vector<Ref<Toggle>> LangaugeToggleList;
    // Tabs, and the page of each in the same order
    std::vector<Ref<Toggle>> OptionToggleList;
    std::vector<Ref<SceneObject>> OptionObjList;

    Ref<Button> ButtonCoupon, ButtonTerms, ButtonPrivacy, ButtonSupporter, ButtonLogout, ButtonGDPR, ButtonCredit,
        ButtonAccountDelete, ButtonJoystick, ButtonCopy;
    // The template's closing control, which the back key presses.
    Ref<Button> ButtonClose;

    Ref<Dropdown> DropdownStory;
    Ref<UI_IconTutorial> IconTutorialButton;
    Ref<SceneObject> TutorialContents;

    // Item 0 is the ON toggle and item 1 the OFF toggle of one group.
    std::vector<Ref<Toggle>> ToggleListAllNotify, ToggleListFullStaminaNotify, ToggleListNormalGachaNotify,
        ToggleListSpecialGachaNotify, ToggleListLuckyGachaNotify, ToggleListSpecialPetNotify,
        ToggleListCompleteResearchNotify, ToggleListFullInfiniteNotify, ToggleListExpirationMonthlyAmountNotify,
        ToggleListThreeDayUntilExpirtaionLumenPassNotify, ToggleListOneDayUntilExpirtaionLumenPassNotify;

    Ref<SceneObject> ObjCoupon, ObjSupport, ObjLogout, ObjUid, ObjAuthState, ObjGooglePlayAuth, ObjGameCenterAuth;
    Ref<Text> TextUid, TextTransAuthState, TextTransAuthLink;

    Ref<Text> TextTransTitle, TextTransBGM, TextTransEffect, TextTransChat, TextTransDamage, TextTransDamageBox,
        TextTransparencyMissile, TextTransCoupon, TextTransTerms, TextTransPrivacy, TextTransSupport, TextTransCredit,
        TextTransDelete, TextTransJoystick, TextTransMute, TextTransSilence, TextTransCouponButton, TextTransGameToggle,
        TextTransLangToggle, TextTransInfoToggle, TextTransNotiToggle, TextTransStoryButton, TextTransAllNotify,
        TextTransFullStaminaNotify, TextTransNormalGachaNotify, TextTransSpecialGachaNotify, TextTransLuckyGachaNotify,
        TextTransSpecialPetNotify, TextTransCompleteResearchNotify, TextTransFullInfiniteNotify,
        TextTransExpirationMonNotify, TextTransLumenPass3Notify, TextTransLumenPass1Notify;

    void UpdateBGM(float v, bool updateSlider);
    void UpdateEffect(float v, bool updateSlider);
    void UpdateChat(bool unused = false);
    void UpdateDamage(bool unused = false);
    void UpdateDamageBox(bool unused = false);
    void UpdateTransparencyMissileForIndex(int idx);
    void UpdateLanguage(const std::string& v);
    void UpdateNotify();
    void SetStoryOption();
    void SetTutorialButton();
    void InitTrans();
    void InitButtonCallback();

    // The pair of toggles of a kind; none for a kind without a switch.
    std::vector<Ref<Toggle>>* NotifyPair(NotifyType kind);

private:
    void OnCreate() override;
    void OnStart() override;

    // The steps of InitButtonCallback.
    void InitSoundAndDisplay();
    void InitChoiceToggles();
    void InitPageButtons();
    void InitAccountButtons();
    void ShowSignInPanel();

    // In UI_GameOptionNotify.cpp.
    void InitNotifyTexts();
    void InitNotifyCallbacks();
    void OnNotifyAll(bool value);
    void OnNotifyKind(NotifyType kind, bool value);
    void OnStoryChosen(int index);
    void OpenPage(const std::string& koreanUrl, const std::string& otherUrl) const;
    static std::string SignInName();
    // In UI_GameOptionAccount.cpp.
    void AskToDeleteAccount();
    void ConfirmDeletion();
    std::string DeleteText() const;
};
