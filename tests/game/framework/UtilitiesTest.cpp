/*
 * Checks small shared helpers: conversion and rounding, maps kept as lists, the experience curve,
 * difference reports, play time, review prompts, analytics and web requests. The expected values
 * are fixed, so a change in rounding or in the text produced shows up here. Several helpers are
 * called statically and read shared state, so the tests first set up the server time, options or
 * root object involved. What callbacks deliver is gathered in shared containers and compared at
 * the end of the test.
 */
#include "base/data/Value.h"
#include "engine/platform/Screen.h"
#include "game/GameTest.h"
#include "game/framework/JConfig.h"
#include "game/framework/JServerTime.h"
#include "game/framework/platform/OrvikLogger.h"
#include "game/framework/util/GamePlayTimer.h"
#include "game/framework/util/JUtil.h"
#include "game/framework/util/OrvikConverter.h"
#include "game/framework/util/OrvikMath.h"
#include "game/framework/util/SerializableDictionary.h"
#include "game/framework/util/UserInfo.h"
#include "game/player/options/JOption.h"
#include "game/ui/IAReview.h"
#include "game/ui/JApp.h"
#include "game/ui/OrvikOSUtils.h"
#include "game/ui/UI_Root.h"
#include "services/local/LocalServices.h"

#include <gmock/gmock.h>

using namespace Common;
using namespace OrvikUtils;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

