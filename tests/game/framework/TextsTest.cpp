/*
 * Checks how Korean source texts become the player's language, and how toast messages appear, fade
 * and repeat. OrvikTrans looks a Korean text up in the loaded language and then fills in its
 * arguments; its language and texts are static, so tests reload them by force.
 */
#include "base/data/Value.h"
#include "engine/frame/Time.h"
#include "engine/platform/Application.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/GameTest.h"
#include "game/framework/text/JSimpleMessage.h"
#include "game/framework/text/OrvikTrans.h"

namespace {

using Translation = GameTest;

TEST_F(Translation, MarksWhatIsMissingOutsideKorean) {
    AddAsset("Translates/ja.csv", "{0}층,{0}F\n{0}층,second\n한 칸\n깨진 {0},broken {1}");
    OrvikTrans::Init("ja");
    // Once a language is loaded, Init without true changes nothing.
    EXPECT_EQ(OrvikTrans::Language, "en");
    OrvikTrans::Init("ja", true);
    // Of two rows with the same key the first counts. A row with no translation is treated as
    // missing, and a missing text shows in Korean behind a question mark, with its arguments still
    // formatted.
    EXPECT_EQ(OrvikTrans::Str("{0}층", 3), "3F");
    EXPECT_EQ(OrvikTrans::Str("한 칸"), "?한 칸");
    EXPECT_EQ(OrvikTrans::Str("{0:N0}개", 1000), "?1,000개");
    ExpectError("bad translation");
    // The translation asks for argument 1 while just argument 0 is given, so the error is logged
    // and the Korean text is used, without a question mark.
    EXPECT_EQ(OrvikTrans::Str("깨진 {0}", 1), "깨진 1");

    OrvikTrans::Init("ko", true);
    EXPECT_EQ(OrvikTrans::Str("{0}층", 3), "3층");
}

TEST_F(Translation, ServerTextsLastUntilTheLanguageIsLoadedAgain) {
    const char* key = "앱을 재시작 하셔야 합니다.";
    // Server texts arrive URL-encoded: a plus is a space, %21 is "!", and a backslash followed by
    // n becomes a line break.
    OrvikTrans::ApplyData(Value::Object({{"%EC%95%B1을+재시작+하셔야+합니다.", "Turn+it\\noff%21"}}));
    EXPECT_EQ(OrvikTrans::Str(key), "Turn it\noff!");
    OrvikTrans::Init("de", true);
    EXPECT_EQ(OrvikTrans::Str(key), "Please restart the game.");
}

TEST_F(Translation, ChoosesALanguageForTheDevice) {
    const std::pair<const char*, const char*> cases[] = {
        {"ko", "ko"}, {"zh", "zh_cn"}, {"zh_tw", "zh_tw"}, {"it", "en"}};
    for (const auto& [system, code] : cases) {
        Application::SetSystemLanguage(system);
        EXPECT_EQ(OrvikTrans::Localization(), code);
    }
}

TEST_F(Translation, ReachesTemplateTextsAndImages) {
    // The images start the wrong way round, "ko" shown and "en" hidden, so both must be switched.
    const Ref<SceneObject> panel = Spawn(R"(<panel><OrvikTransImage/><image name="ko"/><image name="en" active="false"/>
        <text name="Words">앱을 재시작 하셔야 합니다.</text><text name="Sign">x2</text></panel>)");
    RunFrames();
    EXPECT_FALSE(panel->Find("ko")->IsActive());
    EXPECT_TRUE(panel->Find("en")->IsActive());
    EXPECT_EQ(panel->Find("Words")->GetComponent<Text>()->GetText(), "Please restart the game.");
    EXPECT_EQ(panel->Find("Sign")->GetComponent<Text>()->GetText(), "x2");
}

class Toast : public GameTest {
protected:
    // The toast member is built before this body runs, so the frames let it start up before a test
    // uses it.
    Toast() { RunFrames(); }

    // Waits add up from call to call, so each check in a test continues from the time of the one
    // before.
    bool IsVisibleAfter(float seconds) {
        RunSeconds(seconds);
        return toast->ImageBox->Object().IsActive();
    }

    const Ref<JSimpleMessage> toast = Instantiate(Templates::Load<JSimpleMessage>("toast"));
};

TEST_F(Toast, FadesInAndOutInRealTimeAndPutsItsLookBack) {
    Time::Scale = 0;
    // The checks fall at 0.4, 1, 2 and 2.3 s of real time: hidden during the 0.5 s delay, then
    // shown, then gone. Colour and font size must return to the toast's own for the next message.
    toast->ShowMessage("Saved", Color::Red, 0.5f, 200, 1, 20);
    EXPECT_FALSE(IsVisibleAfter(0.4f));
    EXPECT_TRUE(IsVisibleAfter(0.6f));
    EXPECT_EQ(toast->TextMessage->Color, Color::Red.WithAlpha(0.9f));
    EXPECT_EQ(toast->ImageBox->Rect().AnchoredPosition().Y, 200);
    EXPECT_TRUE(IsVisibleAfter(1));
    EXPECT_FALSE(IsVisibleAfter(0.3f));
    EXPECT_EQ(toast->TextMessage->Color, Color::White);
    EXPECT_EQ(toast->TextMessage->FontSize(), toast->FontSize);
}

TEST_F(Toast, RepeatsUntilACentredMessageEndsIt) {
    toast->RepeatToastMessage("Pick a skill");
    EXPECT_TRUE(IsVisibleAfter(2));
    // The message is hidden at 6 s and back at 10 s without another call.
    EXPECT_FALSE(IsVisibleAfter(4));
    EXPECT_TRUE(IsVisibleAfter(4));

    toast->ShowMessageToCenter("Locked");
    EXPECT_TRUE(IsVisibleAfter(0.5f));
    EXPECT_GT(toast->ImageBox->Rect().Width(), toast->Rect().Width());
    // Still hidden 8 s after the centred message was asked for, so the repetition has ended.
    EXPECT_FALSE(IsVisibleAfter(7.5f));
}

} // namespace
