// Packages bought at the practice store with the shop open: what the server grants and the result that the shop shows
// for each kind of package.
#include "base/text/Strings.h"
#include "engine/templates/Templates.h"
#include "engine/widgets/Widgets.h"
#include "game/AccountTest.h"
#include "game/framework/data/Tables.h"
#include "game/framework/text/OrvikTrans.h"
#include "game/player/costumes/CostumeData.h"
#include "game/player/mail/JMailData.h"
#include "game/player/pets/PetData.h"
#include "game/player/profile/JUser.h"
#include "game/shop/UI_Shop.h"
#include "game/shop/ads/UI_PackageAds.h"
#include "game/store/IAPPurchase.h"
#include "game/store/JPurchase.h"
#include "game/ui/UI_Root.h"
#include "game/ui/UI_RootFront.h"
#include "game/ui/icons/UI_IconMail.h"
#include "game/ui/popups/JPopup.h"
#include "game/ui/popups/JPopupMgr.h"
#include "game/ui/popups/gacha/JPopup_GachaResult.h"
#include "rules/items/ShopIds.h"

#include <gtest/gtest.h>

namespace {

constexpr int PetPackage = 2203, LegendChoicePackage = 2204, PirateCostumeSet = 2311;

class PackagePurchaseTest : public AccountTest {
protected:
    PackagePurchaseTest() {
        EnterLobby();
        RunSeconds(2);
        if (UI_PackageAds::Instance) DestroyNow(UI_PackageAds::Instance->Object());
        Shop = Instantiate(Templates::Load<UI_Shop>("UI/Lobby/shop"), UI_Root::Root);
        RunFrames(3);
    }

    // Buys the package at the store and waits for the grant; the result popup that it opened, if any.
    Ref<JPopup_GachaResult> Buy(int pid) {
        EXPECT_TRUE(IAPPurchase::Instance->Purchase(ToText(pid)));
        Settle();
        Settle();
        EXPECT_EQ(JPurchase::Instance->Purchased[pid], 1) << pid;
        EXPECT_TRUE(IAPPurchase::Instance->OnPurchasing.empty()) << pid;
        return UI_RootFront::Root->FindInChildren<JPopup_GachaResult>(Search::All);
    }

    Ref<UI_Shop> Shop;
};

// The chosen legendary item arrives by mail; the result shows the package's other lines and names the choice as
// grade 4, one item.
TEST_F(PackagePurchaseTest, AChoicePackageMailsTheChoiceAndNamesItsGrade) {
    const size_t mails = JMailData::Instance->Mails.size();
    const int gems = JUser::Instance->Pcash;
    const Ref<JPopup_GachaResult> popup = Buy(LegendChoicePackage);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->BoxType, GachaBoxType::package);
    EXPECT_EQ(popup->ChoiceEquipGrade, 401);
    EXPECT_EQ(popup->Dia, 3000);
    EXPECT_EQ(popup->Gold, 500000);
    EXPECT_GT(JMailData::Instance->Mails.size(), mails);
    EXPECT_EQ(JUser::Instance->Pcash, gems + 3000);

    // The mailed ticket is of the legendary grade, and its row in the mail box shows the legendary ticket.
    Shared<MailData> ticket;
    for (const Shared<MailData>& mail : JMailData::Instance->Mails)
        if (mail->eselect > 0) ticket = mail;
    ASSERT_TRUE(ticket);
    EXPECT_EQ(ticket->eselect, 5);
    const auto row = Instantiate(Templates::Load<UI_IconMail>("UI/Icon/icon_mail"));
    row->Refresh(ticket, true);
    EXPECT_EQ(row->ImageRewards[0]->GetSprite().Name(), "choice_legend");
}

// The pets that the package holds are shown as a pet draw, each with the pieces that it gave, and the pets hold them;
// the package's 600 magic power stones are granted and shown as the draw's bonus.
TEST_F(PackagePurchaseTest, APetPackageShowsItsPetsAsADraw) {
    const int stones = JUser::Instance->MagicPowerStone;
    const Ref<JPopup_GachaResult> popup = Buy(PetPackage);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->BoxType, GachaBoxType::pet);
    EXPECT_EQ(popup->MagicPowerStone, 600);
    EXPECT_EQ(JUser::Instance->MagicPowerStone, stones + 600);
    ASSERT_EQ(popup->petItems.size(), 4u); // one pet of rarity 4 and three of rarity 3 or more
    for (const GachaPet& pet : popup->petItems) {
        ASSERT_TRUE(PetData::Instance->Pets.contains(pet.puid)) << pet.puid;
        EXPECT_GE(PetData::Instance->Pets[pet.puid]->exp, pet.exp) << pet.puid;
        EXPECT_GT(pet.exp, 0) << pet.puid;
    }
    RunSeconds(1);
    EXPECT_EQ(popup->TotalGachaCount, 4);
    // The bonus line comes once the pets are placed.
    popup->ButtonSkip->OnClick();
    RunSeconds(3);
    EXPECT_TRUE(popup->TextNewBonusMagicPowerStone->Object().IsActiveSelf());
    EXPECT_TRUE(Contains(popup->TextNewBonusMagicPowerStone->GetText(), "600"));
}

// A costume set shows the costumes that it granted, and the gems beside them.
TEST_F(PackagePurchaseTest, ACostumeSetShowsTheCostumesThatItGranted) {
    const size_t costumes = CostumeData::Instance->CostumesList.size();
    const Ref<JPopup_GachaResult> popup = Buy(PirateCostumeSet);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->BoxType, GachaBoxType::package);
    EXPECT_EQ(popup->Dia, 1000);
    ASSERT_FALSE(popup->CostumeIds.empty());
    EXPECT_EQ(CostumeData::Instance->CostumesList.size(), costumes + popup->CostumeIds.size());
    for (const std::string& id : popup->CostumeIds)
        EXPECT_TRUE(CostumeData::Instance->Find(id)) << id;
    EXPECT_TRUE(popup->EquipmentIds.empty());
}

// The premium subscription tells of its daily mail, with one number for the gems and the soul stones alike, and shows
// no draw.
TEST_F(PackagePurchaseTest, ThePremiumSubscriptionTellsOfItsDailyMail) {
    EXPECT_FALSE(Buy(ShopIds::PremiumSubscription));
    EXPECT_TRUE(JPurchase::Instance->IsSubscribingPremium);
    const Ref<JPopup> told = JPopupMgr::Instance->GetPopup("ok");
    ASSERT_TRUE(told);
    const int daily = Tables::GetAsInt("package", ShopIds::PremiumSubscription, "value_1");
    EXPECT_EQ(told->TextContents->GetText(),
              OrvikTrans::Str("내일부터 29일 동안 접속 시에 보석 {0}개와 영혼석 {1}개가 우편함으로 지급됩니다.", daily,
                              daily));
}

} // namespace
