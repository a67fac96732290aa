// The chat's file holds the bans and the channel as the chat writes them: what else it holds costs only itself, and the
// channel that the player comes back to is always one of the login's list.
#include "base/data/Value.h"
#include "base/text/Format.h"
#include "base/time/Clock.h"
#include "game/AccountTest.h"
#include "game/chat/JChat.h"
#include "game/framework/EditedSave.h"
#include "game/framework/data/JData.h"

#include <gtest/gtest.h>

using Common::JData;

namespace {

class ChatFileTest : public AccountTest {
protected:
    ChatFileTest() { RunFrames(2); }

    static JChat& Chat() { return *JChat::Instance; }
    // A player banned, for the file to hold, and the Japanese channel chosen, where the game in English would not go.
    static void SaveChosen() {
        Chat().BanDic.clear();
        Chat().AddRemoveBan(ChatData("rude", "Bo", "boo"), true);
        Chat().ChangeServer(3);
        Chat().Save();
    }
    static void StoreEdited(const char* member, const Value& value) {
        ::StoreEdited(JChat::GetSaveFilePath(), true, member, value);
    }
    static Value Ban(const std::string& uid, int64_t at) {
        return Value::Object({{"uid", uid}, {"nick", "Bo"}, {"text", "boo"}, {"send_time", at}});
    }
};

// A channel of no list takes one of the list, in the player's language; the bans stay.
TEST_F(ChatFileTest, AChannelThatTheChatNeverWritesTakesAListedOne) {
    for (const auto& [member, value] : std::vector<std::pair<const char*, Value>>{
             {"servername", std::string(100'000, 'x')}, {"servername", "timers"}}) {
        SaveChosen();
        StoreEdited(member, value);
        Chat().Load();
        EXPECT_EQ(Chat().BanDic.Keys(), std::vector<std::string>{"rude"}) << member;
        EXPECT_EQ(Chat().nowChannelName, "en") << member;
        EXPECT_EQ(Chat().FindDocName(Chat().nowChannelCnt), Chat().nowChannelName) << member;
    }
    SaveChosen();
    StoreEdited("servernum", -1);
    Chat().Load();
    EXPECT_EQ(Chat().nowChannelName, "ja");
    EXPECT_EQ(Chat().nowChannelCnt, 3);
}

// Each ban that the chat never writes costs only itself: the others stay, each player's first, fifty at most. One
// ahead of the clocks is the chat's own, after a clock set back.
TEST_F(ChatFileTest, ABanThatTheChatNeverWritesCostsOnlyItself) {
    const int64_t now = Clock::NowMs();
    const Value bans = Value::Array({Ban("rude", now), Ban("rude", now - 1), Ban("", now), Ban(JChat::SystemId, now),
                                     Ban("late", 4102444800000), Ban("early", -1),
                                     Value::Object({{"uid", "long"}, {"text", std::string(5000, 'b')}}),
                                     Ban("ahead", now + 48 * 3'600'000)});
    SaveChosen();
    StoreEdited("banlist", bans);
    Chat().Load();
    EXPECT_EQ(Chat().BanDic.Keys(), (std::vector<std::string>{"rude", "late", "ahead"}));
    EXPECT_EQ(Chat().BanDic["rude"].send_time, now);
    EXPECT_EQ(Chat().nowChannelName, "ja");

    Value many = Value::Array();
    for (int i = 0; i < JChat::MaxBanCnt + 1; ++i)
        many.Push(Ban("player" + ToText(i), now));
    SaveChosen();
    StoreEdited("banlist", many);
    Chat().Load();
    EXPECT_EQ(int(Chat().BanDic.size()), JChat::MaxBanCnt);
    EXPECT_TRUE(Chat().BanDic.contains("player0"));
    EXPECT_FALSE(Logged("chb: it holds values out of range"));
}

// The login's list may move a channel to another number: it is found by its name.
TEST_F(ChatFileTest, AChannelIsFoundByItsNameAndTheBansStay) {
    SaveChosen();
    StoreEdited("servernum", 0);
    Chat().Load();
    EXPECT_EQ(Chat().nowChannelName, "ja");
    EXPECT_EQ(Chat().nowChannelCnt, 3);
    EXPECT_EQ(Chat().BanDic.Keys(), std::vector<std::string>{"rude"});
}

} // namespace
