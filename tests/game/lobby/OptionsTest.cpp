/*
 * Opens the options screen from the lobby's top bar, sets its controls and compares the live
 * options in memory, the options file and what the screen shows. The fixture enters the lobby
 * first, since the top bar opens the screen there. The file is read through a reload that puts the
 * live options back afterwards, so a check does not disturb the rest of its test. A second fixture
 * adds a server that records requests, on which the coupon and support mail forms are checked for
 * what they refuse and what they send.
 */
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/Toggle.h"
#include "game/AccountTest.h"
#include "game/backend/ScriptedServer.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/options/UI_GameOption.h"
#include "game/notifications/OrvikNotification.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/shop/OrvikCoupon.h"
#include "game/shop/OrvikEmail.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/topbar/UI_TopBar.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <utility>

namespace {

class OptionScreenTest : public AccountTest {
protected:
    OptionScreenTest() {
        EnterLobby();
        RunSeconds(2);
    }

    // Two frames pass before the lookup so that the screen is in place. The reference holds only
    // while the screen object exists; hiding the screen does not end it.
    static UI_GameOption& Open() {
        UI_TopBar::Instance->OpenOptionPopup();
        RunFrames(2);
        return *UI_Root::Root->Find("options")->GetComponent<UI_GameOption>();
    }
    // This is the live object and not a copy: a write through it changes the running options
    // without saving them.
    static OptionData& Stored() { return JOption::Instance->Option; }
    // What the file holds now.
    static OptionData Reloaded() {
        // Loading overwrites the live options, so they are copied first and swapped back in; the
        // swap hands out what the file gave.
        const OptionData kept = Stored();
        JOption::Instance->Load();
        const OptionData stored = std::exchange(Stored(), kept);
        return stored;
    }
    static bool FileExists() { return std::filesystem::exists(JOption::GetSaveFilePath()); }
};

TEST_F(OptionScreenTest, OpeningStoresNothing) {
    Stored().bgm = 0.6f;
    Stored().effect = 0.35f;
    // The file goes after the live values are set and before the screen opens, so if it exists at
    // the end, opening the screen wrote it.
    std::filesystem::remove(JOption::GetSaveFilePath());
    UI_GameOption& screen = Open();
    EXPECT_FLOAT_EQ(screen.SliderBGM->GetValue(), 0.6f);
    EXPECT_FLOAT_EQ(screen.SliderEffect->GetValue(), 0.35f);
    // The sliders are compared with a small tolerance, but the stored values exactly: a volume
    // that went through a slider and came back slightly rounded would count as a change.
    EXPECT_EQ(Stored().bgm, 0.6f);
    EXPECT_EQ(Stored().effect, 0.35f);
    EXPECT_FALSE(FileExists());
}

TEST_F(OptionScreenTest, ASliderStoresWhatThePlayerChoseButNeverZero) {
    UI_GameOption& screen = Open();
    screen.SliderBGM->SetValue(0.37f);
    EXPECT_EQ(Reloaded().bgm, 0.37f);
    // Zero is ignored rather than stored: both the live value and the file stay at the 0.37 chosen
    // before.
    screen.SliderBGM->SetValue(0);
    EXPECT_EQ(Stored().bgm, 0.37f);
    EXPECT_EQ(Reloaded().bgm, 0.37f);
    screen.SliderEffect->SetValue(0.8f);
    EXPECT_EQ(Reloaded().effect, 0.8f);
    // Only what is not above the smallest positive float counts as zero; the smallest normal one is above it.
    screen.SliderEffect->SetValue(1e-39f);
    EXPECT_EQ(Stored().effect, 1e-39f);
    // The 1e-39 above is already below the smallest normal float, about 1.18e-38, and is still
    // stored. This value, about 1.4e-45, is the smallest that a float can hold above zero, and it
    // is dropped like zero itself.
    screen.SliderEffect->SetValue(std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(Stored().effect, 1e-39f);
}

TEST_F(OptionScreenTest, EveryToggleIsSavedAtOnce) {
    UI_GameOption& screen = Open();
    screen.ToggleBGMMute->SetIsOn(true);
    screen.ToggleEffectMute->SetIsOn(true);
    screen.ToggleChatShow->SetIsOn(false);
    screen.ToggleDamageShow->SetIsOn(false);
    screen.ToggleDamageBoxShow->SetIsOn(true);
    screen.TransparencyMissileToggleList.at(2)->SetIsOn(true);
    // Nothing here calls for a save, and the values come from the file, so each control must have
    // saved its own change without undoing those before it.
    const OptionData saved = Reloaded();
    EXPECT_TRUE(saved.bgmMute);
    EXPECT_TRUE(saved.effectMute);
    EXPECT_FALSE(saved.ChatShow);
    EXPECT_FALSE(saved.damageUI);
    EXPECT_TRUE(saved.damageBox);
    EXPECT_EQ(saved.TransparencyMissileIdx, 2);
}

TEST_F(OptionScreenTest, TheMasterSwitchKeepsThePerKindSwitches) {
    UI_GameOption& screen = Open();
    // In each pair, index 0 is the ON side and index 1 the OFF side. They share a group, so
    // switching one on switches the other off.
    std::vector<Ref<Toggle>>& stamina = *screen.NotifyPair(NotifyType::FullStamina);
    stamina.at(1)->SetIsOn(true); // the OFF side, through the group
    EXPECT_FALSE(Reloaded().FullStaminaNotify);

    screen.ToggleListAllNotify.at(1)->SetIsOn(true);
    EXPECT_FALSE(Reloaded().IsNotifyAll);
    EXPECT_FALSE(OrvikNotification::Instance->isNotifyAll);
    for (int i = 0; i < NotifyTypeCount; ++i) {
        // A kind without switches on this screen gives null and is passed over.
        if (const auto* pair = screen.NotifyPair(NotifyType(i))) {
            EXPECT_FALSE(pair->at(0)->IsOn());
            EXPECT_TRUE(pair->at(1)->IsOn());
            EXPECT_FALSE(pair->at(0)->Interactable);
        }
    }
    // The pairs show OFF and their ON sides are locked, but only the master's own flag was stored:
    // a kind that was on is still on in the file.
    EXPECT_TRUE(Reloaded().GachaNormalNotify);

    screen.ToggleListAllNotify.at(0)->SetIsOn(true);
    EXPECT_TRUE(Reloaded().IsNotifyAll);
    // With the master back on, each pair shows its own stored choice again: full stamina stays
    // off, as chosen at the start, and the free gacha returns to on.
    EXPECT_FALSE(stamina.at(0)->IsOn());
    EXPECT_TRUE(screen.NotifyPair(NotifyType::GachaFree)->at(0)->IsOn());
    for (int i = 0; i < NotifyTypeCount; ++i)
        if (const auto* pair = screen.NotifyPair(NotifyType(i))) EXPECT_TRUE(pair->at(0)->Interactable);
    EXPECT_FALSE(OrvikNotification::Instance->isNotify.at(NotifyType::FullStamina));
    EXPECT_TRUE(OrvikNotification::Instance->isNotify.at(NotifyType::GachaFree));
}

TEST_F(OptionScreenTest, TheRunningLanguageAsksNothingAndAnotherAsksToRestart) {
    UI_GameOption& screen = Open();
    // Removed once the screen is open, so that the file's existence tells whether picking a
    // language saved anything.
    std::filesystem::remove(JOption::GetSaveFilePath());
    // The toggles are told apart by their object's name, which is the language code. A missing one
    // throws, which fails the test at once instead of handing back a null reference.
    const auto toggle = [&](const std::string& lang) {
        for (const Ref<Toggle>& each : screen.LangaugeToggleList)
            if (each->Object().Name == lang) return each;
        throw std::runtime_error("no toggle " + lang);
    };
    toggle(OrvikTrans::Language)->SetIsOn(true);
    EXPECT_FALSE(FileExists());
    EXPECT_FALSE(JPopupMgr::Instance->Popups.contains("ask_restart"));

    // The choice is saved immediately and the restart is offered, yet the running language stays
    // English, as the last check shows.
    toggle("ko")->SetIsOn(true);
    EXPECT_EQ(Reloaded().lang, "ko");
    EXPECT_TRUE(JPopupMgr::Instance->Popups.contains("ask_restart"));
    EXPECT_EQ(OrvikTrans::Language, "en");
}

TEST_F(OptionScreenTest, WithoutTheScreensOfferTheTextsStayAndTheLogSaysWhoFillsIt) {
    // The hook is static and outlives the test, so it is emptied only around the save and put back
    // before the checks.
    const auto offer = std::exchange(JOption::OfferLanguageReload, nullptr);
    Stored().lang = "ko";
    JOption::Instance->Save();
    JOption::OfferLanguageReload = offer;
    EXPECT_FALSE(JPopupMgr::Instance->Popups.contains("ask_restart"));
    EXPECT_TRUE(Logged("JOption::OfferLanguageReload is empty, which UI_GameOptionLanguage.cpp fills in"));
    EXPECT_EQ(OrvikTrans::Language, "en");
}

TEST_F(OptionScreenTest, DeletionWaitsForTheExactNickname) {
    UI_GameOption& screen = Open();
    screen.ButtonAccountDelete->OnClick();
    RunFrames(2);
    const Ref<JPopup> popup = JPopupMgr::Instance->Popups.at("account_delete");
    const Ref<InputField> input = popup->Slot(0)->FindInChildren<InputField>(Search::All);
    EXPECT_FALSE(popup->ButtonYes->Interactable);
    // The nickname in capitals differs from the real one only by case, which must not be enough.
    // This needs a nickname with at least one lower-case letter; otherwise both texts would be
    // equal.
    std::string shouted = JUser::Instance->Nickname;
    for (char& c : shouted)
        c = char(std::toupper(c));
    input->SetText(shouted);
    EXPECT_FALSE(popup->ButtonYes->Interactable);
    input->SetText(JUser::Instance->Nickname);
    EXPECT_TRUE(popup->ButtonYes->Interactable);
}

TEST_F(OptionScreenTest, TheStoryListHasAPromptAndEveryChapter) {
    // The table is replaced before the screen opens, so that the list is filled from it. Rows 1000
    // and 1001 belong to one chapter, so the four rows make three chapters, and the prompt brings
    // the options to four.
    SetTable("tutorial", "idx,t_speech,t_name,side,ani,condition_1,condition_2\n"
                         "1000,A,x,0,idle,1;0,0\n1001,B,x,0,idle,x,0\n2000,C,x,0,idle,1;1,1\n3000,D,x,0,idle,1;3,2\n");
    UI_GameOption& screen = Open();
    EXPECT_EQ(screen.DropdownStory->Options().size(), 4u);
}

TEST_F(OptionScreenTest, TheTabsAreGameLanguageInformationAndNotice) {
    UI_GameOption& screen = Open();
    EXPECT_EQ(screen.TextTransGameToggle->GetText(), OrvikTrans::Str("게임"));
    EXPECT_EQ(screen.TextTransLangToggle->GetText(), OrvikTrans::Str("언어"));
    EXPECT_EQ(screen.TextTransInfoToggle->GetText(), OrvikTrans::Str("정보"));
    EXPECT_EQ(screen.TextTransNotiToggle->GetText(), OrvikTrans::Str("알림"));
    EXPECT_EQ(screen.TextTransAllNotify->GetText(), OrvikTrans::Str("알림 기능"));
}

TEST_F(OptionScreenTest, TheBackKeyHidesTheScreen) {
    UI_GameOption& screen = Open();
    EXPECT_TRUE(screen.Object().IsActive());
    Tap(Key::Escape);
    RunFrames(2);
    EXPECT_FALSE(screen.Object().IsActive());
    // The key hides the screen without destroying it, and opening it again shows the same object,
    // which is why the first reference can still be used.
    UI_TopBar::Instance->OpenOptionPopup();
    RunFrames(1);
    EXPECT_TRUE(screen.Object().IsActive());
}

// The information page's two forms, with what they send.
class SupportFormsTest : protected ScriptedServer, public OptionScreenTest {
protected:
    // The bases are built before this body runs, so the lobby is entered first and the server is
    // taken over only afterwards.
    SupportFormsTest() {
        TakeOver(*Local);
        Relays = true;
    }

    // The text of the refusal that the last send showed, and closes it; empty when there was none.
    static std::string Refusal() {
        const Ref<JPopup> error = JPopupMgr::Instance->GetPopup("error");
        if (!error) return "";
        // The text is read before the popup closes. Closing it matters as well: left open, it
        // would be taken for the refusal of the next send.
        const std::string text = error->TextContents->GetText();
        error->ButtonOk->OnClick();
        RunFrames(2);
        return text;
    }
};

// A code is sent as it was typed once it has three characters.
TEST_F(SupportFormsTest, ACouponCodeOfThreeCharactersIsSentAsTyped) {
    UI_GameOption& screen = Open();
    screen.ButtonCoupon->OnClick();
    RunFrames(2);
    OrvikCoupon& coupon = *screen.ObjCoupon->GetComponent<OrvikCoupon>();
    coupon.InputCoupon->SetText("ab");
    coupon.Send();
    RunFrames(2);
    EXPECT_EQ(Refusal(), OrvikTrans::Str("올바른 쿠폰 번호를 입력하세요."));
    EXPECT_TRUE(Sent["use_coupon"].empty());
    // The trailing space counts as the third character, and both it and the capital must reach the
    // server unchanged.
    coupon.InputCoupon->SetText("aB ");
    coupon.Send();
    RunFrames(2);
    ASSERT_EQ(Sent["use_coupon"].size(), 1u);
    EXPECT_EQ(Sent["use_coupon"].back()["coupon_id"], Value("aB "));
}

// An address needs more than five characters and an address in it; a message of twenty characters or more is titled
// by its first nineteen. Outside Korean no confirmation is asked.
TEST_F(SupportFormsTest, TheSupportMailNeedsAnAddressAndTitlesItselfByItsStart) {
    ASSERT_NE(OrvikTrans::Language, "ko");
    UI_GameOption& screen = Open();
    screen.ButtonSupporter->OnClick();
    RunFrames(2);
    OrvikEmail& mail = *screen.ObjSupport->GetComponent<OrvikEmail>();
    EXPECT_FALSE(mail.ToggleNotTeenager->Object().IsActiveSelf());
    EXPECT_TRUE(mail.ButtonSend->Interactable);
    // The lengths sit on either side of the limit: the first message has 19 characters and becomes
    // its own title, the second has 25 and is cut to "The shop froze on t".
    const std::string nineteen = "My gems are missing", twentyFive = "The shop froze on the box";
    const struct {
        const char* Address;
        std::string Message;
        const char* Title; // null when it is refused
    } cases[] = {
        {"a@b.c", nineteen, nullptr},
        {"ab@c.de", nineteen, "My gems are missing"},
        {"write to ab@c.de please", twentyFive, "The shop froze on t"},
    };
    for (const auto& c : cases) {
        // The recorded mails pile up over the cases, so each case counts from the number it found.
        const size_t before = Sent["send_mail"].size();
        mail.InputEmail->SetText(c.Address);
        mail.InputContents->SetText(c.Message);
        mail.Send();
        RunFrames(2);
        if (!c.Title) {
            EXPECT_EQ(Refusal(), OrvikTrans::Str("올바른 메일 주소를 입력하세요.")) << c.Address;
            EXPECT_EQ(Sent["send_mail"].size(), before) << c.Address;
            continue;
        }
        // This has to stop the test on failure, because the last element is read next and an empty
        // list has none.
        ASSERT_EQ(Sent["send_mail"].size(), before + 1) << c.Address;
        const Value& sent = Sent["send_mail"].back();
        EXPECT_EQ(sent["from"], Value(c.Address));
        EXPECT_EQ(sent["title"], Value(c.Title));
        EXPECT_EQ(sent["contents"], Value(c.Message));
        Settle();
        if (const Ref<JPopup> ok = JPopupMgr::Instance->GetPopup("ok")) ok->ButtonOk->OnClick();
        // After a mail has gone out, the form is opened again for the next case.
        screen.ButtonSupporter->OnClick();
        RunFrames(2);
    }
}

} // namespace