namespace {

class Utilities : public GameTest {
protected:
    static Ref<UI_Root> AddRoot() { return Spawn("<canvas/>")->AddComponent<UI_Root>(); }
};

TEST_F(Utilities, ReplyListsAreCountedAndGathered) {
    // The text "5" is counted under the number 5.
    EXPECT_THAT(OrvikConverter::IListToDictionary(Value::Array({3, "5", 3})), ElementsAre(Pair(3, 2), Pair(5, 1)));
    int exp = -1;
    // The experience comes back through exp and not as a reward. The second gold is no number and
    // adds nothing, so gold keeps 100 alone.
    const Value rewards = Value::Parse(R"([{"gold": 100, "exp": 30}, {"gold": "x", "dia": 5}])");
    EXPECT_THAT(OrvikConverter::IListToRewardDictionary(rewards, exp),
                ElementsAre(Pair("gold", ElementsAre(100)), Pair("dia", ElementsAre(5))));
    EXPECT_EQ(exp, 30);
    EXPECT_ANY_THROW(OrvikConverter::IListToRewardDictionary(Value::Array({1}), exp));
    EXPECT_EQ(OrvikConverter::ConvertFloatToTimeText(5.25f), "05:25");
}

TEST_F(Utilities, RoundingTimersAndStoredMaps) {
    // Halves go to the even neighbour: 0.5 becomes 0 and 1.5 becomes 2. By the same rule 1.25 is
    // 12.5 tenths and ends as 1.2.
    for (auto [value, rounded] : {std::pair(0.5, 0), {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-2.5, -2}})
        EXPECT_EQ(OrvikMath::RoundToLong(value), rounded);
    EXPECT_DOUBLE_EQ(OrvikMath::IntRound(1.25, 1), 1.2);
    EXPECT_NEAR(OrvikMath::Rotate({1, 0}, 1.5707964f).Y, 1, 1e-6);
    // The parts are seconds and hundredths, with no minutes split off, and a negative time carries
    // its sign in both.
    EXPECT_EQ(OrvikConverter::ConvertFloatToTimeText(65.5f), "65:50");
    EXPECT_EQ(OrvikConverter::ConvertFloatToTimeText(-1.5f), "-01:-50");
    EXPECT_EQ(JUtils::JUtil::Quote("a\\b\n\"c\""), R"("a\b\n\"c\"")");

    SerializableDictionary<int, float> delays;
    delays.Add(3, 0.5f);
    delays.Add(1, 2);
    delays.FillLists();
    EXPECT_THAT(delays.keys, ElementsAre(3, 1));
    // A key without a value is left out on restoring, so 7 does not reach the map.
    delays.keys.push_back(7);
    delays.RestoreFromLists();
    EXPECT_THAT(delays, ElementsAre(Pair(3, 0.5f), Pair(1, 2)));
    delays.values.push_back(1);
    // The last key now repeats 3, and a repeated key makes the restore throw instead of
    // overwriting.
    delays.keys.back() = 3;
    EXPECT_ANY_THROW(delays.RestoreFromLists());
}

TEST_F(Utilities, TheExperienceCurve) {
    for (auto [level, exp] : {std::pair(1, 11), {10, 66}, {99, 3117}, {100, 3173}})
        EXPECT_EQ(UserInfo::NeedExp(level), exp);
}

TEST_F(Utilities, ADifferenceIsReportedFromTheInsideOut) {
    const Shared<std::vector<std::string>> lines = MakeShared<std::vector<std::string>>();
    EXPECT_FALSE(JUtils::JUtil::DeepEquals(Value::Parse(R"({"a": [1, "x\n"]})"), Value::Parse(R"({"a": [1, [2, 3]]})"),
                                           {nullptr, [lines](std::string line) { lines->push_back(line); }}));
    EXPECT_THAT(*lines, ElementsAre("\"x\\n\" != [\n  2\n,  3\n]", "  for index 1", "  for key \"a\""));
}

TEST_F(Utilities, AWideScreenHasRoomBesideTheLayout) {
    Screen::SetSize(2400, 1080);
    AddRoot();
    EXPECT_EQ(JApp::GetAdderHalfWidth(), 160);
}

TEST_F(Utilities, PlayTimeLeavesOutFinishedPauses) {
    GamePlayTimer::StartGame(1000);
    GamePlayTimer::StartGame(2000);
    GamePlayTimer::StartPause(5000);
    GamePlayTimer::StartPause(6000);
    GamePlayTimer::EndPause(7000, true);
    GamePlayTimer::EndPause(8000);
    // The clock runs in milliseconds, the limit in seconds. The start and the finished pauses take
    // up 4000 ms, so 34000 - 4000 is 30 s played, and 150 of 180 remain.
    Add<JServerTime>()->Init(34'000);
    EXPECT_FLOAT_EQ(GamePlayTimer::GetRemainPlayTime(180, JServerTime::Instance->Now()), 150);
    // A pause still open is not deducted: 20000 - 4000 is 16000.
    GamePlayTimer::StartPause(19'000);
    EXPECT_EQ(GamePlayTimer::GetPlayTime(20'000), 16'000);
}

TEST_F(Utilities, AReviewIsRequestedAtMostEveryThreeDays) {
    const Ref<UI_Root> root = AddRoot();
    Add<JServerTime>()->Init(StartMs);
    // A reference into the live options, so StartReview reads what is written here and its own
    // update can be seen.
    int64_t& lastReviewAt = Add<JOption>()->Option.lastReviewAt;
    lastReviewAt = StartMs - 71 * TimeSpan::MsPerHour;
    IAReview::NeedToOpenReviewPopup = true;
    IAReview::StartReview(root);
    EXPECT_FALSE(IAReview::NeedToOpenReviewPopup);
    EXPECT_TRUE(Logged("cooltime is running"));

    // Exactly 72 hours is enough, and the request goes ahead although the flag is already cleared.
    lastReviewAt = StartMs - 72 * TimeSpan::MsPerHour;
    IAReview::StartReview(root);
    RunSeconds(1);
    EXPECT_GE(lastReviewAt, StartMs);
    EXPECT_FALSE(root->IsOnNetworking);
}

TEST_F(Utilities, AnalyticsGetOnlyWhatIsMeantToBeSent) {
    Local->Analytics.SetCollectionEnabled(true);
    const Ref<JConfig> config = Add<JConfig>();
    OrvikLogger::Event("key", "muted", false);
    // C++ would sooner turn a literal into a bool than into a string, so the expected "text" shows
    // that it arrived as text.
    OrvikLogger::Event("key", "worded", "text");
    OrvikLogger::Purchase("key", 1200, "order", "1001");
    config->IsOneStore = true;
    OrvikLogger::Purchase("key", 1200, "order", "1002");
    EXPECT_THAT(Local->Analytics.Lines.Recent(), ElementsAre(HasSubstr(R"(worded {"v":"text"})"), HasSubstr("1002")));
}

TEST_F(Utilities, OnlyASuccessfulRequestCallsBack) {
    AddRoot();
    Local->Web.Pages["https://example.com/page"] = "body";
    const Shared<std::string> bodies = MakeShared<std::string>();
    for (const char* url : {"https://example.com/page", "https://example.com/missing"})
        OrvikOSUtils::HttpRequest(url, {nullptr, [bodies](std::string body) { *bodies += "<" + body + ">"; }});
    RunSeconds(1);
    EXPECT_EQ(*bodies, "<body>");
    EXPECT_EQ(OrvikOSUtils::RequestResult, "body");
}

} // namespace
