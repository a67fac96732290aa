/*
 * Drives a developer panel through its toggles, input fields and drop-downs, and checks the server
 * requests it builds from them. The fixture enters the lobby and hangs a panel under the UI root;
 * most tests then set widgets, call a request builder and read the returned Value without sending
 * it. Widget settings last for the whole test, so later expectations rest on earlier steps. The
 * last test differs: it runs a command against a scripted server and watches the log to check the
 * order of its effects.
 */
#include "base/data/Lists.h"
#include "base/files/Files.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "engine/widgets/controls/Dropdown.h"
#include "engine/widgets/controls/InputField.h"
#include "game/AccountTest.h"
#include "game/backend/JRealTimeDB.h"
#include "game/backend/ScriptedServer.h"
#include "game/devtools/ServerTest.h"
#include "game/framework/data/JData.h"
#include "game/ui/UI_Root.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest constructs the fixture anew for each test, so every test gets a panel of its own.
class ServerTestPanel : public AccountTest {
protected:
    ServerTestPanel() {
        EnterLobby();
        RunSeconds(1);
        panel = Instantiate(Templates::Load<ServerTest>("UI/Dev/server_test"), UI_Root::Root);
        RunFrames(2);
    }

    static std::vector<std::string> KeysOf(const Value& request) { return request.Keys(); }
    // Chooses a drop-down entry by its label.
    static void Choose(const Ref<Dropdown>& dropdown, const std::string& label) {
        const std::vector<std::string> options = dropdown->Options();
        // The label must match an entry exactly: when std::find misses, the index passed on is
        // Options().size(), one past the last entry.
        dropdown->SetValue(int(std::find(options.begin(), options.end(), label) - options.begin()));
    }

    Ref<ServerTest> panel;
};

} // namespace

TEST_F(ServerTestPanel, RequestsCarryANullUidUntilOneIsChosenAndEmptyFieldsStayOut) {
    EXPECT_TRUE(panel->NewRequest()["uid"].IsNull());
    // An unchosen uid is still sent as a key with a null value, whereas an empty field adds no key
    // at all.
    EXPECT_EQ(KeysOf(panel->SetChapterRequest()), std::vector<std::string>{"uid"});
    EXPECT_EQ(KeysOf(panel->SkillLevelupFullRequest()), std::vector<std::string>{"uid"});

    panel->ToggleUseCurUid->SetIsOn(true);
    EXPECT_FALSE(panel->UidInput->IsInteractable());
    EXPECT_EQ(panel->NewRequest()["uid"].AsText(), panel->UidInput->Text());
    EXPECT_FALSE(panel->UidInput->Text().empty());

    // The abyss stage is held to the stages there are.
    for (const auto& [typed, sent] : {std::pair{"300", 252}, {"-5", 0}, {"17", 17}}) {
        panel->InputAbyss->SetText(typed);
        // 300 is sent as 252 and -5 as 0, the two ends of the range; 17 lies inside it and passes
        // unchanged.
        EXPECT_EQ(panel->SetChapterRequest()["as"], sent) << typed;
    }
    // Nothing was typed for this request, yet exp and idx are present as -1 instead of being left
    // out.
    const Value lumen = panel->LumenPassInitRequest();
    EXPECT_EQ(lumen["exp"], -1);
    EXPECT_EQ(lumen["idx"], -1);
}

