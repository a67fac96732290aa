/*
 * Builds event page rows from their UI templates, feeds them hand-made events, and checks the
 * texts, pictures, buttons and check marks they end up with. A typical test puts an event into
 * LimitedEventData with Schedule, sets counters or owned items on the player, makes a row with
 * Row, names its entry with InitItemState, then calls SetItemData and SetItemState or
 * RefreshItemData before reading its widgets. The rows draw on shared state reached through
 * Instance pointers, so that state has to be in place before a row is filled. Gauge fill,
 * transmute limits and requirement texts are static functions and are called directly, without a
 * row.
 */
#include "base/data/Value.h"
#include "engine/render/effects/ClipPlayer.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/events/limited/UI_IconEventAccumulateItem.h"
#include "game/events/limited/UI_IconEventRewardItem.h"
#include "game/events/limited/UI_PageEventAccumulate.h"
#include "game/events/miracle/UI_IconEventMiracleItem.h"
#include "game/events/miracle/UI_PageEventMiracle.h"
#include "game/events/quest/UI_IconEventGaugeItem.h"
#include "game/events/quest/UI_IconEventQuestItem.h"
#include "game/events/quest/UI_PageEventGauge.h"
#include "game/events/quest/UI_PageEventQuest.h"
#include "game/events/select/UI_IconEventSelectItem.h"
#include "game/framework/JServerTime.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/PlayerTest.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/LimitedEventData.h"
#include "game/player/modes/BossBattleData.h"
#include "game/ui/UI_Root.h"

using enum LimitedEvent;

namespace {

// The rows of the event pages, made from their templates and fed by hand-made events.
class EventRowsTest : public PlayerTest {
protected:
    // GoogleTest makes a new fixture for each test, so this stage and the two data components are
    // there before a test body touches JEventData::Instance or LimitedEventData::Instance.
    EventRowsTest() {
        Spawn(R"(<object base="UI/Base/stage"><remove target="Switcher"/></object>)");
        Add<JEventData>();
        Add<LimitedEventData>();
        RunFrames();
    }

