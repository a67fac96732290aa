// The chat's file holds the bans and the channel as the chat writes them: a file with anything else starts afresh, and
// the channel that the player comes back to is always one of the login's list.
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

TEST_F(ChatFileTest, AFileThatTheChatNeverWritesStartsAfreshInAListedChannel) {
    SaveChosen();
    ASSERT_EQ(Chat().nowChannelName, "ja");
    const int64_t now = Clock::NowMs();
    const std::vector<std::pair<const char*, Value>> outside = {
        {"servername", std::string(100'000, 'x')},
        {"servername", "timers"},
        {"servernum", -1},
        {"banlist", Value::Array({Ban("rude", now), Ban("rude", now)})},
        {"banlist", Value::Array({Ban("", now)})},
        {"banlist", Value::Array({Ban(JChat::SystemId, now)})},
        {"banlist", Value::Array({Ban("rude", 4102444800000)})},
        {"banlist", Value::Array({Ban("rude", -1)})},
        {"banlist", Value::Array({Value::Object({{"uid", "rude"}, {"text", std::string(5000, 'b')}})})},
    };
    for (const auto& [member, value] : outside) {
        SaveChosen();
        StoreEdited(member, value);
        Chat().Load();
        EXPECT_TRUE(Chat().BanDic.empty()) << member;
        EXPECT_EQ(Chat().nowChannelName, "en") << member;
        EXPECT_EQ(Chat().FindDocName(Chat().nowChannelCnt), Chat().nowChannelName) << member;
    }
    EXPECT_TRUE(Logged("chb: it holds values out of range"));

    Value bans = Value::Array();
    for (int i = 0; i < JChat::MaxBanCnt + 1; ++i)
        bans.Push(Ban("player" + ToText(i), now));
    SaveChosen();
    StoreEdited("banlist", bans);
    Chat().Load();
    EXPECT_TRUE(Chat().BanDic.empty());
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
