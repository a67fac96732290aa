/*
 * Plays the chat through its own widgets: the strip in the top bar, the popup with its filters,
 * channels and ban list, and the player profiles that a line opens. Messages enter through
 * Chat().ListenMessagesCallback, and both the strip and the popup show them under the filter and
 * the bans that are in force. Widgets are remade or destroyed as frames pass, so a test runs
 * frames between an action and its check, and uses Settle or RunSeconds where a server's reply or
 * a closing window is awaited. A Ref turns false when its object is destroyed, and several tests
 * rely on that.
 */
#include "base/data/Value.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/text/RichText.h"
#include "game/LobbyAccountTest.h"
#include "game/chat/JChat.h"
#include "game/figures/SpineRenderer.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/modes/AbyssData.h"
#include "game/player/profile/JUser.h"
#include "game/social/chat/ChatBox.h"
#include "game/social/chat/UI_PopupChat.h"
#include "game/social/profile/UI_OtherUserProfile.h"
#include "game/social/profile/UI_UserProfile.h"
#include "game/ui/UI_Root.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/topbar/UI_TopBar.h"
#include "server/core/RealtimeTree.h"
#include "services/local/LocalServices.h"

namespace {

class ChatScreensTest : public LobbyAccountTest {
protected:
    // The chat comes to the top bar with the abyss, after the first chapter.
    ChatScreensTest() {
        // The stage is raised before the top bar is touched, and a frame is run, so that
        // WindowChat::Instance is there when a test's body begins.
        JUser::Instance->MaxStage_Normal = AbyssData::UnlockAbyssNormalChapter;
        UI_TopBar::SetSimpleModeAndLastSibling(false);
        RunFrames(1);
    }

    static JChat& Chat() { return *JChat::Instance; }

    // Goes the player's way, by the strip's button. The result may be empty, so callers assert it
    // before use; Search::All lets a popup that is closed but kept be found too.
    static Ref<UI_PopupChat> OpenChat() {
        WindowChat::Instance->ButtonPopupChat->OnClick();
        RunFrames(2);
        return UI_Root::Root->FindInChildren<UI_PopupChat>(Search::All);
    }

    // Returns the lines as the player sees them: those hidden by a filter are inactive and left
    // out, and colour tags are removed.
    static std::vector<std::string> Lines(const UI_PopupChat& popup) {
        std::vector<std::string> lines;
        for (const Ref<ChatBox>& line : popup.NowChatBox)
            if (line->Object().IsActive()) lines.push_back(StripRichText(line->TextChat->GetText()));
        return lines;
    }

    // Another account of the same server, who has played once and wears a sceptre.
    std::string OtherPlayer(const std::string& nickname) {
        std::string uid;
        // The server's work is finished when RunNow returns, which the caller depends on: `uid` is
        // captured by reference and read straight afterwards. The login comes before the item, so
        // the account has its player data by then.
        Local->Link.RunNow([&](Server::Host& host) {
            const Server::Session other = host.Accounts().SignInAsGuest();
            host.Call(other.Token, "login", Value::Object());
            host.Call(other.Token, "add_item_test",
                      Value::Parse(R"({"equip": 1, "equipments": [{"eid": 40803, "grade": 7, "ac": 20, "lv": 180}]})"),
                      true);
            uid = other.User.Id;
        });
        return uid;
    }