    // Schedules events that run for a minute more, in place of those scheduled before, as a login does; each `rest` is
    // its event's entry from the value keys on.
    static void Schedule(std::initializer_list<std::pair<LimitedEvent, std::string>> events,
                         const std::string& values) {
        // The end time is counted from the server clock in milliseconds, so 60'000 past now is the
        // minute the events have left to run.
        const int64_t now = JServerTime::Instance->Now();
        const Value schedule = Value::Object();
        // `rest` is spliced in as text, so it must be a comma-separated run of JSON values without
        // outer brackets. For example, "30", "200" becomes [0, now + 60000, 1, "30", "200"], which
        // puts the first value key at index 3.
        for (const auto& [event, rest] : events)
            schedule.Add(EnumName(event), Value::Parse("[0, " + std::to_string(now + 60'000) + ", 1, " + rest + "]"));
        // The schedule goes in before the values because its entries name the keys, such as
        // "claims" and "bases", under which the values are then found.
        LimitedEventData::Instance->ApplyData(schedule, true);
        LimitedEventData::Instance->ApplyValues(Value::Parse(values));
    }
    // Shorthand for a single event. Since a schedule takes the place of the one before, calling
    // this twice does not leave two events running; a test that needs two passes them together to
    // the list form.
    static void Schedule(LimitedEvent event, const std::string& rest, const std::string& values) {
        Schedule({{event, rest}}, values);
    }

    // Puts a copy of the template under the UI root and lets frames run before handing it over, so
    // a caller meets a row that has already started. The row stays in the scene until it is
    // destroyed, and a caller that cannot go on without the component has to assert the returned
    // Ref itself.
    template <class T>
    static Ref<T> Row(const std::string& path) {
        const Ref<T> row = Instantiate(Templates::Load(path), UI_Root::Root)->GetComponent<T>();
        RunFrames();
        return row;
    }

    // A null object counts as hidden, so the test for null must come first. What is read is the
    // object's own flag, so an inactive parent does not make it hidden here.
    static bool Shown(const Ref<SceneObject>& object) { return object && object->IsActiveSelf(); }
};

// Goal rows 1 to 4: 300 monsters once, 3 claims of 10 stages, a level and no limit on 5 bosses.
constexpr const char* Goals = R"("gauge", "claims", {"1": ["gold", 5000, 1, "mcnt", 300],
    "2": ["cash", 50, 3, "pns", 10], "3": ["sstone", 20, 1, "ulv", 5], "4": ["pet_l", 1, 0, "bcnt", 5]},
    "bases", "steps", {"1": ["gold", 1, 0, "gauge", 1]})";

// The hot time's first value keys are percentages: the pieces' share as it stands, the three bonuses past a hundred.
TEST_F(EventRowsTest, TheHotTimeNamesItsPercentages) {
    Schedule(hottime_wboss, R"("30", "200", "150", "120")", "{}");
    const Ref<UI_PageEventAccumulate> page = Row<UI_PageEventAccumulate>("UI/Event/event_accumulate");
    // These are asserts rather than expects because the lines below dereference the text and index
    // the list up to 2.
    ASSERT_TRUE(page && page->TextTransAccumulate);
    ASSERT_EQ(page->ListTextTransInfoAdds.size(), 3u);
    // The page was made from a template without being told its event, so the type has to be set
    // before InitTransText looks up the value keys.
    page->eventType = hottime_wboss;
    page->InitTransText();
    EXPECT_EQ(page->TextTransAccumulate->GetText(), OrvikTrans::Str("이계의 조각 {0}% 획득", 30));
    // Key 200 reads as 100% more, 150 as 50% more and 120 as 20% more, while the 30 above is
    // printed unchanged.
    EXPECT_EQ(page->ListTextTransInfoAdds[0]->GetText(), OrvikTrans::Str("경험치 획득량 {0}% 증가", 100));
    EXPECT_EQ(page->ListTextTransInfoAdds[1]->GetText(), OrvikTrans::Str("골드 획득량 {0}% 증가", 50));
    EXPECT_EQ(page->ListTextTransInfoAdds[2]->GetText(), OrvikTrans::Str("마법석 획득량 {0}% 증가", 20));
}

// Some reward keys share a picture; an empty key or one outside the table has none.
TEST_F(EventRowsTest, RewardKeysThatNameOneThingShareItsPicture) {
    const Ref<UI_IconEventRewardItem> icon = Row<UI_IconEventRewardItem>("UI/Event/event_smeltry_item");
    ASSERT_TRUE(icon);
    // Compares pictures by value instead of by pointer. A key without a picture gives a default
    // Sprite, so two missing ones would compare equal; that is why the loop below also checks that
    // the key finds a picture at all.
    const auto picture = [&](const char* key) {
        const Sprite* sprite = icon->GetRewardIconSprite(key);
        return sprite ? *sprite : Sprite();
    };
    const std::pair<const char*, const char*> alike[] = {
        {"select_lw", "select_ll"}, {"sstone", "ss"},    {"fcash", "cash"},
        {"ms_1", "stone_1"},        {"ms_3", "stone_3"}, {"ms_5", "stone_5"},
    };
    for (const auto& [key, other] : alike) {
        EXPECT_TRUE(icon->GetRewardIconSprite(key)) << key;
        EXPECT_EQ(picture(key), picture(other)) << key;
    }
    // Guards against the opposite mistake: stones of different numbers must not fall together on
    // one picture.
    EXPECT_NE(picture("stone_1"), picture("stone_2"));
    EXPECT_EQ(icon->GetRewardIconSprite(""), nullptr);
    // Keys are matched as spelled, so the capital letter is enough to find nothing.
    EXPECT_EQ(icon->GetRewardIconSprite("Gold"), nullptr);
    EXPECT_EQ(icon->GetRewardIconSprite("nothing"), nullptr);
}

// Progress is the counter less its base, capped at the target: 450 with a base of 200 gives 250 of
// 300, while 450 without a base shows 300 of 300. Claims do not multiply the target, so row 2 with
// 2 claims made still reads (10 / 10) at a count of 12.
TEST_F(EventRowsTest, AGoalRowIsClaimableAtItsTargetAndHidesBehindItsCheckAtItsLimit) {
    struct Case {
        const char* Row;
        int Counter;
        const char* Values;
        const char* Progress;
        // Claimable means that the target is reached, even on a row whose claims are used up; the
        // button is expected to show and respond when that holds and Checked does not.
        bool Claimable, Checked;
    };
    const Case cases[] = {
        {"1", 299, "{}", "(299 / 300)", false, false},
        {"1", 450, "{}", "(300 / 300)", true, false},
        {"1", 450, R"({"claims": {"1": 1}})", "(300 / 300)", true, true},
        {"1", 450, R"({"bases": {"mcnt": 200}})", "(250 / 300)", false, false},
        {"2", 12, R"({"claims": {"2": 2}})", "(10 / 10)", true, false},
        {"2", 12, R"({"claims": {"2": 3}})", "(10 / 10)", true, true},
        {"4", 9, R"({"claims": {"4": 7}})", "(5 / 5)", true, false},   // without a limit, never checked
        {"3", 0, R"({"bases": {"ulv": 40}})", "(5 / 5)", true, false}, // a level counts as it stands
    };
    // Row 3 takes its progress from this level and not from a quest counter: 12 is past the target
    // of 5, and the base of 40 given in its case is not subtracted.
    User().Level = 12;
    Schedule(start_grow_event, Goals, "{}");
    for (const Case& c : cases) {
        // Empties both tables first, because a case may name just one of them and would otherwise
        // be judged with claims or bases left by the case before.
        LimitedEventData::Instance->ApplyValues(R"({"claims": {}, "bases": {}})"_json);
        LimitedEventData::Instance->ApplyValues(Value::Parse(c.Values));
        // The three counters get the same number, so a case need not say which one its row
        // follows.
        JEventData::Instance->Quests["mcnt"] = c.Counter;
        JEventData::Instance->Quests["pns"] = c.Counter;
        JEventData::Instance->Quests["bcnt"] = c.Counter;
        const Ref<UI_IconEventQuestItem> row = Row<UI_IconEventQuestItem>("UI/Event/icon_event_quest");
        // The index comes first: it tells the row which entry of the event to use for its target,
        // limit and counter when the next two calls fill in the texts and the button.
        row->InitItemState(c.Row);
        row->SetItemData(0, "gold", 5000, start_grow_event);
        row->SetItemState(start_grow_event);
        EXPECT_EQ(row->TextTransNeedValue->GetText(), c.Progress) << c.Row << c.Values;
        EXPECT_EQ(row->ButtonGetReward->Interactable && Shown(&row->ButtonGetReward->Object()),
                  c.Claimable && !c.Checked)
            << c.Row << c.Values;
        EXPECT_EQ(Shown(row->CheckMarkObj), c.Checked) << c.Row << c.Values;
        // Removes the row at once, so the next case starts from a fresh one and rows do not pile
        // up under the root.
        DestroyNow(row->Object());
    }
}

// The goal key "bbe" gives a sentence with its target of 3 in it, followed in brackets by the
// chapter that unlocks the mode. That chapter is read from BossBattleData, so the expected text
// follows a change of the constant.
TEST_F(EventRowsTest, GoalTextsCarryTheirTargetAndTheUnlockNoteOfTheirMode) {
    Schedule(start_grow_event, R"("gauge", "claims", {"1": ["gold", 1, 1, "bbe", 3], "2": ["gold", 1, 1, "what", 3],
                                                      "3": ["gold", 1, 1, "box", 3]},
                                 "bases", "steps", {})",
             "{}");
    const Ref<UI_IconEventQuestItem> row = Row<UI_IconEventQuestItem>("UI/Event/icon_event_quest");
    row->InitItemState("1");
    row->SetItemData(0, "gold", 1, start_grow_event);
    EXPECT_EQ(row->TextTransQuest->GetText(),
              OrvikTrans::Str("엘리트 보스전 {0}회 플레이", 3) + " (" +
                  OrvikTrans::Str("어려움 {0}챕터 클리어 시 해금", BossBattleData::UnlockEliteHardChapter) + ")");
    // Keys outside the events' goals, the quests' chest count among them, have no goal text.
    for (const char* id : {"2", "3"}) {
        // The same row is pointed at another entry, so an empty result also shows that the text of
        // the first goal was cleared and not left standing.
        row->InitItemState(id);
        row->RefreshItemData(start_grow_event);
        EXPECT_EQ(row->TextTransQuest->GetText(), "") << id;
    }
}

