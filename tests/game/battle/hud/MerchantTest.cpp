// The merchant on the battlefield: what a visit sells, what it costs, what it refuses, and what the stage's finish
// reports of the money spent.
#include "base/data/Value.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Widgets.h"
#include "game/backend/ScriptedServer.h"
#include "game/battle/BattleTest.h"
#include "game/battle/entities/enemy/JEnemy.h"
#include "game/battle/hud/cards/UI_SkillIcon.h"
#include "game/battle/hud/results/JPopup_MerchantShop.h"
#include "game/battle/hud/results/MerchantStall.h"
#include "game/battle/skills/Skills.h"
#include "game/framework/JServerTime.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/modes/chapter/JDungeonData.h"
#include "game/player/profile/JUser.h"
#include "game/ui/icons/UI_IconMaterial.h"
#include "game/ui/icons/equipment/UI_IconEquipment.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"

#include <algorithm>

namespace {

class MerchantTest : protected ScriptedServer, public BattleTest {
protected:
    MerchantTest() {
        TakeOver(*Local);
        AddAsset("scenes/Stages.xml", "<scene/>");
    }

    JPopup_MerchantShop& Visit() {
        StartFight();
        Game().StopMainSkill = Game().StopSpecialSkill = true;
        SpawnEnemy("20502", Hero().GetPos().XY() + Vec2(0.5f, 0));
        if (!RunUntil([] { return bool(Scenes::FindComponent<JPopup_MerchantShop>()); }))
            throw std::runtime_error("the merchant did not open his shop");
        RunFrames(30);
        return *Scenes::FindComponent<JPopup_MerchantShop>();
    }

    static void Confirm(const std::string& popup) {
        const Ref<JPopup> question = JPopupMgr::Instance->GetPopup(popup);
        if (!question) throw std::runtime_error("no popup " + popup);
        question->ButtonYes->OnClick();
        RunFrames(2);
    }

