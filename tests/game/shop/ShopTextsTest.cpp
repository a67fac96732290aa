// The shop's own texts, as its tiles and result popups write them: which numbers carry separators, and where a blank
// or " : " stands.
#include "base/text/Format.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/LobbyAccountTest.h"
#include "game/framework/JServerTime.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/equipment/EquipData.h"
#include "game/player/events/JEventData.h"
#include "game/player/pets/PetData.h"
#include "game/shop/FlowTimeDataMgr.h"
#include "game/shop/UI_IconShopItem.h"
#include "game/shop/gacha/UI_PopupWelcomeGacha.h"
#include "game/store/IAPPurchase.h"
#include "game/store/JPurchase.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/gacha/JPopup_GachaResult.h"
#include "game/ui/popups/gacha/UI_PopupGachaResultBox.h"
#include "rules/items/ShopIds.h"

#include <gtest/gtest.h>

namespace {

class ShopTextsTest : public LobbyAccountTest {
protected:
    // A gold pack of the table: 180 gold a step, times 20 without the Smeltry line, times its suffix 100.
    static std::string GoldTitle() {
        const Ref<UI_IconShopItem> tile = UI_IconShopItem::CreateItem(
            1103, false, Templates::Load<UI_IconShopItem>("UI/Shop/icon_shop_item"), *UI_Root::Root);
        RunFrames(2);
        return tile->TextTransTitle->GetText();
    }

    static Ref<UI_IconShopItem> Tile(int pid, const char* kind = "icon_shop_item") {
        const Ref<UI_IconShopItem> tile = UI_IconShopItem::CreateItem(
            pid, ShopIds::IsPackage(pid), Templates::Load<UI_IconShopItem>(std::string("UI/Shop/") + kind),
            *UI_Root::Root);
        RunFrames(2);
        return tile;
    }

    // What a tile says of its limit, or that it says nothing.
    static std::string Limit(int pid) {
        const Ref<UI_IconShopItem> tile = Tile(pid);
        return tile->TextLimit->Object().IsActiveSelf() ? tile->TextLimit->GetText() : "hidden";
    }

    // The first line of what a package holds.
    static std::string FirstContents(int pid) {
        const std::string text = Tile(pid, "icon_shop_package")->TextSub->GetText();
        return text.substr(0, text.find('\n'));
    }

    static std::string MonthlyLines() {
        std::string lines = "\n\n";
        for (int i = 1; i <= 4; ++i)
            lines += Format(JPopupMgr::GetItemStr(
                                Tables::GetAsString("package", ShopIds::GemSubscription, Format("type_{0}", i)), 0),
                            Tables::GetAsString("package", ShopIds::GemSubscription, Format("value_{0}", i))) +
                     "\n";
        return lines;
    }

    static std::string MonthlyGems() {
        const Ref<UI_IconShopItem> tile = Tile(ShopIds::GemSubscription, "icon_shop_package");
        return tile->TextMiddle->GetText() + (tile->Button->Object().IsActiveSelf() ? " with a button" : "");
    }

    // The monthly gems while they run: each day's lines in plain digits, when they may be bought again, and a closed
    // button.
    static std::string RunningMonthlyGems() {
        JPurchase::Instance->SubscribeEndAt = JServerTime::Instance->Now() + 86'400'000;
        const Ref<UI_IconShopItem> tile = Tile(ShopIds::GemSubscription, "icon_shop_package");
        JPurchase::Instance->SubscribeEndAt = 0;
        const std::string text = tile->TextSub->GetText();
        return text.substr(0, text.find(OrvikTrans::Str("다음 구매 가능 시간"))) +
               (tile->Button->Interactable ? "open" : "closed");
    }

    static Ref<JPopup_GachaResult> Popup() {
        const Ref<JPopup_GachaResult> popup = JPopup_GachaResult::Create(UI_RootFront::Root);
        popup->SetUseOkButton(true);
        return popup;
    }

    // Two pets drawn with 1,234 bonus stones: the bonus line comes once the pets are placed.
    static std::string PetsBonus() {
        const Ref<JPopup_GachaResult> popup = Popup();
        popup->BoxType = GachaBoxType::pet;
        for (int puid : {61001, 61002}) {
            PetData::Instance->Pets[puid] = MakeShared<Pet>(Pet{.puid = puid, .grade = 1, .lv = 1, .exp = 3});
            popup->petItems.push_back({puid, 1});
            popup->DicPetData[puid] = 1;
        }
        popup->MagicPowerStone = 1234;
        RunFrames(2);
        popup->ButtonSkip->OnClick();
        RunSeconds(3);
        return popup->TextNewBonusMagicPowerStone->GetText();
    }

    static Ref<UI_PopupGachaResultBox> Box() {
        const Ref<UI_PopupGachaResultBox> box = Place<UI_PopupGachaResultBox>("UI/Popup/gacha_result_box");
        RunFrames(1);
        return box;
    }

    static std::string OnePetsBonus() {
        const Ref<UI_PopupGachaResultBox> box = Box();
        box->ShowBonusMaginStone(1234, 0);
        RunFrames(2);
        return box->TextBonusMagicStone_Pet->GetText();
    }

    // The first set option of set 1 (option 90102) is a critical chance of 5: a value that keeps its one decimal.
    static std::string SetOption() {
        const Ref<UI_PopupGachaResultBox> box = Box();
        box->ShowItemInfo(MakeShared<EquipData>(EquipData{._id = "x", .eid = 40101, .grade = 1}));
        RunFrames(1);
        return box->TextSetOptions[0]->GetText();
    }