    static Ref<JPopup> Popup(const std::string& name) { return JPopupMgr::Instance->GetPopup(name); }
    // A popup with an OK button gets that one pressed, whatever `yes` says; the flag only chooses
    // between Yes and No. When the popup is missing, the assertion leaves this function but not
    // the test that called it.
    static void Press(const Ref<JPopup>& popup, bool yes) {
        ASSERT_TRUE(popup);
        // Gives the popup time to open before its button is pressed.
        RunSeconds(0.5f);
        (popup->ButtonsOk->IsActive() ? popup->ButtonOk : yes ? popup->ButtonYes : popup->ButtonNo)->OnClick();
        RunFrames(2);
    }
};

TEST_F(ChatScreensTest, TheStripFollowsTheFilterAndTheBans) {
    EXPECT_EQ(StripRichText(WindowChat::Instance->TextChat->GetText()), "You joined the [English] channel.");
    const ChatData rude("other", "Bo", "boo");
    Chat().ListenMessagesCallback(rude);
    // The text is a record divided by slashes: after the keyword come the player's uid, the name
    // and the item's id. So "upgradell/other/Bo/40803/7" reads as Bo having obtained the Firedrake
    // Sceptre.
    Chat().ListenMessagesCallback(ChatData(JChat::SystemId, "시스템", "upgradell/other/Bo/40803/7"));
    RunFrames(1);
    EXPECT_EQ(StripRichText(WindowChat::Instance->TextChat->GetText()), "System : Bo obtained [Firedrake Sceptre].");

    const Ref<UI_PopupChat> popup = OpenChat();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->TextTransNormal->GetText(), OrvikTrans::Str("일반"));
    EXPECT_EQ(Lines(*popup), (std::vector<std::string>{"Bo : boo", "System : Bo obtained [Firedrake Sceptre]."}));
    // The filter holds for the strip as well, which goes back from the newer announcement to Bo's
    // message.
    popup->ToggleNormal->SetIsOn(true);
    RunFrames(1);
    EXPECT_EQ(Lines(*popup), std::vector<std::string>{"Bo : boo"});
    EXPECT_EQ(StripRichText(WindowChat::Instance->TextChat->GetText()), "Bo : boo");
    popup->ToggleSystem->SetIsOn(true);
    RunFrames(1);
    // Nothing can be sent while only announcements are shown. The button comes back at once with
    // the filter for everything, without a frame in between.
    EXPECT_FALSE(popup->ButtonSend->Interactable);
    popup->ToggleTotal->SetIsOn(true);
    EXPECT_TRUE(popup->ButtonSend->Interactable);

    // Banned: hidden in the popup and the strip, under every filter that shows channel messages.
    Chat().AddRemoveBan(rude, true);
    // The ban was made directly in the chat's data, so the popup is told to build its lines again.
    popup->Init();
    RunFrames(1);
    // The announcement names Bo but stays, because its sender is the system and the ban goes by
    // sender.
    EXPECT_EQ(Lines(*popup), std::vector<std::string>{"System : Bo obtained [Firedrake Sceptre]."});
    popup->ToggleNormal->SetIsOn(true);
    RunFrames(1);
    EXPECT_TRUE(Lines(*popup).empty());
    // With no message left to show, the strip falls back to the greeting of the channel.
    EXPECT_EQ(StripRichText(WindowChat::Instance->TextChat->GetText()), "You joined the [English] channel.");

    // Closed, it stays to be shown again: one popup.
    popup->ButtonClose->OnClick();
    RunFrames(1);
    EXPECT_FALSE(popup->Object().IsActive());
    // Compares the objects themselves: opening again must give the same popup, not one that looks
    // alike.
    EXPECT_EQ(OpenChat(), popup);
    EXPECT_TRUE(popup->Object().IsActive());
    EXPECT_EQ(UI_Root::Root->FindAllInChildren<UI_PopupChat>(Search::All).size(), 1u);
}

TEST_F(ChatScreensTest, ABadWordStaysInTheFieldAndTheChannelWaits) {
    const Ref<UI_PopupChat> popup = OpenChat();
    ASSERT_TRUE(popup);
    popup->TextSendText->SetText("oh shit");
    popup->ButtonSend->OnClick();
    RunFrames(2);
    // A refused message stays in the field for the player to correct; the accepted one below
    // clears it at once.
    EXPECT_EQ(popup->TextSendText->Text(), "oh shit");
    Press(Popup("badword_include"), true);

    // While the wait lasts this button lies in the place of the channel list, and pressing it
    // tells how long is left.
    EXPECT_TRUE(popup->ButtonChanel->Object().IsActive());
    popup->ButtonChanel->OnClick();
    RunFrames(2);
    ASSERT_TRUE(Popup("wait_channel_change"));
    // The number depends on the time run so far, including the half second in Press, so more
    // frames or waits before this point can change it.
    EXPECT_NE(StripRichText(Popup("wait_channel_change")->TextContents->GetText()).find("change channel in 29"),
              std::string::npos);
    Press(Popup("wait_channel_change"), true);

    popup->TextSendText->SetText("hello <i>there</i>");
    popup->ButtonSend->OnClick();
    EXPECT_EQ(popup->TextSendText->Text(), "");
    // The field is already empty, but the line itself appears only after the message has gone to
    // the server and come back.
    Settle();
    // Lines removes tags, so the expected text has to go through the same function. The italics
    // typed by the player do not survive either.
    EXPECT_EQ(Lines(*popup).back(),
              StripRichText("<color=lime>" + JUser::Instance->Nickname + "</color> : hello there"));
}