TEST_F(EventRowsTest, OnlyTheNextReachedMilestoneBoxOpens) {
    const Ref<UI_IconEventGaugeItem> box = Row<UI_IconEventGaugeItem>("UI/Event/icon_event_gauge");
    struct Case {
        bool Reached;
        // Counts from the next box to claim: 0 is that box, -1 is one already claimed, and 2 lies
        // further on and stays shut even though it is reached.
        int Position;
        bool Open, Checked;
    };
    for (const Case& c : {Case{false, 0, false, false}, Case{true, 0, true, false}, Case{true, -1, false, true},
                          Case{true, 2, false, false}}) {
        // One box goes through the four states in turn, so each call must also undo the one
        // before. Going from open to claimed, for instance, has to stop the animation and hide the
        // back image.
        box->SetItemState(c.Reached, c.Position);
        EXPECT_EQ(box->ButtonGetReward->Interactable, c.Open) << c.Reached << c.Position;
        EXPECT_EQ(Shown(box->ObjRewardBackImage), c.Open) << c.Reached << c.Position;
        EXPECT_EQ(box->BoxAnimation->IsPlaying(), c.Open) << c.Reached << c.Position;
        EXPECT_EQ(Shown(box->ObjGetCheck), c.Checked) << c.Reached << c.Position;
    }
}