    static JUser& User() { return *JUser::Instance; }
};

TEST_F(MerchantTest, SellsOneSkillAndOneItemPaidAtOnceAndHandedOverOnLeaving) {
    User().Gold = 100'000;
    User().Fcash = 1'000;
    const int stonesBefore = User().MagicStone;
    JPopup_MerchantShop& shop = Visit();
    ASSERT_FALSE(shop.SkillIcons.empty());
    ASSERT_EQ(shop.MaterialIcons.size(), 3u);

    // A skill, for gold at its chapter's price: a normal one costs 500 before any discount.
    const MerchantPrice skillPrice = shop.SkillSlots[0]->Price;
    EXPECT_TRUE(skillPrice.IsGold);
    EXPECT_TRUE(skillPrice.List == 500 || skillPrice.List == 1000) << skillPrice.List;
    const std::string sid = shop.SkillIcons[0]->Sid;
    shop.SkillIcons[0]->ButtonSkill->OnClick();
    Confirm("buy_skill");
    EXPECT_EQ(User().Gold, 100'000 - skillPrice.Final);
    EXPECT_EQ(shop.UsedGold, skillPrice.Final);
    EXPECT_EQ(shop.SkillSlots[0]->TextPrice->GetText(), "Sold");
    EXPECT_FALSE(shop.IsBuy);
    // The skill works only once the player has left.
    EXPECT_FALSE((Skills::Instance->GetHasSkillLevel(sid) > 0));

    // A material for gems: the item lane then closes, the skill lane is closed already.
    MerchantStall& stall = *shop.MaterialSlots[1];
    stall.Price = {.List = 60, .Final = 51, .IsGold = false};
    const int amount = shop.MaterialIcons[1]->Value;
    shop.MaterialIcons[1]->ButtonIcon->OnClick();
    Confirm("buy_stone");
    EXPECT_EQ(User().Fcash, 1'000 - 51);
    EXPECT_EQ(shop.UsedCash, 51);
    EXPECT_EQ(User().MagicStone, stonesBefore + amount);
    EXPECT_TRUE(shop.IsBuy);
    const int goldAfter = User().Gold;
    shop.EquipmentIcons[0]->ButtonClick->OnClick();
    Confirm("buy_equipment");
    EXPECT_EQ(User().Gold, goldAfter);
    EXPECT_TRUE(shop.AddedEquipments.empty());

    // Having bought an item, the player leaves without being asked.
    const int index = shop.MaterialIcons[1]->MaterialIdx;
    shop.ButtonClose->OnClick();
    RunFrames(2);
    EXPECT_FALSE(JPopupMgr::Instance->GetPopup("close"));
    EXPECT_TRUE((Skills::Instance->GetHasSkillLevel(sid) > 0));
    const int* stones[] = {&Game().Stone_1, &Game().Stone_2, &Game().Stone_3, &Game().Stone_4, &Game().Stone_5};
    const int handed = index < 5 ? *stones[index] : index == 30 ? Game().SkillStone : Game().MagicPowerStone;
    EXPECT_EQ(handed, amount);
    EXPECT_TRUE(JDungeonData::Instance->IsMerchant);

    // The stage's finish tells the server what was spent.
    ASSERT_TRUE(RunUntil([] { return Scenes::FindComponents<JPopup_MerchantShop>().empty(); }, 3));
    Game().FinishChapter(true, false);
    ASSERT_EQ(Function, "finish_game");
    EXPECT_EQ(Request["used_gold"].AsInt(), skillPrice.Final);
    EXPECT_EQ(Request["used_cash"].AsInt(), 51);
}

TEST_F(MerchantTest, AnEquipmentOfferIsPaidInItsCurrencyAndARefusalCostsNothing) {
    User().Gold = 0;
    User().Fcash = 300;
    JPopup_MerchantShop& shop = Visit();
    ASSERT_FALSE(shop.EquipmentIcons.empty());
    // Without gold, the merchant shows no grade above the third.
    for (const Ref<UI_IconEquipment>& icon : shop.EquipmentIcons)
        EXPECT_LE(icon->VirtualData->grade, 3);

    // Gold that the player lacks: the shop of gold is offered, and nothing is paid.
    shop.SkillIcons[0]->ButtonSkill->OnClick();
    RunFrames(2);
    EXPECT_TRUE(JPopupMgr::Instance->GetPopup("ask_gold_shop"));
    EXPECT_FALSE(JPopupMgr::Instance->GetPopup("buy_skill"));
    JPopupMgr::Instance->RemovePopup("ask_gold_shop", true);
    EXPECT_EQ(shop.SkillSlots[0]->TextPrice->Color, Color(1, 0, 0, 1));

    // A grade-1 item for gems, 15 percent off.
    MerchantStall& stall = *shop.EquipmentSlots[0];
    stall.Price = {.List = JPopup_MerchantShop::GetEquipmentPrice(1, false), .Final = 59, .IsGold = false};
    EXPECT_EQ(stall.Price.List, 70);
    const Shared<EquipData> item = shop.EquipmentIcons[0]->VirtualData;
    shop.EquipmentIcons[0]->ButtonClick->OnClick();
    // The stall names its item; the confirmation shows the item's icon without its name.
    EXPECT_TRUE(shop.EquipmentIcons[0]->TextTitle->Object().IsActiveSelf());
    const Ref<UI_IconEquipment> picture =
        JPopupMgr::Instance->GetPopup("buy_equipment")->Object().FindInChildren<UI_IconEquipment>();
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->TextTitle->Object().IsActiveSelf());
    Confirm("buy_equipment");
    EXPECT_EQ(User().Fcash, 300 - 59);
    EXPECT_EQ(User().Gold, 0);
    ASSERT_EQ(shop.AddedEquipments.size(), 1u);
    EXPECT_TRUE(shop.IsBuy);

    shop.ButtonClose->OnClick();
    RunFrames(2);
    const std::vector<Shared<EquipData>>& dropped = JDungeonData::Instance->Dropped;
    EXPECT_TRUE(std::ranges::find(dropped, item) != dropped.end());
    EXPECT_EQ(JDungeonData::Instance->UsedCash, 59);
    EXPECT_EQ(JDungeonData::Instance->UsedGold, 0);
}

TEST_F(MerchantTest, AnItemsNameOnTwoLinesStaysClearOfItsStruckOutPrice) {
    User().Gold = 100'000;
    JPopup_MerchantShop& shop = Visit();
    ASSERT_FALSE(shop.EquipmentIcons.empty());
    for (size_t i = 0; i < shop.EquipmentIcons.size(); ++i) {
        // The name's box holds two lines, however many its text takes; the struck-out price lies below it.
        const Bounds name = shop.EquipmentIcons[i]->TextTitle->Object().Rect().WorldBounds();
        const Bounds struck = shop.EquipmentSlots[i]->SaleDownObj->Rect().WorldBounds();
        EXPECT_GE(name.Min.Y, struck.Max.Y - 1e-4f) << "stall " << i;
    }
}

// The price to pay has thousands separators; the struck-out list price beside it is plain digits.
TEST_F(MerchantTest, ADiscountShowsThePriceWithSeparatorsAndTheListPricePlain) {
    User().Gold = 100'000;
    MerchantStall& stall = *Visit().EquipmentSlots[0];
    stall.Offer({.List = 50'000, .Final = 40'000, .IsGold = true}, true);
    EXPECT_EQ(stall.SaleOriginPrice->GetText(), "50000");
    EXPECT_EQ(stall.TextPrice->GetText(), "40,000");
    EXPECT_EQ(stall.TextSale->GetText(), "-20%");
}

// A discount rounds the price down and its badge names the discount drawn: a common item for 70 gems at 15 % off costs
// 59 (59.5 rounded down), a legendary one for 6,250,000 gold at 10 % off 5,625,000.
TEST_F(MerchantTest, ADiscountRoundsThePriceDownAndNamesItself) {
    User().Gold = 100'000;
    JPopup_MerchantShop& shop = Visit();
    struct Case {
        int grade;
        bool isGold;
        int* rate;
        int list, final;
        const char* shown;
        const char* badge;
    };
    const Case cases[] = {
        {1, false, &shop.RateSale15, 70, 59, "59", "-15%"},
        {5, true, &shop.RateSale10, 6'250'000, 5'625'000, "5,625,000", "-10%"},
        {1, true, &shop.RateSale25, 10'000, 7'500, "7,500", "-25%"},
    };
    MerchantStall& stall = *shop.EquipmentSlots[0];
    for (const Case& c : cases) {
        for (int* rate : {&shop.RateNoSale, &shop.RateSale10, &shop.RateSale15, &shop.RateSale20, &shop.RateSale25})
            *rate = rate == c.rate ? 100 : 0;
        const MerchantPrice price =
            shop.ApplySalePrice(JPopup_MerchantShop::GetEquipmentPrice(c.grade, c.isGold), c.isGold);
        EXPECT_EQ(price.List, c.list) << c.grade;
        EXPECT_EQ(price.Final, c.final) << c.grade;
        stall.Offer(price, true);
        EXPECT_EQ(stall.TextPrice->GetText(), c.shown) << c.grade;
        EXPECT_EQ(stall.TextSale->GetText(), c.badge) << c.grade;
        EXPECT_EQ(stall.DiaIcon->IsActiveSelf(), !c.isGold) << c.grade;
    }
}

// The grades on offer follow the player's gold: heroic from 500,000, legendary from 5,000,000 once the lock after the
// last legendary purchase has passed, and one legendary offer a visit at most.
TEST_F(MerchantTest, TheGradesOnOfferFollowTheGoldHeld) {
    JPopup_MerchantShop& shop = Visit();
    const int64_t now = JServerTime::Instance->Now();
    struct Case {
        int gold;
        int64_t lockedUntil;
        int bestOffered;
        bool heroic, legendary;
    };
    const Case cases[] = {
        {499'999, 0, 1, false, false}, {500'000, 0, 1, true, false},   {4'999'999, 0, 1, true, false},
        {5'000'000, 0, 1, true, true}, {5'000'000, 0, 5, true, false}, {5'000'000, now + 3'600'000, 1, true, false},
    };
    for (const Case& c : cases) {
        User().Gold = c.gold;
        User().AvailableLegendaryPurchase = c.lockedUntil;
        const std::vector<int> rates = shop.GradeRates(c.bestOffered);
        ASSERT_EQ(rates.size(), 5u);
        EXPECT_EQ(rates[3] > 0, c.heroic) << c.gold << " " << c.bestOffered;
        EXPECT_EQ(rates[4] > 0, c.legendary) << c.gold << " " << c.bestOffered << " " << c.lockedUntil;
    }
}

TEST_F(MerchantTest, LeavingEmptyHandedIsConfirmedAndStillSendsTheMerchantAway) {
    JPopup_MerchantShop& shop = Visit();
    shop.ButtonClose->OnClick();
    RunFrames(2);
    const Ref<JPopup> question = JPopupMgr::Instance->GetPopup("close");
    ASSERT_TRUE(question);
    EXPECT_EQ(question->TextContents->GetText(), "Leave? You will not be able to buy again.");
    question->ButtonNo->OnClick();
    RunFrames(2);
    EXPECT_TRUE(Scenes::FindComponent<JPopup_MerchantShop>());

    shop.ButtonClose->OnClick();
    Confirm("close");
    EXPECT_TRUE(JDungeonData::Instance->IsMerchant);
    EXPECT_TRUE(RunUntil([] { return Scenes::FindComponents<JPopup_MerchantShop>().empty(); }, 3));
    EXPECT_EQ(JDungeonData::Instance->UsedGold, 0);
}

} // namespace