TEST_F(ChatScreensTest, ALineOpensTheSendersProfileWhichBansThem) {
    // A real account on the local server, since the profile is filled from the server's answer for
    // this uid.
    const std::string uid = OtherPlayer("Arin");
    Chat().ListenMessagesCallback(ChatData(uid, "Arin", "hi"));
    Chat().ListenMessagesCallback(ChatData(JChat::SystemId, "시스템", "upgradell/" + uid + "/Arin/40803/7"));
    const Ref<UI_PopupChat> popup = OpenChat();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->NowChatBox.size(), 2u);

    // An announcement opens nothing.
    popup->NowChatBox[1]->ButtonBan->OnClick();
    Settle();
    EXPECT_FALSE(UI_Root::Root->FindInChildren<UI_UserProfile>());

    popup->NowChatBox[0]->ButtonBan->OnClick();
    Settle();
    const Ref<UI_UserProfile> profile = UI_Root::Root->FindInChildren<UI_UserProfile>();
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->ButtonBan->Object().IsActive());
    // On another player's profile the ban button takes the place of the one for changing a
    // nickname.
    EXPECT_FALSE(profile->ButtonChangeNickName->Object().IsActive());
    EXPECT_EQ(profile->TextDataNickname->GetText(), "Arin");
    EXPECT_EQ(profile->TextDataLevel->GetText(), "1");
    EXPECT_EQ(profile->TextDataHardcoreRanking->GetText(), "-");
    // The item was given with "lv" 180, which the profile writes after its name.
    EXPECT_EQ(StripRichText(profile->TextDataWaepon->GetText()), "Firedrake Sceptre +180");

    // No on the question bans nobody; yes asks again, and only its OK bans.
    profile->ButtonBan->OnClick();
    Press(Popup("ban_ensure"), false);
    EXPECT_TRUE(Chat().BanDic.empty());
    profile->ButtonBan->OnClick();
    Press(Popup("ban_ensure"), true);
    // Still empty after Yes: the ban is made only when the second popup is confirmed.
    EXPECT_TRUE(Chat().BanDic.empty());
    Press(Popup("banned"), true);
    EXPECT_EQ(Chat().BanDic.Keys(), std::vector<std::string>{uid});
    // Time for the profile to close; its Ref is then false because the object is gone.
    RunSeconds(0.5f);
    EXPECT_FALSE(profile);
    // What remains is the announcement. Here the popup has followed the ban by itself, without a
    // call to Init.
    EXPECT_TRUE(Lines(*popup).size() == 1);
}

// The popup remakes its lines for every message that arrives, and the profile that a line opened outlives it.
TEST_F(ChatScreensTest, AProfileStillOpensAndBansOnceItsLineHasBeenRemade) {
    const std::string uid = OtherPlayer("Arin");
    Chat().ListenMessagesCallback(ChatData(uid, "Arin", "hi"));
    const Ref<UI_PopupChat> popup = OpenChat();
    ASSERT_TRUE(popup);
    ASSERT_EQ(popup->NowChatBox.size(), 1u);

    // A message arrives between the touch and the reply.
    Local->Courier.Delay("get_oneuser_info", 1);
    const Ref<ChatBox> touched = popup->NowChatBox[0];
    touched->ButtonBan->OnClick();
    Chat().ListenMessagesCallback(ChatData("third", "Cy", "busy here"));
    RunFrames(2);
    // Checks the premise of the test: the touched line must really be gone before the reply comes,
    // or the rest would prove nothing.
    ASSERT_FALSE(touched);
    RunSeconds(1.5f);
    const Ref<UI_UserProfile> profile = UI_Root::Root->FindInChildren<UI_UserProfile>();
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->TextDataNickname->GetText(), "Arin");

    // And another while the profile is open.
    Chat().ListenMessagesCallback(ChatData("third", "Cy", "still busy"));
    RunFrames(2);
    // The line that opened this profile no longer exists, so the ban has to work from what the
    // profile itself holds.
    profile->ButtonBan->OnClick();
    Press(Popup("ban_ensure"), true);
    Press(Popup("banned"), true);
    EXPECT_EQ(Chat().BanDic.Keys(), std::vector<std::string>{uid});
    RunSeconds(0.5f);
    EXPECT_FALSE(profile);
    EXPECT_EQ(Lines(*popup), (std::vector<std::string>{"Cy : busy here", "Cy : still busy"}));
}