// Each step owns an equal share of the bar, and the count moves evenly within its share from the
// previous threshold, or from 0 in the first one.
TEST_F(EventRowsTest, TheGaugeFillsSegmentBySegmentAndStopsShortOfFull) {
    const std::vector<int> steps = {1, 2, 4, 6};
    EXPECT_FLOAT_EQ(UI_PageEventGauge::GaugeFill(0, steps), 0);
    EXPECT_FLOAT_EQ(UI_PageEventGauge::GaugeFill(1, steps), 0.25f);
    // With four steps a share is 0.25. A count of 3 has filled two shares and stands halfway
    // between 2 and 4, which gives 0.5 + 0.125 = 0.625.
    EXPECT_FLOAT_EQ(UI_PageEventGauge::GaugeFill(3, steps), 0.5f + 0.25f * 0.5f);
    // Reaching the last threshold would give 1, but the result is held at 0.99.
    EXPECT_FLOAT_EQ(UI_PageEventGauge::GaugeFill(6, steps), 0.99f);
    EXPECT_FLOAT_EQ(UI_PageEventGauge::GaugeFill(5, {10, 20}), 0.25f);
    // The second step has no width, so it counts as filled and must not be divided by. Two thirds
    // are full, and 3 is halfway from 2 to 4 in the last third, about 0.833 in all.
    EXPECT_FLOAT_EQ(UI_PageEventGauge::GaugeFill(3, {2, 2, 4}), 2.0f / 3 + (1.0f / 3) * 0.5f); // equal thresholds
}

// Covers the three groups in one list: rows 4 and 2 can be claimed, row 3 has not reached its
// level, and row 1 has used its single claim although its counter is past the target.
TEST_F(EventRowsTest, ClaimableGoalsComeFirstAndUsedUpOnesLast) {
    Schedule(grow_event, Goals, R"({"claims": {"1": 1}, "bases": {}})");
    JEventData::Instance->Quests["mcnt"] = 400; // row 1, claimed up to its limit
    JEventData::Instance->Quests["pns"] = 10;   // row 2
    JEventData::Instance->Quests["bcnt"] = 5;   // row 4; row 3 waits for a level
    // Made without Row, which would run frames straight away; here the page is given its event
    // first and the frames follow.
    const Ref<UI_PageEventQuest> page =
        Instantiate(Templates::Load("UI/Event/event_quest"), UI_Root::Root)->GetComponent<UI_PageEventQuest>();
    page->InitEventPannel(27);
    RunFrames();
    std::vector<std::string> order;
    for (int i = 0; i < page->Contents->ChildCount(); ++i)
        order.push_back(page->Contents->Child(i).GetComponent<UI_IconEventQuestItem>()->rewardIdx);
    // The order of the children under Contents is the order on screen. Besides the groups, this
    // fixes that row 4 stands ahead of row 2 when both can be claimed.
    EXPECT_EQ(order, (std::vector<std::string>{"4", "2", "3", "1"}));
}

// Exchange rows: 100 gems for 30 of currency a (5 times), a costume's level 2 for 20 of c, and gold for anything but
// a, b or c.
constexpr const char* Exchanges = R"("ea9", "eb9", "ec9", "made", {"1": ["cash", 100, 5, "ea9", 30],
    "2": ["costume", 8020102, 1, "ec9", 20], "3": ["gold", 10, 0, "x", 1], "4": ["gold", 10, 0, "eb9", 1]})";

