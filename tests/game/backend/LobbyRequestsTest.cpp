/*
 * Checks the requests sent from outside battle: promoting items, reading mail, buying packages,
 * opening chests and posting notices. Each test calls a request function and reads Function and
 * Request, which hold the last request sent, so a call that is refused leaves the earlier values
 * in place. The tests use the modes fixture as it is, with no helpers of their own.
 */
#include "game/backend/requests/EventRequests.h"
#include "game/backend/requests/OperatorRequests.h"
#include "game/backend/requests/items/EquipmentRequests.h"
#include "game/backend/requests/items/GachaRequests.h"
#include "game/backend/requests/items/RewardRequests.h"
#include "game/backend/requests/items/ShopRequests.h"
#include "game/framework/data/Tables.h"
#include "game/player/events/JEventData.h"
#include "game/player/modes/ModesTest.h"

#include <gmock/gmock.h>

using namespace Common::JNet;

namespace {

using LobbyRequestsTest = ModesTest;

// Item "3" is not owned, so the first promotion is refused. One check covers three calls: Function
// stays empty only if none of them sent anything.
TEST_F(LobbyRequestsTest, APromotionNeedsOwnedItems) {
    Own("1", Sword, 4);
    Own("2", Sword, 4);
    ItemUpgrade("1", "2", "3", "", {}, {});
    ReadMail("none", false, nullptr, {}, {});
    GetCostumeSelect(0, 7, {}, {});
    EXPECT_EQ(Function, "");

    // A blank third id means that there is no third item, which is accepted, unlike an id that is
    // given but not owned.
    ItemUpgrade("1", "2", "", "", {}, {});
    EXPECT_EQ(Request["src_id_2"], Value("2"));
    EXPECT_EQ(Request["is_legendly_weapon"], Value(1));
    EXPECT_FALSE(Request.Has("moid"));
}

// The payload is lifted out of the receipt's JSON into a member of its own. The free package has
// no receipt, so both keys are left out.
TEST_F(LobbyRequestsTest, OnlyAPaidPackageCarriesItsPayload) {
    BuyPackage(2102, 5900, "KRW", "monthly", R"({"Payload": "p"})", "t", {}, {});
    EXPECT_EQ(Function, "buy_subscribe");
    EXPECT_EQ(Request["payload"], Value("p"));
    BuyPackage(2103, 0, "KRW", "free", std::nullopt, "t", {}, {});
    EXPECT_EQ(Function, "buy_package");
    EXPECT_FALSE(Request.Has("payload") || Request.Has("receipt"));

    // The package's items come before the store's proof, and the season before the purchase.
    BuyPackage(2001, 3300, "KRW", "starter", R"({"Payload": "p"})", "t", {}, {});
    EXPECT_THAT(Request.Keys(), testing::ElementsAre("pid", "sid", "price", "cc", "receipt", "transaction_id",
                                                     "equipments", "is_ios", "payload", "skey"));
    std::vector<std::pair<int, int>> partsAndGrades;
    // Looks up each item's position in the equipment table, so the test pins one item for each
    // position 0 to 3 and its grade without naming exact items.
    for (const Value& item : Request["equipments"].Items())
        partsAndGrades.emplace_back(Tables::GetAsInt("equipment", ToText(item["eid"]), "pos_num"),
                                    item["grade"].AsInt());
    EXPECT_EQ(partsAndGrades, (std::vector<std::pair<int, int>>{{0, 3}, {1, 3}, {2, 4}, {3, 3}}));
    LumenPassBuy(3, 9001, 9900, "KRW", "pass", R"({"Payload": "q"})", "u", {}, {});
    EXPECT_THAT(Request.Keys(), testing::ElementsAre("season", "pid", "sid", "price", "cc", "receipt", "transaction_id",
                                                     "is_ios", "payload", "skey"));
}

TEST_F(LobbyRequestsTest, ChestsAreRolledHereButTheBeginnersIsFixed) {
    GachaNormal(0, 0, 10, {}, {});
    EXPECT_EQ(Request["equipments"].Size(), 10);
    JEventData::Instance->DoneQuests = {99901, 99902, 99903};
    // Same arguments as before, yet one fixed item comes instead of ten: the finished quests alone
    // make the difference.
    GachaNormal(0, 0, 10, {}, {});
    // Stops the test on a wrong size, because the next line reads the first element.
    ASSERT_EQ(Request["equipments"].Size(), 1);
    EXPECT_EQ(Request["equipments"][0]["eid"], Value(40701));
    DailyPresent(7, "swbox", {}, {});
    EXPECT_EQ(Request["is_legendly_weapon"], Value(1));
}

TEST_F(LobbyRequestsTest, ANoticeCarriesItsTexts) {
    AddNotice({.contents_en = "Back soon"}, {}, {});
    EXPECT_EQ(Request["cont_en"], Value("Back soon"));
}

} // namespace
