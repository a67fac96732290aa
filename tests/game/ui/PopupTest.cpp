/*
 * Covers what popups share: which button the Escape and Enter keys press, how a popup fades,
 * closes and gives up its name, and how the overlays and tooltips above them behave. A test makes
 * a popup through the manager, waits with Fade until it takes keys, taps a key, and waits again
 * until the popup is gone; a Ref to it then tests false. The back key works through named layers
 * in JHardwareKeyListener, which must be released on closing. Later tests follow notices that lead
 * out of the game, to a web page, a store or a quit.
 */
#include "base/files/Files.h"
#include "base/files/Settings.h"
#include "base/text/Format.h"
#include "engine/frame/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Canvas.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/ui/OrvikOSUtils.h"
#include "game/ui/StageTest.h"
#include "game/ui/UI_PopupHelp.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/popups/help/JPopup_HelpWithImage.h"
#include "game/ui/popups/help/JPopup_HelpWothTime.h"
#include "services/local/LocalServices.h"

#include <gmock/gmock.h>

using testing::HasSubstr;

// A popup with a start of its own, and one that also holds a back-key layer of its own.
class SelfStartingPopup : public JPopup {
public:
    bool HasStarted = false;

protected:
    // Does not call the base's version, so keys that were set up there would be lost; the test
    // below depends on them working all the same.
    void OnPopupStart() override { HasStarted = true; }
};
// Makes the class known under its name, by which the markup in the tests creates it.
COMPONENT(SelfStartingPopup, JPopup)

class OwnLayerPopup : public SelfStartingPopup {
protected:
    void OnCreate() override {
        JPopup::OnCreate();
        // This layer answers Escape with No, where the base would press Close.
        HoldOwnBackKey("own_layer", {this, [this] { ButtonNo->OnClick(); }});
    }
};
COMPONENT(OwnLayerPopup, SelfStartingPopup)

