// The popup that lists a battle's or a sweep's loot, as the player meets it: laid out once, closed by its OK.
#include "base/data/Lists.h"
#include "engine/templates/Templates.h"
#include "game/ads/JAdMob.h"
#include "game/backend/ScriptedServer.h"
#include "game/battle/BattleTest.h"
#include "game/battle/flow/run/JGamePlay.h"
#include "game/battle/hud/UI_Game.h"
#include "game/battle/hud/results/UI_GameResult.h"
#include "game/framework/scenes/JHardwareKeyListener.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/profile/JUser.h"
#include "game/store/JPurchase.h"
#include "game/ui/StageTest.h"
#include "game/ui/UI_Root.h"
#include "game/ui/icons/UI_IconItem.h"
#include "game/ui/icons/UI_IconPet.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

#include <optional>

namespace {

class GameResultTest : public StageTest {
protected:
    GameResultTest() {
        Add<JUser>();
        Add<JPurchase>();
        Add<JGamePlay>();
    }

    static Ref<UI_GameResult> Open(const char* path, bool offersAd) {
        const Ref<UI_GameResult> popup = Instantiate(Templates::Load<UI_GameResult>(path), UI_Root::Root);
        popup->Init({}, {}, {.Gold = 300, .Stone_1 = 2}, 1, 1, 0, 0);
        popup->IsActiveAds = offersAd;
        return popup;
    }
    // Where a button's slot stands in the window, which pops as it opens, as the button does when it appears.
    static Vec3 SlotOf(const Ref<Button>& button) {
        const SceneObject& slot = *button->Object().Parent();
        return slot.LocalPosition() + slot.Parent()->LocalPosition();
    }
};

// Nothing moves under a finger: OK and the ad's offer stand where they will stay before either is there to press, and
// OK stands in one place whether an ad is offered or not.
TEST_F(GameResultTest, ItsButtonsHoldTheirPlacesFromTheFirstFrame) {
    for (const char* path : {"UI/InGame/result", "UI/InGame/result_mini"}) {
        std::optional<Vec3> okWithoutAd;
        for (const bool offersAd : {false, true}) {
            SCOPED_TRACE(std::string(path) + (offersAd ? " with an ad" : ""));
            const Ref<UI_GameResult> popup = Open(path, offersAd);
            RunFrames(2);
            EXPECT_FALSE(IsShown(popup->ButtonOK));
            EXPECT_FALSE(IsShown(popup->ButtonAdBonus));
            const Vec3 ok = SlotOf(popup->ButtonOK), ad = SlotOf(popup->ButtonAdBonus);

            RunSeconds(3);
            ASSERT_TRUE(IsShown(popup->ButtonOK));
            EXPECT_EQ(IsShown(popup->ButtonAdBonus), offersAd);
            EXPECT_EQ(SlotOf(popup->ButtonOK), ok);
            if (offersAd) EXPECT_EQ(SlotOf(popup->ButtonAdBonus), ad);
            if (okWithoutAd) EXPECT_EQ(ok, *okWithoutAd);
            okWithoutAd = ok;
            Destroy(popup->Object());
            RunFrames();
        }
    }
}

// Outside a battle, as after a sweep, OK closes it, and the back key is OK once OK is shown.
TEST_F(GameResultTest, OutsideABattleOkAndTheBackKeyCloseIt) {
    const Ref<UI_GameResult> pressed = Open("UI/InGame/result", false);
    RunSeconds(3);
    pressed->ButtonOK->OnClick();
    RunFrames();
    EXPECT_FALSE(pressed);

    const Ref<UI_GameResult> backed = Open("UI/InGame/result", false);
    RunFrames(2);
    JHardwareKeyListener& keys = *JHardwareKeyListener::Instance;
    ASSERT_EQ(keys.Layers.front(), "ui_gameResult");
    keys.Callbacks.at("ui_gameResult")();
    RunFrames();
    EXPECT_TRUE(backed) << "the back key waits for OK";
    RunSeconds(3);
    keys.Callbacks.at("ui_gameResult")();
    RunFrames();
    EXPECT_FALSE(backed);
    EXPECT_FALSE(keys.Callbacks.contains("ui_gameResult"));
}

// The heading names the rewards, won or not; an empty well says why it is empty.
TEST_F(GameResultTest, AnEmptyWellSaysWhyUnderTheRewardsHeading) {
    const Ref<UI_GameResult> empty = Instantiate(Templates::Load<UI_GameResult>("UI/InGame/result"), UI_Root::Root);
    empty->Init({}, {}, {}, 1, 1, 0, 0);
    const Ref<UI_GameResult> won = Open("UI/InGame/result", false);
    RunFrames(2);
    EXPECT_EQ(empty->TextTransGetItem->GetText(), "Rewards");
    ASSERT_TRUE(IsShown(empty->TextNothingWon));
    EXPECT_EQ(empty->TextNothingWon->GetText(), "Nothing was won this time");
    EXPECT_EQ(won->TextTransGetItem->GetText(), "Rewards");
    EXPECT_FALSE(IsShown(won->TextNothingWon));
}

// Up to seven rewards stand in one row that needs no scrolling: the row is 160 wide a reward and 80 besides, 200 high,
// and the window holds it whole, each icon inside the view. More rewards scroll in the template's grid, and the
// treasure box's small form keeps its grid whatever it holds.
TEST_F(GameResultTest, UpToSevenRewardsStandWholeInOneRow) {
    const auto iconsOf = [](const Ref<UI_GameResult>& popup) {
        std::vector<Ref<SceneObject>> icons;
        for (const Ref<SceneObject>& child : popup->Contents->Children())
            if (child->IsActive()) icons.push_back(child);
        return icons;
    };
    const auto inside = [](const Bounds& inner, const Bounds& outer) {
        return inner.Min.X >= outer.Min.X - 0.5f && inner.Max.X <= outer.Max.X + 0.5f &&
               inner.Min.Y >= outer.Min.Y - 0.5f && inner.Max.Y <= outer.Max.Y + 0.5f;
    };
    const int amounts[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    for (const char* path : {"UI/InGame/result", "UI/InGame/result_mini"}) {
        for (const int count : {0, 1, 4, 5, 7, 8, 10}) {
            SCOPED_TRACE(std::string(path) + " with " + std::to_string(count));
            const Ref<UI_GameResult> popup = Instantiate(Templates::Load<UI_GameResult>(path), UI_Root::Root);
            DropItemData loot;
            int* const fields[] = {&loot.Dia,     &loot.Gold,    &loot.SkillStone, &loot.Stone_1,         &loot.Stone_2,
                                   &loot.Stone_3, &loot.Stone_4, &loot.Stone_5,    &loot.MagicPowerStone, &loot.Elixir};
            for (int i = 0; i < count; ++i)
                *fields[i] = amounts[i];
            popup->Init({}, {}, loot, 1, 1, 0, 0);
            RunSeconds(3);
            const std::vector<Ref<SceneObject>> icons = iconsOf(popup);
            ASSERT_EQ(Count(icons), count);
            const bool oneRow = count <= 7 && !popup->IsMini;
            EXPECT_EQ(popup->scrollRect->IsEnabled(), !oneRow);
            const Bounds view = popup->scrollRect->Rect().WorldBounds();
            if (oneRow) {
                EXPECT_FLOAT_EQ(popup->Contents->Rect().Width(), 160.f * float(count) + 80);
                EXPECT_FLOAT_EQ(popup->Contents->Rect().Height(), 200);
                EXPECT_TRUE(inside(popup->Contents->Rect().WorldBounds(), view));
                EXPECT_TRUE(inside(view, popup->ObjWindow->Rect().WorldBounds()));
                EXPECT_TRUE(inside(popup->ObjWindow->Rect().WorldBounds(), UI_Root::Root->Rect().WorldBounds()));
                for (const Ref<SceneObject>& icon : icons) {
                    EXPECT_TRUE(inside(icon->Rect().WorldBounds(), view)) << icon->Name;
                    EXPECT_FLOAT_EQ(icon->Rect().WorldBounds().Center().Y, icons[0]->Rect().WorldBounds().Center().Y);
                }
            } else if (count > 0) {
                // The first row shows whole; what does not fit is scrolled to.
                EXPECT_TRUE(inside(icons[0]->Rect().WorldBounds(), view));
            }
            Destroy(popup->Object());
            RunFrames();
        }
    }
}

// OK and the ad's offer appear together, 1.15 s and a tenth of a second an icon after the popup opens, the offer with
// the uses left today after a spaced colon, and the offer goes as soon as it is pressed.
TEST_F(GameResultTest, TheAdsOfferAppearsWithOkAndGoesWhenPressed) {
    Add<JAdMob>();
    JUser::Instance->AdGameBonusStamina = 3;
    const std::pair<DropItemData, int> loots[] = {
        {{}, 0},
        {{.Gold = 300, .Stone_1 = 2}, 2},
        {{.Gold = 1, .Dia = 1, .Stone_1 = 1, .Stone_2 = 1, .Stone_3 = 1, .SkillStone = 1, .MythicStone = 1}, 7},
    };
    for (const auto& [loot, icons] : loots) {
        SCOPED_TRACE(std::to_string(icons) + " icons");
        const Ref<UI_GameResult> popup = Instantiate(Templates::Load<UI_GameResult>("UI/InGame/result"), UI_Root::Root);
        popup->Init({}, {}, loot, 1, 1, 0, 0);
        popup->IsActiveAds = true;
        const float reveal = 1.15f + 0.1f * float(icons);
        RunSeconds(reveal - 0.05f);
        EXPECT_FALSE(popup->ObjAdBonus->IsActive());
        EXPECT_FALSE(IsShown(popup->ButtonOK));
        RunSeconds(0.1f);
        EXPECT_TRUE(popup->ObjAdBonus->IsActive());
        EXPECT_TRUE(IsShown(popup->ButtonAdBonus));
        EXPECT_EQ(popup->TextTransBonusRemain->GetText(), "Left today : 7");
        EXPECT_TRUE(IsShown(popup->ButtonOK));
        popup->ButtonAdBonus->OnClick();
        EXPECT_FALSE(popup->ObjAdBonus->IsActive());
        EXPECT_TRUE(IsShown(popup->ButtonOK));
        Destroy(popup->Object());
        RunFrames();
    }
}

// A first game and a run that skips the stage map take their title from how the run ended; a given-up chapter reads
// as such. Other runs keep the title of their kind, and the outcome waits for a popup that asks for it.
TEST_F(GameResultTest, TheTitleFollowsHowTheRunEnded) {
    struct Case {
        TypeOfResultTitle ending;
        bool firstGame;
        const char* title;
    };
    const Case cases[] = {
        {TypeOfResultTitle::GIVEUP, true, "Give Up Chapter"},
        {TypeOfResultTitle::BONUS_BOX, true, "Special reward"},
        {TypeOfResultTitle::NONE, true, "Sweep complete"},
        {TypeOfResultTitle::GIVEUP, false, "Sweep complete"},
    };
    for (const Case& c : cases) {
        JGamePlay::Instance->IsFirstGame = c.firstGame;
        JGamePlay::Instance->resultTitleType = c.ending;
        const Ref<UI_GameResult> popup = Open("UI/InGame/result", false);
        RunFrames(2);
        EXPECT_EQ(popup->TextTransTitle->GetText(), c.title) << int(c.ending) << " " << c.firstGame;
        EXPECT_EQ(JGamePlay::Instance->resultTitleType, c.firstGame ? TypeOfResultTitle::NONE : c.ending);
        Destroy(popup->Object());
        RunFrames();
    }
}

// An infinite run's floor reward is marked with the floor that earned it, and its pet pieces count twice.
TEST_F(GameResultTest, AnInfiniteRunMarksItsFloorsRewardAndDoublesItsPets) {
    OrvikTrans::Init("ko", true);
    const Ref<UI_GameResult> popup = Instantiate(Templates::Load<UI_GameResult>("UI/InGame/result"), UI_Root::Root);
    OrderedMap<int, int> pets;
    pets[61001] = 3;
    popup->IsInfiniteMode = true;
    popup->Init({}, pets, {.Gold = 300}, 1, 1, 0, 0);
    popup->InitAppended(12, {.Gold = 500, .Stone_1 = 4});
    RunSeconds(3);
    std::vector<std::string> marks;
    for (const Ref<UI_IconItem>& icon : popup->Contents->FindAllInChildren<UI_IconItem>())
        if (icon->IsBonus) marks.push_back(icon->TextBonus->GetText());
    EXPECT_EQ(marks, (std::vector<std::string>{"12층", "12층"}));
    ASSERT_EQ(Count(popup->IconDropsPet), 1);
    EXPECT_TRUE(popup->IconDropsPet[0]->IsBonus);
    EXPECT_EQ(popup->IconDropsPet[0]->TextBonus->GetText(), "X2");
    EXPECT_FALSE(IsShown(popup->ButtonAdBonus));
}

// The ad's bonus, asked for in a battle: a premium subscriber is spared the video and the request says so; a run that
// skips the stage map asks for the count alone and takes back only the player's and the events' data.
// OK waits a tenth of a second for each icon in sight, and no longer for a list that scrolls: at 1280 wide the well
// shows two rows of six, so the 5,000 items of a long run's bank show it after 2.35 s, where it once took 501.
TEST_F(GameResultTest, OkWaitsForTheIconsInSightAndNotForTheWholeList) {
    Add<JEquipmentData>();
    std::vector<std::string> items;
    const Value owned = Value::Object();
    for (int id = 1; id <= 5'000; ++id) {
        items.push_back(ToText(id));
        owned.Set(items.back(), Value::Parse(R"({"eid": 40101, "grade": 1, "lv": 0, "mv": 100})"));
    }
    JEquipmentData::Instance->ApplyData(owned, true);
    const Ref<UI_GameResult> popup = Instantiate(Templates::Load<UI_GameResult>("UI/InGame/result"), UI_Root::Root);
    popup->Init(items, {}, {.Gold = 300}, 1, 1, 0, 0);
    RunSeconds(2.25f);
    EXPECT_EQ(Count(popup->IconEquipments), 5'000);
    EXPECT_FALSE(IsShown(popup->ButtonOK));
    RunSeconds(0.2f);
    EXPECT_TRUE(IsShown(popup->ButtonOK));
}

class AdBonusTest : protected ScriptedServer, public BattleTest {
protected:
    AdBonusTest() { TakeOver(*Local); }
};

TEST_F(AdBonusTest, APremiumSubscriberIsSparedTheVideoAndASkippingRunAsksForTheCount) {
    StartFight();
    JPurchase::Instance->IsSubscribingPremium = true;
    JUser::Instance->AdGameBonusStamina = 3;
    for (const bool skipsStages : {false, true}) {
        JGamePlay::Instance->IsSkipStageSelect = skipsStages;
        JDungeonData::Instance->CurDiff = 1;
        const int goldBefore = JDungeonData::Instance->TotalGold;
        const Ref<UI_GameResult> popup = UI_Game::Instance->ShowGameResult(false);
        popup->Init({}, {}, {.Gold = 300}, 1, 1, 0, 0);
        popup->IsActiveAds = true;
        RunSeconds(2);
        ASSERT_TRUE(popup->ObjAdBonus->IsActive());
        EXPECT_FALSE(popup->ObjAdIcon->IsActiveSelf());
        popup->ButtonAdBonus->OnClick();
        EXPECT_FALSE(popup->ObjAdBonus->IsActive());
        EXPECT_EQ(Function, "finish_game_bonus");
        EXPECT_EQ(Request["pass_ad"].AsInt(), 1) << skipsStages;
        EXPECT_EQ(Request["skip_stage"].AsInt(), skipsStages ? 1 : 0);
        Answer(JNetResult::Success, Value::Parse(R"({"user": {"gold": 900}})"));
        RunFrames(2);
        EXPECT_EQ(JUser::Instance->Gold, 900);
        EXPECT_EQ(JDungeonData::Instance->TotalGold, goldBefore + (skipsStages ? 0 : 300)) << skipsStages;
        Destroy(popup->Object());
        RunFrames();
    }
}

// The bonus claimed again after a lost reply, and not after a refusal, which would come again at every try.
TEST_F(AdBonusTest, AClaimWhoseReplyWasLostIsSentAgainAndARefusedOneIsNot) {
    StartFight();
    JPurchase::Instance->IsSubscribingPremium = true;
    JUser::Instance->AdGameBonusStamina = 3;
    for (const bool isRefused : {false, true}) {
        const Ref<UI_GameResult> popup = UI_Game::Instance->ShowGameResult(false);
        popup->Init({}, {}, {.Gold = 300}, 1, 1, 0, 0);
        popup->IsActiveAds = true;
        RunSeconds(2);
        popup->ButtonAdBonus->OnClick();
        ASSERT_EQ(Function, "finish_game_bonus");
        if (isRefused)
            Answer(JNetResult::OnCooltime);
        else
            Complete(FunctionResult{.Failed = true, .Errors = {{"Unavailable", "no answer"}}});
        Function.clear();
        RunSeconds(0.5f);
        ASSERT_FALSE(JPopupMgr::Instance->Popups.empty());
        JPopupMgr::Instance->Popups.Values().back()->ButtonOk->OnClick();
        RunSeconds(1);
        EXPECT_EQ(Function, isRefused ? "" : "finish_game_bonus") << isRefused;
        if (!isRefused) Answer();
        RunFrames(2);
        Destroy(popup->Object());
        RunFrames();
    }
}

} // namespace
