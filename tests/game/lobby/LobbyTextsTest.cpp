// The lobby's own texts: the counters and notices that write their numbers as plain digits, and the lines that a
// label and a value share.
#include "base/data/Value.h"
#include "engine/widgets/Widgets.h"
#include "game/AccountTest.h"
#include "game/backend/JAuth.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/lobby/Lobby_EventViewHandler.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/lobby/options/UI_GameOption.h"
#include "game/player/events/JEventData.h"
#include "game/player/options/JOption.h"
#include "game/player/profile/JUser.h"
#include "game/startup/SceneIntro.h"
#include "game/startup/SceneTitle2.h"
#include "game/store/JPurchase.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/help/JPopup_HelpWothTime.h"
#include "game/ui/topbar/UI_TopBar.h"

#include <gtest/gtest.h>

namespace {

// Each helper below changes the state behind one text, has the screen read it again and returns a
// copy of what it shows, so the texts can be gathered first and compared afterwards.
class LobbyTextsTest : public AccountTest {
protected:
    // A refund of 1,500 skill points waits for the arrival in the lobby, where it is told once the skills are open.
    LobbyTextsTest() {
        JUser::Instance->ApplyData(Call("done_tutorial", Value::Object({{"idx", SceneIntro::Tutorial}}))["user"]);
        JEventData& events = *JEventData::Instance;
        // Both attendance counters are sent back as already collected. The answer is applied
        // before the refund and the skills' quest are set by hand, so that it cannot overwrite
        // them, and all of it must stand before the game starts.
        const Value collected = Value::Object({{"av_2", events.AttendanceValue_1}, {"nu_2", events.NewUserValue_1}});
        events.ApplyData(Call("set_attendance", collected)["events"]);
        events.Alrams["ssp"] = 1500;
        events.QuestCheck["skill_shoppackage_costume"] = true;
        Title()->StartGame();
        RunSeconds(2);
        // The lobby's first guide holds the queue of arrival notices back; its end lets the next one out.
        UI_LobbyMain::Instance->OnAction();
        RunFrames(2);
    }

    static std::string WelcomeOfferWithoutATimeLimit() {
        // With no limit stored for the package, the refreshed text must read zero time instead of
        // keeping an older value.
        JPurchase::Instance->PackageLimitTime.erase("2001");
        Lobby_EventViewHandler::Instance->Refresh();
        return Lobby_EventViewHandler::Instance->TextPackageLimitTime->GetText();
    }

    static std::string Wings(int wings) {
        // The amount goes straight into the user, so the bar has to be told to read it again.
        JUser::Instance->Stamina = wings;
        UI_TopBar::UpdateValues();
        RunFrames(2);
        return UI_TopBar::Instance->TextEnergy->GetText();
    }

    static std::string SignedInWith(AuthPlatform platform) {
        JOption::Instance->Option.LoginType = "platform";
        JAuth::Instance->CurPlatform = platform;
        UI_TopBar::Instance->OpenOptionPopup();
        RunFrames(2);
        const std::string shown =
            UI_Root::Root->Find("options")->GetComponent<UI_GameOption>()->TextTransAuthState->GetText();
        // The screen is destroyed, not hidden, so that the next call opens a new one for its own
        // platform; the text is copied out first because its label goes with the screen.
        DestroyNow(UI_Root::Root->Find("options"));
        return shown;
    }
};

TEST_F(LobbyTextsTest, EachTextKeepsItsOwnNumbersAndLines) {
    const Ref<JPopup> refund = JPopupMgr::Instance->GetPopup("timenotify");
    ASSERT_TRUE(refund);
    const Ref<JPopup_HelpWothTime> notice = refund->GetComponent<JPopup_HelpWothTime>();
    const std::string connected = OrvikTrans::Str("연결됨");
    struct Case {
        const char* Text;
        std::string Shown, Expected;
    };
    // The entries are evaluated from top to bottom, and each helper's text is stored before the
    // next helper runs. The 1500 points stand as plain digits while the gold is grouped by commas:
    // 3,372,750,000, which works out at 2,248,500 a point.
    const Case cases[] = {
        {"the refunded skill points", notice->TextSpValue->GetText(), "1500"},
        {"the refunded gold", notice->TextGoldValue->GetText(), "3,372,750,000"},
        {"the welcome offer's time", WelcomeOfferWithoutATimeLimit(), "00:00:00"},
        {"the wings", Wings(1500), "1500"},
        {"a game-services account", SignedInWith(AuthPlatform::googleplay), "GooglePlay\n" + connected},
        {"an e-mail account", SignedInWith(AuthPlatform::email), OrvikTrans::Str("이메일") + "\n" + connected},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Shown, c.Expected) << c.Text;
}

} // namespace
