#include "base/files/Files.h"
#include "base/time/Clock.h"
#include "engine/platform/Application.h"
#include "engine/widgets/Widgets.h"
#include "game/LobbyAccountTest.h"
#include "game/backend/JAuth.h"
#include "game/events/draw/EventDrawBoard.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/JData.h"
#include "game/player/options/JOption.h"
#include "game/player/pets/PetData.h"
#include "game/shop/FlowTimeDataMgr.h"
#include "game/shop/gacha/JPopup_Prob.h"
#include "game/shop/gacha/UI_PopupWelcomeGacha.h"
#include "game/ui/IAReview.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/icons/UI_IconPet.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/gacha/JPopup_GachaResult.h"
#include "services/local/LocalServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

class GachaPopupsTest : public LobbyAccountTest {
protected:
    static Ref<JPopup_GachaResult> Pets(const std::vector<GachaPet>& drawn) {
        const Ref<JPopup_GachaResult> popup = JPopup_GachaResult::Create(UI_RootFront::Root);
        popup->SetUseOkButton(true);
        popup->BoxType = GachaBoxType::pet;
        popup->petItems = drawn;
        for (const GachaPet& pet : drawn)
            popup->DicPetData[pet.puid] += pet.exp;
        return popup;
    }

    static void Hold(int puid, int exp) {
        PetData::Instance->Pets[puid] = MakeShared<Pet>(Pet{.puid = puid, .grade = 1, .lv = 1, .exp = exp});
    }

    static std::vector<std::string> Rows(const JPopup_Prob& rates) {
        std::vector<std::string> rows;
        for (const Ref<SceneObject>& row : rates.ListAnchor->Children())
            if (row->IsActive())
                rows.push_back(row->Children()[0]->GetComponent<Text>()->GetText() + " " +
                               row->Children()[1]->GetComponent<Text>()->GetText());
        return rows;
    }
};

// One pet drawn twice, with 3 and then 5 pieces, while the pet now holds 20: the icons show 15 and then 20.
TEST_F(GachaPopupsTest, EachOccurrenceOfAPetShowsThePiecesRightAfterIt) {
    Hold(63001, 20);
    const Ref<JPopup_GachaResult> popup = Pets({{63001, 3}, {63001, 5}});
    RunFrames(2);
    ASSERT_EQ(popup->petExpList.size(), 2u);
    EXPECT_EQ(popup->petExpList[0], std::make_pair(3, 15));
    EXPECT_EQ(popup->petExpList[1], std::make_pair(5, 20));
    EXPECT_EQ(popup->TotalGachaCount, 2);
}

// Eleven pets: ten slots from 0 s to 0.9 s, the eleventh in the extra slot at 1.5 s, finished at 1.6 s. Skipping the
// one-by-one reveal places them all at once, and OK shows only at the end.
TEST_F(GachaPopupsTest, ElevenPetsUseTenSlotsAndTheExtraOneAndSkipPlacesThemAtOnce) {
    std::vector<GachaPet> drawn;
    for (int i = 0; i < 11; ++i) {
        drawn.push_back({63001 + i % 10, 1});
        Hold(63001 + i % 10, 2);
    }
    const Ref<JPopup_GachaResult> popup = Pets(drawn);
    RunFrames(3);
    EXPECT_EQ(popup->GraphicType, GachaGraphicType::magicSquare);
    EXPECT_TRUE(popup->ButtonSkip->Object().IsActive());
    EXPECT_FALSE(popup->ButtonsOk->IsActive());
    popup->ButtonSkip->OnClick();
    RunFrames(3);
    EXPECT_EQ(popup->CurrentState(), GachaResultState::playing);
    EXPECT_FLOAT_EQ(popup->PlayingTime, 1.6f);
    EXPECT_TRUE(popup->ObjPlusOne->IsActive());
    EXPECT_EQ(popup->ObjPets[10]->Object().Parent(), popup->SlotPlusOne);
    EXPECT_EQ(popup->ObjPets[9]->Object().Parent(), popup->Slot(9));
    RunSeconds(2);
    EXPECT_EQ(popup->CurrentState(), GachaResultState::finish);
    EXPECT_TRUE(popup->ButtonsOk->IsActive());
}