    // A chest that may be opened for free shows the shop's one tag, the new mark, as a new offer does.
    static std::string FreeChestTag() {
        const Ref<UI_IconShopItem> tile = UI_IconShopItem::CreateItem(
            ShopIds::NormalChest, false, Templates::Load<UI_IconShopItem>("UI/Shop/icon_shop_gacha"), *UI_Root::Root);
        RunFrames(2);
        tile->SetFreeState(true);
        if (!tile->ImageFreeTag->Object().IsActiveSelf()) return "no tag";
        return tile->ImageFreeTag->Object().FindDescendant("TagText")->GetComponent<Text>()->GetText();
    }

    static std::string WelcomeTimeLeft(int64_t remain) {
        FlowTimeDataMgr::Instance->IsStart = false;
        FlowTimeDataMgr::Instance->RemainAt = remain;
        const Ref<UI_PopupWelcomeGacha> popup = Place<UI_PopupWelcomeGacha>("UI/Popup/popup_welcome_gacha");
        RunFrames(2);
        return popup->TextRemainTime->GetText();
    }

    static std::string WelcomeDrawsTaken(int taken) {
        JEventData::Instance->WelcomeGachaCount = taken;
        const Ref<UI_PopupWelcomeGacha> popup = Place<UI_PopupWelcomeGacha>("UI/Popup/popup_welcome_gacha");
        RunFrames(2);
        return popup->TextRemainCount->GetText();
    }
};

TEST_F(ShopTextsTest, EachTextKeepsItsOwnNumbersAndSeparators) {
    const Ref<JPopup_GachaResult> more = Popup();
    more->SetAddTenMoreButton(3000, true, {});
    more->SetAddOneMoreButton(1500, {});
    const std::string bonus = "Bonus : " + OrvikTrans::Str("마력석 {0}개", "1,234");
    struct Case {
        const char* Text;
        std::string Shown, Expected;
    };
    // Two of the week's three bought, the month's one bought, and two packages without periods.
    JPurchase::Instance->PurchasedWeekly[1704] = 2;
    JPurchase::Instance->PurchasedMonthly.push_back(1701);
    const auto stones = [](int n) { return Format(JPopupMgr::GetItemStr("stone", 0), ToText(n, "N0")); };
    const Case cases[] = {
        {"a weekly limit", Limit(1704), OrvikTrans::Str("주 {0}회 제한", 3) + " 1/3"},
        {"a monthly limit", Limit(1701), OrvikTrans::Str("월 {0}회 제한", 1) + " 0/1"},
        {"a daily limit", Limit(1703), OrvikTrans::Str("일 {0}회 제한", 3) + " 3/3"},
        {"a lifetime limit", Limit(2201), OrvikTrans::Str("구매 제한 {0}회", 1)},
        {"no limit", Limit(1002), "hidden"},
        {"a fifth of the stones", FirstContents(2051), stones(160)},
        {"the ended monthly gems", MonthlyGems(), OrvikTrans::Str("판매 종료")},
        {"the running monthly gems", RunningMonthlyGems(), MonthlyLines() + "\nclosed"},
        {"a gold pack's title", GoldTitle(),
         OrvikTrans::ConvertStr(Tables::GetAsString("shop", 1103, "t_name")) + " 360000"},
        {"ten more", more->TextValueAddTenPrice->GetText(), "3000"},
        {"ten more's count", more->TextValueAddTenTitle->GetText(), "x10+1"},
        {"one more", more->TextValueAddOnePrice->GetText(), "1500"},
        {"the pets' bonus", PetsBonus(), bonus},
        {"one pet's bonus", OnePetsBonus(), bonus},
        {"a set option", SetOption(), OrvikTrans::Str(Tables::GetAsString("option", 90102, "t_desc"), "5.0")},
        {"the welcome draw's wait", WelcomeTimeLeft(599'000), OrvikTrans::Str("남은 시간") + " : 09:59"},
        {"the welcome draw once ready", WelcomeTimeLeft(0), OrvikTrans::Str("10회 뽑기")},
        {"the welcome draws taken", WelcomeDrawsTaken(30), "30/100"},
        {"a free chest's tag", FreeChestTag(), "NEW"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.Shown, c.Expected) << c.Text;
}

// The package table writes a saving as the fraction off or "x" for none; a tile shows the price before the saving and
// the saving in whole per cent, and nothing of a package without one.
TEST_F(ShopTextsTest, APackagesSavingIsAFractionAndShowsInPerCent) {
    for (const TableRow& row : Tables::Get("package")) {
        const std::string sale = row["sale_percent"];
        if (sale == "x") continue;
        const float rate = Tables::GetAsFloat("package", row.Key(), "sale_percent");
        EXPECT_TRUE(rate > 0 && rate < 1) << row.Key() << " " << sale;
    }
    const Ref<UI_IconShopItem> sale = Tile(2001), none = Tile(2101);
    EXPECT_EQ(sale->TextDataSalePercent->GetText(), "80%");
    EXPECT_EQ(sale->TextDataOriginPrice->GetText(), IAPPurchase::Instance->GetPriceString("2001", 0.8f));
    EXPECT_TRUE(sale->TextDataOriginPrice->Object().IsActiveSelf());
    EXPECT_FALSE(none->TextDataOriginPrice->Object().IsActiveSelf());
    EXPECT_FALSE(none->TextDataSalePercent->Object().IsActiveSelf());
}

} // namespace