TEST_F(ServerTestPanel, TogglesOverrideWhatTheFieldsSay) {
    panel->InputSummonerLv->SetText("9");
    panel->ToggleHas->SetIsOn(false);
    EXPECT_EQ(panel->AddSummonerRequest()["grade"], 0);
    EXPECT_EQ(panel->AddSummonerRequest()["lv"], 0);
    // The typed 9 survives the toggle being off, so switching it back on sends 9 again.
    panel->ToggleHas->SetIsOn(true);
    EXPECT_EQ(panel->AddSummonerRequest()["lv"], 9);
    EXPECT_GT(panel->AddSummonerRequest()["puids"].Size(), 0);

    panel->InputQuest->SetText("55");
    panel->ToggleQuest->SetIsOn(true);
    EXPECT_EQ(panel->SetQuestRequest()["quest_value"], 0);
    panel->ToggleQuest->SetIsOn(false);
    Choose(panel->DropdownQuest, "부활");
    EXPECT_EQ(panel->SetQuestRequest()["quest_value"], 55);
    EXPECT_EQ(panel->SetQuestRequest()["quest_name"], "rc");
}

TEST_F(ServerTestPanel, TheListsOfTheDropDownsAndTheEventRequest) {
    EXPECT_EQ(Count(panel->ItemInfo), 20);
    EXPECT_EQ(Count(panel->QuestInfo), 13);
    // Rows whose title is "x" are no events to reset.
    EXPECT_FALSE(panel->EventInfo.contains("신규 환영"));
    EXPECT_EQ(panel->DropdownEventType->Options().size(), panel->EventInfo.size());

    Choose(panel->DropdownEventType, "차원 방어전");
    // The keys are compared as a vector, so their order counts too. Only the first of these two
    // events carries rvalue; the second omits the key.
    EXPECT_EQ(KeysOf(panel->EventValueInitRequest()),
              (std::vector<std::string>{"uid", "zero", "rvalue", "event_name"}));
    EXPECT_EQ(panel->EventValueInitRequest()["rvalue"], 300'000);
    Choose(panel->DropdownEventType, "출석 축제");
    EXPECT_EQ(KeysOf(panel->EventValueInitRequest()), (std::vector<std::string>{"uid", "zero", "event_name"}));
    EXPECT_EQ(panel->EventValueInitRequest()["event_name"], "attendance");
}

TEST_F(ServerTestPanel, SkillListsAndTheGrantOfEveryItem) {
    EXPECT_EQ(ServerTest::DungeonSkills(false, false), (std::vector<std::string>{"7604", "7605"}));
    EXPECT_EQ(Count(ServerTest::DungeonSkills(true, true)), 36);

    panel->ToggleSkillLevelup->SetIsOn(true);
    const Value levels = panel->SkillLevelupFullRequest();
    ASSERT_GT(levels["sids"].Size(), 0);
    EXPECT_EQ(levels["sids"].Size(), levels["max_lvs"].Size());
    // Only the ordinary toggle is on here, so the special list is absent, not empty.
    EXPECT_FALSE(levels.Has("sids_sp"));

    const Value plain = ServerTest::AllItemsRequest(std::nullopt, 7, false)["equipments"];
    // Asking for 9 does not send grade 9: the rows stay at grade 7 and gain ac 20 and lv 180,
    // while a plain 7 has no ac key.
    const Value awakened = ServerTest::AllItemsRequest(std::nullopt, 9, false)["equipments"];
    ASSERT_GT(plain.Size(), 0);
    EXPECT_EQ(plain.Size(), awakened.Size());
    EXPECT_EQ(plain[0]["grade"], 7);
    EXPECT_FALSE(plain[0].Has("ac"));
    EXPECT_EQ(awakened[0]["grade"], 7);
    EXPECT_EQ(awakened[0]["ac"], 20);
    EXPECT_EQ(awakened[0]["lv"], 180);
}

TEST_F(ServerTestPanel, ACostumeGrantNeedsAKnownCostumeOrMaterial) {
    panel->InputAddCostumeSid->SetText("12345");
    panel->InputAddCostumeRid->SetText("777");
    EXPECT_TRUE(panel->AddCostumePartRequest().IsNull());
    // The costume field still holds the unknown 12345, so the known material alone is enough to
    // get a request, with cids left empty.
    panel->InputAddCostumeRid->SetText("51001");
    panel->InputAddCostumeNum->SetText("30");
    const Value request = panel->AddCostumePartRequest();
    EXPECT_EQ(request["need_cid"], 0);
    EXPECT_EQ(request["need_rid"], 1);
    EXPECT_EQ(request["rids"], Value::Array({51001}));
    EXPECT_EQ(request["cids"].Size(), 0);
    EXPECT_EQ(request["ridnum"], 30);
}

TEST_F(ServerTestPanel, ASkillResetTakesEverySpecialSkillAndTheLevelUpOnlyThoseThatDoNotStack) {
    // Sub and special each get one row with overlapable 0 and one with 1. The level-up keeps sids
    // 1 and 3, with levels one below the table's maximum: 5 gives 4 and 8 gives 7. Sid 5, of type
    // main, lands in neither list.
    SetTable("skill", "sid,type,max_level,overlapable\n"
                      "1,sub,5,0\n2,sub,5,1\n3,special,8,0\n4,special,8,1\n5,main,3,0\n");
    panel->ToggleSkillLevelup->SetIsOn(true);
    panel->ToggleSkillLevelupSpecial->SetIsOn(true);
    panel->InputCustom_1->SetText("1");
    panel->InputCustom_2->SetText("2");
    const Value levels = panel->SkillLevelupFullRequest();
    EXPECT_EQ(levels["sids"], Value::Array({"1"}));
    EXPECT_EQ(levels["max_lvs"], Value::Array({4}));
    EXPECT_EQ(levels["sids_sp"], Value::Array({"3"}));
    EXPECT_EQ(levels["max_lvs_sp"], Value::Array({7}));

    panel->ToggleSkillInit->SetIsOn(true);
    panel->ToggleSkillInitSpecial->SetIsOn(true);
    const Value reset = panel->SkillInitAllRequest();
    EXPECT_EQ(reset.Keys(), (std::vector<std::string>{"uid", "sids", "sids_sp"}));
    EXPECT_EQ(reset["sids"], Value::Array({"1"}));
    // Sid 4 returns here although it is overlapable, while sid 2 stays out of the ordinary list.
    EXPECT_EQ(reset["sids_sp"], Value::Array({"3", "4"}));
}

// The line goes to the log once the timers kept here are cleared too.
TEST_F(ServerTestPanel, TheFreeChestResetSaysOkOnceTheLocalTimersAreCleared) {
    // Notes, at the line, whether the file has been written; everything goes on to the fixture's own sink.
    struct Watch : Log::Sink {
        std::string path;
        Log::Sink* next = nullptr;
        // Empty until the line is logged, so a line that never came fails the final comparison
        // just as one that came too early does.
        std::optional<bool> savedAtTheLine;
        void Write(Log::Level level, std::string_view message) override {
            // Existence has to be sampled while the message is being written; a check after the
            // run could not tell which came first.
            if (message.find("init_box_time ok!") != std::string_view::npos) savedAtTheLine = Files::Exists(path);
            next->Write(level, message);
        }
    } watch;
    watch.path = JRealTimeDB::GetSaveFilePath();
    // A file left from before would make the check pass without the panel having written anything.
    Files::Remove(watch.path);
    watch.next = Log::SetSink(&watch);

    ScriptedServer server;
    server.TakeOver(*Local);
    panel->InitBoxTime();
    RunFrames();
    EXPECT_EQ(server.Function, "zdev_init_box_time");
    server.Answer();
    RunFrames(2);
    // The watch is a local object, so the previous sink goes back before it leaves scope.
    Log::SetSink(watch.next);
    EXPECT_EQ(watch.savedAtTheLine, true);
    const std::optional<Value> timers = Common::JData::TryLoadJsonFile<Value>(watch.path, true, true);
    ASSERT_TRUE(timers);
    EXPECT_EQ(*timers, Value::Object({{"bnat", 0}, {"bsat", 0}, {"blat", 0}, {"pnat", 0}, {"psat", 0}}));
}