namespace {

using PopupTest = StageTest;

TEST_F(PopupTest, TheBackKeyPressesTheButtonThatFitsTheMode) {
    // Close goes before OK, and No is pressed when neither is there. A locked popup ignores the
    // key and stays in Popups, the others are gone after the fade.
    const struct {
        bool Ok, Close, Lock;
        const char* Pressed;
    } cases[] = {
        {true, true, false, "close"}, {true, false, false, "ok"}, {false, false, false, "no"}, {true, true, true, ""}};
    for (const auto& mode : cases) {
        Notes->clear();
        const Ref<JPopup> popup = Manager().MakePopup("ask", mode.Ok, "", mode.Close, mode.Lock);
        popup->AddListenerCloseButton(Note("close"));
        popup->AddListenerOkButton(Note("ok"));
        popup->AddListenerNoButton(Note("no"));
        Fade();
        Tap(Key::Escape);
        Fade();
        EXPECT_EQ(*Notes, mode.Pressed);
        EXPECT_EQ(Manager().Popups.contains("ask"), mode.Lock);
    }
}

// Enter agrees, as on a desktop: OK, or Yes where the popup asks, also where the back key is locked; never while the
// popup fades in, nor for a popup below another.
TEST_F(PopupTest, EnterPressesTheButtonThatAgrees) {
    const struct {
        bool Ok, Lock;
        const char* Pressed;
    } cases[] = {{true, false, "ok"}, {false, false, "yes"}, {false, true, "yes"}};
    for (const auto& mode : cases) {
        Notes->clear();
        const Ref<JPopup> popup = Manager().MakePopup("ask", mode.Ok, "", true, mode.Lock);
        // Listens on all four buttons, so a press of the wrong one would show up in Notes. The
        // popup is dereferenced first because .* needs the object itself, not the Ref.
        for (const auto& [button, word] : {std::pair{&JPopup::ButtonOk, "ok"},
                                           {&JPopup::ButtonYes, "yes"},
                                           {&JPopup::ButtonNo, "no"},
                                           {&JPopup::ButtonClose, "close"}})
            ((*popup).*button)->OnClick.Add(Note(word));
        // Two frames in, the popup is still fading, so this Enter must be lost; the same key works
        // after Fade.
        RunFrames(2);
        Tap(Key::Enter);
        EXPECT_EQ(*Notes, "");
        Fade();
        Tap(Key::Enter);
        Fade();
        EXPECT_EQ(*Notes, mode.Pressed);
        EXPECT_FALSE(popup);
    }

    Notes->clear();
    const Ref<JPopup> below = Manager().MakePopup("below", true, "");
    below->AddListenerOkButton(Note("below"));
    Fade();
    const Ref<JPopup> above = Manager().MakePopup("above", true, "");
    // With its OK disabled, the upper popup still keeps Enter from the lower one. Once enabled it
    // closes alone, and the empty Notes show that the lower button was not pressed.
    above->ButtonOk->Interactable = false;
    Fade();
    Tap(Key::Enter);
    Fade();
    EXPECT_TRUE(above);
    EXPECT_TRUE(below);
    above->ButtonOk->Interactable = true;
    Tap(Key::Enter);
    Fade();
    EXPECT_FALSE(above);
    EXPECT_TRUE(below);
    EXPECT_EQ(*Notes, "");
}

// The keys are the base's, whatever a subclass does in its own start; one with a layer of its own lets go of it as it
// closes.
TEST_F(PopupTest, APopupWithAStartOfItsOwnKeepsTheBackKeyAndEnter) {
    const struct {
        const char* Kind;
        Key Pressed;
        const char* Heard;
    } cases[] = {{"SelfStartingPopup", Key::Enter, "ok"},
                 {"SelfStartingPopup", Key::Escape, "close"},
                 {"OwnLayerPopup", Key::Enter, "ok"},
                 {"OwnLayerPopup", Key::Escape, "no"}};
    for (const auto& [kind, key, heard] : cases) {
        Notes->clear();
        const Ref<SelfStartingPopup> popup =
            Spawn(Format(R"(<panel base="UI/Popup/dialog"><{0}/></panel>)", kind), UI_Root::Root)
                ->GetComponent<SelfStartingPopup>();
        popup->AddListenerOkButton(Note("ok"));
        popup->AddListenerCloseButton(Note("close"));
        popup->AddListenerNoButton(Note("no"));
        Fade();
        EXPECT_TRUE(popup->HasStarted);
        Tap(key);
        // Checked before the fade: the layers go as soon as the closing begins, not when the
        // object is destroyed. This covers the popup's own layer also when Enter closes it.
        EXPECT_THAT(JHardwareKeyListener::Instance->Layers, testing::IsEmpty()) << kind;
        Fade();
        EXPECT_EQ(*Notes, heard) << kind;
        EXPECT_FALSE(popup);
    }
}

TEST_F(PopupTest, TheBackKeyWaitsWhileItsButtonIsHiddenAndALateLockChangesNothing) {
    const Ref<JPopup> popup = Manager().MakePopup("ask", true, "", false);
    Fade();
    // The lock is taken into account when the popup opens. Set afterwards it has no effect, as the
    // last Escape here shows by closing the popup.
    popup->LockNextBackKey = true;
    popup->ButtonOk->Object().SetActive(false);
    Tap(Key::Escape);
    Fade();
    EXPECT_TRUE(popup);
    // The press that found the button hidden must not use up the layer, or the next Escape could
    // not close the popup.
    EXPECT_THAT(JHardwareKeyListener::Instance->Layers, testing::Contains("ask"));

    popup->ButtonOk->Object().SetActive(true);
    Tap(Key::Escape);
    Fade();
    EXPECT_FALSE(popup);
}

TEST_F(PopupTest, AReplacedPopupLeavesItsSuccessorTheNameAndTheBackKey) {
    // Replaces the first popup both before it has run a frame and after half a second's worth of
    // frames, when it has had time to open.
    for (int framesBetween : {0, 30}) {
        const Ref<JPopup> first = Manager().MakePopup("ask", true, "first");
        RunFrames(framesBetween);
        const Ref<JPopup> second = Manager().MakePopup("ask", true, "second");
        RunFrames(2);
        // The first popup is already on its way out, so this second request must change nothing.
        // As it ends it may not remove the name, which belongs to its successor by now, and it may
        // not leave a layer behind.
        first->TryDestroy();
        Fade();
        EXPECT_FALSE(first);
        EXPECT_EQ(Manager().GetPopup("ask"), second);
        Tap(Key::Escape);
        Fade();
        EXPECT_FALSE(second);
        EXPECT_TRUE(JHardwareKeyListener::Instance->Layers.empty());
    }
}

TEST_F(PopupTest, APopupClosedByNameKeepsItUntilItHasFadedAndNoneToCloseIsNoError) {
    const Ref<JPopup> popup = Manager().MakePopup("ask", true, "");
    RunFrames(2);
    Manager().ClosePopup("ask");
    // While it fades, the popup is still found under its name; the entry goes with the object.
    // Closing a name that has no popup logs nothing, unlike GetPopup.
    EXPECT_EQ(Manager().Popups.GetOr("ask"), popup);
    Fade();
    EXPECT_FALSE(popup);
    EXPECT_FALSE(Manager().Popups.contains("ask"));
    Manager().ClosePopup("ask");
    EXPECT_FALSE(Logged("is not exists"));
}

TEST_F(PopupTest, TheClosedActionRunsOnceEvenInAPauseButNotAtTheScenesEnd) {
    const Completion<> closed{nullptr, Note("closed")};
    const Ref<JPopup> popup = Manager().MakePopup("timed", true, "");
    popup->ClosedAction.Add(closed);
    popup->AutoClose = true;
    // With the time scale at 0 the automatic close does not come, but the buttons and the fade
    // still work, so a popup can be closed in a pause.
    Time::Scale = 0;
    RunSeconds(2);
    EXPECT_TRUE(popup);
    // Both buttons in one frame ask for the same closing, and the action must run once.
    popup->ButtonOk->OnClick();
    popup->ButtonClose->OnClick();
    Fade();
    EXPECT_EQ(*Notes, "closed");

    Manager().MakePopup("left", true, "")->ClosedAction.Add(closed);
    // The scene's end destroys the popup without closing it, so its action stays silent and Notes
    // keeps the text from before.
    Scenes::Load("Preview");
    RunFrames(2);
    EXPECT_EQ(*Notes, "closed");
}

TEST_F(PopupTest, ResultRowsShowOnlyGains) {
    const Ref<JPopup> popup = Manager().MakePopup("ok", true, "");
    // A gain of 0 leaves its row hidden; a shown one gets a plus sign and grouped thousands.
    popup->AddResult_Cash(0);
    popup->AddResult_Gold(1234567);
    EXPECT_FALSE(IsShown(popup->TextResultCash));
    EXPECT_TRUE(IsShown(popup->TextResultGold));
    EXPECT_EQ(popup->TextResultGold->GetText(), "+1,234,567");
}

// The common captions go over those that a template writes: only the maker gives a button another one.
TEST_F(PopupTest, TheCommonCaptionsGoOverThoseThatATemplateWrites) {
    const Ref<JPopup> popup =
        Spawn(R"(<panel base="UI/Popup/dialog"><edit target="TextYesButton" text="받기"/></panel>)", UI_Root::Root)
            ->GetComponent<JPopup>();
    // The template's own word is already in place when the common captions are set, so it is lost.
    EXPECT_EQ(popup->TextYesButton->GetText(), "OK");
    EXPECT_EQ(popup->TextNoButton->GetText(), "Cancel");
    EXPECT_EQ(popup->TextOkButton->GetText(), "OK");
}

TEST_F(PopupTest, AGuideLiftsTheBackKeysLockWhileItIsOpen) {
    JHardwareKeyListener::Instance->IsLocked = true;
    const Ref<JPopup> guide = Manager().MakeAttributeInfoPopup();
    Fade();
    Tap(Key::Escape);
    Fade();
    EXPECT_FALSE(guide);
    // The popup closed although the flag is still set: the guide gets past the lock without ending
    // it for the screen beneath.
    EXPECT_TRUE(JHardwareKeyListener::Instance->IsLocked);
}

// The screen beneath may end its own lock while the guide is open; the guide does not bring it back.
TEST_F(PopupTest, AGuideLeavesTheLockAsTheScreenBeneathSetsIt) {
    Add<JServerTime>()->Init(StartMs); // the chapter bonus guide names the daily reset's hour
    JHardwareKeyListener& keys = *JHardwareKeyListener::Instance;
    keys.IsLocked = true;
    const Ref<JPopup> guide = Manager().MakeChapterBonusInfo();
    Fade();
    // The flag remains true while the guide is open. A guide that saved it and put it back on
    // closing would turn the lock on again at the end of this test.
    EXPECT_TRUE(keys.IsLocked);
    keys.IsLocked = false;
    Tap(Key::Escape);
    Fade();
    EXPECT_FALSE(guide);
    EXPECT_FALSE(keys.IsLocked);
}

TEST_F(PopupTest, ATimedNoticeCountsDownToItsButton) {
    const auto notice =
        Manager().MakeCustomPopup("UI/Popup/popup_flexible_timenotify", "t", false, {}).As<JPopup_HelpWothTime>();
    // Set before the first frame, so the countdown starts from 5. After 4.5 seconds 0.5 are left
    // and read as 0, with the button still hidden; after 5.1 it takes the place of the text.
    notice->WaitTime = 5;
    notice->ButtonYes->Object().SetActive(false);
    RunSeconds(0.5f);
    // The whole seconds left, cut toward zero: 4 after half a second, and 0 in the last one.
    EXPECT_THAT(notice->TextButtonBlock->GetText(), HasSubstr("4"));
    RunSeconds(4);
    EXPECT_THAT(notice->TextButtonBlock->GetText(), HasSubstr("0"));
    EXPECT_FALSE(IsShown(notice->ButtonYes));
    RunSeconds(0.6f);
    EXPECT_TRUE(IsShown(notice->ButtonYes));
    EXPECT_FALSE(IsShown(notice->TextButtonBlock));
}

TEST_F(PopupTest, OneOffHidesBothOverlays) {
    UI_Root& root = *UI_Root::Instance;
    // The calls are not counted: two that show are undone by a single one that hides, and it needs
    // no image type.
    root.ShowNetBackImage(true);
    root.ShowNetBackImage(true, BackImageType::SmeltryImage);
    EXPECT_EQ(root.NetBackImage->Parent(), UI_RootFront::Root);
    EXPECT_TRUE(root.IsOnNetworking && root.NetBackImage->IsActive() && root.SmeltryImage->IsActive());
    root.ShowNetBackImage(false);
    EXPECT_FALSE(root.IsOnNetworking || root.NetBackImage->IsActive() || root.SmeltryImage->IsActive());
}

TEST_F(PopupTest, TheCanvasFollowsTheHeightOnlyBeyondSixteenToNine) {
    // At a height of 720, 1280 is exactly sixteen to nine and still matches the width, as does the
    // narrower 960. The wider 1440 and 1680 match the height.
    for (auto [width, match] : {std::pair(1440, 1), {1280, 0}, {960, 0}, {1680, 1}}) {
        Screen::SetSize(width, 720);
        RunFrames(2);
        EXPECT_EQ(UI_Root::Root->GetComponent<Canvas>()->Match(), match) << width;
    }
}

TEST_F(PopupTest, TheTooltipStaysOnTheScreenAndClosesFirst) {
    const Ref<JPopup> popup = Manager().MakePopup("ask", true, "");
    Fade();
    UI_PopupHelp& help = *UI_PopupHelp::Instance;
    help.Show(true, {100, 0}, "Title", "Some words about the thing that was pressed", false, true);
    RunFrames(3);
    // The wish of 100 units lies far off to the right. Half of the 1280 pixels less a margin of
    // 13.5 is 626.5, so the window's right edge stops at 6.265 units.
    EXPECT_NEAR(help.Window->Rect().WorldBounds().Max.X, (640 - 13.5f) / 100, 1e-3);
    Tap(Key::Escape);
    Fade();
    EXPECT_FALSE(help.IsShown());
    // One Escape closes the tooltip alone, and it is then back under the UI root.
    EXPECT_EQ(help.Object().Parent(), UI_Root::Root);
    EXPECT_TRUE(popup);
}

TEST_F(PopupTest, ABrokenTableIsShownAndOkQuits) {
    // The unreadable table must be in place before the new Tables starts to load, and IsInit is
    // reset so that it loads again. The error is announced beforehand because it is expected.
    AddAsset("Table/encrypt_hero.bytes", "not a cipher text");
    ExpectError("Table/encrypt_hero");
    Tables::IsInit = false;
    Add<Tables>();
    RunFrames(2);
    Tables::EnableToStartPreload = true;
    RunSeconds(1);
    EXPECT_THAT(Popup("table_error")->TextContents->GetText(), HasSubstr("Table/encrypt_hero"));
    Popup("table_error")->ButtonOk->OnClick();
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(PopupTest, APageThatCannotBeOpenedSaysSoAndOneThatCanOpens) {
    JPopupMgr::OpenPage(Settings::Text("support.terms_url"));
    Fade();
    // Stops here if the notice is missing, since at() below needs the entry. The notice names the
    // address, and nothing has been opened.
    ASSERT_TRUE(Manager().Popups.contains("page_unavailable"));
    EXPECT_THAT(Manager().Popups.at("page_unavailable")->TextContents->GetText(),
                HasSubstr(Settings::Text("support.terms_url")));
    EXPECT_TRUE(Application::OpenedUrls().empty());
    Manager().Popups.at("page_unavailable")->ButtonOk->OnClick();
    Fade();

    JPopupMgr::OpenPage("https://lumentale.net/terms");
    Fade();
    EXPECT_FALSE(Manager().Popups.contains("page_unavailable"));
    EXPECT_EQ(Application::OpenedUrls(), std::vector<std::string>{"https://lumentale.net/terms"});
}

TEST_F(PopupTest, AMissingPlatformAppLeadsToItsStorePageAndARestart) {
    Local->Device.RunsOn = DevicePlatform::Android;
    for (const char* endpoint : {"gps_url", "gpgs_url"}) {
        const std::string page = std::string("https://store.lumentale.net/") + endpoint;
        // Stands in for the web service: a request to this endpoint answers with the store page
        // that the question should lead to.
        Local->Web.Pages[Files::Join(Settings::Text("backend.function_host"), endpoint)] = page;
        Common::OrvikOSUtils::CheckEssentialApp();
        const Ref<JPopup> question = Popup("ask_install");
        (question->UseOkButton ? question->ButtonOk : question->ButtonYes)->OnClick();
        RunSeconds(1);
        ASSERT_FALSE(Application::OpenedUrls().empty());
        EXPECT_EQ(Application::OpenedUrls().back(), page);
        // With this package installed, the next round passes the first check and comes to the
        // second endpoint. After both rounds the popup of the same name asks with its OK for the
        // restart, which quits.
        Local->Device.Packages.push_back(InstalledPackage{"com.android.vending", "Store", true});
    }
    Popup("ask_install")->ButtonOk->OnClick();
    EXPECT_TRUE(Application::IsQuitting());
}

// Asking for a popup by a name that has none open answers none and says so in the log, once for each asking; the
// popup once made is found under its name.
TEST_F(PopupTest, AskingForAPopupThatIsNotOpenIsLogged) {
    constexpr const char* Line = "[Error] popup name net_result_error is not exists!";
    EXPECT_FALSE(Manager().GetPopup("net_result_error"));
    // The count stays at 1 while the popup is open, as a found name logs nothing. It rises again
    // only when the closed popup is asked for after its fade.
    EXPECT_EQ(TimesLogged(Line), 1);
    const Ref<JPopup> popup = Manager().MakePopup("net_result_error", true, "");
    RunFrames(2);
    EXPECT_EQ(Manager().GetPopup("net_result_error"), popup);
    EXPECT_EQ(TimesLogged(Line), 1);
    Manager().ClosePopup("net_result_error");
    Fade();
    EXPECT_FALSE(Manager().GetPopup("net_result_error"));
    EXPECT_EQ(TimesLogged(Line), 2);
}

} // namespace
