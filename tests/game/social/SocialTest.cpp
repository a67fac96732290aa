/*
 * Checks the chat, the reading of ranking replies and the rules for listing and claiming quests,
 * mostly on data and without windows. Chat lines go either through the local server and its
 * database, which needs a settle before the result is read, or straight into the listening
 * callback, which takes effect at once. The ranking part turns packed scores and delimited text
 * into rows. The quest part replaces the quest table first and then applies progress, since both
 * decide what is listed or taken.
 */
#include "base/files/Files.h"
#include "engine/assets/Assets.h"
#include "engine/widgets/text/RichText.h"
#include "game/AccountTest.h"
#include "game/backend/JAuth.h"
#include "game/chat/JChat.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/JSecurity.h"
#include "game/framework/data/Tables.h"
#include "game/player/PlayerTest.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/Quests.h"
#include "game/social/ranking/RankingReply.h"
#include "services/local/LocalServices.h"

namespace {

class ChatTest : public AccountTest {
protected:
    ChatTest() { RunFrames(2); }

    static JChat& Chat() { return *JChat::Instance; }
    // Drops live tags and gives the bare text; "nothing" stands for a chat without any line to
    // show.
    static std::string LastLine() { return StripRichText(Chat().GetLastChatText().value_or("nothing")); }
};

// The server keeps a line and an announcement under the writer's own nickname, whatever the game puts in them.
TEST_F(ChatTest, MessagesComeBackThroughTheDatabaseAsLiteralText) {
    // Saved before the local nickname is changed, as the server goes on using this one.
    const std::string nickname = JUser::Instance->Nickname;
    JUser::Instance->Nickname = "<b>Aria";
    // Taking the <b> out of "<<b>size=99>" leaves "<size=99>", which looks like a new tag.
    // LastLine strips live tags, so its presence in the expected text shows that it arrives as
    // plain characters.
    Chat().SendMessaging("<color=red>hi</color> <<b>size=99>all");
    Settle();
    EXPECT_EQ(LastLine(), nickname + " : hi <size=99>all");

    // An announcement claims only what the player's records hold; a place or a rank of its own is refused.
    Chat().SendSystemMessaging(SystemChatCode::ranking, "/시스템/<size=99>");
    Settle();
    // The refused announcement adds no line, so the earlier message is still the last.
    EXPECT_EQ(LastLine(), nickname + " : hi <size=99>all");
    // Gives the account an item of grade 7 on the server, which is the record that the next
    // announcement is checked against.
    Local->Backend.CallAsOperator("add_item_test", R"({"equipments": [{"eid": 40803, "grade": 7}]})"_json);
    Chat().SendSystemMessaging(SystemChatCode::upgradell, "/40803/7");
    Settle();
    // The server puts the uid and its own nickname between the code and the claim:
    // upgradell/uid/nickname/40803/7.
    EXPECT_EQ(LastLine(), StripRichText(JChat::SystemCodeTranslate("upgradell/" + JAuth::Instance->Uid() + "/" +
                                                                   nickname + "/40803/7")));
    // Showing only the channel passes over the announcement, so the last line falls back to the
    // player's own message.
    Chat().ChatToggleNum = JChat::ShowChannel;
    EXPECT_EQ(LastLine(), nickname + " : hi <size=99>all");
}

// A message of the very moment of connecting is old; a channel change waits its full five minutes, though the
// countdown reads 0 in its last second; a bad word is found inside a longer word in its own letter case only.
TEST_F(ChatTest, TheChatsLimitsHoldAtTheirExactEdges) {
    // Read once, so that all edges are measured from the same moment.
    const int64_t now = JServerTime::Instance->Now();
    Chat().ChannelDatas.clear();
    Chat().ServerConnectTime = now;
    // A message sent at the connect time itself is dropped; one millisecond later is enough to be
    // kept.
    for (const int64_t late : {0, 1}) {
        ChatData message("other", "Bo", "hello " + std::to_string(late));
        message.send_time = now + late;
        Chat().ListenMessagesCallback(message);
    }
    ASSERT_EQ(Chat().ChannelDatas.size(), 1u);
    EXPECT_EQ(Chat().ChannelDatas.front()->text, "hello 1");

    // Of 300,000 ms, 299,500 have passed. The 500 ms left are 0 whole seconds on the countdown,
    // yet the change is still refused, so the countdown must not be used to decide it.
    Chat().LastServerChange = now - 299'500;
    EXPECT_EQ(Chat().RemainServerChangeTime(), 0);
    EXPECT_FALSE(Chat().IsChangeServer());
    // The edge is inclusive: a wait of exactly ServerChangeTime allows the change.
    Chat().LastServerChange = now - JChat::ServerChangeTime;
    EXPECT_TRUE(Chat().IsChangeServer());

    Chat().badwordList = {"rude"};
    // "crudely" holds "rude" from its second letter on, and that is enough for a match.
    EXPECT_TRUE(Chat().FindBadWords("so crudely said"));
    EXPECT_FALSE(Chat().FindBadWords("RUDE"));
}

TEST_F(ChatTest, UnreadableRecordsAreSkipped) {
    // These go straight to the callback as announcements, from an empty text to codes that cannot
    // be turned into a line.
    for (const char* text : {"", "none/u/n/1", "gossip/u/n/1", "get_pet/u/n/shop/1"})
        Chat().ListenMessagesCallback(ChatData(JChat::SystemId, "", text));
    // A record whose text is an array instead of a string. It goes through the database, so the
    // step from stored value to chat message is covered as well.
    const Value record = ToValue(ChatData("hello")).Set("text", Value::Array());
    Local->Backend.Database("chat").Push("messages/" + Chat().nowChannelName, record);
    Settle();
    EXPECT_TRUE(Chat().ChannelDatas.empty());
}

TEST_F(ChatTest, AChannelChangeKeepsOnlyTheAnnouncements) {
    // One announcement among three player lines, so the count after the change tells which kind
    // was kept.
    Chat().ListenMessagesCallback(ChatData(JChat::SystemId, "", "upgradell/u/n/40701/5"));
    for (int i = 0; i < 3; ++i)
        Chat().ListenMessagesCallback(ChatData("other", "Bo", "hello"));
    EXPECT_FALSE(Chat().IsChangeServer());
    // ChangeServer goes ahead although IsChangeServer has just said no: the wait is not enforced
    // here, and callers have to ask first.
    Chat().ChangeServer(0);
    EXPECT_EQ(Chat().ChannelDatas.size(), 1u);

    RunFrames(2);
    for (int i = 0; i < 60; ++i)
        Chat().ListenMessagesCallback(ChatData("other", "Bo", "hello"));
    // The list is cut at 50 lines although 60 more came in. The announcement is also kept in a
    // list of its own, where the flood of player lines cannot push it out.
    EXPECT_EQ(Chat().ChannelDatas.size(), 50u);
    EXPECT_EQ(Chat().SystemChannelDatas.size(), 1u);
}

// The bad words are read by their numbers; an announced pet's pieces keep their own word in every language; a channel
// change leaves the announcements in the order of their times.
TEST_F(ChatTest, BadWordsGoByNumberPetPiecesByTheirWordAndAChangeSortsWhatStays) {
    const std::string assets = Files::Join(Folder, "assets"), plain = Files::Join(Folder, "badwords.csv");
    // The rows are out of order and number 3 is missing. Reading goes 1, 2 and stops at the gap,
    // so "fourth" is never reached.
    Files::Write(plain, "idx,word\n2,second\n1,first\n4,fourth\n");
    Files::Write(Files::Join(assets, "Table/encrypt_badwords.bytes"), "");
    Common::JSecurity::EncryptFile(plain, Files::Join(assets, "Table/encrypt_badwords.bytes"));
    // The folder is mounted and the old words are cleared before InitServer, which then reads the
    // list from the new file.
    Assets::Mount(assets);
    Chat().badwordList.clear();
    Chat().InitServer();
    EXPECT_EQ(Chat().badwordList, (std::vector<std::string>{"first", "second"}));

    const std::string pet = StripRichText(JChat::SystemCodeTranslate("get_pet_10/u/Aria/상점/61001/3/10"));
    EXPECT_NE(pet.find("] 10개"), std::string::npos) << pet;

    const auto announcement = [](int64_t time) {
        ChatData message(JChat::SystemId, "", "upgradell/u/n/40701/5");
        message.send_time = time;
        return MakeShared<ChatData>(message);
    };
    // The later announcement is put first, so the order can come out right only if the change
    // sorts by time.
    Chat().ChannelDatas = {announcement(JServerTime::Instance->Now() + 2),
                           announcement(JServerTime::Instance->Now() + 1)};
    Chat().ChangeServer(0);
    ASSERT_EQ(Chat().ChannelDatas.size(), 2u);
    EXPECT_LT(Chat().ChannelDatas[0]->send_time, Chat().ChannelDatas[1]->send_time);
}

// English sets a blank before the bracket that an announcement adds after a name or a rank, where Korean joins them.
TEST_F(ChatTest, AnAnnouncementsBracketStandsApartFromWhatItFollowsInEnglish) {
    // Only the end of each line is compared, where the bracket stands; the rest may be reworded
    // freely.
    const std::pair<const char*, const char*> cases[] = {
        {"awake/u/Aria/40803/3", " (★3)]."},
        {"infinite_ranking/u/Aria/무한던전/5/30", "#5 (Floor 30)."},
    };
    for (const auto& [code, ending] : cases) {
        const std::string shown = StripRichText(JChat::SystemCodeTranslate(code));
        EXPECT_TRUE(shown.ends_with(ending)) << shown;
    }
}

TEST_F(ChatTest, BansAreKeptAndAChannelOutOfRangeIsSearchedAnew) {
    const ChatData rude("other", "Bo", "boo");
    Chat().ListenMessagesCallback(rude);
    // A channel number that no channel has, which Load must replace.
    Chat().nowChannelCnt = 99;
    // A ban on the player's own message is ignored, so only "other" is among the keys below.
    Chat().AddRemoveBan(ChatData("my own"), true);
    Chat().AddRemoveBan(rude, true);
    // Reads the chat's saved state again, so the ban found afterwards was really stored and not
    // just held in memory.
    Chat().Load();
    EXPECT_EQ(Chat().BanDic.Keys(), std::vector<std::string>{"other"});
    EXPECT_EQ(LastLine(), "nothing");
    // The number found anew and the channel name must belong together, whichever channel was
    // picked.
    EXPECT_EQ(Chat().FindDocName(Chat().nowChannelCnt), Chat().nowChannelName);
}

using RankingTest = PlayerTest;

TEST_F(RankingTest, ASliceGivesRowsOutfitsAndStatistics) {
    // The ranking is flat, uid then score, so the fifth element has no score and is dropped: two
    // entries remain. The slice starts at position 10, which makes the first grade 11.
    const std::vector<RankingEntry> entries = RankingReply::ReadSlice(R"({
        "ranking": ["a", 1239245679, "b", 0, "odd"],
        "user_info": ["12|A+b%20c|0|4070103007", null],
        "user_base_info": ["a|12|A|5|4", null]})"_json,
                                                                      RankingBoard::Infinite, 10);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Row.grade, 11);
    // 1,239,245,679 is 123 * 10,000,000 + 9,245,679. The remainder is the time left in
    // milliseconds: 10,000,000 - 9,245,679 = 754,321 ms, or 12 minutes 34 seconds.
    EXPECT_EQ(entries[0].Row.floor, 123);
    EXPECT_EQ(entries[0].Row.recordTime, "00:12:34");
    // Nicknames come URL-encoded: both "+" and "%20" turn into a blank.
    EXPECT_EQ(entries[0].Row.nickname, "A b c");
    ASSERT_EQ(entries[0].Outfit.Equipments.size(), 1u);
    EXPECT_EQ(entries[0].Outfit.Equipments[0]->lv, 7);
    EXPECT_EQ(entries[0].Statistics.bossCnt, 4);
    // Null details do not drop the player: the row stays and its statistics keep their defaults,
    // so the entries remain in step with the ranking.
    EXPECT_EQ(entries[1].Statistics.level, 0);

    RankingData own{.grade = 7};
    // The reply has a score but no place, so the grade set before must survive. 3,799,905 is 37 *
    // 100,000 + 99,905, and 100,000 - 99,905 = 95 seconds.
    RankingReply::ApplyOwnRow(own, R"({"my_score": 3799905})"_json, RankingBoard::Dimension);
    EXPECT_EQ(own.grade, 7);
    EXPECT_EQ(own.wbscore + " " + own.recordTime, "37 00:01:35");
}