TEST_F(ChatScreensTest, TheBanListShowsThreeToARowNewestFirstAndKeepsToItsLimit) {
    for (int i = 0; i < 4; ++i) {
        Chat().AddRemoveBan(ChatData("u" + ToText(i), "N" + ToText(i), "x"), true);
        // Moves the clock a little between bans, so that their times differ and the order from
        // newest to oldest is settled.
        RunSeconds(0.01f);
    }
    const Ref<UI_PopupChat> popup = OpenChat();
    ASSERT_TRUE(popup);
    popup->ButtonBanList->OnClick();
    RunFrames(1);
    const std::vector<Ref<ChatBan>> rows = popup->TransformBanContent->FindAllInChildren<ChatBan>();
    // Four bans make a full row of three and a row of one: N3, N2, N1, then N0.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->count, 3);
    EXPECT_EQ(rows[1]->count, 1);
    EXPECT_EQ(rows[0]->TextBanUid[0]->GetText(), "N3");
    EXPECT_EQ(rows[1]->TextBanUid[0]->GetText(), "N0");
    EXPECT_EQ(StripRichText(popup->TextTransBanTitleText->GetText()), "Blocked players (4/50)");

    rows[0]->ButtonUnBan[0]->OnClick();
    Press(Popup("ban_free_ensure"), true);
    Press(Popup("banned_free"), true);
    EXPECT_EQ(Chat().BanDic.size(), 3u);
    // Three bans are left and fit into one row, so the second row must have gone.
    EXPECT_EQ(popup->TransformBanContent->FindAllInChildren<ChatBan>().size(), 1u);

    // Starts at u10 to keep clear of the uids used above, as a repeated uid would not add to the
    // count. The loop ends by the size of the list and not by a number of steps.
    for (int i = 10; int(Chat().BanDic.size()) < JChat::MaxBanCnt; ++i)
        Chat().AddRemoveBan(ChatData("u" + ToText(i), "N", "x"), true);
    // A line made by hand gives access to BanUser for a player who has sent no message.
    const Ref<ChatBox> line = Instantiate(Templates::Load<ChatBox>("UI/Chat/line"), popup->TransformContent);
    line->BanUser(ChatData("late", "Late", "x"), nullptr);
    Press(Popup("ban_ensure"), true);
    // The limit is tested after the player says Yes: with a full list "ban_max" comes instead of
    // "banned", and nobody is added.
    ASSERT_TRUE(Popup("ban_max"));
    EXPECT_EQ(StripRichText(Popup("ban_max")->TextContents->GetText()), "\nYou can block at most 50 players.\n");
    EXPECT_FALSE(Chat().ContainBan(ChatData("late", "Late", "x")));
}

TEST_F(ChatScreensTest, AChannelChangeWaitsItsTimeAndKeepsOnlyTheAnnouncements) {
    Chat().ListenMessagesCallback(ChatData("other", "Bo", "boo"));
    Chat().ListenMessagesCallback(ChatData(JChat::SystemId, "시스템", "upgradell/other/Bo/40803/7"));
    const Ref<UI_PopupChat> popup = OpenChat();
    ASSERT_TRUE(popup);
    ASSERT_GE(popup->DropdownChanel->Options().size(), 2u);
    EXPECT_EQ(popup->DropdownChanel->GetValue(), Chat().nowChannelCnt);
    EXPECT_TRUE(popup->ButtonChanel->Object().IsActive());

    // The wait is over: the lock lifts by itself, and a new channel keeps only the announcements.
    Chat().LastServerChange -= JChat::ServerChangeTime;
    RunFrames(1);
    EXPECT_FALSE(popup->ButtonChanel->Object().IsActive());
    // Picks a channel that is surely another one: 1 when the chat is in 0, otherwise 0. That needs
    // two channels in the list, which is asserted above.
    const int other = Chat().nowChannelCnt == 0 ? 1 : 0;
    popup->DropdownChanel->SetValue(other);
    RunFrames(1);
    EXPECT_EQ(Chat().nowChannelCnt, other);
    EXPECT_EQ(Chat().nowChannelName, Chat().ChatServer[other].doc_name);
    // The change starts a new wait, so the lock is back.
    EXPECT_TRUE(popup->ButtonChanel->Object().IsActive());
    EXPECT_EQ(Lines(*popup), std::vector<std::string>{"System : Bo obtained [Firedrake Sceptre]."});
}

// Adds nothing of its own; it gives the profile tests their own suite with the same preparation.
class UserProfileScreenTest : public ChatScreensTest {};

