// The shop's chest draws, tiles and result popups, and the package offers, in front of the server.
#include "base/data/Value.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/AccountTest.h"
#include "game/ads/JAdMob.h"
#include "game/backend/ScriptedServer.h"
#include "game/chat/JChat.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/help/HelpMgr.h"
#include "game/lobby/UI_LobbyMain.h"
#include "game/player/equipment/JEquipmentData.h"
#include "game/player/events/JEventData.h"
#include "game/player/events/Quests.h"
#include "game/shop/UI_IconShopItem.h"
#include "game/shop/UI_Shop.h"
#include "game/shop/ads/PackagePromotions.h"
#include "game/shop/ads/UI_PackageAds.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/icons/UI_IconItem.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/gacha/JPopup_GachaResult.h"
#include "rules/items/ShopIds.h"

#include <gtest/gtest.h>

namespace {

class ShopDrawsTest : protected ScriptedServer, public AccountTest {
protected:
    ShopDrawsTest() {
        EnterLobby();
        TakeOver(*Local);
        Relays = true;
    }

    static Ref<UI_Shop> OpenShop() {
        UI_LobbyMain::Instance->ButtonShop->OnClick();
        RunSeconds(1);
        if (!UI_Shop::Instance) throw std::runtime_error("the shop did not open");
        return UI_Shop::Instance;
    }