// An entry lists the reward, its amount, the limit, the currency key and the price. The button
// needs both enough currency and exchanges left, so the test moves one of them at a time.
TEST_F(EventRowsTest, AnExchangeRowFollowsThePlayersCurrencyAndItsLimit) {
    Schedule(xmas_drop, Exchanges, R"({"ea9": 20, "made": {"1": 2}})");
    const Ref<UI_IconEventSelectItem> row = Row<UI_IconEventSelectItem>("UI/Event/icon_event_select_xmas");
    row->InitItemState("1");
    row->SetItemData(30, "cash", 100, xmas_drop);
    // The first number is the exchanges already made, 2 here, and not the 3 that are left.
    EXPECT_EQ(row->TextTransGetRemainCount->GetText(), "(2/5)");
    EXPECT_EQ(row->TextTransRequiredAmount->GetText(), "30");
    // 20 held against a price of 30 greys the button and turns the price red.
    EXPECT_FALSE(row->ButtonGetReward->Interactable);
    EXPECT_EQ(row->TextTransRequiredAmount->Color, Color(1, 0, 0, 1));

    // Currency gathered since: the row is affordable again.
    LimitedEventData::Instance->ApplyValues(R"({"ea9": 40})"_json);
    // New values do not have to be followed by another SetItemData: RefreshItemData works out the
    // row again, and 40 held now covers the price of 30.
    row->RefreshItemData(xmas_drop);
    EXPECT_TRUE(row->ButtonGetReward->Interactable);
    EXPECT_NE(row->TextTransRequiredAmount->Color, Color(1, 0, 0, 1));
    EXPECT_FALSE(Shown(row->CheckMarkObj));

    // The currency still covers the price, so it is the fifth of 5 exchanges that shuts the button
    // and brings up the check mark.
    LimitedEventData::Instance->ApplyValues(R"({"made": {"1": 5}})"_json);
    row->RefreshItemData(xmas_drop);
    EXPECT_FALSE(row->ButtonGetReward->Interactable);
    EXPECT_TRUE(Shown(row->CheckMarkObj));
    EXPECT_FALSE(Shown(row->ObjFakeButton));

    // Row 3 has a limit of 0, which stands for no limit and replaces the count with a text.
    const Ref<UI_IconEventSelectItem> unlimited = Row<UI_IconEventSelectItem>("UI/Event/icon_event_select_xmas");
    unlimited->InitItemState("3");
    unlimited->SetItemData(1, "gold", 10, xmas_drop);
    EXPECT_EQ(unlimited->TextTransGetRemainCount->GetText(), OrvikTrans::Str("제한 없음"));
    EXPECT_FALSE(unlimited->ButtonGetReward->Interactable); // a price in no currency is never affordable
}

// The reward value holds both costume and level: 8020102 is costume 80201 at level 2. The 50 of
// currency held covers the price of 20, so the outcome depends on ownership alone.
TEST_F(EventRowsTest, ACostumeRowAsksForTheLevelBelowAndHidesOnceOwned) {
    Schedule(xmas_drop, Exchanges, R"({"ec9": 50})");
    const auto costumeRow = [&] {
        const Ref<UI_IconEventSelectItem> row = Row<UI_IconEventSelectItem>("UI/Event/icon_event_select_xmas");
        row->InitItemState("2");
        row->SetItemData(20, "costume", 8020102, xmas_drop);
        return row;
    };
    const Ref<UI_IconEventSelectItem> notOwned = costumeRow();
    EXPECT_TRUE(notOwned->Object().IsActiveSelf());
    EXPECT_TRUE(Shown(&notOwned->ButtonCostumeRequire->Object()));

    // Replaces the whole list, so the player owns this one costume at this one level and nothing
    // from the step before.
    const auto own = [&](int level) {
        Costumes().CostumesList.clear();
        Costumes().CostumesList.push_back(
            MakeShared<CostumeEquipData>(CostumeEquipData{._id = "80201", .cid = 80201, .lv = level}));
    };
    own(1);
    // A new row is made after each change of ownership, so that its state is worked out from the
    // costumes held now.
    const Ref<UI_IconEventSelectItem> oneBelow = costumeRow();
    EXPECT_TRUE(oneBelow->Object().IsActiveSelf());
    EXPECT_FALSE(Shown(&oneBelow->ButtonCostumeRequire->Object()));
    own(2);
    EXPECT_FALSE(costumeRow()->Object().IsActiveSelf());
}