TEST_F(UserProfileScreenTest, AnotherPlayersProfileShowsWhatIsKnownAndDashesForTheRest) {
    const Ref<UI_UserProfile> profile = Place<UI_UserProfile>("UI/Profile/user_profile");
    RankingBaseData record;
    record.Init();
    record.nickName = "Bo";
    record.hardcoreRank = 1;
    // The second argument is the grade. Grade 1 has the grey colour, and 9 lies outside the
    // coloured range and falls back to the same grey. The checks below compare 15 characters, the
    // length of the opening colour tag.
    const EquipList items = {EquipData::Create(40803, 1), EquipData::Create(40804, 9)};
    // With a ranking record but no row, level and kills are unknown and show a dash, as do ranks
    // that Init left unset; a rank of 1 reads "#1". The last argument decides whether the ban
    // button is shown.
    profile->UpdateValues(&record, nullptr, items, {}, false);
    EXPECT_EQ(profile->TextDataLevel->GetText(), "-");
    EXPECT_EQ(profile->TextTransLevelBonus->GetText(), "-");
    EXPECT_EQ(profile->TextDataMonsterKill->GetText(), "-");
    EXPECT_EQ(profile->TextDataHardcoreRanking->GetText(), "#1");
    EXPECT_EQ(profile->TextDataArcadeRanking->GetText(), "-");
    EXPECT_EQ(profile->TextDataWorldBossRanking->GetText(), "-");
    EXPECT_EQ(profile->TextDataHead->GetText(), "-");
    EXPECT_EQ(profile->TextDataWaepon->GetText().substr(0, 15), "<color=#8C8C8C>");
    EXPECT_EQ(profile->TextDataWing->GetText().substr(0, 15), "<color=#8C8C8C>");
    EXPECT_FALSE(profile->ButtonBan->Object().IsActive());
    EXPECT_FALSE(profile->ButtonChangeNickName->Object().IsActive());

    RankingData row;
    row.nickname = "Bo2";
    row.level = 30;
    // Fills the same profile again, so values from the first call must not linger: without
    // equipment the weapon returns to a dash. The bonus is one percent for each level above the
    // first, so level 30 gives 29%.
    profile->UpdateValues(nullptr, &row, {}, {}, true);
    EXPECT_EQ(profile->TextDataNickname->GetText(), "Bo2");
    EXPECT_EQ(profile->TextTransLevelBonus->GetText(), "Level bonus : Attack + 29%, HP + 29%");
    EXPECT_EQ(profile->TextDataWaepon->GetText(), "-");
    EXPECT_TRUE(profile->ButtonBan->Object().IsActive());

    // Grades 2 to 7 have colours of their own; 8 is past the end and gets the grey of grade 1.
    const std::pair<int, const char*> grades[] = {{1, "#8C8C8C"}, {2, "#14C400"}, {3, "#477EFF"}, {4, "#E666FF"},
                                                  {5, "#E8E800"}, {6, "#FFA800"}, {7, "#FF591F"}, {8, "#8C8C8C"}};
    for (const auto& [grade, colour] : grades)
        EXPECT_EQ(UI_UserProfile::GradeStr("x", grade, true), std::string("<color=") + colour + ">x</color>");
    EXPECT_EQ(UI_UserProfile::GradeStr("x", 7, false), "x");
}

TEST_F(UserProfileScreenTest, TheLighterViewShowsTheRowsPlace) {
    const Ref<UI_OtherUserProfile> view = Place<UI_OtherUserProfile>("UI/Profile/other_user_profile");
    RunFrames(1);
    RankingData row;
    row.nickname = "Cy";
    row.level = 5;
    view->SetDate(&row, nullptr);
    EXPECT_EQ(view->TextDataHardcoreRanking->GetText(), "-");
    EXPECT_EQ(view->TextTransLevelBonus->GetText(), "Level bonus : Attack + 4%, HP + 4%");
    // The row's grade is shown as the place in the hardcore ranking: unset it reads as a dash, 12
    // as "#12".
    row.grade = 12;
    const EquipList items = {EquipData::Create(40803, 7)};
    view->SetDate(&row, &items);
    RunFrames(2);
    EXPECT_EQ(view->TextDataHardcoreRanking->GetText(), "#12");
    // The figure exists once equipment has been given and frames have run. Refresh then hides it,
    // and a row without equipment leaves it hidden.
    ASSERT_TRUE(view->spineRenderer);
    view->Refresh();
    EXPECT_FALSE(view->spineRenderer->Object().IsActive());
    view->SetDate(&row, nullptr);
    RunFrames(2);
    EXPECT_FALSE(view->spineRenderer->Object().IsActive());
}

} // namespace