    // Items by id: eid and grade each.
    static void Own(const std::vector<std::tuple<std::string, int, int>>& items) {
        const Value data = Value::Object();
        for (const auto& [id, eid, grade] : items)
            data.Set(id, Value::Object({{"eid", eid}, {"grade", grade}, {"ac", 0}, {"lv", 0}, {"owner", 0}}));
        JEquipmentData::Instance->ApplyData(data, false);
    }
};

// The beginner quest that asks for a plain chest draws it at once: no ad stands between the player and the quest.
TEST_F(ShopDrawsTest, TheBeginnersFreeChestIsDrawnWithoutAnAd) {
    JEventData::Instance->DoneQuests = {99901, 99902, 99903};
    const Ref<UI_Shop> shop = OpenShop();
    ASSERT_EQ(shop->CurNewbieQid, 99904);
    shop->ButtonGachaBox->OnClick();
    RunFrames(2);
    const Ref<JPopup> confirmation = JPopupMgr::Instance->GetPopup("gacha_normal");
    ASSERT_TRUE(confirmation);
    confirmation->ButtonYes->OnClick();
    EXPECT_FALSE(JAdMob::Instance->PlayingVideo);
    ASSERT_EQ(Sent["gacha_normal_new"].size(), 1u);
    EXPECT_EQ(Sent["gacha_normal_new"][0]["is_free"], Value(2));
    EXPECT_EQ(Sent["gacha_normal_new"][0]["pass_ad"], Value(1));

    // Its result's OK points at the way out of the shop, where the quest is claimed.
    Settle();
    const Ref<JPopup_GachaResult> result = Scenes::FindComponent<JPopup_GachaResult>();
    ASSERT_TRUE(result);
    ASSERT_EQ(Quests::GetCurrentNewbieQid(true), 99904);
    result->ButtonOk->OnClick();
    const Ref<SceneObject> finger = HelpMgr::Instance->TutorialFingers.at(1);
    EXPECT_TRUE(finger->IsActive());
    EXPECT_EQ(finger->Parent(), Ref<SceneObject>(&shop->ButtonClose->Object()));
}

// Every reader words an announcement in their own language, so the place travels as its key, whatever the sender's
// language. The server keeps it as the account holds the pieces that it names.
TEST_F(ShopDrawsTest, APetAnnouncementNamesTheShopByItsKey) {
    Local->Backend.CallAsOperator("add_pet", Value::Parse(R"({"puids": [65001], "exp": 14})"));
    const Ref<UI_Shop> shop = OpenShop();
    Relays = false;
    shop->GachaPetSpecialBox11(0);
    RunFrames(1);
    ASSERT_EQ(Function, "pet_gacha_special");
    Answer(JNetResult::Success, Value::Parse(R"({"gacha_result": [[65001, 4], [65001, 10]]})"));
    Relays = true;
    Settle();
    std::vector<std::string> announced;
    for (const Shared<ChatData>& message : JChat::Instance->SystemChannelDatas)
        announced.push_back(message->text);
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_NE(announced[0].find("/상점/65001/5/10"), std::string::npos) << announced[0];
}

// A locked chapter package shows its lock over the picture, as a locked chest does, and names the chapter that opens
// it; a locked tile of another package, the season pass among them, keeps its template's words.
TEST_F(ShopDrawsTest, ALockedChapterPackageShowsItsLock) {
    const auto chapter = [](int pid) { return OrvikTrans::Str("보통 {0}챕터\n클리어 시 해금", pid % 100); };
    for (const auto& [pid, locked, named] : std::vector<std::tuple<int, bool, std::string>>{
             {2905, true, chapter(2905)}, {2905, false, ""}, {2204, true, ""}, {ShopIds::LumenPass, true, ""}}) {
        const Ref<UI_IconShopItem> tile = UI_IconShopItem::CreateItem(
            pid, true, Templates::Load<UI_IconShopItem>("UI/Shop/icon_shop_package"), *UI_Root::Root);
        tile->IsLock = locked;
        RunFrames(2);
        EXPECT_EQ(tile->ImageLock->Object().IsActive(), locked) << pid << " " << locked;
        EXPECT_EQ(tile->TextLock->Object().IsActive(), locked) << pid << " " << locked;
        if (!named.empty())
            EXPECT_EQ(tile->TextLock->GetText(), named);
        else
            EXPECT_NE(tile->TextLock->GetText(), chapter(pid)) << pid;
        Destroy(tile->Object());
    }
}

// A result's icon stands in its slot as soon as it is placed, and stamps there.
TEST_F(ShopDrawsTest, AResultIconIsPlacedStraightIntoItsSlot) {
    const Ref<JPopup_GachaResult> popup = JPopup_GachaResult::Create(UI_RootFront::Root);
    popup->SetUseOkButton(true);
    popup->BoxType = GachaBoxType::package;
    popup->Dia = 100;
    popup->Gold = 200;
    RunFrames(1);
    ASSERT_TRUE(popup->IconDia && popup->IconGold);
    for (int frame = 0; popup->IconGold->Object().Parent() == popup->Box; ++frame) {
        ASSERT_LT(frame, 600) << "the icons were never placed";
        RunFrames(1);
    }
    EXPECT_EQ(popup->IconDia->Object().Parent(), popup->TransformSlots[0]);
    EXPECT_EQ(popup->IconGold->Object().Parent(), popup->TransformSlots[1]);
    for (const Ref<UI_IconItem>& icon : {popup->IconDia, popup->IconGold})
        EXPECT_LT(icon->Object().LocalPosition().XY().Length(), 0.01f);
}

// The offer popup sorts an equipment package's items as the shop does: the higher grade first, and at one grade the
// weapon first.
TEST_F(ShopDrawsTest, AnOfferSortsAPackagesItemsByGradeAndWeaponFirst) {
    // A helmet and a weapon of grade 4, and an armour of grade 5.
    Own({{"a", 40701, 4}, {"b", 40702, 5}, {"c", 40703, 4}});
    ASSERT_TRUE(PackagePromotions::ShowPackagePromotionForNoCheck(Tables::FindCidByShopCategory("welcome"), nullptr));
    RunFrames(2);
    const Ref<UI_PackageAds> offer = UI_PackageAds::Instance;
    ASSERT_TRUE(offer);
    const Value items = Value::Parse(R"({"a": {}, "b": {}, "c": {}})");
    const Ref<JPopup_GachaResult> popup =
        offer->ShowPopupResultByPackageSort({.BoxType = GachaBoxType::package, .Equipments = items});
    EXPECT_EQ(popup->EquipmentIds, (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_TRUE(popup->EquipPriority);
}

} // namespace