// A material counts the transmutations wanted over what is held, and the recipe popup shows what is held alone; the
// rows write their amounts and prices as plain digits, with "x" before a count.
TEST_F(EventRowsTest, RowsWriteTheirAmountsAsPlainDigits) {
    // Both events go in with one call because the goal rows and the exchange rows below each need
    // their own, and a second call would drop the first.
    Schedule({{xmas_drop, R"("ea9", "eb9", "ec9", "made", {"1": ["gold", 12000, 5, "ea9", 1500]})"},
              {start_grow_event, Goals}},
             R"({"ea9": 20000, "made": {}})");
    // Besides returning the text, this checks what RefreshItemNumber gives back: held less wanted,
    // which is 7 for 3 of 10 and -1 for 1 of none, so a shortfall comes out negative.
    const auto material = [](int wanted, int held, bool inPopup) {
        const Ref<UI_IconEventMiracleItem> row = Row<UI_IconEventMiracleItem>("UI/Event/icon_event_miracle");
        row->SetItemData(0, "cerberus_2", held, miracle_drop);
        EXPECT_EQ(row->RefreshItemNumber(wanted, inPopup, 0, false), held - wanted);
        EXPECT_FALSE(Shown(&row->TextTransRewardAmount->Object()));
        EXPECT_EQ(row->ImageIcon->GetSprite(), row->SpriteMaterial2Teeth);
        return row->TextNowAndMaxMaterialNum->GetText();
    };
    const auto miracleReward = [](int amount) {
        const Ref<UI_IconEventMiracleItem> row = Row<UI_IconEventMiracleItem>("UI/Event/icon_event_miracle");
        // Must be set before SetItemData, so that the row is filled as a reward with its amount
        // and not as a material with a wanted and a held count.
        row->IsMaterial = false;
        row->SetItemData(amount, "gold", 1, miracle_drop);
        return row->TextTransRewardAmount->GetText();
    };
    const auto goal = [](int amount) {
        const Ref<UI_IconEventQuestItem> row = Row<UI_IconEventQuestItem>("UI/Event/icon_event_quest");
        row->InitItemState("1");
        row->SetItemData(0, "gold", amount, start_grow_event);
        return row->TextTransRewardAmount->GetText();
    };
    // The reward is written from the arguments, but the price comes from the event's entry: 0 is
    // passed in and 1500 is still expected.
    const auto exchange = [](const char* type, int value, bool price) {
        const Ref<UI_IconEventSelectItem> row = Row<UI_IconEventSelectItem>("UI/Event/icon_event_select_xmas");
        row->InitItemState("1");
        row->SetItemData(0, type, value, xmas_drop);
        return (price ? row->TextTransRequiredAmount : row->TextTransRewardAmount)->GetText();
    };
    const auto step = [](const char* type, int value) {
        const Ref<UI_IconEventAccumulateItem> row = Row<UI_IconEventAccumulateItem>("UI/Event/icon_event_accumulate");
        row->InitItemState();
        row->SetItemData(30, type, value, use_energy);
        return row->TextTransRewardAmount->GetText();
    };
    struct Case {
        const char* Row;
        std::string Shown, Expected;
    };
    // The helpers run while this table is being built, so the checks inside `material` have been
    // made before the loop starts. A pet's value carries its number of pieces, so 6200505 is
    // written as x5 and not as the whole number.
    const Case cases[] = {
        {"a material, 3 wanted of 10", material(3, 10, false), "3/10"},
        {"a material, 1 wanted of none", material(1, 0, false), "1/0"},
        {"a material, 1,500 wanted of 12,000", material(1500, 12000, false), "1500/12000"},
        {"a material in the recipe popup", material(0, 12000, true), "12000"},
        {"a transmutation's reward", miracleReward(12000), "12000"},
        {"a goal's reward", goal(12000), "12000"},
        {"an exchange's reward", exchange("gold", 12000, false), "x12000"},
        {"an exchange's pet pieces", exchange("pet", 6200505, false), "x5"},
        {"an exchange's price", exchange("gold", 12000, true), "1500"},
        {"a step's reward", step("gold", 12000), "x12000"},
        {"a step's pet pieces", step("pet", 6200505), "x5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Shown, c.Expected) << c.Row;
}

// An empty text, zero and a negative number become 1. A Left of -1 sets no bound, so 20000 is cut
// by the maximum of 10000, while 5 with 3 left becomes 3. A Left of 0 does not lower the number
// either: 7 stays 7, and TransmuteBlocked refuses that case.
TEST_F(EventRowsTest, TheNumberToTransmuteStaysWithinWhatIsLeft) {
    struct Case {
        const char* Text;
        int Left, Expected;
    };
    for (const Case& c : {Case{"", 5, 1}, Case{"0", 5, 1}, Case{"-4", 5, 1}, Case{"20000", -1, 10000}, Case{"5", 3, 3},
                          Case{"7", 0, 7}})
        EXPECT_EQ(UI_PageEventMiracle::ClampTargetNum(c.Text, c.Left, 10000), c.Expected) << c.Text << " " << c.Left;

    // The two materials must each cover the number wanted, 4 here. The lines below take away one
    // thing at a time: a piece of the second material, then the transmutations left.
    EXPECT_TRUE(UI_PageEventMiracle::CanTransmute(false, "cerberus_1", 4, "cerberus_2", 4, 4, 10));
    EXPECT_FALSE(UI_PageEventMiracle::CanTransmute(false, "cerberus_1", 4, "cerberus_2", 3, 4, 10));
    EXPECT_FALSE(UI_PageEventMiracle::CanTransmute(false, "cerberus_1", 4, "cerberus_2", 4, 4, 3));
    // With one material in both places the pieces are used twice, so 4 transmutations need 8 and 7
    // are too few.
    EXPECT_FALSE(UI_PageEventMiracle::CanTransmute(false, "cerberus_1", 7, "cerberus_1", 7, 4, 10)); // 2 a time
    EXPECT_TRUE(UI_PageEventMiracle::CanTransmute(true, "cerberus_1", 8, "cerberus_1", 8, 4, -1));
    // The amount would do, as in the line above; it is the material itself that is refused.
    EXPECT_FALSE(UI_PageEventMiracle::CanTransmute(true, "miracle_stone", 8, "miracle_stone", 8, 4, -1));
}

// A grey transmute button says why under it, and says nothing while it is lit.
TEST_F(EventRowsTest, AGreyTransmuteSaysWhy) {
    struct Case {
        bool AllNormalUsed;
        const char* Material1;
        int Owned1;
        const char* Material2;
        int Owned2, Num, Left;
        // Empty means that nothing stands in the way.
        const char* Why;
    };
    // clang-format off: one case a line
    for (const Case& c : {Case{false, "cerberus_1", 4, "cerberus_2", 4, 4, 10, ""},
                          Case{false, "cerberus_1", 0, "cerberus_2", 0, 1, 50, "재료가 부족합니다."},
                          Case{false, "cerberus_1", 4, "cerberus_2", 3, 4, 10, "재료가 부족합니다."},
                          Case{false, "cerberus_1", 7, "cerberus_1", 7, 4, 10, "재료가 부족합니다."},
                          Case{false, "cerberus_1", 4, "cerberus_2", 4, 1, 0, "남은 연성 횟수가 없습니다."},
                          Case{true, "cerberus_1", 8, "cerberus_1", 8, 4, -1, ""},
                          Case{true, "miracle_stone", 8, "miracle_stone", 8, 4, -1, "이 재료로는 연성할 수 없습니다."}}) {
        // clang-format on
        const std::string why = UI_PageEventMiracle::TransmuteBlocked(c.AllNormalUsed, c.Material1, c.Owned1,
                                                                      c.Material2, c.Owned2, c.Num, c.Left);
        // An empty reason is compared as it is, without passing through the translation.
        EXPECT_EQ(why, *c.Why ? OrvikTrans::Str(c.Why) : "") << c.Material1 << " " << c.Owned1 << " " << c.Left;
        // The reason and the yes-or-no answer must agree in each case, or a grey button could
        // stand without a word or a lit one with an excuse.
        EXPECT_EQ(why.empty(), UI_PageEventMiracle::CanTransmute(c.AllNormalUsed, c.Material1, c.Owned1, c.Material2,
                                                                 c.Owned2, c.Num, c.Left));
    }
}

// A chapter count packs chapter and floor as chapter * 100 + floor, so 712 is chapter 7, floor 12.
// On a chapter's last floor the floor is left out, and that floor differs: 15 ends chapters 7 and
// 14 and 20 ends chapter 3, but 815 still names its floor.
TEST_F(EventRowsTest, AStepsRequirementReadsAsTheEventCountsIt) {
    const std::tuple<LimitedEvent, int, std::string> cases[] = {
        {start_chapter_clear, 715, OrvikTrans::Str("보통 {0}챕터 클리어", 7)},
        {start_chapter_clear, 1415, OrvikTrans::Str("보통 {0}챕터 클리어", 14)},
        {start_chapter_clear, 320, OrvikTrans::Str("보통 {0}챕터 클리어", 3)},
        {start_chapter_clear, 712, OrvikTrans::Str("보통 {0}챕터 {1}층 클리어", 7, 12)},
        {start_chapter_clear, 815, OrvikTrans::Str("보통 {0}챕터 {1}층 클리어", 8, 15)},
        {playing_id, 3, OrvikTrans::Str("{0}회", 3)},
        {attendance, 2, OrvikTrans::Str("{0}일차", 2)},
        {dimension_defeat, 4000, "4000"},
        {use_energy, 300, OrvikTrans::Str("{0}개", 300)},
    };
    for (const auto& [event, count, text] : cases)
        EXPECT_EQ(UI_IconEventAccumulateItem::RequirementText(event, count), text) << EnumName(event) << count;
}

// Side by side, a short requirement and one that wraps are written at one size: neither shrinks to keep to one line.
TEST_F(EventRowsTest, StepsRequirementsShowAtOneSizeWhetherTheyWrapOrNot) {
    for (int count : {105, 110, 1000}) {
        const Ref<UI_IconEventAccumulateItem> step = Row<UI_IconEventAccumulateItem>("UI/Event/icon_event_accumulate");
        step->TextTransRequiredAmount->SetText(UI_IconEventAccumulateItem::RequirementText(start_chapter_clear, count));
        // The text was set after Row had run its frames, so more are needed before the size it is
        // shown at can be read.
        RunFrames();
        EXPECT_FLOAT_EQ(step->TextTransRequiredAmount->ShownFontSize(), step->TextTransRequiredAmount->FontSize())
            << count;
    }
}

// The first flag says the step is still unclaimed, the second that it is the next in line; then
// come the count reached and the count required. The claim button needs both flags and a count
// that is high enough.
TEST_F(EventRowsTest, OnlyTheNextStepReachedShowsItsClaimAndClaimedStepsDim) {
    const Ref<UI_IconEventAccumulateItem> step = Row<UI_IconEventAccumulateItem>("UI/Event/icon_event_accumulate");
    step->InitItemState();
    step->SetItemData(30, "pet", 6200505, start_use_energy);
    EXPECT_EQ(step->TextTransRewardAmount->GetText(), "x5");
    // A pet has its own image, so the ordinary icon must be hidden or the two would show together.
    EXPECT_FALSE(Shown(&step->ImageIcon->Object()));
    EXPECT_TRUE(Shown(&step->ImagePetIcon->Object()));

    // One short of the 30 required, so being next in line is not enough.
    step->SetItemState(true, true, 29, 30);
    EXPECT_FALSE(Shown(&step->ButtonGetReward->Object()));
    step->SetItemState(true, false, 40, 30); // an earlier step is still open
    EXPECT_FALSE(Shown(&step->ButtonGetReward->Object()));
    step->SetItemState(true, true, 40, 30);
    EXPECT_TRUE(Shown(&step->ButtonGetReward->Object()));
    EXPECT_FLOAT_EQ(step->CanvasGroup->Alpha, 1);
    // The step was claimable just before, so this also checks that claiming takes the button away
    // again, besides halving the opacity and showing the check.
    step->SetItemState(false, false, 40, 30);
    EXPECT_FALSE(Shown(&step->ButtonGetReward->Object()));
    EXPECT_FLOAT_EQ(step->CanvasGroup->Alpha, 0.5f);
    EXPECT_TRUE(Shown(step->CheckMarkObj));
}

} // namespace
