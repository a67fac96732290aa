/*
 * Tests the costume selection screen through the lobby: which sets it offers for a given season
 * and ownership, and what a claim does from the tap on a set to the server's reply. Open sets the
 * season and brings up the screen, Offered reads back the ids shown, and OwnSet changes what the
 * player owns. Season and costumes live in shared singletons that the screen reads, so each test
 * sets them before opening.
 */
#include "base/text/Format.h"
#include "engine/widgets/Widgets.h"
#include "game/LobbyAccountTest.h"
#include "game/framework/data/Tables.h"
#include "game/growth/costumes/UI_CostumeSelect.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/events/LumenPassData.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/icons/equipment/UI_IconCostume.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

#include <gtest/gtest.h>

namespace {

class CostumeSelect : public LobbyAccountTest {
protected:
    // The season must be stored before the screen opens, and one frame passes before its component
    // is handed out. A claim opens with 3 as the second argument, plain browsing with 0.
    static Ref<UI_CostumeSelect> Open(bool claim, int season) {
        LumenPassData::Instance->Season = season;
        const Ref<SceneObject> screen = UI_LobbyMain::Instance->OpenCostumeSelect(claim, claim ? 3 : 0);
        RunFrames(1);
        return screen->GetComponent<UI_CostumeSelect>();
    }
    // The first pieces of the sets that the shown category offers, in their order.
    static std::vector<int> Offered(const UI_CostumeSelect& screen) {
        std::vector<int> cids;
        for (const Ref<SceneObject>& child : screen.ScrollContent->Children())
            if (child->IsActive()) cids.push_back(child->GetComponent<UI_IconCostumeSelect>()->Cid);
        return cids;
    }
    static bool Contains(const std::vector<int>& cids, int cid) {
        return std::find(cids.begin(), cids.end(), cid) != cids.end();
    }
    // A set is four consecutive ids starting at its first piece: OwnSet(80101, 3) applies 80101 to
    // 80104, each at level 3.
    static void OwnSet(int cid, int lv) {
        for (int i = 0; i < 4; ++i)
            CostumeData::Instance->ApplyData(
                Value::Parse(Format(R"({{"{0}": {{"cid": {0}, "lv": {1}}}}})", cid + i, lv)), true);
    }
};

TEST_F(CostumeSelect, TheLimitedSetOfSeasonSeventeenComesInEighteen) {
    const Ref<UI_CostumeSelect> seventeen = Open(false, 17);
    EXPECT_FALSE(Contains(Offered(*seventeen), 91701));
    Destroy(seventeen->Object());
    RunFrames(1);
    EXPECT_TRUE(Contains(Offered(*Open(false, 18)), 91701));
}

TEST_F(CostumeSelect, PartlyOwnedSetsComeLastAndWholeOnesAreNotOffered) {
    Ref<UI_CostumeSelect> screen = Open(false, 18);
    const std::vector<int> before = Offered(*screen);
    // Three sets are needed: one becomes partly owned, one whole, and a third must remain, or the
    // partly owned one would be last merely by being alone.
    ASSERT_GE(before.size(), 3u);
    Destroy(screen->Object());
    RunFrames(1);
    // One piece of four, at level 1, makes the first set partly owned; the second set gets all
    // four at level 3.
    CostumeData::Instance->ApplyData(Value::Parse(Format(R"({{"{0}": {{"cid": {0}, "lv": 1}}}})", before[0])), true);
    OwnSet(before[1], 3);
    screen = Open(false, 18);
    const std::vector<int> after = Offered(*screen);
    EXPECT_EQ(after.back(), before[0]);
    EXPECT_FALSE(Contains(after, before[1]));
    EXPECT_EQ(after.size(), before.size() - 1);
}

TEST_F(CostumeSelect, AClaimAsksToConfirmTheSetAtLevelThree) {
    const Ref<UI_CostumeSelect> screen = Open(true, 18);
    const std::vector<int> offered = Offered(*screen);
    // A non-empty offer also guarantees that front() below has a child to return.
    ASSERT_FALSE(offered.empty());
    screen->ScrollContent->Children().front()->GetComponent<UI_IconCostumeSelect>()->ButtonSelect->OnClick();
    RunFrames(1);
    EXPECT_TRUE(JPopupMgr::Instance->GetPopup("costume_select"));
}

TEST_F(CostumeSelect, AKindWithNothingLeftLosesItsToggle) {
    // Own every limited set in full: the limited toggle goes and the next kind shows.
    for (const TableRow& row : Tables::Get("costume"))
        if (row["pos_num"] == "0" && row["type"] == "special") OwnSet(row.Int("cid"), 3);
    // At season 1000 a set held back as 91701 is at 17 would be let in, so ownership is what
    // empties the limited kind.
    const Ref<UI_CostumeSelect> screen = Open(false, 1000);
    EXPECT_FALSE(screen->ListToggleMakeList[0]->Object().IsActiveSelf());
    EXPECT_TRUE(screen->ListToggleMakeList[1]->Object().IsActiveSelf());
    const std::vector<int> shown = Offered(*screen);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(Tables::GetAsString("costume", shown.front(), "type"), "material");
}

// A claim's reply with rewards to show ends the selection screen; one without them is applied and changes nothing
// else: the screen and its confirmation stay.
TEST_F(CostumeSelect, OnlyAClaimsReplyWithRewardsEndsTheScreen) {
    for (const bool listsRewards : {false, true}) {
        const Ref<UI_CostumeSelect> screen = Open(true, 18);
        screen->ScrollContent->Children().front()->GetComponent<UI_IconCostumeSelect>()->ButtonSelect->OnClick();
        RunFrames(1);
        const Ref<JPopup> popup = JPopupMgr::Instance->GetPopup("costume_select");
        ASSERT_TRUE(popup);
        Value reply = Value::Parse(R"({"costumes": {"80101": {"cid": 80101, "lv": 1}}})");
        if (listsRewards) reply.Set("rewards", Value::Parse(R"([{"gold": 100}])"));
        screen->GetLumenPassReward(popup, reply);
        RunSeconds(1);
        EXPECT_TRUE(CostumeData::Instance->Find(80101)) << listsRewards;
        // A Ref tests false once its object is destroyed, so both handles show whether the reply
        // ended the screen and its popup.
        EXPECT_EQ(bool(screen), !listsRewards);
        EXPECT_EQ(bool(popup), !listsRewards);
        // Without rewards both survive, and they must go before the next pass opens its own screen
        // and looks up the popup by the same name.
        if (screen) Destroy(screen->Object());
        if (popup) popup->ButtonClose->OnClick();
        RunSeconds(1);
    }
}

} // namespace