// The review that a result's OK asks for outlives the popup, which the same OK closes: however late the store's
// review answers, the overlay goes and the time of the review is kept.
TEST_F(GachaPopupsTest, AReviewAskedFromTheResultEndsAfterThePopup) {
    Hold(61001, 4);
    int64_t& lastReviewAt = JOption::Instance->Option.lastReviewAt;
    lastReviewAt = 0;
    Local->Courier.Delay(Operation::ReviewRequest, 1);
    const Ref<JPopup_GachaResult> popup = Pets({{61001, 1}});
    RunFrames(2);
    popup->ButtonSkip->OnClick();
    RunSeconds(3);
    ASSERT_TRUE(popup->ButtonOk->Object().IsActive());
    OrvikUtils::IAReview::NeedToOpenReviewPopup = true;
    popup->ButtonOk->OnClick();
    EXPECT_TRUE(UI_Root::Instance->IsOnNetworking);
    RunSeconds(3);
    EXPECT_FALSE(popup);
    EXPECT_FALSE(UI_Root::Instance->IsOnNetworking);
    EXPECT_GT(lastReviewAt, 0);
}

TEST_F(GachaPopupsTest, TheMoreButtonsShowOnlyForAPriceAndNameTheirCount) {
    Hold(61001, 4);
    const Ref<JPopup_GachaResult> popup = Pets({{61001, 1}, {61002, 2}});
    popup->SetAddTenMoreButton(3000, true, {});
    popup->SetAddOneMoreButton(0, {});
    EXPECT_EQ(popup->TextValueAddTenTitle->GetText(), "x10+1");
    EXPECT_EQ(popup->TextValueAddTenPrice->GetText(), "3000");
    RunFrames(2);
    popup->ButtonSkip->OnClick();
    RunSeconds(3);
    ASSERT_EQ(popup->CurrentState(), GachaResultState::finish);
    EXPECT_TRUE(popup->ButtonAddTen->Object().IsActive());
    EXPECT_FALSE(popup->ButtonAddOne->Object().IsActive());
}

TEST_F(GachaPopupsTest, TheRatesAreTheFixedWeightsOfEachChest) {
    const auto open = [](int pid) {
        const Ref<JPopup_Prob> rates =
            JPopupMgr::Instance
                ->MakeCustomPopup("UI/Popup/popup_flexible_Probability", "probability", false, std::nullopt)
                .As<JPopup_Prob>();
        rates->SetProb(pid);
        return rates;
    };
    const std::vector<std::string> normal = Rows(*open(1201));
    EXPECT_EQ(normal[0], "<color=#8b8b8b>Raven Hood</color> 1.429%");
    EXPECT_EQ(normal.back().substr(normal.back().size() - 6), "0.095%");

    const Ref<JPopup_Prob> pets = open(1601);
    const std::vector<std::string> rows = Rows(*pets);
    EXPECT_EQ(rows.size(), 20u);
    EXPECT_EQ(rows.front(), "Kindle 6.667%");
    EXPECT_EQ(rows.back().substr(rows.back().size() - 6), "3.333%");
    EXPECT_NE(pets->TextPetNum->GetText().find("<color=#8bff00>10</color> : 1.587%"), std::string::npos);

    const std::vector<std::string> special = Rows(*open(1602));
    EXPECT_EQ(special.front().substr(special.front().size() - 6), "7.333%");
    EXPECT_EQ(special.back().substr(special.back().size() - 6), "1.333%");
    EXPECT_TRUE(Rows(*open(1234)).empty());

    // Each equipment row gives one row for each of the chest's three grades, whose rates are fixed.
    const auto rates = [](const std::vector<std::string>& rows) {
        std::set<std::string> seen;
        for (const std::string& row : rows)
            seen.insert(row.substr(row.rfind(' ') + 1));
        return seen;
    };
    EXPECT_EQ(rates(normal), (std::set<std::string>{"1.429%", "0.476%", "0.095%"}));
    const std::vector<std::string> specialChest = Rows(*open(1202));
    EXPECT_EQ(rates(specialChest), (std::set<std::string>{"1.535%", "0.384%", "0.081%"}));
    EXPECT_EQ(specialChest.size(), normal.size());
    for (const char* pieces : {"1</color> : 50.794%", "2</color> : 25.397%", "3</color> : 12.698%",
                               "4</color> : 6.349%", "5</color> : 3.175%"})
        EXPECT_NE(pets->TextPetNum->GetText().find(pieces), std::string::npos) << pieces;
}