// A score packs the floor or the points with the time left of a fixed span: the infinite board's 10,000 seconds in
// milliseconds, the dimension's 100,000 seconds, whose whole day a time text drops.
TEST(RankingScoreTest, AScoreUnpacksToItsFloorAndItsTime) {
    // A score of 0 means floor 0 and the whole span used up: 10,000 s is 02:46:40. For the
    // dimension, 100,000 s is one day and 13,600 s, of which 03:46:40 is shown.
    const struct {
        RankingBoard Board;
        int64_t Score;
        int Floor;
        const char* Time;
    } cases[] = {
        {RankingBoard::Infinite, 1'239'245'679, 123, "00:12:34"},
        {RankingBoard::Infinite, 0, 0, "02:46:40"},
        {RankingBoard::Dimension, 3'799'905, 37, "00:01:35"},
        {RankingBoard::Dimension, 0, 0, "03:46:40"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RankingReply::GetFloorByScore(c.Board, c.Score), c.Floor) << c.Score;
        EXPECT_EQ(RankingReply::GetPlayTimeTextByScore(c.Board, c.Score), c.Time) << c.Score;
    }
}

TEST_F(GameTest, QuestsAreFilteredAndOrdered) {
    SetTable("quest", "qid,category,type,value,t_desc,condition_type,condition_value,check_key\n"
                      "1,normal,a,10,x,x,0,x\n2,normal,a,5,x,quest_clear,91750,x\n3,normal,a,1,x,quest_clear,91950,x\n"
                      "4,daily,a,1,x,x,0,x\n5,daily,a,9,x,x,0,x\n91750,normal,a,1,x,x,0,hidden\n"
                      "99901,beginner,a,1,x,x,0,bag\n99902,beginner,b,1,x,quest_clear,99901,x");
    const Ref<JEventData> events = Add<JEventData>();
    // Normal and beginner quests count from "quests", daily ones from "dquests", so the same key
    // "a" stands at 5 for the first and at 2 for the others.
    events->ApplyData(R"({"quests": {"a": 5}, "dquests": {"a": 2}, "done_quests": [99901], "done_dquests": [4]})"_json);
    // 99902 is open because 99901 is done. Quest 2, at 5 of 5, comes before quest 1, at 5 of 10,
    // and quest 3 waits for 91950. Quest 2 is listed although 91750 is not among the done quests,
    // and 91750 itself stays out of the list.
    EXPECT_EQ(Quests::GetQuestList(true, false, true), (std::vector{99902, 2, 1}));
    // Quest 4 has been taken today and moves behind quest 5, which is still at 2 of 9.
    EXPECT_EQ(Quests::GetQuestList(false, true, false), (std::vector{5, 4}));
    EXPECT_TRUE(Quests::HasTakableQuest(true, false, true));
    // Neither daily quest can be taken: 4 is already done and 5 has not reached its goal.
    EXPECT_FALSE(Quests::HasTakableQuest(false, true, false));
    EXPECT_EQ(Quests::GetCurrentNewbieQid(true), 0);
    // The key "bag" belongs to quest 99901, which is done.
    EXPECT_TRUE(events->GetCheckQuest("bag"));
    EXPECT_EQ(events->GetQuestIdFromCheckKey("hidden"), "");
}

TEST_F(GameTest, ClaimAllTakesAQuestByItsCountAsItsRowShowsIt) {
    SetTable("quest", "qid,category,type,value,t_desc,condition_type,condition_value,check_key\n"
                      "1,normal,a,5,x,x,0,x\n2,normal,a,6,x,x,0,x\n3,normal,pge,1,x,x,0,x\n4,normal,pge,2,x,x,0,x\n"
                      "5,daily,a,2,x,x,0,x\n6,daily,a,2,x,x,0,x\n");
    const Ref<JEventData> events = Add<JEventData>();
    // The raw "pge" count of 3 would meet quest 4's goal of 2, but it is held at 1, so only quest
    // 3 is taken. Key "a" at 5 meets quest 1's goal of 5 and misses quest 2's goal of 6; the daily
    // count of 4 meets quest 5's goal of 2.
    events->ApplyData(R"({"quests": {"a": 5, "pge": 3}, "dquests": {"a": 4}, "done_dquests": [6]})"_json);
    // A "pge" quest counts to 1 at most; a daily quest taken today waits for tomorrow.
    for (const auto& [qid, taken] :
         std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {3, true}, {4, false}, {5, true}, {6, false}})
        EXPECT_EQ(Quests::IsClaimedByAll(Tables::Get("quest", qid)), taken) << qid;
}

} // namespace