// Ten minutes played before the last quit leave five; a pause does not count.
TEST_F(GachaPopupsTest, TheWelcomeTimerCarriesPlayOverAndStopsInAPause) {
    const Ref<FlowTimeDataMgr> timer = Add<FlowTimeDataMgr>();
    OptionData& option = JOption::Instance->Option;
    const int64_t now = JServerTime::DateTimeToMilliSeconds(Clock::Now());
    option.lastAppQuitAt = now - 3'600'000;
    option.lastFreeGachaStartAt = option.lastAppQuitAt - 600'000;
    timer->StartFlowTime();
    EXPECT_EQ(timer->StartAt, now - 600'000);
    EXPECT_NEAR(double(timer->RemainAt), 300'000, 100);

    timer->OnApplicationPause(true);
    EXPECT_EQ(option.lastFreeGachaStartAt, timer->StartAt);
    RunSeconds(2);
    timer->OnApplicationPause(false);
    RunFrames(1);
    EXPECT_NEAR(double(timer->RemainAt), 300'000, 100);
    EXPECT_FALSE(timer->IsRewardable);
}

// A quit keeps the welcome timer's count in the options, 0 when it never ran, and keeps every local file: of a platform
// account, of a guest, of a player signed out of the service or not. Only after a sign-out that wiped the files does
// it write nothing, so that the device starts afresh.
TEST_F(GachaPopupsTest, AQuitKeepsTheTimersCountAndTheLocalFiles) {
    const Ref<FlowTimeDataMgr> timer = Add<FlowTimeDataMgr>();
    JAuth& auth = *JAuth::Instance;
    OptionData& option = JOption::Instance->Option;
    const auto files = [] { return Files::List(Application::PersistentDataPath()); };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"platform account", [] {}},
        {"guest", [&] { auth.AuthenticatedPlatform = false; }},
        {"signed out, still known to the service", [&] { auth.Logout(false); }},
        {"signed out", [&] { auth.Logout(true); }},
    };
    JOption::Instance->Save();
    for (const auto& [who, setUp] : cases) {
        setUp();
        const std::vector<std::string> before = files();
        option.lastFreeGachaStartAt = option.lastAppQuitAt = 5;
        timer->OnApplicationQuit();
        EXPECT_EQ(files(), before) << who;
        option.lastFreeGachaStartAt = option.lastAppQuitAt = 5;
        JOption::Instance->Load();
        EXPECT_EQ(option.lastFreeGachaStartAt, 0) << who;
        EXPECT_NEAR(double(option.lastAppQuitAt), double(JServerTime::DateTimeToMilliSeconds(Clock::Now())), 1000)
            << who;
    }
    timer->StartFlowTime();
    timer->OnApplicationQuit();
    JOption::Instance->Load();
    EXPECT_EQ(option.lastFreeGachaStartAt, timer->StartAt);

    Common::JData::DeleteAllFile("");
    timer->OnApplicationQuit();
    EXPECT_TRUE(files().empty()) << testing::PrintToString(files());
}

// A reward list of a reply that is not a list of maps, null where the reply must carry one among them, stops its
// handler instead of showing nothing.
TEST_F(GachaPopupsTest, ARewardListOfTheWrongFormStopsItsHandler) {
    const std::pair<const char*, std::function<void(const Value&)>> readers[] = {
        {"welcome draw", [](const Value& reply) { UI_PopupWelcomeGacha::OnGacha(reply); }},
        {"event draw", [](const Value& reply) { EventDrawBoard::FirstRewards(reply); }},
        {"reward popup",
         [](const Value& reply) { JPopupMgr::Instance->MakeGetRewardPoopup(reply["rewards"], 0, false); }},
    };
    for (const auto& [reader, read] : readers) {
        for (const char* flaw : {R"({"rewards": {"gold": 5}})", R"({"rewards": [5]})", R"({"rewards": [null]})"})
            EXPECT_ANY_THROW(read(Value::Parse(flaw))) << reader << " " << flaw;
        EXPECT_NO_THROW(read(Value::Parse(R"({"rewards": []})"))) << reader;
    }
    EXPECT_ANY_THROW(UI_PopupWelcomeGacha::OnGacha(Value::Object()));
    EXPECT_TRUE(EventDrawBoard::FirstRewards(Value::Object()).empty());
}

} // namespace
